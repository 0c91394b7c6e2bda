/*
 * Keeps two selections in step: the notebook's, which the user sees, and that of m_pastas, which
 * decides whether a page may be selected. Calls from code go to m_pastas first and reach the
 * notebook through Pastas::OnSelecao; clicks go to the notebook first, pass OnMudando and reach
 * m_pastas through OnMudou. m_sincronizando is set while one side updates the other, so that the
 * echo is ignored. Both sides share the page indices, so pages must come and go through
 * IncluiPasta and RemovePasta.
 */
#include "vbtelas/kit/QHTabCtrl.h"

#include "vbtelas/kit/ApresentadorWx.h"

CQHTabCtrl::CQHTabCtrl(wxWindow* pai, wxWindowID id, const wxPoint& posicao, const wxSize& tamanho,
                       long estilo)
    : wxNotebook(pai, id, posicao, tamanho, estilo) {
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &CQHTabCtrl::OnMudando, this);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CQHTabCtrl::OnMudou, this);
}

CQHTabCtrl::~CQHTabCtrl() {
    // The pages belong to the screen: take them out before the notebook goes.
    while (GetPageCount() > 0) wxNotebook::RemovePage(GetPageCount() - 1);
}

bool CQHTabCtrl::IncluiPasta(wxWindow* pagina, const std::string& titulo, int posicao) {
    if (!pagina || m_pastas.GetQuantidade() >= CQHPastas::kMaximoPastas) return false;
    // A position out of range means the end: with 3 pages, both -1 and 7 become 3.
    if (posicao < 0 || posicao > static_cast<int>(GetPageCount())) posicao = GetPageCount();
    if (pagina->GetParent() != this) pagina->Reparent(this);
    m_sincronizando = true;
    const bool ok = InsertPage(static_cast<size_t>(posicao), pagina, TextoParaWx(titulo), false);
    if (ok) m_pastas.IncluiPasta(posicao);
    // OnSelecao does nothing while the flag is set, so the notebook is put back on the selected
    // page here. ChangeSelection sends no page events.
    if (ok && m_pastas.PegaPastaSelecionada() >= 0)
        wxNotebook::ChangeSelection(static_cast<size_t>(m_pastas.PegaPastaSelecionada()));
    m_sincronizando = false;
    if (ok) pagina->SetName(wxString::Format("ZVTAB_%d", posicao));
    return ok;
}

bool CQHTabCtrl::IncluiPasta(wxWindow* pagina, const std::string& titulo) {
    return IncluiPasta(pagina, titulo, static_cast<int>(GetPageCount()));
}

bool CQHTabCtrl::RemovePasta(int indice) {
    if (indice < 0 || indice >= static_cast<int>(GetPageCount())) return false;
    m_sincronizando = true;
    // Fetched before the removal, after which the index names another page or none.
    wxWindow* pagina = GetPage(static_cast<size_t>(indice));
    const bool ok = wxNotebook::RemovePage(static_cast<size_t>(indice));
    if (ok) {
        m_pastas.RemovePasta(indice);
        // The removed page is still a child of the notebook, so it must be hidden or it could stay
        // visible.
        pagina->Hide();
        // When m_pastas is left with no selection, it takes over the page the notebook fell back
        // to.
        if (m_pastas.PegaPastaSelecionada() < 0 && GetPageCount() > 0) {
            int atual = GetSelection();
            if (atual >= 0) m_pastas.SelecionaPasta(atual);
        }
    }
    m_sincronizando = false;
    return ok;
}

void CQHTabCtrl::RemoveTodasPastas() {
    while (GetPageCount() > 0) RemovePasta(static_cast<int>(GetPageCount()) - 1);
    m_pastas.RemoveTodasPastas();
}

void CQHTabCtrl::HabilitaPasta(int indice, bool habilita) { m_pastas.HabilitaPasta(indice, habilita); }

void CQHTabCtrl::HabilitaPasta(int indice, bool habilita, int ordem) {
    m_pastas.HabilitaPasta(indice, habilita, ordem);
}

wxWindow* CQHTabCtrl::PegaWndPasta(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(GetPageCount())) return nullptr;
    return GetPage(static_cast<size_t>(indice));
}

int CQHTabCtrl::SelecionaPasta(int indice) { return m_pastas.SelecionaPasta(indice) != -1; }

// The first tab with that exact title wins; indice is left untouched when none matches.
bool CQHTabCtrl::PegaIndexPastaNome(const std::string& titulo, int& indice) const {
    for (size_t i = 0; i < GetPageCount(); ++i)
        if (TextoDeWx(GetPageText(i)) == titulo) {
            indice = static_cast<int>(i);
            return true;
        }
    return false;
}

int CQHTabCtrl::SelecionaPastaNome(const std::string& titulo) {
    int indice = -1;
    return PegaIndexPastaNome(titulo, indice) && SelecionaPasta(indice);
}

int CQHTabCtrl::SelecionaPastaWnd(wxWindow* pagina) {
    int indice = FindPage(pagina);
    return indice != wxNOT_FOUND && SelecionaPasta(indice);
}

void CQHTabCtrl::SetPosicaoPastas(int horizontal, int vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
}

void CQHTabCtrl::Pastas::OnSelecao(int /*anterior*/, int nova) {
    if (dono_->m_sincronizando || nova < 0) return;
    dono_->m_sincronizando = true;
    dono_->wxNotebook::ChangeSelection(static_cast<size_t>(nova));
    dono_->m_sincronizando = false;
}

void CQHTabCtrl::OnMudando(wxBookCtrlEvent& evento) {
    // A click on a disabled tab is undone at once.
    if (!m_sincronizando && !m_pastas.TaHabilitado(evento.GetSelection())) evento.Veto();
    else evento.Skip();
}

void CQHTabCtrl::OnMudou(wxBookCtrlEvent& evento) {
    if (!m_sincronizando) {
        m_sincronizando = true;
        m_pastas.SelecionaPasta(evento.GetSelection());
        m_sincronizando = false;
    }
    evento.Skip();
}
