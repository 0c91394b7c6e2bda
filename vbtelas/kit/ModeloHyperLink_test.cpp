/*
 * Tests the link model with a recording launcher and a fake presenter, so no browser or message
 * box opens. Each fixture test reads what reached the launcher and which boxes were shown. Two
 * short tests at the end cover the centring of pictures and the range of the image loader.
 */
#include "vbtelas/kit/ModeloHyperLink.h"

#include <gtest/gtest.h>

#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "vbtelas/kit/QHDibWnd.h"
#include "vbtelas/kit/QHImageLoader.h"

namespace {

// Swaps the process-wide launcher for one that records addresses and answers lancaOk, read at each
// call so that a test can make launching fail halfway.
class ModeloHyperLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        anterior = ModeloHyperLink::Lancador();
        ModeloHyperLink::Lancador() = [this](const std::string& url) {
            abertos.push_back(url);
            return lancaOk;
        };
    }
    // The installed lambda holds this, so it must be removed before the fixture is destroyed, or
    // later calls would use a dead object.
    void TearDown() override { ModeloHyperLink::Lancador() = anterior; }

    std::function<bool(const std::string&)> anterior;
    std::vector<std::string> abertos;
    bool lancaOk = true;
    ApresentadorFalso apresentador;
};

// Refusals cover other schemes, a missing scheme, a blank or line break inside, and a scheme with
// nothing after it.
TEST_F(ModeloHyperLinkTest, OnlyWebAndMailAddressesWithoutBlanksAreOpened) {
    const std::vector<std::pair<std::string, bool>> casos = {
        {"http://www.exemplo.com.br", true},
        {"HTTPS://exemplo.com.br/a?b=1", true},
        {"mailto:suporte@exemplo.com.br", true},
        {"file:///etc/passwd", false},
        {"www.exemplo.com.br", false},
        {"http://a b", false},
        {"http://a\nb", false},
        {"mailto:", false},
        {"-oProxyCommand=x", false},
        {"", false},
    };
    for (const auto& [url, ok] : casos) {
        abertos.clear();
        EXPECT_EQ(ModeloHyperLink::GotoURL(url) > 32, ok) << url;
        // The count shows that a refused address is stopped before the launcher, not merely
        // reported as failed.
        EXPECT_EQ(abertos.size(), ok ? 1u : 0u) << url;
    }
}

// The hover colour turns to the visited one only after a successful opening. The two failures then
// leave boxes in order: 31 for the launch that failed, 2 for the refused scheme.
TEST_F(ModeloHyperLinkTest, OpeningMarksVisitedOrReports) {
    ModeloHyperLink link;
    link.SetURL("mailto:suporte@exemplo.com.br");
    EXPECT_EQ(link.GetHoverColour(), ModeloHyperLink::kCorLink);
    EXPECT_TRUE(link.Clique());
    EXPECT_TRUE(link.GetVisited());
    EXPECT_EQ(link.GetHoverColour(), ModeloHyperLink::kCorVisitado);
    EXPECT_TRUE(apresentador.caixas.empty());

    ModeloHyperLink falho;
    falho.SetURL("http://exemplo.com.br");
    lancaOk = false;
    EXPECT_FALSE(falho.OnOpenLink());
    EXPECT_FALSE(falho.GetVisited());
    ModeloHyperLink recusado;
    recusado.SetURL("javascript:alert(1)");
    EXPECT_FALSE(recusado.OnOpenLink());
    ASSERT_EQ(apresentador.caixas.size(), 2u);
    EXPECT_EQ(apresentador.caixas[0].texto, ModeloHyperLink::TextoErro(31));
    EXPECT_EQ(apresentador.caixas[1].texto, ModeloHyperLink::TextoErro(2));
    EXPECT_EQ(apresentador.caixas[0].estilo, MB_OK | MB_ICONERROR);
    EXPECT_EQ(apresentador.caixas[0].titulo, "RE RUR");
}

// The text of 26 ends in a blank, which the comparison includes; 4 has no text of its own and
// falls to the default.
TEST_F(ModeloHyperLinkTest, ErrorTexts) {
    EXPECT_EQ(ModeloHyperLink::TextoErro(26),
              "Unable to open hyperlink:\n\nA sharing violation occurred. ");
    EXPECT_EQ(ModeloHyperLink::TextoErro(4), "Unable to open hyperlink:\n\nUnknown Error (4) occurred.");
}

TEST_F(ModeloHyperLinkTest, ClickWithHandleClickOffOpensNothing) {
    ModeloHyperLink link;
    link.SetURL("http://exemplo.com.br");
    link.SetTratarClick(false);
    EXPECT_FALSE(link.Clique());
    EXPECT_TRUE(abertos.empty());
}

// Each link lacks one half, and the other half fills it.
TEST_F(ModeloHyperLinkTest, TextAndAddressCompleteEachOther) {
    ModeloHyperLink semURL;
    std::string texto = "http://exemplo.com.br";
    semURL.CompletaTexto(texto);
    EXPECT_EQ(semURL.GetURL(), "http://exemplo.com.br");
    ModeloHyperLink semTexto;
    semTexto.SetURL("mailto:a@b.c");
    std::string vazio;
    semTexto.CompletaTexto(vazio);
    EXPECT_EQ(vazio, "mailto:a@b.c");
}

TEST_F(ModeloHyperLinkTest, UnderlineFollowsTheMouseUnlessFixed) {
    ModeloHyperLink link;
    EXPECT_FALSE(link.Sublinhado());
    EXPECT_TRUE(link.MouseEntra());
    // A second entry without a leave reports no change, so the hover look is not applied twice.
    EXPECT_FALSE(link.MouseEntra());
    EXPECT_TRUE(link.Sublinhado());
    EXPECT_TRUE(link.MouseSai());
    EXPECT_FALSE(link.Sublinhado());
    link.SetUnderline(1);
    EXPECT_TRUE(link.Sublinhado());
    // Mode 0 wins over the mouse, just as mode 1 above underlines with the mouse outside.
    link.SetUnderline(0);
    link.MouseEntra();
    EXPECT_FALSE(link.Sublinhado());
}

// Each origin is half the difference: (100 - 16) / 2 = 42 and (50 - 16) / 2 = 17. A larger picture
// gets a negative origin and is cut on both sides; -21 / 2 truncates to -10.
TEST(CQHDibWnd, PictureIsCentredAndCutWhenLarger) {
    EXPECT_EQ(CQHDibWnd::PosicaoCentrada(wxSize(100, 50), wxSize(16, 16)), wxPoint(42, 17));
    EXPECT_EQ(CQHDibWnd::PosicaoCentrada(wxSize(10, 10), wxSize(31, 31)), wxPoint(-10, -10));
}

// Valid indexes run from 0 to 15; 16 returns an image whose IsOk is false.
TEST(CQHImageLoader, SixteenPicturesAndNothingPast) {
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(CQHImageLoader::GetImage(i).IsOk()) << i;
    EXPECT_FALSE(CQHImageLoader::GetImage(16).IsOk());
    EXPECT_EQ(CQHImageLoader::GetImage(0).GetWidth(), 51);
}

}  // namespace
