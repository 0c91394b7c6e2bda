#pragma once
// Fixture of the server program's channel tests on the demo company: the
// ERP stand-in's base, the company folder made the way a site gets one (an
// empty master record, the master server's own start, the ERP update run),
// and the server program's session back ends on loopback. The server
// objects' own facades are the in-memory ones. The including target defines
// VB_VBINTEGRA_DIR.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "test/support/AcessoTeste.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbservidor/logica/ProgramaServidor.h"

class ServidorDemoTeste : public ::testing::Test {
protected:
    static constexpr const char* kEmpresa = "DEMO";
    static constexpr uint32_t kSupervisor = 1;
    static constexpr uint32_t kCaixa = 2;

    // The user gets the till's right to issue coupons.
    static void PermiteCaixa(uint32_t usuario) {
        CServidorConexaoVelmo velmo;
        velmo.SetBaseLocal(false);
        ASSERT_GE(velmo.Inicializa(kEmpresa, kSupervisor, 1), 0);
        _REG_QH_USUARIO_PERMISSAOPS permissao{};
        ASSERT_GE(velmo.LePermissaoUsuario(usuario, &permissao), 0);
        permissao.PonteiroUsuario = usuario;
        permissao.Permissao_EmitirCupomFiscal = 1;
        ASSERT_GE(velmo.GravaPermissaoUsuario(usuario, &permissao), 0);
    }

    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Relogio::Define(&relogio_);
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        ASSERT_NO_FATAL_FAILURE(AcrescentaAoErp(pasta_.Arquivo("velmo.db")));
        // The master record the update run reads through its own facade.
        CQHDadosMestre mestreMemoria;
        const uint32_t codigoCliente = 1;
        std::memcpy(mestreMemoria.GetDados().Reservado0, &codigoCliente, sizeof codigoCliente);
        acesso_.Dados().DefineRegistro(0, mestreMemoria);
        CQHDadosFilial filial;
        filial.SetPonteiroFilial(1);
        filial.SetEstado("SP");
        acesso_.Dados().DefineRegistro(1, filial);
        std::ofstream(pasta_.Arquivo("dados/QHMESTRE.DAT"), std::ios::binary)
            << std::string(512, '\0');
        {
            CServidorMestre mestre;
            mestre.SetBaseLocal(false);
            _REG_QH_INF_VERSAOPS versao{};
            CQHDadosInicializa dados = DadosInicializa(kEmpresa, kSupervisor, 1);
            ASSERT_EQ(mestre.LeVersao(dados.GetDados(), &versao), 0);
            ASSERT_EQ(mestre.Inicializa(kEmpresa, kSupervisor, 1), 0);
        }
        {
            CQHAtualizaDadosVelmo atualizacao;
            ASSERT_EQ(atualizacao.Inicializa(kEmpresa, kSupervisor, 1), 0);
            ASSERT_EQ(atualizacao.AtualizaDados(0x7FFF), 0);
        }
        // The cashier runs the till: she issues coupons.
        ASSERT_NO_FATAL_FAILURE(PermiteCaixa(kCaixa));
        auto memoria = acesso_.PtrDados();
        CQHAcesso::DefineFabricaBackEnd([memoria](bool local) -> std::unique_ptr<CQHAcessoBase> {
            if (local || CQHAcessoEncaminhado::DaChamadaAtual() != nullptr)
                return std::make_unique<CQHAcessoTeste>(memoria);
            return std::make_unique<CQHAcessoServidor>();
        });
        servidor_ = std::make_unique<CServidorCanalTeste>(CProgramaServidor::FabricaBackEnd());
    }
    // A fixture's own data in the ERP stand-in's base, before the company
    // folder imports it.
    virtual void AcrescentaAoErp(const std::string& /*base*/) {}

    void TearDown() override {
        servidor_.reset();
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    PastaTemporaria pasta_;
    RelogioFalso relogio_;
    CInstalaAcessoTeste acesso_;
    std::unique_ptr<CServidorCanalTeste> servidor_;
};
