/*
 * Shows the texts of an error list that the caller owns, in a dialog whose controls follow its
 * size. SetListaErros must come before the dialog starts, because OnInitDialog loads the lines
 * once, and the list must live until then. Later size events go to m_ancoras, which has no parent
 * until OnInitDialog gives it one.
 */
#include "vbtelas/cadastros/QHErroIntegracaoDlg.h"

#include <algorithm>
#include <exception>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/utils.h>

#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/GeometriaDialogo.h"

CQHErroIntegracaoDlg::CQHErroIntegracaoDlg(wxWindow* pai) : CQHDialogEx(IDD, pai) {
    SetTitulo("Erros de Integração");
}

CQHErroIntegracaoDlg::~CQHErroIntegracaoDlg() = default;

std::vector<std::string> CQHErroIntegracaoDlg::Linhas(const _REG_QH_LISTA_INTEGRACAO_ERROPS* lista) {
    std::vector<std::string> linhas;
    if (lista == nullptr || lista->Lista == nullptr) return linhas;
    for (uint32_t i = 0; i < lista->Quantidade; ++i) {
        const char* texto = lista->Lista[i].Mensagem;
        linhas.emplace_back(texto ? texto : "");
    }
    // Compares byte by byte, so capitals come before small letters ("B" before "a") and an empty
    // line comes first.
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

void CQHErroIntegracaoDlg::CriaControles() {
    SetTitle(TextoParaWx("Erros de Integração"));
    SetClientSize(RetanguloDlg(this, 0, 0, 523, 251).GetSize());
    const wxRect l = RetanguloDlg(this, 7, 7, 509, 216);
    // Sorted here before insertion, so the order does not hang on the
    // toolkit's own comparison.
    m_lista = new wxListBox(this, IDC_LISTA, l.GetPosition(), l.GetSize(), 0, nullptr,
                            wxLB_SINGLE | wxLB_NEEDED_SB);
    // The margins are 7 units: the button ends at 466 + 50 = 516 like the list (7 + 509), leaving
    // 7 of the width 523, and at 230 + 14 = 244, leaving 7 of the height 251.
    const wxRect b = RetanguloDlg(this, 466, 230, 50, 14);
    new wxButton(this, IDCANCEL, "Cancelar", b.GetPosition(), b.GetSize());
    Bind(wxEVT_SIZE, &CQHErroIntegracaoDlg::OnTamanho, this);
}

bool CQHErroIntegracaoDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    try {
        wxBusyCursor espera;
        m_ancoras.SetParent(this);
        m_ancoras.SetAnchor(IDC_LISTA, 15);
        m_ancoras.SetAnchor(IDCANCEL, CQHDlgAnchors::ANCORA_BASE | CQHDlgAnchors::ANCORA_DIREITA);
        CarregarListaErros();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
    return r;
}

void CQHErroIntegracaoDlg::CarregarListaErros() {
    m_lista->Clear();
    for (const std::string& linha : Linhas(m_erros)) m_lista->Append(TextoParaWx(linha));
}

void CQHErroIntegracaoDlg::OnTamanho(wxSizeEvent& evento) {
    evento.Skip();
    try {
        // A size event may arrive before OnInitDialog has set the parent, when there is nothing to
        // move yet.
        if (m_ancoras.GetParent()) m_ancoras.Refresh();
    } catch (const std::exception& e) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
}
