/*
 * Runs the identification-file generator against a temporary installation folder and checks the
 * text file it leaves there. The first test rebuilds the expected N1, N2, N3, N9 and EAD lines
 * from the same lists and getters that feed the program, then ties the stored identification to
 * the digest of the signed file. The others check that a run can be repeated with the same result,
 * that a failed signature leaves nothing behind, and how N1 text is normalised.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoIdentificacao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/PastaFiscalTeste.h"

namespace {

std::string Md5(const std::string& caminho) {
    // The buffer starts zeroed and is longer than the 32 characters of an MD5 in hexadecimal, so
    // the returned string is terminated.
    char md5[34] = {};
    CQHGeradorMD5().GerarMD5Arquivo(caminho, md5);
    return md5;
}

std::string Maiusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return std::toupper(c); });
    return s;
}

using Identificacao = PastaFiscalTeste;

TEST_F(Identificacao, WritesTheRecordsSignsAndStoresTheDigest) {
    // Two listed files present: their digests; the others blank.
    Grava(instalacao_ + "/VbCaixa.EXE", "programa do caixa");
    Grava(instalacao_ + "/VbNucleo.DLL", "biblioteca");
    CQHGeradorArquivoIdentificacao gerador;
    ASSERT_TRUE(gerador.GerarArquivo());
    const std::string nome = gerador.GetNomeArquivo();
    EXPECT_EQ(nome, instalacao_ + "/" + GetNomePAF() + ".TXT");

    const std::vector<std::string> linhas = Linhas(LeTudo(nome));
    std::vector<std::string> lista;
    GetListaArquivosPAF(lista);
    // The four lines beside the N3 ones are N1, N2, N9 and EAD.
    ASSERT_EQ(linhas.size(), lista.size() + 4);
    EXPECT_EQ(linhas[0].size(), 94u);
    EXPECT_EQ(linhas[0].substr(0, 2), "N1");
    EXPECT_EQ(linhas[1].size(), 72u);
    // Padding before cutting gives the exact width for short and long values alike, so the line
    // has 2 + 10 + 50 + 10 = 72 characters.
    EXPECT_EQ(linhas[1], "N2" + (GetNumeroLaudo() + std::string(10, ' ')).substr(0, 10) +
                             (GetNomePAF() + std::string(50, ' ')).substr(0, 50) +
                             (GetVersaoPAF() + std::string(10, ' ')).substr(0, 10));
    // N3 in byte order of the names, capitals before lower case.
    std::sort(lista.begin(), lista.end());
    // The list was sorted in its original case and only the comparison is upper-cased; sorting
    // upper-cased names could pair lista[i] with another line.
    for (size_t i = 0; i < lista.size(); ++i) {
        const std::string& n3 = linhas[2 + i];
        ASSERT_EQ(n3.size(), 84u);
        EXPECT_EQ(n3.substr(2, 50), Maiusculas((lista[i] + std::string(50, ' ')).substr(0, 50)));
        const std::string arquivo = instalacao_ + "/" + lista[i];
        const std::string esperado =
            std::filesystem::exists(arquivo) ? Maiusculas(Md5(arquivo)) : std::string(32, ' ');
        EXPECT_EQ(n3.substr(52), esperado) << lista[i];
    }
    const std::string& n9 = linhas[2 + lista.size()];
    EXPECT_EQ(n9.size(), 36u);
    EXPECT_EQ(n9.substr(30), "000023");
    EXPECT_EQ(linhas.back().substr(0, 3), "EAD");
    EXPECT_TRUE(AssinaturaConfere(nome));
    // The stored identification: lower-case digest of the signed file.
    EXPECT_EQ(CQHAcessoRegistry::GetIdentificacaoPAF(), Md5(nome));
}

TEST_F(Identificacao, SecondRunGivesTheSameFile) {
    Grava(instalacao_ + "/VbCaixa.EXE", "x");
    CQHGeradorArquivoIdentificacao gerador;
    ASSERT_TRUE(gerador.GerarArquivo());
    const std::string primeiro = LeTudo(gerador.GetNomeArquivo());
    ASSERT_TRUE(CQHGeradorArquivoIdentificacao().GerarArquivo());
    // The comparison takes in the EAD line, so a value that varies between runs must not enter the
    // records or the signature.
    EXPECT_EQ(LeTudo(gerador.GetNomeArquivo()), primeiro);
}

TEST_F(Identificacao, FailedSignatureKeepsThePreviousFileAndIdentification) {
    CQHGeradorArquivoIdentificacao gerador;
    ASSERT_TRUE(gerador.GerarArquivo());
    const std::string anterior = LeTudo(gerador.GetNomeArquivo());
    const std::string identificacao = CQHAcessoRegistry::GetIdentificacaoPAF();
    // A changed program would change the file, but the signature fails.
    Grava(instalacao_ + "/VbCaixa.EXE", "novo");
    // The key goes away only after the first run, which needed it to produce the file that must
    // survive.
    SemChave();
    EXPECT_FALSE(CQHGeradorArquivoIdentificacao().GerarArquivo());
    EXPECT_EQ(LeTudo(gerador.GetNomeArquivo()), anterior);
    EXPECT_EQ(CQHAcessoRegistry::GetIdentificacaoPAF(), identificacao);
    std::vector<std::string> nomes;
    // The whole folder is listed so that a leftover temporary file would also fail the test.
    for (const auto& e : std::filesystem::directory_iterator(instalacao_))
        nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    std::vector<std::string> esperados{"VbCaixa.EXE", "VbPivo.ini", GetNomePAF() + ".TXT"};
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(nomes, esperados);
}

TEST(CQHGeradorArquivoIdentificacao, N1IsUpperCaseWithoutAccents) {
    EXPECT_EQ(CQHGeradorArquivoIdentificacao::NormalizaN1("Soluções Ágeis ltda ç"),
              "SOLUCOES AGEIS LTDA C");
}

}  // namespace
