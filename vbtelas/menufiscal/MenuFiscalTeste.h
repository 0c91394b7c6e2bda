#pragma once
// Fixture of the fiscal menu's logic tests: the printer access fixture (the
// software printer, the in-memory back end) plus an installation folder for
// the generated files, a demo EAD key, a scripted presenter and the
// dialog's data (local base, company EMP01).

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbtelas/impressora/AcessoECFTeste.h"

// The settings folder of a test naming the shipped messages file, so that
// the boxes shown carry the system's own numbers and texts.
class MensagensDoSistema {
public:
    MensagensDoSistema() {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             VB_SOURCE_DIR "/dados");
    }
    ~MensagensDoSistema() { unsetenv("VB_REGISTRY"); }
    MensagensDoSistema(const MensagensDoSistema&) = delete;
    MensagensDoSistema& operator=(const MensagensDoSistema&) = delete;

private:
    PastaTemporaria pasta;
};

class MenuFiscalTeste : public AcessoECFTeste {
protected:
    void SetUp() override {
        AcessoECFTeste::SetUp();
        instalacao = pasta.Arquivo("instalacao");
        std::filesystem::create_directories(instalacao);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, "Path",
                                         instalacao + "/"));
        const std::string chave = pasta.Arquivo("chave.pem");
        ASSERT_EQ(std::system(("openssl genrsa -out '" + chave + "' 1024 2>/dev/null").c_str()), 0);
        ::chmod(chave.c_str(), 0600);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, chave));
        // The shipped messages file, so the texts are the system's own.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         VB_SOURCE_DIR "/dados"));
        dono.SetBaseLocal(true);
        ASSERT_EQ(dono.Inicializa("EMP01", 1, 1), 0);
    }

    std::vector<int32_t> Mensagens() const {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }
    static std::string LeTudo(const std::string& caminho) {
        std::string t;
        ArquivosSimulador::Le(caminho, t);
        return t;
    }
    std::string PastaEmpresa() const { return instalacao + "/Arquivos-Eletronicos/EMP01/"; }

    std::string instalacao;
    ApresentadorFalso apresentador;
    CQHBaseParaRotinas dono;
};
