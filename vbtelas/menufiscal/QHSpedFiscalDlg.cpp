/*
 * Asks for a branch, a period, a profile and a purpose, and generates the Sped file from them.
 * Executa stores the register-1600 flag before the dialog runs, and OnOK passes it to the
 * generation along with the choice. Validation comes first, and the dialog closes only when the
 * generation succeeds.
 */
#include "vbtelas/menufiscal/QHSpedFiscalDlg.h"

#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaArquivosFisco.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaArquivosFisco;
using S = LogicaArquivosFisco::Sped;
using V = LogicaVendasPeriodo;
}  // namespace

CQHSpedFiscalDlg::CQHSpedFiscalDlg(wxWindow* pai)
    : CQHDialogoArquivoFiscal(
          S::IDD, {S::IDC_FILIAL, S::IDC_ROTULO_FILIAL, S::IDC_DATA_INICIAL, S::IDC_DATA_FINAL},
          false, pai) {}

CQHSpedFiscalDlg::~CQHSpedFiscalDlg() = default;

void CQHSpedFiscalDlg::CriaControles() {
    const int y = CriaFilialPeriodo("Sped Fiscal");
    new wxStaticBox(this, wxID_ANY, Wx("Parâmetros"), Pos(this, 7, y), Tam(this, 260, 44));
    // The entries follow the order of kPerfis, so the selected index, 0 or 1, can go straight into
    // the choice as the profile. The purposes below work the same way.
    m_perfil = CriaCombo(S::IDC_PERFIL, "Perfil", {V::kPerfis[0], V::kPerfis[1]}, 14, y + 12);
    m_finalidade = CriaCombo(S::IDC_FINALIDADE, "Finalidade",
                             {V::kFinalidades[0], V::kFinalidades[1]}, 14, y + 27);
    CriaBotoes(y + 50);
}

LogicaVendasPeriodo::Escolha CQHSpedFiscalDlg::Escolha() {
    LogicaVendasPeriodo::Escolha e = CQHDialogoArquivoFiscal::Escolha();
    e.perfil = Selecao(m_perfil);
    e.finalidade = Selecao(m_finalidade);
    return e;
}

// Checks the current choice without generating anything; Escolha reads the controls, so they must
// have been created.
bool CQHSpedFiscalDlg::FazConsistencias() { return Aceita(L::ValidaSped(Escolha())); }

void CQHSpedFiscalDlg::OnOK() {
    Protegido(this, [&] {
        // Leaving here keeps the dialog open with the user's entries.
        if (!FazConsistencias()) return;
        bool ok = false;
        {
            wxBusyCursor espera;
            // Escolha is read again rather than kept from the check; the dialog runs no event loop
            // of its own between the two.
            ok = L::GeraSped(*this, Escolha(), m_sped1600);
        }
        if (ok && IsModal()) EndModal(IDOK);
    });
}

int CQHSpedFiscalDlg::Executa(const ContextoTela& contexto, bool sped1600) {
    CQHSpedFiscalDlg dlg(contexto.pai);
    // Must come before the dialog runs, since OnOK reads the flag while the dialog is still open.
    dlg.SetSped1600(sped1600);
    return menu_fiscal::Executa(dlg, contexto);
}
