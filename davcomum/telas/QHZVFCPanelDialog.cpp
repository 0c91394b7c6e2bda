/*
 * Filters the keys of a panel inside a tab page. PreTranslateMessage hands each key to
 * FiltraTecla, which moves the focus, presses a button, runs a command or passes the key to the
 * nearest parent dialog. Focus moves stay inside the panel until the walk reaches an end.
 */
#include "davcomum/telas/QHZVFCPanelDialog.h"

#include <vector>

#include "framework/RotinasFormulario.h"
#include "vbtelas/kit/NoFocoWx.h"

CQHZVFCPanelDialog::CQHZVFCPanelDialog(wxWindow* pagina, uint32_t idDialogo)
    : wxPanel(pagina, wxID_ANY), m_idDialogo(idDialogo) {
    LigaTeclado();
}

CQHZVFCPanelDialog::~CQHZVFCPanelDialog() = default;

bool CQHZVFCPanelDialog::TrocarFocoPainel(bool anterior, const TeclaNavegacao& tecla,
                                          wxWindow* foco) {
    // The panel is the container of this walk only; the page's own walk
    // sees its controls among the page's.
    ArvoreFocoWx arvore(this);
    NoFoco* painel = arvore.No(this);
    const std::vector<NoFoco*> paradas = painel->Paradas();
    if (paradas.empty()) return RepassaMensagemPai(tecla, foco);
    NoFoco* alvo =
        navegacao::ProximaParada(painel, arvore.NoDoFoco(wxWindow::FindFocus()), anterior);
    // Wrapping round marks the end of the panel. With stops A and B, going forward from B yields
    // A, the first stop, so the key goes to the parent; from A it yields B and the focus stays
    // inside. A single stop is both first and last, so it is left in either direction.
    const bool saiu = anterior ? alvo == paradas.back() : alvo == paradas.front();
    if (saiu) return RepassaMensagemPai(tecla, foco);
    ColocaFoco(navegacao::AplicarFocus(alvo, anterior));
    return true;
}

void CQHZVFCPanelDialog::TrocarFoco(bool anterior) {
    TeclaNavegacao tecla;
    tecla.tecla = VK_TAB;
    // Stands in for a real key, so a parent reached past the end sees Tab, with shift when going
    // back.
    tecla.shift = anterior;
    TrocarFocoPainel(anterior, tecla, wxWindow::FindFocus());
}

bool CQHZVFCPanelDialog::RepassaMensagemPai(const TeclaNavegacao& tecla, wxWindow* foco) {
    for (wxWindow* j = GetParent(); j; j = j->GetParent()) {
        // Tested before the top-level check, so a dialog that is itself the top window still gets
        // the key.
        if (auto* dono = dynamic_cast<CQHDialogoBase*>(j))
            return dono->PreTranslateMessage(tecla, foco);
        if (j->IsTopLevel()) break;
    }
    return false;
}

bool CQHZVFCPanelDialog::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    // A key whose handling failed was acted on: it goes no further.
    bool consumida = true;
    ProtegeHandler([&] { consumida = FiltraTecla(tecla, foco); });
    return consumida;
}

bool CQHZVFCPanelDialog::FiltraTecla(const TeclaNavegacao& tecla, wxWindow* foco) {
    switch (ClassificaTecla(tecla)) {
        case TECLA_PROXIMO_CAMPO:
            TrocarFocoPainel(false, tecla, foco);
            return true;
        case TECLA_CAMPO_ANTERIOR:
            TrocarFocoPainel(true, tecla, foco);
            return true;
        case TECLA_ACIONA_BOTAO:
            AcionaBotao(foco);
            return true;
        case TECLA_ESC:
            return RepassaMensagemPai(tecla, foco);
        case TECLA_COMANDO:
            return AcionaComando(tecla) || RepassaMensagemPai(tecla, foco);
        default:
            return false;  // the page keys and the rest climb on to the page
    }
}
