/*
 * Moves the keyboard focus within a tab page, turns pages and passes on keys the page does not
 * use. Each key enters through PreTranslateMessage, which runs FiltraTecla under ProtegeHandler;
 * the key's class then selects a focus step, a page turn, a button press, a command or the owner's
 * filter. Focus targets are worked out on an ArvoreFocoWx built afresh for each move, so they
 * reflect the windows as they are at that moment.
 */
#include "framework/QHZVFCTabDialog.h"

#include <wx/window.h>

#include "framework/QHZVFCFormView.h"
#include "framework/RotinasFormulario.h"
#include "vbtelas/kit/NoFocoWx.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

// The form panel above the page, when the page lives in a form view.
wxWindow* FormularioDono(wxWindow* pagina) {
    // Starts above the page and stops before the top-level window, so a page in a plain dialog
    // yields null, as does a null page.
    for (wxWindow* j = pagina ? pagina->GetParent() : nullptr; j && !j->IsTopLevel(); j = j->GetParent())
        if (CQHZVFCFormView::DoFormulario(j)) return j;
    return nullptr;
}

}  // namespace

CQHZVFCTabDialog::CQHZVFCTabDialog(CQHTabCtrl* tab, uint32_t idDialogo) : CQHTabDialog(tab, idDialogo) {}

CQHZVFCTabDialog::~CQHZVFCTabDialog() = default;

void CQHZVFCTabDialog::TrocarFoco(bool anterior) {
    // In a form view the form panel is the container the walk leaves to.
    ArvoreFocoWx arvore(FormularioDono(this));
    NoFoco* alvo = navegacao::TrocarFocoPagina(arvore.No(this), arvore.NoDoFoco(wxWindow::FindFocus()),
                                               anterior);
    // Without a target window the focus stays where it is.
    if (wxWindow* janela = ArvoreFocoWx::Janela(alvo)) janela->SetFocus();
}

bool CQHZVFCTabDialog::TrocaPasta(bool anterior, bool circular) {
    CQHTabCtrl* tab = GetTabCtrl();
    if (!tab) return false;
    CQHPastas& pastas = tab->GetPastas();
    // On the last enabled page a forward step fails: with `circular` the first page is selected,
    // without it the page stays and the answer is false.
    if (!pastas.SelecionaPastaOrdem(anterior ? ORDEM_ANTERIOR : ORDEM_PROXIMA)) {
        if (!circular) return false;
        pastas.SelecionaPastaOrdem(anterior ? ORDEM_ULTIMA : ORDEM_PRIMEIRA);
    }
    // The focus must not stay on the page that was hidden.
    ArvoreFocoWx arvore(FormularioDono(this));
    NoFoco* pagina = arvore.No(tab->PegaWndPasta(tab->PegaPastaSelecionada()));
    // The search runs forward even after a backward turn, so the focus enters at the page's first
    // stop either way.
    if (NoFoco* dentro = navegacao::ProximaParada(pagina, nullptr, false))
        if (wxWindow* janela = ArvoreFocoWx::Janela(navegacao::AplicarFocus(dentro, false)))
            janela->SetFocus();
    return true;
}

bool CQHZVFCTabDialog::RepassaMensagemPai(const TeclaNavegacao& tecla, wxWindow* foco) {
    CQHTabCtrl* tab = GetTabCtrl();
    for (wxWindow* j = tab ? tab->GetParent() : nullptr; j; j = j->GetParent()) {
        // The nearest owner decides and its answer is final. For a page nested in another page
        // that is the outer page, which can pass the key on to its own owner.
        if (auto* dono = dynamic_cast<CQHDialogoBase*>(j)) return dono->PreTranslateMessage(tecla, foco);
        if (CQHZVFCFormView* visao = CQHZVFCFormView::DoFormulario(j))
            return visao->PreTranslateMessage(tecla, foco);
        // Checked after the casts, because the top-level window may itself be the owning dialog.
        if (j->IsTopLevel()) break;
    }
    return false;
}

bool CQHZVFCTabDialog::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    // A key whose handling failed was acted on: it goes no further.
    bool consumida = true;
    ProtegeHandler([&] { consumida = FiltraTecla(tecla, foco); });
    return consumida;
}

bool CQHZVFCTabDialog::FiltraTecla(const TeclaNavegacao& tecla, wxWindow* foco) {
    switch (ClassificaTecla(tecla)) {
        case TECLA_PROXIMO_CAMPO:
            TrocarFoco(false);
            return true;
        case TECLA_CAMPO_ANTERIOR:
            TrocarFoco(true);
            return true;
        case TECLA_PROXIMA_PASTA:
            // The result is ignored: the key counts as consumed even when no page was turned.
            TrocaPasta(false, true);
            return true;
        case TECLA_PASTA_ANTERIOR:
            TrocaPasta(true, true);
            return true;
        case TECLA_ACIONA_BOTAO:
            AcionaBotao(foco);
            return true;
        case TECLA_ESC:
            return RepassaMensagemPai(tecla, foco);
        case TECLA_COMANDO:
            // The owner is asked only if the page did not run the command itself, so one key press
            // cannot run it in both.
            return AcionaComando(tecla) || RepassaMensagemPai(tecla, foco);
        default:
            return false;
    }
}
