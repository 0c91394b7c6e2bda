/*
 * Gives each test its own settings store, installation folder and RSA key, so that fiscal files
 * can be generated, signed and checked without touching real settings. SetUp points VB_REGISTRY at
 * the temporary folder before its first write, since the settings that follow belong in that
 * store. The file helpers work on whole files as bytes, and AssinaturaConfere uses them to hand
 * the pieces of a signed file to openssl. The tests need openssl on the path and VB_SOURCE_DIR
 * defined by the build.
 */
#pragma once
// Test fixture of the PAF files: a settings store in a temporary folder with
// an installation folder, the shipped messages file and an EAD key made by
// the openssl command line.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/QHGeradorMD5.h"

class PastaFiscalTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        instalacao_ = pasta_.Arquivo("inst");
        std::filesystem::create_directory(instalacao_);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                         instalacao_));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         std::string(VB_SOURCE_DIR) + "/dados"));
        chave_ = pasta_.Arquivo("chave.pem");
        // A 1024-bit key makes a signature of 128 bytes, the 256 hexadecimal digits
        // AssinaturaConfere expects.
        ASSERT_EQ(std::system(("openssl genrsa -out '" + chave_ + "' 1024 2>/dev/null").c_str()),
                  0);
        ::chmod(chave_.c_str(), 0600);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, chave_));
    }
    void TearDown() override { ::unsetenv("VB_REGISTRY"); }

    // The signing key made unusable: every signature fails.
    void SemChave() {
        // Only the setting changes: the key file stays, so files signed earlier can still be
        // verified through chave_.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, pasta_.Arquivo("nao-existe.pem")));
    }

    static std::string LeTudo(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        // A file that cannot be opened reads as an empty string, not as an error.
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static void Grava(const std::string& caminho, const std::string& conteudo) {
        // The temporary stream closes at the end of the statement, so the content is in the file
        // when this returns.
        std::ofstream(caminho, std::ios::binary | std::ios::trunc) << conteudo;
    }
    // Lines without their CR LF; the content must end in CR LF.
    static std::vector<std::string> Linhas(const std::string& conteudo) {
        std::vector<std::string> r;
        size_t inicio = 0;
        // "A\r\nB\r\n" gives "A" and "B"; for "A\r\nB" the result is "A" alone and the check below
        // fails.
        for (size_t p; (p = conteudo.find("\r\n", inicio)) != std::string::npos; inicio = p + 2)
            r.push_back(conteudo.substr(inicio, p - inicio));
        EXPECT_EQ(inicio, conteudo.size()) << "content past the last CR LF";
        return r;
    }
    // The digest the EAD line signs, recovered with the public key.
    bool AssinaturaConfere(const std::string& caminho) {
        const std::string conteudo = LeTudo(caminho);
        const size_t p = conteudo.rfind("EAD");
        // The 261 bytes are the three letters, 256 hexadecimal digits and two bytes of line end.
        if (p == std::string::npos || conteudo.size() != p + 261) return false;
        Grava(pasta_.Arquivo("assinado.bin"), conteudo.substr(0, p));
        std::string hex = conteudo.substr(p + 3, 256);
        std::string bin;
        for (size_t i = 0; i < hex.size(); i += 2)
            bin += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        Grava(pasta_.Arquivo("ead.bin"), bin);
        // With no padding mode the whole block comes back as it was signed; the second command
        // then digests the signed text, and either one failing gives a non-zero status.
        const std::string comando =
            "openssl pkeyutl -verifyrecover -inkey '" + chave_ +
            "' -pkeyopt rsa_padding_mode:none -in '" + pasta_.Arquivo("ead.bin") + "' -out '" +
            pasta_.Arquivo("rec.bin") + "' 2>/dev/null && " + "openssl dgst -md5 -binary '" +
            pasta_.Arquivo("assinado.bin") + "' > '" + pasta_.Arquivo("md5.bin") + "'";
        if (std::system(comando.c_str()) != 0) return false;
        const std::string recuperado = LeTudo(pasta_.Arquivo("rec.bin"));
        const std::string md5 = LeTudo(pasta_.Arquivo("md5.bin"));
        // The block holds a first byte of 16 and then the 16 digest bytes; the other 111 are not
        // compared.
        return recuperado.size() == 128 && recuperado[0] == 16 && recuperado.substr(1, 16) == md5;
    }

    PastaTemporaria pasta_;
    std::string instalacao_;
    std::string chave_;
};
