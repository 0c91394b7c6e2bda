/*
 * Runs a modal window that asks for a period and has LogicaRelatoriosGerenciais print the payment
 * means report for it. Executa gives the dialog the opener's printer access before showing it. OK
 * reads the two dates and prints through that access without ending the modal loop, so several
 * periods can be printed in turn.
 */
#include "vbtelas/menufiscal/QHRelatorioMeiosPagtoDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaRelatoriosGerenciais.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;
using L = LogicaRelatoriosGerenciais;

CQHRelatorioMeiosPagtoDlg::CQHRelatorioMeiosPagtoDlg(wxWindow* pai)
    : CQHDialogEx(L::IDD_MEIOS, pai) {}

CQHRelatorioMeiosPagtoDlg::~CQHRelatorioMeiosPagtoDlg() { Finaliza(); }

void CQHRelatorioMeiosPagtoDlg::CriaControles() {
    SetTitle(Wx("Relatórios - Meios de Pagamento"));
    new wxStaticBox(this, wxID_ANY, Wx("Período"), Pos(this, 7, 7), Tam(this, 200, 30));
    new wxStaticText(this, wxID_ANY, "Inicial:", Pos(this, 14, 20), Tam(this, 28, 10));
    m_dataInicial = new CQHEditData(this, L::IDC_MEIOS_DATA_INICIAL);
    m_dataInicial->SetPosition(Pos(this, 44, 18));
    m_dataInicial->SetSize(Tam(this, 55, 12));
    new wxStaticText(this, wxID_ANY, "Final:", Pos(this, 106, 20), Tam(this, 24, 10));
    m_dataFinal = new CQHEditData(this, L::IDC_MEIOS_DATA_FINAL);
    m_dataFinal->SetPosition(Pos(this, 132, 18));
    m_dataFinal->SetSize(Tam(this, 55, 12));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 103, 44), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 157, 44), Tam(this, 50, 14));
    // The buttons end at 207 across and 58 down; a margin of 7 gives 214 by 65.
    SetClientSize(Tam(this, 214, 65));
}

bool CQHRelatorioMeiosPagtoDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    // With both ends at today, an untouched OK prints the current day alone.
    m_dataInicial->SetHoje();
    m_dataFinal->SetHoje();
    return r;
}

void CQHRelatorioMeiosPagtoDlg::OnOK() {
    Protegido(this, [&] {
        // OK has no effect until a printer access has been set.
        if (!m_acesso) return;
        // The busy cursor lasts until the lambda ends, so it covers the whole run.
        wxBusyCursor espera;
        L(*this, m_acesso)
            .OnOKMeiosPagto(static_cast<uint32_t>(m_dataInicial->GetDataComoNumero()),
                            static_cast<uint32_t>(m_dataFinal->GetDataComoNumero()));
    });
}

int CQHRelatorioMeiosPagtoDlg::Executa(const ContextoTela& contexto) {
    CQHRelatorioMeiosPagtoDlg dlg(contexto.pai);
    dlg.SetAcessoECF(contexto.acessoECF);
    // The last argument reports whether the opener brought a printer access.
    return menu_fiscal::Executa(dlg, contexto, {}, [&] { return contexto.acessoECF != nullptr; });
}
