/*
 * Asks for one amount and hands it to the model, which decides whether it is acceptable; the
 * dialog itself only builds the controls and sets the field's limits.
 */
#include "vbtelas/venda/QHValorDesejadoPVDAV.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using M = ModeloValorDesejadoPVDAV;
}  // namespace

CQHValorDesejadoPVDAV::CQHValorDesejadoPVDAV(wxWindow* pai) : CQHDialogEx(M::IDD, pai) {}

CQHValorDesejadoPVDAV::~CQHValorDesejadoPVDAV() = default;

void CQHValorDesejadoPVDAV::CriaControles() {
    SetTitle("Valor Desejado do Item");
    new wxStaticText(this, wxID_ANY, "Valor Desejado:", Pos(this, 7, 9));
    m_valor = new CQHEditValor(this, M::IDC_VALOR, wxTE_RIGHT);
    m_valor->SetSize(wxRect(Pos(this, 70, 7), Tam(this, 80, 14)));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 40, 30), Tam(this, 50, 14));
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 100, 30), Tam(this, 50, 14));
    ok->SetDefault();
    SetClientSize(Tam(this, 160, 52));
}

bool CQHValorDesejadoPVDAV::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    // The field takes no negative amount, and up to nine integer digits with two decimals. It
    // starts at zero each time the dialog is initialised.
    m_valor->SetPodeNegativo(false);
    m_valor->SetExcederDecimais(false);
    m_valor->SetDecimais(2);
    m_valor->SetInteiros(9);
    m_valor->SetValor(CY{});
    m_valor->SetFocus();
    return r;
}

void CQHValorDesejadoPVDAV::OnOK() {
    Protegido(this, [&] {
        // A value the model refuses leaves the dialog open. Confirma runs before the IsModal test,
        // and EndModal is valid only while the dialog runs modally.
        if (m_modelo.Confirma(m_valor->GetValor()) && IsModal()) EndModal(IDOK);
    });
}
