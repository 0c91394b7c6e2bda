/*
 * Walks the windows of a form to find, clear or enable its controls. Controles and ProcuraTab
 * descend through layout containers but stop at a tab control, so its pages are handled apart,
 * through PaginasJanela. LimpaControles and ControlesHabilitaveis treat the window's own controls
 * first and then go into the pages. EhControleHabilitavel and HabilitadoSemEmpresa answer for one
 * control, as an update event needs.
 */
#include "framework/RotinasFormulario.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "framework/QHZVFCDialogBase.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/kit/TeclasWx.h"

namespace {

// A window whose children are laid out for its container rather than being
// one control: a plain panel (not a tab page) or a static box.
bool EhAgrupador(wxWindow* janela) {
    if (!janela || janela->IsTopLevel() || dynamic_cast<CQHTabCtrl*>(janela)) return false;
    // A tab page is often a wxPanel too, so this test must come before the cast below; otherwise
    // such a page would be taken for a layout container.
    if (dynamic_cast<CQHTabCtrl*>(janela->GetParent())) return false;
    return dynamic_cast<wxPanel*>(janela) || dynamic_cast<wxStaticBox*>(janela);
}

bool EhEstatico(const wxWindow* janela) {
    return dynamic_cast<const wxStaticText*>(janela) || dynamic_cast<const wxStaticBox*>(janela) ||
           dynamic_cast<const wxStaticBitmap*>(janela) || dynamic_cast<const wxStaticLine*>(janela);
}

// The controls of the window in tab order (creation order in wx), plain
// panels looked into; the tab control itself is not one of them.
void Controles(wxWindow* janela, std::vector<wxWindow*>& saida) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (filho->IsTopLevel() || dynamic_cast<CQHTabCtrl*>(filho)) continue;
        // The box itself is not listed, but controls created as its children are.
        if (dynamic_cast<wxStaticBox*>(filho)) {
            Controles(filho, saida);
            continue;
        }
        if (EhAgrupador(filho)) Controles(filho, saida);
        else saida.push_back(filho);
    }
}

CQHTabCtrl* ProcuraTab(wxWindow* janela) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (filho->IsTopLevel()) continue;
        if (auto* tab = dynamic_cast<CQHTabCtrl*>(filho)) return tab;
        // Containers are searched in child order, depth first: a tab control inside an earlier
        // panel wins over a later direct child.
        if (EhAgrupador(filho))
            if (CQHTabCtrl* tab = ProcuraTab(filho)) return tab;
    }
    return nullptr;
}

}  // namespace

int ClassificaTecla(const TeclaNavegacao& tecla) { return ClassificaTeclaNavegacao(tecla); }

CQHTabCtrl* PegaTabCtrl(wxWindow* janela) { return janela ? ProcuraTab(janela) : nullptr; }

std::vector<wxWindow*> PaginasJanela(wxWindow* janela) {
    std::vector<wxWindow*> paginas;
    CQHTabCtrl* tab = PegaTabCtrl(janela);
    if (!tab) return paginas;
    const int n = static_cast<int>(tab->GetPageCount());
    // A page without a window is skipped, so an index in the result can be lower than the page's
    // tab index.
    for (int i = 0; i < n; ++i)
        if (wxWindow* pagina = tab->PegaWndPasta(i)) paginas.push_back(pagina);
    return paginas;
}

std::vector<CQHZVFCDialogBase*> PaginasFramework(wxWindow* janela) {
    std::vector<CQHZVFCDialogBase*> paginas;
    for (wxWindow* pagina : PaginasJanela(janela))
        if (auto* dialogo = dynamic_cast<CQHZVFCDialogBase*>(pagina)) paginas.push_back(dialogo);
    return paginas;
}

void LimpaControle(wxWindow* controle) {
    if (!controle) return;
    // The order of the casts matters: in common wx ports wxComboBox derives from wxChoice, so it
    // is tested first, or a combo box without entries would keep its text. ChangeValue, unlike
    // SetValue, sends no text event, so clearing does not look like typing.
    if (auto* edit = dynamic_cast<CQHEdit*>(controle)) {
        edit->SetText("");
    } else if (auto* combo = dynamic_cast<wxComboBox*>(controle)) {
        if (combo->GetCount() > 0) combo->SetSelection(0);
        else combo->ChangeValue(wxString());
    } else if (auto* escolha = dynamic_cast<wxChoice*>(controle)) {
        if (escolha->GetCount() > 0) escolha->SetSelection(0);
    } else if (auto* texto = dynamic_cast<wxTextCtrl*>(controle)) {
        texto->ChangeValue(wxString());
    } else if (auto* marca = dynamic_cast<wxCheckBox*>(controle)) {
        if (marca->Is3State()) marca->Set3StateValue(wxCHK_UNCHECKED);
        else marca->SetValue(false);
    }
}

void LimpaControles(wxWindow* janela, const PerguntaMantem& mantem) {
    if (!janela) return;
    std::vector<wxWindow*> controles;
    Controles(janela, controles);
    for (wxWindow* controle : controles)
        if (!mantem || !mantem(controle)) LimpaControle(controle);
    // The question covers the window's own controls; pages are cleared without it.
    for (wxWindow* pagina : PaginasJanela(janela)) {
        if (auto* dialogo = dynamic_cast<CQHZVFCDialogBase*>(pagina)) dialogo->LimpaCampos();
        else LimpaControles(pagina);
    }
}

std::vector<wxWindow*> ControlesHabilitaveis(wxWindow* janela) {
    std::vector<wxWindow*> saida;
    if (!janela) return saida;
    std::vector<wxWindow*> controles;
    Controles(janela, controles);
    for (wxWindow* controle : controles)
        if (!EhEstatico(controle)) saida.push_back(controle);
    // A window with one label, one button and two pages of one edit each gives three entries: the
    // button, then the edits in tab order.
    for (wxWindow* pagina : PaginasJanela(janela)) {
        std::vector<wxWindow*> daPagina = ControlesHabilitaveis(pagina);
        saida.insert(saida.end(), daPagina.begin(), daPagina.end());
    }
    return saida;
}

bool EhControleHabilitavel(const wxWindow* janela) {
    if (!janela || janela->IsTopLevel() || EhEstatico(janela)) return false;
    return !dynamic_cast<const wxPanel*>(janela) && !dynamic_cast<const CQHTabCtrl*>(janela);
}

bool HabilitadoSemEmpresa(const wxWindow* controle) {
    // Id 2 alone is not enough: a text control with that id is disabled, and so is a button that
    // EhBotaoComando turns down.
    return controle && controle->GetId() == 2 && dynamic_cast<const wxButton*>(controle) != nullptr &&
           EhBotaoComando(controle);
}

void ReportaExcecaoTela(const std::exception& erro) {
    MostraMensagemTexto(TIPO_MENSAGEM_AVISO, erro.what(), nullptr);
}
