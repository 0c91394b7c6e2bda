/*
 * Edits the two TEF folders: opening copies them from the model into the edits, and OK passes the
 * texts back, closing the dialog only when the model reports success. Both model calls are static,
 * so the dialog holds no settings besides the text in its controls.
 */
#include "vbtelas/impressora/QHConfiguracaoTEFDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbtelas/impressora/ModeloConfiguracaoTEF.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditArquivo.h"

namespace {
using M = ModeloConfiguracaoTEF;
}  // namespace

CQHConfiguracaoTEFDlg::CQHConfiguracaoTEFDlg(wxWindow* pai) : CQHDialogEx(M::IDD, pai) {}

void CQHConfiguracaoTEFDlg::CriaControles() {
    SetTitle(TextoParaWx("Configurações para TEF"));
    auto pos = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto tam = [this](int l, int a) { return ConvertDialogToPixels(wxSize(l, a)); };
    new wxStaticBox(this, wxID_ANY, TextoParaWx("Diretórios CIELO/REDECARD"), pos(4, 4),
                    tam(232, 52));
    new wxStaticText(this, wxID_ANY, TextoParaWx("Requisição:"), pos(10, 18), tam(44, 10));
    m_requisicao = new CQHEditArquivo(this, M::IDC_REQUISICAO);
    m_requisicao->SetSize(wxRect(pos(56, 16), tam(174, 13)));
    new wxStaticText(this, wxID_ANY, "Resposta:", pos(10, 36), tam(44, 10));
    m_resposta = new CQHEditArquivo(this, M::IDC_RESPOSTA);
    m_resposta->SetSize(wxRect(pos(56, 34), tam(174, 13)));
    auto* ok = new wxButton(this, M::IDC_OK, "OK", pos(126, 62), tam(52, 16));
    new wxButton(this, IDCANCEL, "Cancelar", pos(184, 62), tam(52, 16));
    ok->SetDefault();
    // The button has its own id instead of IDOK, so it needs this binding to reach the store;
    // SetDefault still lets Enter press it.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnOk(); });
    SetClientSize(tam(240, 84));
}

bool CQHConfiguracaoTEFDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    for (CQHEditArquivo* e : {m_requisicao, m_resposta}) {
        e->SetSelecionarDiretorio(true);
        e->SetTipo(0);
        e->SetConsistirSeExiste(false);
        e->SetAutoCompletarDiretorio(false);
    }
    const M::Pastas p = M::GetDadosRegistry();
    // ChangeValue fills the edits without raising a text event, which SetValue would do.
    m_requisicao->ChangeValue(TextoParaWx(p.requisicao));
    m_resposta->ChangeValue(TextoParaWx(p.resposta));
    m_requisicao->SetFocus();
    return r;
}

void CQHConfiguracaoTEFDlg::OnClickedBtnOk() {
    const M::Pastas p{TextoDeWx(m_requisicao->GetValue()), TextoDeWx(m_resposta->GetValue())};
    // A failed store leaves the dialog open with the typed folders still in the edits.
    if (M::SetDadosRegistry(p, this) && IsModal()) EndModal(IDOK);
}
