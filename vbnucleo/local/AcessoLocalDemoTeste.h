#pragma once
// Fixture of the local back end's tests on a company base made the way a site
// gets one: the set-up's empty master record, the master server's own start
// (version and shortcut files), the ERP stand-in's demo company imported by
// the ERP update run on the company folder, and the till's base brought over
// from the replication copies. The facade then runs in local mode on it; every
// facade the server objects open reaches these files too. The including
// target defines VB_VBINTEGRA_DIR.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "test/support/EmpresaDemoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/servidor/ServidorMestre.h"

namespace base_demo_teste {

inline constexpr const char* kEmpresa = "DEMO";
inline constexpr uint32_t kUsuario = 1;

inline CQHDadosInicializa Inicializacao() {
    CQHDadosInicializa dados;
    dados.SetEmpresa(kEmpresa);
    dados.SetUsuario(kUsuario);
    dados.SetNumeroSessao(1);
    return dados;
}

// The till's base: every replication copy of the company folder restored
// there, and the files that have none (version, master, shortcuts) copied.
inline void Replica(const std::string& dados, const std::string& replicado) {
    namespace fs = std::filesystem;
    fs::create_directories(replicado);
    for (const auto& e : fs::directory_iterator(dados)) {
        const std::string nome = e.path().filename().string();
        if (!e.is_regular_file() || nome.rfind("XXMARCA", 0) == 0) continue;
        const std::string extensao = e.path().extension().string();
        const std::string copia = e.path().parent_path() / e.path().stem();
        if (extensao == ".DAT" && fs::exists(copia + ".ZVZ")) continue;
        fs::copy_file(e.path(), replicado + "/" + nome, fs::copy_options::overwrite_existing);
        if (extensao == ".ZVZ") {
            ASSERT_TRUE(CQHControleArqReplicacao::CompactarDescompactarArquivo(
                false, replicado + "/" + nome))
                << nome;
        }
    }
}

// The demo company in the settings of pasta (VB_REGISTRY already there): its
// folder "dados" made as a site's, and the till's base in replicado. Leaves
// the local back end installed.
inline void Prepara(const PastaTemporaria& pasta, const std::string& replicado) {
    ASSERT_TRUE(empresa_demo_teste::Prepara(pasta));
    const std::string dados = pasta.Arquivo("dados");
    // The server program's back end works on the company folder, the
    // till's on its replicated base.
    CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoLocal>(local);
    });
    std::ofstream(dados + "/QHMESTRE.DAT", std::ios::binary) << std::string(512, '\0');
    {
        CServidorMestre mestre;
        mestre.SetBaseLocal(false);
        _REG_QH_INF_VERSAOPS versao{};
        ASSERT_EQ(mestre.LeVersao(Inicializacao().GetDados(), &versao), 0);
        ASSERT_EQ(mestre.Inicializa(kEmpresa, kUsuario, 1), 0);
    }
    {
        CQHAtualizaDadosVelmo atualizacao;
        ASSERT_EQ(atualizacao.Inicializa(kEmpresa, kUsuario, 1), 0);
        ASSERT_EQ(atualizacao.AtualizaDados(0x7FFF), 0);
    }
    ASSERT_NO_FATAL_FAILURE(Replica(dados, replicado));
}

}  // namespace base_demo_teste

class AcessoLocalDemoTeste : public ::testing::Test {
protected:
    static constexpr const char* kEmpresa = base_demo_teste::kEmpresa;
    static constexpr uint32_t kUsuario = base_demo_teste::kUsuario;

    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Relogio::Define(&relogio_);
        dados_ = pasta_.Arquivo("dados");
        replicado_ = pasta_.Arquivo("inst/Replicado");
        ASSERT_NO_FATAL_FAILURE(base_demo_teste::Prepara(pasta_, replicado_));
        fachada_ = std::make_unique<CQHBufferDados>();
        ASSERT_EQ(fachada_->Inicializa(Inicializacao(), true), 0);
        ASSERT_TRUE(fachada_->EhConexaoLocal());
    }
    void TearDown() override {
        fachada_.reset();
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    static CQHDadosInicializa Inicializacao() { return base_demo_teste::Inicializacao(); }

    void Replica() { base_demo_teste::Replica(dados_, replicado_); }

    CQHBufferDados& Fachada() { return *fachada_; }

    PastaTemporaria pasta_;
    RelogioFalso relogio_;
    std::string dados_;
    std::string replicado_;
    std::unique_ptr<CQHBufferDados> fachada_;
};
