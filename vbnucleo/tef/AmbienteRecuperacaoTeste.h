#pragma once
// Test setting of the recovery file: a temporary folder that is both the
// settings store and the installation folder, with the committed test salt
// named by the machine settings, so digests in committed fixtures stay the
// same.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/QHGeradorMD5.h"

class AmbienteRecuperacaoTeste {
public:
    AmbienteRecuperacaoTeste() {
        if (const char* antes = std::getenv("VB_REGISTRY")) registroAntes_ = antes;
        ::setenv("VB_REGISTRY", pasta_.Caminho().c_str(), 1);
        // The committed test salt; the digest check in Python reads the same file.
        std::ifstream origem(
            std::string(VB_SOURCE_DIR) + "/vbnucleo/tef/dados_teste/complemento.bin",
            std::ios::binary);
        complemento_ = pasta_.Arquivo("complemento.bin");
        std::ofstream(complemento_, std::ios::binary | std::ios::trunc) << origem.rdbuf();
        ::chmod(complemento_.c_str(), 0600);
        EXPECT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoComplementoMD5, complemento_));
        EXPECT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, "Path",
                                         pasta_.Caminho()));
    }
    ~AmbienteRecuperacaoTeste() {
        if (registroAntes_.empty())
            ::unsetenv("VB_REGISTRY");
        else
            ::setenv("VB_REGISTRY", registroAntes_.c_str(), 1);
    }
    AmbienteRecuperacaoTeste(const AmbienteRecuperacaoTeste&) = delete;
    AmbienteRecuperacaoTeste& operator=(const AmbienteRecuperacaoTeste&) = delete;

    const std::string& Pasta() const { return pasta_.Caminho(); }
    std::string Arquivo(const std::string& nome) const { return pasta_.Arquivo(nome); }
    const std::string& Complemento() const { return complemento_; }

private:
    PastaTemporaria pasta_;
    std::string registroAntes_;
    std::string complemento_;
};
