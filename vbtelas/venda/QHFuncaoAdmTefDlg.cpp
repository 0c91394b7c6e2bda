/*
 * Offers two card networks as buttons and returns the one picked. Executa hands the flags to the
 * model before showing the window, OnInitDialog enables the buttons accordingly, and a click
 * passes through Escolhe, where the model must accept it before the window closes with OK.
 */
#include "vbtelas/venda/QHFuncaoAdmTefDlg.h"

#include <wx/button.h>

#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using M = ModeloFuncaoAdmTef;
}  // namespace

CQHFuncaoAdmTefDlg::CQHFuncaoAdmTefDlg(wxWindow* pai) : CQHDialogEx(M::IDD, pai) {}

void CQHFuncaoAdmTefDlg::CriaControles() {
    SetTitle(Wx("Transação Administrativa"));
    auto* cielo = new wxButton(this, M::IDC_CIELO_REDECARD, "CIELO / REDECARD", Pos(this, 7, 7),
                               Tam(this, 120, 22));
    auto* tecban =
        new wxButton(this, M::IDC_TECBAN, "TECBAN", Pos(this, 7, 33), Tam(this, 120, 22));
    new wxButton(this, IDCANCEL, "Fechar (ESC)", Pos(this, 7, 59), Tam(this, 120, 22));
    cielo->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Escolhe(M::IDC_CIELO_REDECARD); });
    tecban->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Escolhe(M::IDC_TECBAN); });
    SetClientSize(Tam(this, 134, 88));
}

bool CQHFuncaoAdmTefDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    if (wxWindow* cielo = FindWindow(M::IDC_CIELO_REDECARD)) {
        cielo->Enable(m_modelo.CieloRedecardHabilitado());
        // A disabled button cannot take the focus, so it is given only when the network is
        // allowed.
        if (m_modelo.CieloRedecardHabilitado()) cielo->SetFocus();
    }
    if (wxWindow* tecban = FindWindow(M::IDC_TECBAN)) {
        tecban->Enable(m_modelo.TecbanHabilitado());
        // Visibility is a separate rule from the flags: the button can be enabled and still
        // hidden.
        tecban->Show(M::TecbanVisivel());
    }
    return r;
}

// A choice the model refuses leaves the window open.
void CQHFuncaoAdmTefDlg::Escolhe(int controle) {
    if (m_modelo.Escolhe(controle)) OnOK();
}

bool CQHFuncaoAdmTefDlg::Executa(wxWindow* pai, uint8_t flagsTEF, uint8_t& gerenciador) {
    CQHFuncaoAdmTefDlg dlg(pai);
    // Must precede DoModal, since OnInitDialog reads the model; the setter replaces the whole
    // model.
    dlg.SetFlagsTEF(flagsTEF);
    const bool ok = dlg.DoModal() == IDOK;
    // Anything but OK writes 0 over the caller's value.
    gerenciador = ok ? dlg.GetGerenciador() : 0;
    return ok;
}
