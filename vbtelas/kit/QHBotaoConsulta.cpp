#include "vbtelas/kit/QHBotaoConsulta.h"

#include <algorithm>

#include "vbtelas/kit/QHTheme.h"

namespace {

bool Temas() { return false; }  // the kit answers "not themed"

// Pixels GTK's theme puts around a button's picture, both sides together.
constexpr int kMolduraGtk = 10;

// The place beside the edit, wide enough for the picture and the theme's
// padding: narrower, GTK warns of a negative content width.
wxRect Lugar(wxBitmapButton* botao, const wxRect& edit, int indice) {
    wxRect r = CQHBotaoConsulta::Posicao(edit, indice, Temas());
    r.width = std::max(r.width, botao->GetBitmap().GetWidth() + kMolduraGtk);
    return r;
}

}  // namespace

CQHBotaoConsulta::~CQHBotaoConsulta() {
    if (m_edit) SetBuddy(nullptr);
}

void CQHBotaoConsulta::Inicializa(const wxBitmap& normal, const wxBitmap& desabilitado) {
    m_normal = normal;
    m_desabilitado = desabilitado;
}

bool CQHBotaoConsulta::Cria(wxWindow* pai, wxTextCtrl* edit) {
    Create(pai);
    SetBuddy(edit);
    return true;
}

bool CQHBotaoConsulta::Create(wxWindow* pai) {
    // Made with any id and given 5000 afterwards: 5000 is wx's stock
    // "Open", whose label and image must not appear here.
    const wxBitmap imagem = m_normal.IsOk() ? m_normal : wxBitmap(9, 12);
    if (!wxBitmapButton::Create(pai, wxID_ANY, imagem, wxDefaultPosition, wxSize(0, 0),
                                wxBU_EXACTFIT | wxBU_NOTEXT))
        return false;
    SetId(ID_BOTAO);
    if (m_desabilitado.IsOk()) SetBitmapDisabled(m_desabilitado);
    Bind(wxEVT_BUTTON, &CQHBotaoConsulta::OnClique, this);
    return true;
}

wxRect CQHBotaoConsulta::Posicao(const wxRect& edit, int indice, bool temas) {
    wxRect r;
    r.x = edit.x + edit.width - GetEditOverlap(temas) + GetBtnSpacing() * indice;
    r.y = edit.y - (temas ? 1 : 0);
    r.width = GetBtnWidth(temas);
    r.height = edit.height + 1 + (temas ? 1 : 0);
    return r;
}

void CQHBotaoConsulta::SetBuddy(wxTextCtrl* edit) {
    if (m_edit && GetHandle()) {
        const wxRect antigo = m_edit->GetRect();
        const wxRect botao = GetRect();
        m_edit->SetSize(antigo.x, antigo.y, botao.x + botao.width - antigo.x, antigo.height);
    }
    m_edit = edit;
    if (!m_edit || !GetHandle()) return;
    wxRect r = m_edit->GetRect();
    r.width -= 16;
    m_edit->SetSize(r);
    SetSize(Lugar(this, r, 0));
    Show(m_edit->IsShown());
}

void CQHBotaoConsulta::AtualizaPosicao() {
    if (m_edit && GetHandle()) SetSize(Lugar(this, m_edit->GetRect(), m_indice));
}

void CQHBotaoConsulta::OnClique(wxCommandEvent& evento) {
    if (m_edit) {
        wxCommandEvent comando(wxEVT_BUTTON, ID_BOTAO);
        comando.SetEventObject(this);
        m_edit->GetEventHandler()->ProcessEvent(comando);
    }
    evento.Skip();  // the parent hears of the click too
}
