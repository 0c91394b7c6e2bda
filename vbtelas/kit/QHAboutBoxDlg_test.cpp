/*
 * Checks the texts and dates that the About box and the support dialog show, comparing them with
 * the product and developer getters, so a change of product data needs no change here. File dates
 * are tried on a file written during the test.
 */
#include "vbtelas/kit/QHAboutBoxDlg.h"

#include <chrono>
#include <fstream>

#include <gtest/gtest.h>

#include "plataforma/HoraLocal.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbtelas/kit/QHSuporteDlg.h"

namespace {

TEST(CQHAboutBoxDlg, VersionLineCaptionAndFileDate) {
    EXPECT_EQ(CQHAboutBoxDlg::TextoVersao("Caixa", ""), "Caixa - Versão " + GetVersaoPAF() + " ()");
    EXPECT_EQ(CQHAboutBoxDlg::TextoVersao("Caixa", "14/12/2026"),
              "Caixa - Versão " + GetVersaoPAF() + " (14/12/2026)");
    EXPECT_EQ(CQHAboutBoxDlg::TituloSobre("Caixa"),
              "Sobre " + GetNomePAF() + " V" + GetVersaoPAF() + " - Caixa");

    PastaTemporaria pasta;
    // No such file was created, so the date comes back empty.
    EXPECT_EQ(CQHAboutBoxDlg::DataArquivo(pasta.Arquivo("nada")), "");
    std::ofstream(pasta.Arquivo("novo")) << "x";
    const auto agora = std::chrono::system_clock::now().time_since_epoch();
    DataHora hoje;
    ASSERT_TRUE(horalocal::DataHoraLocal(
        std::chrono::duration_cast<std::chrono::seconds>(agora).count(), &hoje));
    char esperado[16];
    std::snprintf(esperado, sizeof esperado, "%02d/%02d/%04d", hoje.dia, hoje.mes, hoje.ano);
    EXPECT_EQ(CQHAboutBoxDlg::DataArquivo(pasta.Arquivo("novo")), esperado);
    // The executable's date varies from build to build, so only the length of "dd/mm/yyyy" is
    // checked, which also rules out the empty answer.
    EXPECT_EQ(CQHAboutBoxDlg::GetDataExecutavel().size(), 10u);
}

TEST(CQHSuporteDlg, DeveloperLinesAndLinks) {
    EXPECT_EQ(CQHSuporteDlg::TextoDesenvolvedor(),
              GetRazaoSocialDesenvolvedor() + "\n" + GetEnderecoDesenvolvedor() + " - " +
                  GetCEPDesenvolvedor() + " - " + GetCidadeDesenvolvedor() + " - " +
                  GetUFDesenvolvedor() + "\n" + GetTelefoneDesenvolvedor() + " - " +
                  GetFaxDesenvolvedor());
    EXPECT_EQ(CQHSuporteDlg::URLEmail(), "mailto:" + GetEmailDesenvolvedor());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and accepts http and https alike.
    EXPECT_EQ(CQHSuporteDlg::URLSite().rfind("http", 0), 0u);
}

}  // namespace
