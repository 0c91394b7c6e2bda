/*
 * Builds the controls of dialog 12159: a grid bound to the engine's coupon, the fields of the
 * selected instalment and two buttons. The base class makes the name, value and date fields and
 * this code only places them, so CriaComuns must run before m_nome, m_valor or m_vencimento is
 * used.
 */
#include "vbtelas/venda/QHParcelaRVMDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/GeometriaDialogo.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHGridParcelaRVM.h"

// The ids follow the order of Ids: grid, name, date, value, change button. CriaControles repeats
// 13535 and 13531 for the controls it makes itself, so both places must change together.
CQHParcelaRVMDlg::CQHParcelaRVMDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai)
    : CQHParcelaDlgBase(IDD, Ids{13535, 13528, 13529, 13530, 13531}, motor, pai) {}

void CQHParcelaRVMDlg::CriaControles() {
    SetTitle("Parcelas");
    SetClientSize(RetanguloDlg(this, 0, 0, 365, 204).GetSize());
    const wxRect caixa = RetanguloDlg(this, 7, 3, 351, 174);
    new wxStaticBox(this, 13527, wxString(), caixa.GetPosition(), caixa.GetSize());
    auto* grade = new CQHGridParcelaRVM(this, 13535);
    grade->SetCupom(m_motor.GetDadosCupomFiscal());
    grade->SetSize(RetanguloDlg(this, 14, 14, 336, 140));
    CriaComuns(grade);
    auto poe = [&](wxWindow* j, int x, int y, int cx, int cy) {
        j->SetSize(RetanguloDlg(this, x, y, cx, cy));
    };
    poe(new wxStaticText(this, 13532, "Parcela:"), 14, 164, 29, 8);
    poe(m_nome, 45, 158, 50, 14);
    poe(new wxStaticText(this, 13534, "Valor:"), 109, 165, 19, 8);
    poe(m_valor, 133, 159, 50, 14);
    poe(new wxStaticText(this, 13533, "Vencimento:"), 190, 164, 41, 8);
    poe(m_vencimento, 236, 158, 50, 14);
    m_alterar = new wxButton(this, 13531, "&Alterar");
    m_alterar->SetDefault();
    poe(m_alterar, 300, 158, 50, 14);
    poe(new wxButton(this, IDCANCEL, "Fechar"), 308, 182, 50, 14);
}
