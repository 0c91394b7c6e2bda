/*
 * Checks the pure conversions behind the wx presenter, with no window opened by the tests
 * themselves. Text goes from Windows-1252 bytes to wxString and back, first against literals and
 * then against wxCSConv as the reference. Message box styles go through BotoesMensagem::DeEstilo,
 * and wx key codes through TeclaVirtualDeWx, each compared with a table of expected results.
 */
#include "vbtelas/kit/ApresentadorWx.h"

#include <gtest/gtest.h>
#include <wx/defs.h>
#include <wx/strconv.h>
#include <wx/string.h>

#include <vector>

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/DialogoMensagemWx.h"
#include "vbtelas/kit/TeclasWx.h"

namespace {

// Written as UTF-8 whatever the execution character set.
wxString Utf8(const char8_t* texto) { return wxString::FromUTF8(reinterpret_cast<const char*>(texto)); }

TEST(ApresentadorWx, Cp1252CrossesTheBoundaryBothWays) {
    // The round trip holds only if ç and ã are one byte each here, so this literal needs a
    // Windows-1252 execution character set; in UTF-8 each would decode as two characters.
    const std::string texto = "Atenção: 10 \x80 \xAA";  // euro sign, feminine ordinal
    wxString wx = TextoParaWx(texto);
    const wxString esperado = Utf8(u8"Atenção: 10 € ª");
    const wxString fora = Utf8(u8"日");
    EXPECT_EQ(wx, esperado);
    EXPECT_EQ(TextoDeWx(wx), texto);
    EXPECT_EQ(TextoDeWx(fora), "?");
}

// Texts within ASCII, with a NUL inside or beyond ASCII convert as the code
// page's own converter does, both ways.
TEST(ApresentadorWx, TextsConvertAsTheCodePagesConverterDoes) {
    wxCSConv cp1252(wxFONTENCODING_CP1252);
    // Empty and pure ASCII texts, up to 0x7F, skip the converter; one byte from 0x80 up sends the
    // whole text through it. The explicit length 3 keeps the NUL and the "b" after it.
    const std::string textos[] = {
        "", "ARROZ TIPO 1 5KG", std::string("a\0b", 3), "\x7f~ ", "12,50 \xe7", "\xff",
    };
    for (const std::string& texto : textos) {
        SCOPED_TRACE(texto);
        const wxString esperado(texto.data(), cp1252, texto.size());
        EXPECT_EQ(TextoParaWx(texto), esperado);
        EXPECT_EQ(TextoParaWx(texto).length(), esperado.length());
        EXPECT_EQ(TextoDeWx(esperado), texto);
    }
}

TEST(BotoesMensagem, ButtonsAnswersAndDefaultOfEveryStyle) {
    using R = std::vector<int>;
    // padrao is a zero-based index into the buttons, so MB_DEFBUTTON3 expects 2. In every row
    // fechar equals the last button's answer.
    struct Caso {
        uint32_t estilo;
        R respostas;
        size_t padrao;
        int fechar;
    } casos[] = {
        {MB_OK | MB_ICONWARNING, R{IDOK}, 0, IDOK},
        {MB_OK | MB_DEFBUTTON2, R{IDOK}, 0, IDOK},  // past the buttons: the first
        {MB_OKCANCEL | MB_DEFBUTTON2, R{IDOK, IDCANCEL}, 1, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, R{IDYES, IDNO}, 0, IDNO},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, R{IDYES, IDNO}, 1, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, R{IDYES, IDNO, IDCANCEL}, 2, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, R{IDABORT, IDRETRY, IDIGNORE}, 1, IDIGNORE},
        {MB_RETRYCANCEL | MB_ICONERROR, R{IDRETRY, IDCANCEL}, 0, IDCANCEL},
    };
    for (const auto& c : casos) {
        const BotoesMensagem t = BotoesMensagem::DeEstilo(c.estilo);
        // Collected in button order, so one comparison covers count, order and answers.
        R respostas;
        for (const auto& b : t.botoes) respostas.push_back(b.resposta);
        EXPECT_EQ(respostas, c.respostas) << std::hex << c.estilo;
        EXPECT_EQ(t.padrao, c.padrao) << std::hex << c.estilo;
        EXPECT_EQ(t.respostaFechar, c.fechar) << std::hex << c.estilo;
    }
    EXPECT_EQ(BotoesMensagem::DeEstilo(MB_YESNO).botoes[0].rotulo, "&Sim");
    EXPECT_EQ(BotoesMensagem::DeEstilo(MB_YESNO).botoes[1].rotulo, "&Não");
}

// Letters give the upper-case code, both Enter keys share VK_RETURN, and keypad digits (96 to 105)
// stay distinct from the top row's. WXK_NONE gives 0.
TEST(TeclaVirtualDeWx, OneMappingForEveryKeyTheScreensCompare) {
    struct Caso {
        int wx;
        uint32_t vk;
    } casos[] = {
        {'a', 'A'}, {'M', 'M'}, {'7', '7'}, {WXK_F1, VK_F1}, {WXK_F12, VK_F12},
        {WXK_NUMPAD0, 96}, {WXK_NUMPAD9, 105}, {WXK_TAB, VK_TAB}, {WXK_RETURN, VK_RETURN},
        {WXK_NUMPAD_ENTER, VK_RETURN}, {WXK_ESCAPE, VK_ESCAPE}, {WXK_PAGEUP, VK_PRIOR},
        {WXK_PAGEDOWN, VK_NEXT}, {WXK_NUMPAD_SUBTRACT, VK_SUBTRACT}, {WXK_DELETE, 0x2E},
        {WXK_LEFT, 0x25}, {WXK_DOWN, 0x28}, {WXK_HOME, 0x24}, {'-', 0xBD}, {WXK_NONE, 0},
    };
    for (const auto& c : casos) EXPECT_EQ(TeclaVirtualDeWx(c.wx), c.vk) << c.wx;
}

}  // namespace
