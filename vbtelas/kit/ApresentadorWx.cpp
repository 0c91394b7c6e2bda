#include "vbtelas/kit/ApresentadorWx.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/strconv.h>
#include <wx/utils.h>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHControleComandosBase.h"

namespace {

constexpr uint32_t kMascaraBotoes = 0x0F;
constexpr uint32_t kMascaraIcone = 0xF0;
constexpr uint32_t kMascaraPadrao = 0xF00;

wxCSConv& Conversor() {
    static wxCSConv conversor(wxFONTENCODING_CP1252);
    return conversor;
}

}  // namespace

wxString TextoParaWx(const std::string& texto) {
    return wxString(texto.data(), Conversor(), texto.size());
}

std::string TextoDeWx(const wxString& texto) {
    std::string r;
    r.reserve(texto.length());
    for (wxUniChar c : texto) {
        wchar_t w = static_cast<wchar_t>(c.GetValue());
        char b[8];
        size_t n = Conversor().FromWChar(b, sizeof b, &w, 1);
        r += (n == 1 && n != wxCONV_FAILED) ? b[0] : '?';
    }
    return r;
}

long EstiloWxDeMB(uint32_t estilo) {
    long wx = wxCENTRE;
    const uint32_t padrao = estilo & kMascaraPadrao;
    switch (estilo & kMascaraBotoes) {
        case MB_OKCANCEL:
            wx |= wxOK | wxCANCEL;
            if (padrao == MB_DEFBUTTON2) wx |= wxCANCEL_DEFAULT;
            break;
        case MB_ABORTRETRYIGNORE:
        case MB_YESNOCANCEL:
            wx |= wxYES_NO | wxCANCEL;
            if (padrao == MB_DEFBUTTON2) wx |= wxNO_DEFAULT;
            if (padrao == MB_DEFBUTTON3) wx |= wxCANCEL_DEFAULT;
            break;
        case MB_YESNO:
            wx |= wxYES_NO;
            if (padrao == MB_DEFBUTTON2) wx |= wxNO_DEFAULT;
            break;
        case MB_RETRYCANCEL:
            wx |= wxOK | wxCANCEL;
            if (padrao == MB_DEFBUTTON2) wx |= wxCANCEL_DEFAULT;
            break;
        default:
            wx |= wxOK;
            break;
    }
    switch (estilo & kMascaraIcone) {
        case MB_ICONERROR: wx |= wxICON_ERROR; break;
        case MB_ICONQUESTION: wx |= wxICON_QUESTION; break;
        case MB_ICONWARNING: wx |= wxICON_WARNING; break;
        case MB_ICONINFORMATION: wx |= wxICON_INFORMATION; break;
        default: break;
    }
    return wx;
}

int RespostaDeWx(uint32_t estilo, int idWx) {
    const uint32_t botoes = estilo & kMascaraBotoes;
    if (botoes == MB_ABORTRETRYIGNORE) {
        if (idWx == wxID_YES) return IDABORT;
        if (idWx == wxID_NO) return IDRETRY;
        return IDIGNORE;
    }
    if (botoes == MB_RETRYCANCEL) return idWx == wxID_OK ? IDRETRY : IDCANCEL;
    switch (idWx) {
        case wxID_OK: return IDOK;
        case wxID_YES: return IDYES;
        case wxID_NO: return IDNO;
        default: return botoes == MB_YESNO ? IDNO : (botoes == MB_OK ? IDOK : IDCANCEL);
    }
}

int ApresentadorWx::Mostra(const CaixaMensagem& caixa) {
    if (!wxTheApp) return ApresentadorTexto().Mostra(caixa);
    wxWindow* dono = static_cast<wxWindow*>(caixa.dono);
    if (!dono) dono = wxTheApp->GetTopWindow();
    wxMessageDialog dialogo(dono, TextoParaWx(caixa.texto), TextoParaWx(caixa.titulo),
                            EstiloWxDeMB(caixa.estilo));
    const uint32_t botoes = caixa.estilo & kMascaraBotoes;
    if (botoes == MB_ABORTRETRYIGNORE)
        dialogo.SetYesNoCancelLabels(TextoParaWx("&Anular"), TextoParaWx("&Repetir"),
                                     TextoParaWx("&Ignorar"));
    else if (botoes == MB_RETRYCANCEL)
        dialogo.SetOKCancelLabels(TextoParaWx("&Repetir"), TextoParaWx("Cancelar"));
    // The till speaks Portuguese whatever the machine's locale.
    else if (botoes == MB_YESNO)
        dialogo.SetYesNoLabels(TextoParaWx("&Sim"), TextoParaWx("&Não"));
    else if (botoes == MB_YESNOCANCEL)
        dialogo.SetYesNoCancelLabels(TextoParaWx("&Sim"), TextoParaWx("&Não"),
                                     TextoParaWx("Cancelar"));
    else if (botoes == MB_OKCANCEL)
        dialogo.SetOKCancelLabels(TextoParaWx("OK"), TextoParaWx("Cancelar"));
    return RespostaDeWx(caixa.estilo, dialogo.ShowModal());
}

void InicializaKit() {
    static ApresentadorWx apresentador;
    Apresentador::Define(&apresentador);
    CQHControleComandosBase::DefineLeitorModificadores([] {
        uint8_t m = 0;
        if (wxGetKeyState(WXK_SHIFT)) m |= MODIFICADOR_SHIFT;
        if (wxGetKeyState(WXK_ALT)) m |= MODIFICADOR_ALT;
        if (wxGetKeyState(WXK_CONTROL)) m |= MODIFICADOR_CTRL;
        return m;
    });
}
