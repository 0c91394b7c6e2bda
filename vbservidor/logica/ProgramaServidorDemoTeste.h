#pragma once
// Fixture of the tests that run the server program as its own process on
// loopback over the demo company's folder (data in "dados" of the test's
// folder), made the way the demo site is: the demo users with their rights,
// the printer programmed. The test process reaches the company's server
// objects directly through local facades. The including target defines
// VB_SOURCE_DIR, VB_BINARY_DIR and VB_VBINTEGRA_DIR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "test/support/CertificadoTeste.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/ServidorPrograma.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"
#include "vbservidor/demo/PreparaDemo.h"

class ProgramaServidorDemoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string registro = pasta_.Arquivo("registro");
        ASSERT_TRUE(sistemaarquivos::CriaPastas(registro, 0700));
        setenv("VB_REGISTRY", registro.c_str(), 1);
        ASSERT_TRUE(
            gravacao::Grava(registro + "/ServidorCertificado.pem", certificado_.certificado));
        ASSERT_TRUE(gravacao::Grava(registro + "/ServidorChave.pem", certificado_.chave, 0600));
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        std::string erro;
        ASSERT_TRUE(CPreparaDemo::PreparaBase(std::string(VB_SOURCE_DIR) + "/dados", &erro))
            << erro;
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<CQHAcessoLocal>(local);
        });
    }
    void TearDown() override {
        servidor_.Para();
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        CSessaoCanal::Limpa();
        unsetenv("VB_REGISTRY");
    }

    // Starts the server program on a free loopback port and writes the
    // tills' channel settings for it; false when it did not say its port
    // within a generous bound.
    bool IniciaServidor() {
        std::string erro;
        if (!servidor_.Inicia(std::string(VB_BINARY_DIR) + "/vbservidor/vbservidor", "", &erro)) {
            ADD_FAILURE() << erro;
            return false;
        }
        const bool gravado = CPreparaDemo::GravaCanal(servidor_.Porta(), &erro);
        EXPECT_TRUE(gravado) << erro;
        CSessaoCanal::Limpa();
        return gravado;
    }

    // A pending document of that kind of the first branch (client 1, one
    // unit of product 1 at 19,90), stored on the company folder by a server
    // object of this process through the back ends installed.
    static uint64_t GravaDocumentoPendente(uint8_t tipo) {
        CServidorPVDAV servidor;
        servidor.SetBaseLocal(false);
        EXPECT_EQ(servidor.Inicializa(CPreparaDemo::kEmpresa, 1, 1), 0);
        CQHDadosPVDAV documento;
        documento.SetTipoPVDAV(tipo);
        documento.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        documento.SetPonteiroFilial(1);
        documento.SetPonteiroCliente(1);
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(1);
        item.SetTipoProdutoServico('P');
        item.SetQuantidade(CyDe(10000));
        item.SetVlrUnitario(CyDe(19900));
        documento.AdicionaItem(item);
        _REG_QH_PVDAVPS ps{};
        documento.CopiarPara(&ps);
        uint64_t chave = 0;
        EXPECT_EQ(servidor.Grava(0, ps, &chave), 0);
        CQHDadosPVDAV::LiberaCopia(ps);
        return chave;
    }

    // Every file of the company folder, by path, with its bytes.
    std::map<std::string, std::string> Arquivos() const {
        std::map<std::string, std::string> arquivos;
        for (const auto& e :
             std::filesystem::recursive_directory_iterator(pasta_.Arquivo("dados"))) {
            if (!e.is_regular_file()) continue;
            std::ifstream f(e.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << f.rdbuf();
            arquivos[e.path().string()] = bytes.str();
        }
        return arquivos;
    }

    PastaTemporaria pasta_;
    CertificadoTeste certificado_;
    CServidorPrograma servidor_;
};
