/*
 * Checks the identification report against files written to a test installation folder and a
 * printer in the test back end. Expected lines are built with CriarLinhaInfo, whose own format the
 * first test pins with literals. The positions of the sections are found by searching for their
 * headings.
 */
#include "vbnucleo/fiscais/QHGeradorRelGerIdentificacaoPAFECF.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/PastaFiscalTeste.h"

namespace {

using G = CQHGeradorRelGerIdentificacaoPAFECF;

// Covers a short label, one of exactly 13 characters and one of 14, which is kept whole.
TEST(CQHGeradorRelGerIdentificacaoPAFECF, InfoLinesPadLabelsTo13AndNeverCut) {
    EXPECT_EQ(G::CriarLinhaInfo("UF:", "SP"), "UF:           SP\r\n");
    EXPECT_EQ(G::CriarLinhaInfo("Razão Social:", "X"), "Razão Social: X\r\n");
    EXPECT_EQ(G::CriarLinhaInfo("VbDocVenda.EXE", "AB"), "VbDocVenda.EXE AB\r\n");
}

// instala_ comes first so that the test access is in place before the generator is built and
// outlives it.
class IdentificacaoPAFECF : public PastaFiscalTeste {
protected:
    CInstalaAcessoTeste instala_;
    G gerador_;
    std::vector<std::string> linhas_;
};

// Only two files are written, both with the content "abc". The other names in the list have no
// file and must show an empty digest.
TEST_F(IdentificacaoPAFECF, FilesInStoredOrderWithCapitalDigestsAndEnabledPrinters) {
    // md5("abc") = 900150983cd24fb0d6963f7d28e17f72
    Grava(instalacao_ + "/VbCaixa.EXE", "abc");
    Grava(instalacao_ + "/" + GetNomeArquivoIdentificacao(), "abc");
    CQHDadosEmissorECF ecf;
    ecf.SetModelo("MODELO X");
    ecf.SetNumeroSerial("SERIE-1");
    instala_.Dados().DefineRegistro(1u, ecf);
    ASSERT_EQ(gerador_.Inicializa("DEMO", 1, 1), 0);
    ASSERT_TRUE(gerador_.GerarRelatorio(1, linhas_));
    const std::string md5 = "900150983CD24FB0D6963F7D28E17F72";
    std::vector<std::string> arquivos;
    GetListaArquivosPAF(arquivos);
    // The executable is the list's first file; the files follow in the
    // list's order after the authentication file's heading.
    const auto executavel = std::find(linhas_.begin(), linhas_.end(),
                                      G::CriarLinhaInfo("Executável:", arquivos.front()));
    ASSERT_NE(executavel, linhas_.end());
    // The list's first file was not written, so its digest is blank.
    EXPECT_EQ(*(executavel + 1), G::CriarLinhaInfo("MD5:", ""));
    const auto autenticacao = std::find(linhas_.begin(), linhas_.end(),
                                        CentralizaTexto48("ARQUIVO DE AUTENTICAÇÃO", '-'));
    ASSERT_NE(autenticacao, linhas_.end());
    EXPECT_EQ(*(autenticacao + 1), G::CriarLinhaInfo(GetNomeArquivoIdentificacao(), md5));
    const auto autenticados =
        std::find(linhas_.begin(), linhas_.end(), CentralizaTexto48("ARQUIVOS AUTENTICADOS", '-'));
    ASSERT_NE(autenticados, linhas_.end());
    // Skips the heading and the line end after it, to stand on the first file.
    auto p = autenticados + 2;
    for (const std::string& nome : arquivos)
        EXPECT_EQ(*p++, G::CriarLinhaInfo(nome, nome == "VbCaixa.EXE" ? md5 : "")) << nome;
    EXPECT_EQ(*p++, "\r\n");
    EXPECT_EQ(*p++, CentralizaTexto48("ECF HABILITADOS", '-'));
    EXPECT_EQ(*p++, "\r\n");
    EXPECT_EQ(*p++, G::CriarLinhaInfo("MODELO X", "SERIE-1"));
    // Nothing may follow the single printer.
    EXPECT_EQ(p, linhas_.end());
    // The report header takes the first five entries, so this line is the first of the report's
    // own.
    EXPECT_EQ(linhas_[5], G::CriarLinhaInfo("Nr. do Laudo:", GetNumeroLaudo()));
}

// The forced failure hits the printer query, which runs before any line is added.
TEST_F(IdentificacaoPAFECF, PrintersNotListedGiveFalseAndNothing) {
    instala_.Dados().DefineFalha("BuscaEmissorECF", E_FAIL);
    ASSERT_EQ(gerador_.Inicializa("DEMO", 1, 1), 0);
    EXPECT_FALSE(gerador_.GerarRelatorio(1, linhas_));
    EXPECT_TRUE(linhas_.empty());
}

}  // namespace
