#pragma once
// What the wx sale dialogs of the till share: the Arial fonts of the till,
// positions given in dialog units, the run of a dialog with its opener's
// data, and handlers that never let an exception escape into wx.

#include <wx/font.h>
#include <wx/window.h>

#include <exception>
#include <map>
#include <string>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/GeometriaDialogo.h"

namespace dialogo_venda {

// "Arial" at a pixel height (22 for fields and large buttons, 16 for OK and
// Cancel).
inline wxFont Arial(int altura) {
    static auto* const feitas = new std::map<int, wxFont>;
    return FonteDeAltura(*feitas, altura,
                         [altura] { return wxFont(wxFontInfo(wxSize(0, altura)).FaceName("Arial")); });
}

using Escala = EscalaDialogo;

inline wxPoint Pos(wxWindow* dlg, int x, int y, Escala e = {}) {
    return RetanguloDlg(dlg, x, y, 0, 0, e).GetPosition();
}
inline wxSize Tam(wxWindow* dlg, int l, int a, Escala e = {}) {
    return RetanguloDlg(dlg, 0, 0, l, a, e).GetSize();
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
