/*
 * Turns keys and the show event of a dialog into button commands, focus moves, help and the Menu
 * Fiscal. PreTranslateMessage guards FiltraTecla, which picks one of two key tables by looking for
 * the Menu Fiscal suffix in the caption. AjustaTitulo puts that suffix there when the dialog is
 * shown, so a captioned dialog changes to the standard keys from then on, while one without a
 * caption stays with the focus-moving table.
 */
#include "framework/QHZVFCDialog.h"

#include <wx/button.h>
#include <wx/event.h>
#include <wx/toplevel.h>

#include "framework/RotinasFormulario.h"
#include "framework/RotinasFramework.h"
#include "plataforma/TiposWin.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

// The click is handled before this returns. Without a source control the dialog itself gets the
// event under the same id, so Esc still arrives as IDCANCEL in a dialog that has no cancel button.
void Comando(wxWindow* dialogo, wxWindow* origem, int id) {
    wxCommandEvent clique(wxEVT_BUTTON, id);
    clique.SetEventObject(origem ? origem : dialogo);
    if (origem) origem->GetEventHandler()->ProcessEvent(clique);
    else dialogo->GetEventHandler()->ProcessEvent(clique);
}

}  // namespace

bool TeclaPadraoDialogo(wxWindow* dialogo, const TeclaNavegacao& tecla, wxWindow* foco) {
    if (!dialogo || !tecla.teclaPressionada) return false;
    if (tecla.tecla == VK_ESCAPE) {
        Comando(dialogo, dialogo->FindWindow(IDCANCEL), IDCANCEL);
        return true;
    }
    if (tecla.tecla != VK_RETURN || tecla.controle == TipoControleFoco::EditMultiLinha) return false;
    // A focused push button wins over the default button, so this test must come before the search
    // for the default.
    if (tecla.controle == TipoControleFoco::BotaoComando && foco) {
        Comando(dialogo, foco, foco->GetId());
        return true;
    }
    wxWindow* padrao = nullptr;
    if (auto* topo = dynamic_cast<wxTopLevelWindow*>(dialogo)) padrao = topo->GetDefaultItem();
    if (!padrao) padrao = dialogo->FindWindow(IDOK);
    // A disabled default button still consumes Enter: nothing is pressed, and the key goes no
    // further.
    if (padrao && !padrao->IsEnabled()) return true;
    Comando(dialogo, padrao, padrao ? padrao->GetId() : IDOK);
    return true;
}

CQHZVFCDialog::CQHZVFCDialog(uint32_t idDialogo, wxWindow* pai) : CQHDialog(idDialogo, pai) {
    Bind(wxEVT_SHOW, &CQHZVFCDialog::OnShow, this);
}

CQHZVFCDialog::~CQHZVFCDialog() = default;

void CQHZVFCDialog::InicializaComandos() { CQHZVFCDialogBase::InicializaComandos(); }

bool CQHZVFCDialog::OnInitDialog() {
    SetMinSize(GetSize());
    InicializaComandos();
    return true;
}

void CQHZVFCDialog::AjustaTitulo() {
    const std::string titulo = TextoDeWx(GetTitle());
    if (titulo.empty()) return;
    SetTitle(TextoParaWx(AjustaTituloMenuFiscal(titulo, true)));
}

void CQHZVFCDialog::OnShow(wxShowEvent& evento) {
    evento.Skip();
    // The event also comes when the dialog is hidden, when focus and caption must stay as they
    // are.
    if (!evento.IsShown()) return;
    ProtegeHandler([&] {
        if (wxWindow* primeiro = GetPrimeiroControle()) primeiro->SetFocus();
        AjustaTitulo();
    });
}

void CQHZVFCDialog::OnHelpInfo(wxWindow* foco) { AbreAjudaContexto(foco, GetSiglaProjeto()); }

bool CQHZVFCDialog::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    // A key whose handling failed was acted on: it goes no further.
    bool consumida = true;
    ProtegeHandler([&] { consumida = FiltraTecla(tecla, foco); });
    return consumida;
}

bool CQHZVFCDialog::FiltraTecla(const TeclaNavegacao& tecla, wxWindow* foco) {
    const bool ajuda = tecla.teclaPressionada && tecla.tecla == VK_F1 && !tecla.ctrl &&
                       !tecla.shift && !tecla.alt;
    if (TextoDeWx(GetTitle()).find(GetSufixoMenuFiscal()) != std::string::npos) {
        if (EhTeclaMenuFiscal(tecla)) return AbreMenuFiscal();
        if (ajuda) {
            OnHelpInfo(foco);
            return true;
        }
        return TeclaPadraoDialogo(this, tecla, foco);
    }
    switch (ClassificaTecla(tecla)) {
        case TECLA_PROXIMO_CAMPO:
            TrocarFoco(false);
            return true;
        case TECLA_CAMPO_ANTERIOR:
            TrocarFoco(true);
            return true;
        case TECLA_ACIONA_BOTAO:
            AcionaBotao(foco);
            return true;
        case TECLA_COMANDO:
            // The shortcut map is asked first, so a command bound to plain F1 takes precedence
            // over the context help.
            if (AcionaComando(tecla)) return true;
            if (!ajuda) return false;
            OnHelpInfo(foco);
            return true;
        case TECLA_ESC:
            return TeclaPadraoDialogo(this, tecla, foco);
        default:
            return false;
    }
}
