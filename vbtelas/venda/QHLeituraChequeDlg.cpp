/*
 * Reads the CMC-7 line of a cheque and cuts it into its parts. A full line is accepted without
 * pressing OK: the text event queues OnOK, which cuts the line, keeps the parts and closes the
 * dialog. A line that cannot be cut shows its error and leaves the dialog open.
 */
#include "vbtelas/venda/QHLeituraChequeDlg.h"

#include <exception>

#include <wx/button.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/GeometriaDialogo.h"

CQHLeituraChequeDlg::CQHLeituraChequeDlg(wxWindow* pai) : CQHDialogEx(IDD, pai) {}

CQHLeituraChequeDlg::~CQHLeituraChequeDlg() = default;

void CQHLeituraChequeDlg::CriaControles() {
    SetTitle("Leitura de Cheque - CMC-7");
    SetClientSize(RetanguloDlg(this, 0, 0, 200, 46).GetSize());
    m_edit = new CQHEdit(this, 13356);
    m_edit->SetSize(RetanguloDlg(this, 7, 7, 186, 14));
    auto* ok = new wxButton(this, IDOK, "OK");
    ok->SetSize(RetanguloDlg(this, 89, 26, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", RetanguloDlg(this, 143, 26, 50, 14).GetPosition(),
                 RetanguloDlg(this, 143, 26, 50, 14).GetSize());
    m_edit->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        e.Skip();
        // Accepting closes the window: done after the text event has ended.
        if (m_aceitando || TextoDeWx(m_edit->GetValue()).size() != kTamanhoCMC7) return;
        m_aceitando = true;
        CallAfter([this] {
            // Cleared before OnOK, so that a refused line can be corrected and accepted again.
            m_aceitando = false;
            OnOK();
        });
    });
}

bool CQHLeituraChequeDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    // The field holds no more than the length that triggers acceptance.
    m_edit->Modelo().limite = static_cast<int>(kTamanhoCMC7);
    m_edit->Aplica();
    m_edit->SetFocus();
    return r;
}

void CQHLeituraChequeDlg::OnOK() {
    try {
        // If the cut throws, the assignment does not happen and the earlier parts stay.
        m_pecas = CortaCMC7(TextoDeWx(m_edit->GetValue()));
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
        return;
    }
    if (IsModal()) EndModal(IDOK);
}
