#pragma once
// Fixture of the local back end's tests: company "001" with a current base in
// its data folder and in the till's replicated folder (version file and an
// empty master record; the server objects make every other file themselves),
// and a facade initialised in local mode on it. The ERP master-data reads
// that the server objects make through facades of their own (branches,
// printers, stock movements) are served from memory, so the coupon, master and
// summary-map objects work on real files whatever the ERP master-data object
// already reads.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/local/RegistraBackEnds.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/servidor/CupomTeste.h"

class AcessoLocalTeste : public CupomTeste {
protected:
    static constexpr const char* kSerie = "ZV0101000000000000001";

    void SetUp() override {
        CupomTeste::SetUp();
        for (const std::string& pasta : {dados_, instalacao_ + "/Replicado"}) {
            Grava(pasta + "/QHMESTRE.DAT", std::string(512, '\0'));
        }
        CQHDadosEmissorECF emissor;
        emissor.SetPonteiroECF(kECF);
        emissor.SetPonteiroFilial(kFilial);
        emissor.SetNumeroSerial(kSerie);
        Acesso().DefineRegistro(kECF, emissor);
        Acesso().DefineRegistroCodigo(kSerie, emissor);
        Acesso().DefineRegistro(0, CQHDadosMestre());
    }
    void TearDown() override {
        fachada_.reset();
        CupomTeste::TearDown();
    }

    static CQHDadosInicializa Inicializacao(const std::string& empresa = kEmpresa) {
        CQHDadosInicializa dados;
        dados.SetEmpresa(empresa);
        dados.SetUsuario(kUsuario);
        dados.SetNumeroSessao(1);
        return dados;
    }

    // A new facade in local mode for the company; the facades made after it
    // (those of the server objects) are the in-memory ones.
    CQHBufferDados& Fachada(const std::string& empresa = kEmpresa) {
        fachada_.reset();
        RegistraBackEnds();
        fachada_ = std::make_unique<CQHBufferDados>();
        EXPECT_EQ(fachada_->Inicializa(Inicializacao(empresa), true), 0);
        EXPECT_TRUE(fachada_->EhConexaoLocal());
        auto dados = acesso_->PtrDados();
        CQHAcesso::DefineFabricaBackEnd(
            [dados](bool) { return std::make_unique<CQHAcessoTeste>(dados); });
        return *fachada_;
    }

    std::unique_ptr<CQHBufferDados> fachada_;
};
