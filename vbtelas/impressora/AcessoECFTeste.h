#pragma once
// Fixture of the printer access tests: its own settings and printer folders,
// the software printer loaded as the system loads it, the fake clock (the
// printer's clock set through the stand-in's control) and the in-memory
// test back end holding the printer's ECF, branch and control records.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/ecf/ArquivosSimulador.h"
#include "simuladores/ecf/ConfiguracaoDriver.h"
#include "simuladores/ecf/ControleSimulador.h"
#include "test/support/AcessoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/impressora/QHAcessoECF.h"

// The access object with its inner steps reachable by the tests.
class CQHAcessoECFExposto : public CQHAcessoECF {
public:
    using CQHAcessoECF::AplicaConsistenciaReducaoZ;
    using CQHAcessoECF::DataMovimentacao;
    using CQHAcessoECF::SetDadosToRegCupomFiscal;
    using CQHAcessoECF::VerificaAberturaDia;
    using CQHAcessoECF::VerificaRDZPendente;
};

class AcessoECFTeste : public ::testing::Test {
protected:
    static constexpr const char* kSerie = ConfiguracaoDriver::kSeriePadrao;
    static constexpr uint32_t kFilial = 3;
    static constexpr uint32_t kPonteiroECF = 7;

    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Relogio::Define(&relogio);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoDriver::kChaveSimulador,
                                         "Pasta", pasta.Arquivo("ecf")));
        ASSERT_TRUE(ConfiguracaoDriver::GravaFabricante(1));
        ASSERT_TRUE(ConfiguracaoDriver::GravaNumeroSerie(kSerie));
        ASSERT_TRUE(controle.DefineRelogio(20261214, 90000));

        CQHDadosEmissorECF emissor;
        emissor.SetNumeroSerial(kSerie);
        emissor.SetPonteiroECF(kPonteiroECF);
        emissor.SetPonteiroFilial(kFilial);
        emissor.SetNroCaixa(12);
        dados.DefineRegistroCodigo(kSerie, emissor);
        dados.DefineRegistro(0u, CQHDadosMestre());
        dados.DefineRegistro(kFilial, CQHDadosMestreFilial());
        CQHDadosFilial filial;
        filial.SetCnpjCpf("12.345.678/0001-95");
        filial.SetInscricaoEstadual("123.456.789.110");
        dados.DefineRegistro(kFilial, filial);
        DefineControle(0, 20261213);

        acesso = std::make_unique<CQHAcessoECFExposto>();
        acesso->SetBaseLocal(true);
        ASSERT_EQ(acesso->Inicializa("EMP01", 1, 1), 0);
    }
    void TearDown() override {
        acesso.reset();
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // The printer's last control record as the data layer keeps it.
    void DefineControle(uint16_t operacao, uint32_t dataMovimento) {
        CQHDadosControleEmissorECF c;
        c.SetNumeroSerial(kSerie);
        c.SetTipoOperacao(operacao);
        c.SetDataMovimentacao(dataMovimento);
        dados.DefineRegistroCodigo(kSerie, c);
    }
    // A record of the COO log listed by every search.
    void DefineLog(uint32_t numero, uint16_t operacao, uint32_t dataMovimento) {
        CQHDadosControleEmissorECF c;
        c.SetNumeroSerial(kSerie);
        c.SetTipoOperacao(operacao);
        c.SetDataMovimentacao(dataMovimento);
        dados.DefineRegistro(numero, c);
    }
    // The last control record becomes the one the facade last received, as
    // the data layer's control record follows its writes.
    void SegueControle() {
        const auto& gravados = dados.Gravados<CQHDadosControleEmissorECF>();
        if (!gravados.empty()) dados.DefineRegistroCodigo(kSerie, gravados.back());
    }

    uint32_t Aviso() { return acesso->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }
    CQHConexaoImpressora& Driver() { return *acesso->GetConexaoImpressora(); }
    // Sets the printer's clock (read at its next command).
    void RelogioImpressora(uint32_t data, uint32_t hora) {
        ASSERT_TRUE(controle.DefineRelogio(data, hora));
    }
    // Opens the fiscal day on the printer itself (the day's own operations
    // are not the access object's).
    void AbreDia() {
        ASSERT_TRUE(Driver().AberturaDoDia(CY{}, "Dinheiro")) << Driver().GetCodigoUltimoErro();
    }
    std::string Bobina() {
        std::string t;
        ArquivosSimulador::Le(controle.ArquivoBobina(), t);
        return t;
    }

    PastaTemporaria pasta;
    RelogioFalso relogio{DataHora{2026, 12, 14, 9, 0, 0}};
    ControleSimulador controle{pasta.Arquivo("ecf"), kSerie};
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    std::unique_ptr<CQHAcessoECFExposto> acesso;
};
