#pragma once
// What the wx sale dialogs of the till share: the Arial fonts of the till,
// positions given in dialog units, the run of a dialog with its opener's
// data, and handlers that never let an exception escape into wx.

#include <wx/font.h>
#include <wx/window.h>

#include <exception>
#include <string>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/RotinasTela.h"

namespace dialogo_venda {

// "Arial" at a pixel height (22 for fields and large buttons, 16 for OK and
// Cancel).
inline wxFont Arial(int altura) { return wxFont(wxFontInfo(wxSize(0, altura)).FaceName("Arial")); }

// GTK's default font makes dialog units about a third wider than the
// design's: a dialog that no longer fits the till's 800x600 screen scales its
// layout down, in percent of the converted units on each axis.
struct Escala {
    int x = 100;
    int y = 100;
};

inline wxPoint Pos(wxWindow* dlg, int x, int y, Escala e = {}) {
    const wxPoint p = dlg->ConvertDialogToPixels(wxPoint(x, y));
    return wxPoint(p.x * e.x / 100, p.y * e.y / 100);
}
inline wxSize Tam(wxWindow* dlg, int l, int a, Escala e = {}) {
    const wxSize t = dlg->ConvertDialogToPixels(wxSize(l, a));
    return wxSize(t.x * e.x / 100, t.y * e.y / 100);
}
inline wxString Wx(const std::string& texto) { return TextoParaWx(texto); }

// Runs a dialog modally with the opener's company, user, session and shared
// connections; its result.
template <class D>
int Executa(D& dlg, const ContextoTela& contexto) {
    dlg.InicializaDlgSemDoModal(contexto.empresa, contexto.usuario, contexto.sessao, false);
    if (contexto.conexoes) dlg.SetConexoes(contexto.conexoes);
    return dlg.InicializaDlg();
}

// Runs a handler; a failure (a row outside a list, a record that does not
// fit) is reported over the dialog, which stays open.
template <class F>
void Protegido(wxWindow* dono, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, std::string("Operação não concluída: ") + e.what(),
                            dono);
    }
}

}  // namespace dialogo_venda
