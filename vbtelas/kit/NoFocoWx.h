#pragma once
// The kit's tab order over real windows: a container is a dialog, a tab page
// or a plain panel inside them; its stops are the enabled, shown children
// that accept the focus, met depth-first in creation order, a CQHTabCtrl
// being one stop whose pages are containers. One walk owns its nodes.

#include <map>
#include <memory>

#include "vbtelas/kit/NavegacaoFoco.h"

class wxWindow;

class ArvoreFocoWx {
public:
    // raiz: one more window that counts as a container (a form view's
    // panel, which is neither top-level nor a tab page).
    explicit ArvoreFocoWx(wxWindow* raiz = nullptr) : m_raiz(raiz) {}
    wxWindow* GetRaiz() const { return m_raiz; }

    // The node of a window (made on first use, kept while the tree lives).
    NoFoco* No(wxWindow* janela);
    static wxWindow* Janela(NoFoco* no);
    // The stop of the focused window.
    NoFoco* NoDoFoco(wxWindow* foco);
    // The control the focus goes to first in a container. A tab control is
    // entered (its first enabled page selected): its tab strip keeps the
    // keys typed there.
    wxWindow* PrimeiroControle(wxWindow* container);

private:
    wxWindow* m_raiz = nullptr;
    std::map<wxWindow*, std::unique_ptr<NoFoco>> m_nos;
};
