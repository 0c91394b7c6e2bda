#include "vbnucleo/base/QHGeradorMD5.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/pem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"

namespace {

using Bytes = CQHGeradorMD5::ArrayBytes;

std::string LeTudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void Grava(const std::string& caminho, const std::string& conteudo, mode_t modo = 0644) {
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << conteudo;
    ::chmod(caminho.c_str(), modo);
}

// Runs a command line of the test's own making; the output, or a failure.
std::string Executa(const std::string& comando) {
    std::string saida;
    FILE* p = ::popen((comando + " 2>/dev/null").c_str(), "r");
    if (!p) throw std::runtime_error("popen: " + comando);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
    if (::pclose(p) != 0) throw std::runtime_error("failed: " + comando);
    return saida;
}

std::string Hexa(const std::string& bytes) {
    CQHGeradorMD5 md5;
    return md5.ConverteHexa(Bytes(bytes.begin(), bytes.end()));
}

// The settings store points at the test's folder, where a key pair and a
// salt are made by the openssl command line, never by the code under test.
class QHGeradorMD5Segredos : public ::testing::Test {
protected:
    void SetUp() override {
        const char* antes = std::getenv("VB_REGISTRY");
        if (antes) registroAntes_ = antes;
        ::setenv("VB_REGISTRY", pasta_.Caminho().c_str(), 1);
        chave_ = pasta_.Arquivo("chave.pem");
        publica_ = pasta_.Arquivo("publica.pem");
        complemento_ = pasta_.Arquivo("complemento.bin");
        Executa("openssl genrsa -out '" + chave_ + "' 1024");
        Executa("openssl rsa -in '" + chave_ + "' -pubout -out '" + publica_ + "'");
        ::chmod(chave_.c_str(), 0600);
        Executa("openssl rand -out '" + complemento_ + "' 1158");
        ::chmod(complemento_.c_str(), 0600);
        ConfiguraChave(chave_);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoComplementoMD5, complemento_));
    }
    void TearDown() override {
        if (registroAntes_.empty())
            ::unsetenv("VB_REGISTRY");
        else
            ::setenv("VB_REGISTRY", registroAntes_.c_str(), 1);
    }

    void ConfiguraChave(const std::string& caminho) {
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, caminho));
    }

    // The block the public key recovers from an EAD line, by the command line.
    std::string Recupera(const std::string& linha) {
        const std::string assinatura = pasta_.Arquivo("assinatura.bin");
        std::string binario;
        for (size_t i = 3; i + 1 < 3 + 256 + 1; i += 2)
            binario += static_cast<char>(std::stoi(linha.substr(i, 2), nullptr, 16));
        Grava(assinatura, binario);
        return Executa("openssl pkeyutl -verifyrecover -pubin -inkey '" + publica_ +
                       "' -pkeyopt rsa_padding_mode:none -in '" + assinatura + "'");
    }

    // The block that must be signed: 16, the MD5 of the content, zeros.
    std::string BlocoEsperado(const std::string& conteudo) {
        const std::string arquivo = pasta_.Arquivo("conteudo.bin");
        Grava(arquivo, conteudo);
        std::string bloco(128, '\0');
        bloco[0] = 16;
        bloco.replace(1, 16, Executa("openssl dgst -md5 -binary '" + arquivo + "'"));
        return bloco;
    }

    PastaTemporaria pasta_;
    std::string registroAntes_;
    std::string chave_, publica_, complemento_;
};

TEST(CQHGeradorMD5, DigestOfKnownTexts) {
    CQHGeradorMD5 md5;
    const struct {
        std::string texto;
        const char* esperado;
    } casos[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    };
    for (const auto& c : casos) {
        uint8_t digest[16];
        ASSERT_TRUE(md5.CalculaMD5(digest, Bytes(c.texto.begin(), c.texto.end())));
        EXPECT_EQ(md5.ConverteHexa(Bytes(digest, digest + 16)), c.esperado) << c.texto;
    }
}

TEST(CQHGeradorMD5, RecordTrailerHoldsTheDigestOfTheBytesBefore) {
    CQHGeradorMD5 md5;
    char registro[35] = {'a', 'b', 'c'};
    ASSERT_TRUE(md5.GravaMD5Registro(sizeof registro, registro));
    EXPECT_EQ(std::string(registro + 3, 32), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(md5.VerificaMD5Registro(registro, sizeof registro));
}

TEST(CQHGeradorMD5, StampedRecordFailsCheckWhenAnyDataByteChanges) {
    CQHGeradorMD5 md5;
    uint8_t registro[272];
    for (int i = 0; i < 272; ++i) registro[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(md5.GravaMD5Registro(sizeof registro, registro));
    ASSERT_TRUE(md5.VerificaMD5Registro(registro, sizeof registro));
    for (int i = 0; i < 240; ++i) {
        uint8_t copia[272];
        std::memcpy(copia, registro, sizeof copia);
        copia[i] ^= 0x01;
        EXPECT_FALSE(md5.VerificaMD5Registro(copia, sizeof copia)) << "byte " << i;
    }
}

TEST(CQHGeradorMD5, TrailerCheckIsExact) {
    CQHGeradorMD5 md5;
    char registro[72] = "dados do registro";
    ASSERT_TRUE(md5.GravaMD5Registro(sizeof registro, registro));
    char maiusculas[72];
    std::memcpy(maiusculas, registro, sizeof registro);
    for (int i = 40; i < 72; ++i) maiusculas[i] = static_cast<char>(std::toupper(maiusculas[i]));
    ASSERT_NE(std::string(maiusculas + 40, 32), std::string(registro + 40, 32));
    EXPECT_FALSE(md5.VerificaMD5Registro(maiusculas, sizeof maiusculas));
    char zerado[72] = "dados do registro";
    EXPECT_FALSE(md5.VerificaMD5Registro(zerado, sizeof zerado));
}

TEST(CQHGeradorMD5, RecordOfThirtyTwoBytesOrLessIsRefused) {
    CQHGeradorMD5 md5;
    char registro[32] = {};
    EXPECT_FALSE(md5.GravaMD5Registro(32, registro));
    EXPECT_FALSE(md5.VerificaMD5Registro(registro, 32));
    EXPECT_FALSE(md5.GravaMD5Registro(0, registro));
}

TEST(CQHGeradorMD5, FileDigestAsHexText) {
    PastaTemporaria pasta;
    Grava(pasta.Arquivo("a.txt"), "abc");
    CQHGeradorMD5 md5;
    char texto[34];
    std::memset(texto, 'x', sizeof texto);
    ASSERT_TRUE(md5.GerarMD5Arquivo(pasta.Arquivo("a.txt"), texto));
    EXPECT_STREQ(texto, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(texto[33], '\0');

    std::memset(texto, 'x', sizeof texto);
    EXPECT_FALSE(md5.GerarMD5Arquivo(pasta.Arquivo("falta.txt"), texto));
    EXPECT_STREQ(texto, "");
    EXPECT_FALSE(md5.GerarMD5Arquivo(pasta.Caminho(), texto));
}

TEST(CQHGeradorMD5, WholeFileRoundTripKeepsModeAndReplaces) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("dados.bin");
    Grava(arquivo, "conteudo antigo mais longo", 0640);
    CQHGeradorMD5 md5;
    const Bytes novo = {0, 1, 2, 0xFF, '\r', '\n'};
    ASSERT_TRUE(md5.GravaArquivo(novo, arquivo));
    Bytes lido = {9, 9};
    ASSERT_TRUE(md5.LeArquivo(lido, arquivo));
    EXPECT_EQ(lido, novo);
    struct stat st {};
    ASSERT_EQ(::stat(arquivo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    EXPECT_FALSE(md5.LeArquivo(lido, pasta.Arquivo("falta.bin")));
    EXPECT_TRUE(lido.empty());
    EXPECT_FALSE(md5.GravaArquivo(novo, pasta.Arquivo("sem/pasta.bin")));
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(Executa("ls -A '" + pasta.Caminho() + "'"), "dados.bin\n");
}

TEST(CQHGeradorMD5, RemoveBytesChecksTheRange) {
    CQHGeradorMD5 md5;
    const struct {
        int64_t inicio, quantidade;
        bool valido;
        Bytes resto;
    } casos[] = {
        {0, 0, true, {1, 2, 3, 4, 5}},
        {1, 2, true, {1, 4, 5}},
        {3, 2, true, {1, 2, 3}},
        {5, 0, true, {1, 2, 3, 4, 5}},
        {0, 5, true, {}},
        {4, 2, false, {}},
        {-1, 1, false, {}},
        {1, -1, false, {}},
        {6, 0, false, {}},
        {1, INT64_MAX, false, {}},
    };
    for (const auto& c : casos) {
        Bytes b = {1, 2, 3, 4, 5};
        if (c.valido) {
            md5.RemoveBytes(c.inicio, c.quantidade, b);
            EXPECT_EQ(b, c.resto) << c.inicio << "," << c.quantidade;
        } else {
            EXPECT_THROW(md5.RemoveBytes(c.inicio, c.quantidade, b), std::invalid_argument)
                << c.inicio << "," << c.quantidade;
            EXPECT_EQ(b.size(), 5u);
        }
    }
}

TEST(CQHGeradorMD5, ShortKeyBlobThrows) {
    CQHGeradorMD5 md5;
    EXPECT_THROW(md5.MontaChaveRSA(Bytes(578, 1)), std::invalid_argument);
}

TEST_F(QHGeradorMD5Segredos, SaltedDigestIsTheMD5OfTextThenSalt) {
    CQHGeradorMD5 md5;
    const std::string texto = "<Cupom>123</Cupom>";
    char resultado[34];
    ASSERT_TRUE(md5.GerarMD5TextoComplemento(texto, resultado));
    const std::string juntos = pasta_.Arquivo("juntos.bin");
    Grava(juntos, texto + LeTudo(complemento_));
    EXPECT_EQ(std::string(resultado), Hexa(Executa("openssl dgst -md5 -binary '" + juntos + "'")));
}

TEST_F(QHGeradorMD5Segredos, SaltedDigestRefusesAMissingOrBadSalt) {
    CQHGeradorMD5 md5;
    char resultado[34];
    Grava(complemento_, std::string(1157, 'x'), 0600);
    EXPECT_FALSE(md5.GerarMD5TextoComplemento("a", resultado));
    EXPECT_STREQ(resultado, "");
    EXPECT_NE(CQHGeradorMD5::GetUltimoErro().find("1158"), std::string::npos);

    Grava(complemento_, std::string(1158, 'x'), 0644);
    EXPECT_FALSE(md5.GerarMD5TextoComplemento("a", resultado));
    EXPECT_NE(CQHGeradorMD5::GetUltimoErro().find("0600"), std::string::npos);

    ::unlink(complemento_.c_str());
    EXPECT_FALSE(md5.GerarMD5TextoComplemento("a", resultado));
    EXPECT_NE(CQHGeradorMD5::GetUltimoErro().find(complemento_), std::string::npos);
}

TEST_F(QHGeradorMD5Segredos, EADLineVerifiesWithThePublicKey) {
    const std::string arquivo = pasta_.Arquivo("ARQUIVO.TXT");
    const std::string conteudo = "E2000000000000000000000000000\r\nE1linha dois\r\n";
    Grava(arquivo, conteudo);
    CQHGeradorMD5 md5;
    ASSERT_TRUE(md5.GerarAssinaturaEAD(arquivo)) << CQHGeradorMD5::GetUltimoErro();

    const std::string assinado = LeTudo(arquivo);
    ASSERT_EQ(assinado.size(), conteudo.size() + kTamanhoLinhaEAD);
    EXPECT_EQ(assinado.substr(0, conteudo.size()), conteudo);
    const std::string linha = assinado.substr(conteudo.size());
    EXPECT_EQ(linha.substr(0, 3), "EAD");
    EXPECT_EQ(linha.substr(259), "\r\n");
    EXPECT_EQ(linha.find_first_not_of("0123456789abcdef", 3), 259u);
    EXPECT_EQ(Recupera(linha), BlocoEsperado(conteudo));
}

TEST_F(QHGeradorMD5Segredos, SigningTwiceEqualsSigningOnce) {
    const std::string arquivo = pasta_.Arquivo("a.txt");
    Grava(arquivo, "linha\r\n");
    CQHGeradorMD5 md5;
    ASSERT_TRUE(md5.GerarAssinaturaEAD(arquivo));
    const std::string uma = LeTudo(arquivo);
    ASSERT_TRUE(md5.GerarAssinaturaEAD(arquivo));
    EXPECT_EQ(LeTudo(arquivo), uma);
}

// What is left of a content before its EAD line is computed and appended.
const struct {
    std::string conteudo;
    std::string mantido;
} kCasosLinhaEAD[] = {
    {"A\r\nEAD0123\r\n", "A\r\n"},
    {"A\r\nEAD", "A\r\n"},
    {"A\r\nead0123\r\n", "A\r\nead0123\r\n"},
    {"A\r\n EAD0123\r\n", "A\r\n EAD0123\r\n"},
    {"A\r\nEAD1\r\nB\r\n", "A\r\nEAD1\r\nB\r\n"},
    {"EAD0123\r\n", "EAD0123\r\n"},
    {"A\nEA", "A\nEA"},
    {"abc", "abc"},
    {"", ""},
    {"sem quebra", "sem quebra"},
};

TEST_F(QHGeradorMD5Segredos, OnlyAnEADLastLineIsDropped) {
    CQHGeradorMD5 md5;
    for (const auto& c : kCasosLinhaEAD) {
        const std::string arquivo = pasta_.Arquivo("caso.txt");
        Grava(arquivo, c.conteudo);
        ASSERT_TRUE(md5.GerarAssinaturaEAD(arquivo)) << c.conteudo;
        const std::string assinado = LeTudo(arquivo);
        ASSERT_EQ(assinado.size(), c.mantido.size() + kTamanhoLinhaEAD) << c.conteudo;
        EXPECT_EQ(assinado.substr(0, c.mantido.size()), c.mantido);
        EXPECT_EQ(Recupera(assinado.substr(c.mantido.size())), BlocoEsperado(c.mantido))
            << c.conteudo;
    }
}

// A content given in parts signs as the file of those bytes does, wherever
// the parts split it (an EAD last line across parts included).
TEST_F(QHGeradorMD5Segredos, PartsSignAsTheJoinedFile) {
    CQHGeradorMD5 md5;
    for (const auto& c : kCasosLinhaEAD) {
        const std::string_view texto = c.conteudo;
        // One byte a part, then every cut in two with an empty part beside it.
        std::vector<std::vector<std::string_view>> divisoes(1);
        for (size_t i = 0; i < texto.size(); ++i) divisoes[0].push_back(texto.substr(i, 1));
        for (size_t corte = 0; corte <= texto.size(); ++corte)
            divisoes.push_back({texto.substr(0, corte), {}, texto.substr(corte)});
        // The signature has no randomness: every split gives the first's line.
        std::string primeira;
        for (const auto& partes : divisoes) {
            std::string linha;
            size_t assinados = 0;
            ASSERT_TRUE(md5.MontaLinhaEAD(partes, "x", linha, &assinados)) << c.conteudo;
            EXPECT_EQ(assinados, c.mantido.size()) << c.conteudo;
            ASSERT_EQ(linha.size(), kTamanhoLinhaEAD);
            if (primeira.empty()) {
                primeira = linha;
                EXPECT_EQ(Recupera(linha), BlocoEsperado(c.mantido)) << c.conteudo;
            }
            EXPECT_EQ(linha, primeira) << c.conteudo;
        }
    }
}

TEST_F(QHGeradorMD5Segredos, CompanionSigningLeavesTheFileUnchanged) {
    const std::string arquivo = pasta_.Arquivo("MEMORIA.MFD");
    const std::string companheiro = pasta_.Arquivo("MEMORIA.TXT");
    const std::string conteudo("\x01\x02\nEAD\x00\xFF", 8);
    Grava(arquivo, conteudo);
    CQHGeradorMD5 md5;
    ASSERT_TRUE(md5.GerarAssinaturaEADArquivo(arquivo, companheiro));
    EXPECT_EQ(LeTudo(arquivo), conteudo);
    const std::string linha = LeTudo(companheiro);
    ASSERT_EQ(linha.size(), kTamanhoLinhaEAD);
    // The old EAD line is left out of what is hashed, not out of the file.
    EXPECT_EQ(Recupera(linha), BlocoEsperado(conteudo.substr(0, 3)));
}

TEST_F(QHGeradorMD5Segredos, MissingKeyGivesAClearErrorAndNoSignature) {
    const std::string arquivo = pasta_.Arquivo("a.txt");
    Grava(arquivo, "linha\r\n");
    ::unlink(chave_.c_str());
    CQHGeradorMD5 md5;
    EXPECT_FALSE(md5.GerarAssinaturaEAD(arquivo));
    EXPECT_EQ(LeTudo(arquivo), "linha\r\n");
    EXPECT_NE(CQHGeradorMD5::GetUltimoErro().find("chave de assinatura EAD"), std::string::npos);
    EXPECT_NE(CQHGeradorMD5::GetUltimoErro().find(chave_), std::string::npos);
    EXPECT_FALSE(md5.GerarAssinaturaEADArquivo(arquivo, pasta_.Arquivo("a.sig")));
    EXPECT_FALSE(::access(pasta_.Arquivo("a.sig").c_str(), F_OK) == 0);
}

TEST_F(QHGeradorMD5Segredos, UnsafeOrUnfitKeysAreRefused) {
    const std::string arquivo = pasta_.Arquivo("a.txt");
    Grava(arquivo, "linha\r\n");
    CQHGeradorMD5 md5;

    ::chmod(chave_.c_str(), 0644);
    EXPECT_FALSE(md5.GerarAssinaturaEAD(arquivo));
    EXPECT_NE(CQHGeradorMD5::GetUltimoErro().find("0600"), std::string::npos);

    const std::string grande = pasta_.Arquivo("grande.pem");
    Executa("openssl genrsa -out '" + grande + "' 2048");
    ::chmod(grande.c_str(), 0600);
    ConfiguraChave(grande);
    EXPECT_FALSE(md5.GerarAssinaturaEAD(arquivo));

    const std::string lixo = pasta_.Arquivo("lixo.pem");
    Grava(lixo, "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n", 0600);
    ConfiguraChave(lixo);
    EXPECT_FALSE(md5.GerarAssinaturaEAD(arquivo));

    ConfiguraChave("relativo/chave.pem");
    EXPECT_FALSE(md5.GerarAssinaturaEAD(arquivo));
    EXPECT_EQ(LeTudo(arquivo), "linha\r\n");
}

TEST_F(QHGeradorMD5Segredos, WithoutASettingTheKeyIsLookedForInTheSettingsFolder) {
    ASSERT_TRUE(
        Registro::ApagaValor(Colmeia::Maquina, kChaveRegistroAssinatura, kValorArquivoChaveEAD));
    const std::string arquivo = pasta_.Arquivo("a.txt");
    Grava(arquivo, "linha\r\n");
    CQHGeradorMD5 md5;
    EXPECT_FALSE(md5.GerarAssinaturaEAD(arquivo));
    const std::string padrao = pasta_.Arquivo(kArquivoChaveEADPadrao);
    EXPECT_NE(CQHGeradorMD5::GetUltimoErro().find(padrao), std::string::npos);
    ASSERT_EQ(::rename(chave_.c_str(), padrao.c_str()), 0);
    EXPECT_TRUE(md5.GerarAssinaturaEAD(arquivo)) << CQHGeradorMD5::GetUltimoErro();
}

TEST(CQHGeradorMD5, DemoScriptMaterialIsFoundUnderItsDefaultNames) {
    PastaTemporaria pasta;
    const char* antes = std::getenv("VB_REGISTRY");
    const std::string registroAntes = antes ? antes : "";
    ::setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    Executa(std::string(VB_SOURCE_DIR) + "/scripts/chave_demo.sh");

    struct stat st {};
    ASSERT_EQ(::stat(pasta.Arquivo(kArquivoChaveEADPadrao).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string arquivo = pasta.Arquivo("a.txt");
    Grava(arquivo, "linha\r\n");
    CQHGeradorMD5 md5;
    EXPECT_TRUE(md5.GerarAssinaturaEAD(arquivo)) << CQHGeradorMD5::GetUltimoErro();
    char texto[34];
    EXPECT_TRUE(md5.GerarMD5TextoComplemento("x", texto)) << CQHGeradorMD5::GetUltimoErro();

    // A second run keeps what exists.
    const std::string chave = LeTudo(pasta.Arquivo(kArquivoChaveEADPadrao));
    Executa(std::string(VB_SOURCE_DIR) + "/scripts/chave_demo.sh");
    EXPECT_EQ(LeTudo(pasta.Arquivo(kArquivoChaveEADPadrao)), chave);

    if (registroAntes.empty())
        ::unsetenv("VB_REGISTRY");
    else
        ::setenv("VB_REGISTRY", registroAntes.c_str(), 1);
}

TEST_F(QHGeradorMD5Segredos, KeyBlobSignsLikeThePemKey) {
    // Lay the PEM key's parts out as the 579-byte blob.
    FILE* f = std::fopen(chave_.c_str(), "r");
    ASSERT_NE(f, nullptr);
    EVP_PKEY* pem = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    ASSERT_NE(pem, nullptr);
    const struct {
        const char* nome;
        int bytes;
    } partes[] = {
        {OSSL_PKEY_PARAM_RSA_N, 128},        {OSSL_PKEY_PARAM_RSA_E, 3},
        {OSSL_PKEY_PARAM_RSA_D, 128},        {OSSL_PKEY_PARAM_RSA_FACTOR1, 64},
        {OSSL_PKEY_PARAM_RSA_FACTOR2, 64},   {OSSL_PKEY_PARAM_RSA_EXPONENT1, 64},
        {OSSL_PKEY_PARAM_RSA_EXPONENT2, 64}, {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 64},
    };
    std::string blob;
    for (const auto& p : partes) {
        BIGNUM* bn = nullptr;
        ASSERT_EQ(EVP_PKEY_get_bn_param(pem, p.nome, &bn), 1);
        std::string parte(p.bytes, '\0');
        ASSERT_EQ(BN_bn2binpad(bn, reinterpret_cast<unsigned char*>(parte.data()), p.bytes),
                  p.bytes);
        BN_clear_free(bn);
        blob += parte;
    }
    EVP_PKEY_free(pem);
    ASSERT_EQ(blob.size(), kTamanhoBlobChaveRSA);

    const std::string arquivo = pasta_.Arquivo("a.txt");
    Grava(arquivo, "linha\r\n");
    CQHGeradorMD5 md5;
    ASSERT_TRUE(md5.GerarAssinaturaEAD(arquivo));
    const std::string comPem = LeTudo(arquivo);

    const std::string arquivoBlob = pasta_.Arquivo("chave.blob");
    Grava(arquivoBlob, blob, 0600);
    ConfiguraChave(arquivoBlob);
    Grava(arquivo, "linha\r\n");
    ASSERT_TRUE(md5.GerarAssinaturaEAD(arquivo)) << CQHGeradorMD5::GetUltimoErro();
    EXPECT_EQ(LeTudo(arquivo), comPem);
}

}  // namespace
