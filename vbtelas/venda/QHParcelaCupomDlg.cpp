#include "vbtelas/venda/QHParcelaCupomDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHGridParcelaCupom.h"
#include "vbtelas/venda/GeometriaDialogo.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

// The design is wider than the till's 800x600 screen holds in GTK's dialog
// units: its widths and places across are scaled down.
wxRect Lugar(wxWindow* dlg, int x, int y, int cx, int cy) {
    return RetanguloDlg(dlg, x, y, cx, cy, {84, 100});
}

}  // namespace

CQHParcelaCupomDlg::CQHParcelaCupomDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai)
    : CQHParcelaDlgBase(IDD, Ids{13285, 13286, 13287, 13288, 13289}, motor, pai) {}

void CQHParcelaCupomDlg::CriaControles() {
    SetTitle("Parcelas");
    SetClientSize(Lugar(this, 0, 0, 450, 261).GetSize());
    const wxRect caixa = Lugar(this, 7, 7, 436, 223);
    new wxStaticBox(this, 13293, wxString(), caixa.GetPosition(), caixa.GetSize());
    auto* grade = new CQHGridParcelaCupom(this, 13285);
    grade->SetCupom(m_motor.GetDadosCupomFiscal());
    grade->SetSize(Lugar(this, 14, 17, 422, 158));
    CriaComuns(grade);
    const wxFont fonte = FonteArial(22);
    auto poe = [&](wxWindow* j, int x, int y, int cx, int cy) {
        // The font first: a label sized before it keeps the old font's width.
        j->SetFont(fonte);
        j->SetSize(Lugar(this, x, y, cx, cy));
    };
    poe(new wxStaticText(this, 13290, "Parcela:"), 14, 180, 48, 20);
    poe(m_nome, 70, 180, 110, 20);
    poe(new wxStaticText(this, 13291, "Vencimento:"), 268, 180, 80, 20);
    poe(m_vencimento, 356, 180, 80, 20);
    poe(new wxStaticText(this, 13292, "Valor:"), 14, 203, 48, 20);
    poe(m_valor, 70, 203, 110, 20);
    m_alterar = new wxButton(this, 13289, "Alterar");
    poe(m_alterar, 372, 203, 64, 20);
    poe(new wxButton(this, IDCANCEL, "Fechar (ESC)"), 359, 234, 84, 20);
}
