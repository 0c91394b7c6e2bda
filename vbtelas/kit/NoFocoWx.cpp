/*
 * Lets the focus walks of navegacao run over live wx windows. ArvoreFocoWx keeps one node for each
 * window asked for, and a node that needs another window's node asks the tree for it. The stops
 * are gathered anew at each call, so windows shown, hidden, enabled or disabled in between are
 * taken into account. The stop a walk returns is turned back into its window by Janela.
 */
#include "vbtelas/kit/NoFocoWx.h"

#include <wx/notebook.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "vbtelas/kit/QHTabCtrl.h"

namespace {

bool EhPagina(wxWindow* j) { return j && dynamic_cast<CQHTabCtrl*>(j->GetParent()) != nullptr; }

// A null raiz adds nothing, since j is already known to be non-null when the two are compared.
bool EhContainer(wxWindow* j, const wxWindow* raiz) {
    return j && (j->IsTopLevel() || EhPagina(j) || j == raiz);
}

class NoWx : public NoFoco {
public:
    NoWx(ArvoreFocoWx* arvore, wxWindow* janela) : arvore_(arvore), janela_(janela) {}
    wxWindow* Janela() const { return janela_; }

    std::vector<NoFoco*> Paradas() override {
        std::vector<NoFoco*> r;
        Coleta(janela_, r);
        return r;
    }
    CQHPastas* Pastas() override {
        auto* tab = dynamic_cast<CQHTabCtrl*>(janela_);
        return tab ? &tab->GetPastas() : nullptr;
    }
    NoFoco* Pagina(int indice) override {
        auto* tab = dynamic_cast<CQHTabCtrl*>(janela_);
        wxWindow* pagina = tab ? tab->PegaWndPasta(indice) : nullptr;
        return pagina ? arvore_->No(pagina) : nullptr;
    }
    NoFoco* ControlePastas() override {
        return EhPagina(janela_) ? arvore_->No(janela_->GetParent()) : nullptr;
    }
    NoFoco* Container() override {
        // The search starts at the parent, so a tab control inside another one's page finds that
        // page before the dialog.
        for (wxWindow* j = janela_->GetParent(); j; j = j->GetParent())
            if (EhContainer(j, arvore_->GetRaiz())) return arvore_->No(j);
        return nullptr;
    }

private:
    void Coleta(wxWindow* pai, std::vector<NoFoco*>& r) {
        for (wxWindow* filho : pai->GetChildren()) {
            // Skipping a hidden or disabled panel drops its whole subtree as well. A top-level
            // child, such as a dialog owned by this window, has its own tab order.
            if (filho->IsTopLevel() || !filho->IsShown() || !filho->IsEnabled()) continue;
            // A window the keyboard skips (a look-up button) is no stop.
            if (dynamic_cast<CQHTabCtrl*>(filho) ||
                (filho->AcceptsFocus() && filho->AcceptsFocusFromKeyboard()))
                r.push_back(arvore_->No(filho));
            else
                Coleta(filho, r);  // a plain panel: its controls belong to the container
        }
    }

    ArvoreFocoWx* arvore_;
    wxWindow* janela_;
};

}  // namespace

NoFoco* ArvoreFocoWx::No(wxWindow* janela) {
    if (!janela) return nullptr;
    // One node per window is a must: ProximaParada finds the current stop by comparing pointers,
    // and a second node for the same window would send the walk back to the first stop.
    auto& no = m_nos[janela];
    if (!no) no = std::make_unique<NoWx>(this, janela);
    return no.get();
}

wxWindow* ArvoreFocoWx::Janela(NoFoco* no) {
    // The cast is valid only for nodes made by No of an ArvoreFocoWx.
    return no ? static_cast<NoWx*>(no)->Janela() : nullptr;
}

NoFoco* ArvoreFocoWx::NoDoFoco(wxWindow* foco) { return No(foco); }

wxWindow* ArvoreFocoWx::PrimeiroControle(wxWindow* container) {
    NoFoco* primeira = navegacao::ProximaParada(No(container), nullptr, false);
    return Janela(navegacao::AplicarFocus(primeira, false));
}
