/*
 * Handles the keys of one tab page: field keys move the focus, page keys turn the owner tab
 * control's pages, and a false return leaves the key to others. The decisions about focus are made
 * by the navegacao functions over an ArvoreFocoWx, and ColocaFoco applies them.
 */
#include "vbtelas/kit/QHTabDialog.h"

#include "vbtelas/kit/NoFocoWx.h"
#include "vbtelas/kit/QHTabCtrl.h"

CQHTabDialog::CQHTabDialog(CQHTabCtrl* tab, uint32_t idDialogo)
    : wxPanel(tab, wxID_ANY), m_idDialogo(idDialogo) {
    SetTabCtrl(tab);
    LigaTeclado();
}

CQHTabDialog::~CQHTabDialog() = default;

// Kept out of the constructor because a virtual call there would run this class's empty
// CriaControles, not the derived page's. The controls exist before the commands are set up.
bool CQHTabDialog::Inicializa() {
    CriaControles();
    return InicializaComandos();
}

bool CQHTabDialog::TrocaPasta(bool anterior, bool circular) {
    CQHTabCtrl* tab = GetTabCtrl();
    if (!tab) return false;
    if (!tab->GetPastas().TrocaPasta(anterior, circular)) return false;
    // The focus must not stay on the hidden page.
    ArvoreFocoWx arvore;
    ColocaFoco(navegacao::AplicarFocus(arvore.No(tab), false));
    return true;
}

bool CQHTabDialog::RepassaMensagemPai(const TeclaNavegacao& tecla, wxWindow* foco) {
    CQHTabCtrl* tab = GetTabCtrl();
    // The search starts above the tab control, so this page is never asked again. Only the nearest
    // dialog gets the key, and its answer is final.
    for (wxWindow* j = tab ? tab->GetParent() : nullptr; j; j = j->GetParent())
        if (auto* dono = dynamic_cast<CQHDialogoBase*>(j)) return dono->PreTranslateMessage(tecla, foco);
    return false;
}

void CQHTabDialog::TrocarFoco(bool anterior) {
    ArvoreFocoWx arvore;
    ColocaFoco(navegacao::TrocarFocoPagina(arvore.No(this), arvore.NoDoFoco(wxWindow::FindFocus()),
                                           anterior));
}

bool CQHTabDialog::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    switch (ClassificaTeclaNavegacao(tecla)) {
        case TECLA_PROXIMO_CAMPO:
            TrocarFoco(false);
            return true;
        case TECLA_CAMPO_ANTERIOR:
            TrocarFoco(true);
            return true;
        case TECLA_PROXIMA_PASTA:
            // The result is ignored: the key counts as taken even when no page could be turned.
            TrocaPasta(false, true);
            return true;
        case TECLA_PASTA_ANTERIOR:
            TrocaPasta(true, true);
            return true;
        case TECLA_ACIONA_BOTAO:
            AcionaBotao(foco);
            return true;
        case TECLA_COMANDO:
            // Not taken here: the key climbs on to the owner's filter.
            return AcionaComando(tecla);
        default:
            return false;  // Esc and the rest climb on to the owner
    }
}
