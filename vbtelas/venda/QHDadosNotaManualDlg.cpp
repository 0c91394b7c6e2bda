/*
 * Asks for the date and number of a manual invoice and hands both to CQHLogicaNotaManual, whose
 * result code decides what the window does. Opening the dialog starts the logic and proposes
 * today's date; OK closes the window only when the logic returns 0, and otherwise the operator
 * stays in the form.
 */
#include "vbtelas/venda/QHDadosNotaManualDlg.h"

#include <exception>

#include <wx/button.h>
#include <wx/stattext.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/GeometriaDialogo.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

CQHDadosNotaManualDlg::CQHDadosNotaManualDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai)
    : CQHDialogEx(IDD, pai), m_logica(motor) {}

CQHDadosNotaManualDlg::~CQHDadosNotaManualDlg() = default;

void CQHDadosNotaManualDlg::CriaControles() {
    SetTitle("Dados da Nota Manual");
    SetClientSize(RetanguloDlg(this, 0, 0, 163, 62).GetSize());
    wxRect r = RetanguloDlg(this, 7, 9, 40, 10);
    new wxStaticText(this, 14030, "Data:", r.GetPosition(), r.GetSize());
    m_data = new CQHEditData(this, 14028);
    m_data->SetSize(RetanguloDlg(this, 50, 7, 106, 14));
    r = RetanguloDlg(this, 7, 26, 40, 10);
    new wxStaticText(this, 14031, TextoParaWx("Número:"), r.GetPosition(), r.GetSize());
    m_numero = new CQHEditValor(this, 14029);
    m_numero->SetSize(RetanguloDlg(this, 50, 24, 106, 14));
    r = RetanguloDlg(this, 52, 43, 50, 14);
    (new wxButton(this, IDOK, "OK", r.GetPosition(), r.GetSize()))->SetDefault();
    r = RetanguloDlg(this, 106, 43, 50, 14);
    new wxButton(this, IDCANCEL, "Cancelar", r.GetPosition(), r.GetSize());
}

bool CQHDadosNotaManualDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    m_logica.Abre(static_cast<wxWindow*>(this));
    m_data->SetData(CQHLogicaNotaManual::Hoje());
    m_numero->SetDecimais(0);
    m_numero->SetAgrupaMilhar(false);
    // Six whole digits with no sign or decimals, so the largest number that can be typed is
    // 999999.
    m_numero->SetInteiros(6);
    m_numero->SetPodeNegativo(false);
    m_numero->SetExcederDecimais(false);
    return r;
}

// An exception is shown as an error message and the dialog stays open, so the operator can try
// again or cancel.
void CQHDadosNotaManualDlg::OnOK() {
    try {
        const uint32_t data = static_cast<uint32_t>(m_data->GetDataComoNumero());
        const long numero = m_numero->GetValorComoNumero();
        // Zero or less becomes 0 before the unsigned conversion; a direct cast would turn -1 into
        // 4294967295.
        const uint32_t n = numero > 0 ? static_cast<uint32_t>(numero) : 0;
        const int32_t r = m_logica.Confirma(data, n);
        // A refusal puts the focus on the field at fault: the date for kDataInvalida, the number
        // for any other code.
        if (r == 0) EndModal(IDOK);
        else if (r == CQHLogicaNotaManual::kDataInvalida) m_data->SetFocus();
        else m_numero->SetFocus();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
}

// The logic is told before the modal loop ends.
void CQHDadosNotaManualDlg::OnCancel() {
    m_logica.Cancela();
    EndModal(IDCANCEL);
}
