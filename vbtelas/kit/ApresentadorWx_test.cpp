#include "vbtelas/kit/ApresentadorWx.h"

#include <gtest/gtest.h>
#include <wx/defs.h>
#include <wx/string.h>

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/TeclasWx.h"

namespace {

// Written as UTF-8 whatever the execution character set.
wxString Utf8(const char8_t* texto) { return wxString::FromUTF8(reinterpret_cast<const char*>(texto)); }

TEST(ApresentadorWx, Cp1252CrossesTheBoundaryBothWays) {
    const std::string texto = "Atenção: 10 \x80 \xAA";  // euro sign, feminine ordinal
    wxString wx = TextoParaWx(texto);
    const wxString esperado = Utf8(u8"Atenção: 10 € ª");
    const wxString fora = Utf8(u8"日");
    EXPECT_EQ(wx, esperado);
    EXPECT_EQ(TextoDeWx(wx), texto);
    EXPECT_EQ(TextoDeWx(fora), "?");
}

TEST(ApresentadorWx, StylesAndAnswersTable) {
    struct Caso {
        uint32_t estilo;
        long incluido;
        int idWx;
        int resposta;
    } casos[] = {
        {MB_OK | MB_ICONWARNING, wxOK | wxICON_WARNING, wxID_OK, IDOK},
        {MB_OK, wxOK, wxID_CANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, wxOK | wxCANCEL | wxCANCEL_DEFAULT, wxID_CANCEL, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION,
         wxID_YES, IDYES},
        {MB_YESNO, wxYES_NO, wxID_CANCEL, IDNO},
        {MB_YESNOCANCEL, wxYES_NO | wxCANCEL, wxID_CANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, wxYES_NO | wxCANCEL, wxID_NO, IDRETRY},
        {MB_ABORTRETRYIGNORE, wxYES_NO | wxCANCEL, wxID_YES, IDABORT},
        {MB_RETRYCANCEL | MB_ICONERROR, wxOK | wxCANCEL | wxICON_ERROR, wxID_OK, IDRETRY},
        {MB_OK | MB_ICONINFORMATION, wxOK | wxICON_INFORMATION, wxID_OK, IDOK},
    };
    for (const auto& c : casos) {
        long wx = EstiloWxDeMB(c.estilo);
        EXPECT_EQ(wx & c.incluido, c.incluido) << std::hex << c.estilo;
        EXPECT_EQ(RespostaDeWx(c.estilo, c.idWx), c.resposta) << std::hex << c.estilo;
    }
    EXPECT_EQ(EstiloWxDeMB(MB_YESNO) & wxNO_DEFAULT, 0);
}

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
