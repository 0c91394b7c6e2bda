#include "vbtelas/kit/ApresentadorWx.h"

#include <dlfcn.h>
#include <glib-object.h>

#include <algorithm>
#include <string>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/utils.h>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHControleComandosBase.h"
#include "vbtelas/kit/DialogoMensagemWx.h"
#include "vbtelas/kit/ObservadorEntrada.h"

namespace {

wxCSConv& Conversor() {
    static wxCSConv conversor(wxFONTENCODING_CP1252);
    return conversor;
}

}  // namespace

wxString TextoParaWx(const std::string& texto) {
    // ASCII is itself in Windows-1252: the converter (a call into iconv)
    // only for the texts beyond it. The grids convert every cell they paint.
    const bool ascii = std::all_of(texto.begin(), texto.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return wxString(std::wstring(texto.begin(), texto.end()));
    return wxString(texto.data(), Conversor(), texto.size());
}

std::string TextoDeWx(const wxString& texto) {
    std::string r;
    r.reserve(texto.length());
    for (wxUniChar c : texto) {
        wchar_t w = static_cast<wchar_t>(c.GetValue());
        if (w >= 0 && w < 0x80) {
            r += static_cast<char>(w);
            continue;
        }
        char b[8];
        size_t n = Conversor().FromWChar(b, sizeof b, &w, 1);
        r += (n == 1 && n != wxCONV_FAILED) ? b[0] : '?';
    }
    return r;
}

int ApresentadorWx::Mostra(const CaixaMensagem& caixa) {
    if (!wxTheApp) return ApresentadorTexto().Mostra(caixa);
    wxWindow* dono = static_cast<wxWindow*>(caixa.dono);
    if (!dono) dono = wxTheApp->GetTopWindow();
    DialogoMensagemWx dialogo(dono, caixa);
    return dialogo.Executa();
}

void InicializaKit() {
    static ApresentadorWx apresentador;
    Apresentador::Define(&apresentador);
    ObservadorEntrada::Instala();
    // One question to the display server for the three (each key's own state
    // costs two round trips), asked at every key the shortcuts see.
    CQHControleComandosBase::DefineLeitorModificadores([] {
        const wxMouseState estado = wxGetMouseState();
        uint8_t m = 0;
        if (estado.ShiftDown()) m |= MODIFICADOR_SHIFT;
        if (estado.AltDown()) m |= MODIFICADOR_ALT;
        if (estado.ControlDown()) m |= MODIFICADOR_CTRL;
        return m;
    });
    // An entry's focus fades restyle and repaint it for several frames after
    // each focus move (two a sale at the till): CPU spent on nothing a
    // cashier needs. GTK is wx's own library, already loaded: one call needs
    // no headers.
    using LeAjustes = GObject* (*)();
    if (auto le = reinterpret_cast<LeAjustes>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default")))
        if (GObject* ajustes = le())
            g_object_set(ajustes, "gtk-enable-animations", FALSE, nullptr);
    // wx's own traces build their text (a window's description at each focus
    // move) before they look at the masks: with no mask on, leave them out.
    if (wxLog::GetTraceMasks().empty() && wxLog::GetLogLevel() > wxLOG_Debug)
        wxLog::SetLogLevel(wxLOG_Debug);
}
