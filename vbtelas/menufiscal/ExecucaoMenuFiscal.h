#pragma once
// Runs a dialog of the fiscal menu with its opener's data: the opener's
// connection is lent before the data start, because the dialogs hand their
// connection on to the objects they initialise there.

#include <string>

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/FabricaTelas.h"

namespace menu_fiscal {

// titulo: empty keeps the dialog's own caption. prepara: runs after the
// data start; false cancels without showing.
template <class D, class P>
int Executa(D& dlg, const ContextoTela& contexto, const std::string& titulo, P&& prepara) {
    if (contexto.conexoes) dlg.SetConexoes(contexto.conexoes);
    if (!titulo.empty()) dlg.SetTitulo(titulo);
    dlg.InicializaDlgSemDoModal(contexto.empresa, contexto.usuario, contexto.sessao, false);
    if (!prepara()) return IDCANCEL;
    return dlg.InicializaDlg();
}

template <class D>
int Executa(D& dlg, const ContextoTela& contexto, const std::string& titulo = {}) {
    return Executa(dlg, contexto, titulo, [] { return true; });
}

}  // namespace menu_fiscal
