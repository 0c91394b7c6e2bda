/*
 * Moves and stretches a parent's controls by how far its layout area has changed since the last
 * pass. SetParent records the starting area, and the SetAnchor overloads store each control with
 * the rectangle it has at that moment. Refresh then puts each entry through Reposiciona and
 * replaces both the rectangles and the recorded area, so a pass starts from the result of the one
 * before. The area must therefore be recorded while the controls still stand where they fit it.
 */
#include "vbtelas/kit/QHDlgAnchors.h"

#include <wx/scrolwin.h>
#include <wx/window.h>

wxRect CQHDlgAnchors::Reposiciona(const wxRect& r, uint32_t ancoras, const wxRect& antiga,
                                  const wxRect& nova) {
    int esquerda = r.GetLeft(), topo = r.GetTop();
    // Edges are left plus width and top plus height, one past the last pixel, so the subtraction
    // at the end gives the size back exactly.
    int direita = r.GetLeft() + r.GetWidth(), base = r.GetTop() + r.GetHeight();
    if (ancoras & ANCORA_BASE) {
        const int d = (nova.GetTop() + nova.GetHeight()) - (antiga.GetTop() + antiga.GetHeight());
        base += d;
        if (!(ancoras & ANCORA_TOPO)) topo += d;
    }
    if (ancoras & ANCORA_DIREITA) {
        // With the parent going from 400 to 460 wide, d is 60: a control at 100, 80 wide, moves to
        // 160 with the right flag alone, and grows to 140 wide with left and right.
        const int d = (nova.GetLeft() + nova.GetWidth()) - (antiga.GetLeft() + antiga.GetWidth());
        direita += d;
        if (!(ancoras & ANCORA_ESQUERDA)) esquerda += d;
    }
    return wxRect(esquerda, topo, direita - esquerda, base - topo);
}

wxRect CQHDlgAnchors::ReferenciaDe(const wxWindow* pai) {
    wxRect r(wxPoint(0, 0), pai->GetClientSize());
    if (auto* rolagem = dynamic_cast<const wxScrolledWindow*>(pai)) {
        const wxSize total = rolagem->GetVirtualSize();
        if (r.width < total.x) r.width = total.x;
        if (r.height < total.y) r.height = total.y;
    }
    return r;
}

void CQHDlgAnchors::SetParent(wxWindow* pai) {
    m_pai = pai;
    if (m_pai) m_referencia = ReferenciaDe(m_pai);
}

void CQHDlgAnchors::InternalSetAnchor(int posicao, uint32_t idControle, wxWindow* janela,
                                      uint32_t ancoras) {
    if (!janela) return;
    // Only a new entry records a rectangle; a known one keeps the rectangle it was last given.
    if (posicao < 0) {
        LAYOUT_CONTROLES item;
        item.idControle = idControle;
        item.janela = janela;
        item.retangulo = janela->GetRect();  // already in the parent's client coordinates
        m_lista.push_back(item);
        posicao = static_cast<int>(m_lista.size()) - 1;
    }
    m_lista[static_cast<size_t>(posicao)].ancoras = ancoras;
}

void CQHDlgAnchors::SetAnchor(uint32_t idControle, uint32_t ancoras) {
    if (!m_pai) return;
    InternalSetAnchor(FindAnchor(idControle), idControle,
                      m_pai->FindWindow(static_cast<long>(idControle)), ancoras);
}

void CQHDlgAnchors::SetAnchor(wxWindow* janela, uint32_t ancoras) {
    InternalSetAnchor(FindAnchor(janela), 0, janela, ancoras);
}

void CQHDlgAnchors::RemoveAnchor(uint32_t idControle) {
    int p = FindAnchor(idControle);
    if (p >= 0) m_lista.erase(m_lista.begin() + p);
}

int CQHDlgAnchors::FindAnchor(uint32_t idControle) const {
    // Entries anchored by window all carry id 0, so 0 must match none of them.
    for (size_t i = 0; i < m_lista.size(); ++i)
        if (m_lista[i].idControle == idControle && idControle != 0) return static_cast<int>(i);
    return -1;
}

int CQHDlgAnchors::FindAnchor(const wxWindow* janela) const {
    for (size_t i = 0; i < m_lista.size(); ++i)
        if (m_lista[i].janela == janela) return static_cast<int>(i);
    return -1;
}

void CQHDlgAnchors::Refresh() {
    if (!m_pai) return;
    const wxRect nova = ReferenciaDe(m_pai);
    for (auto& item : m_lista) {
        // The id is looked up at each pass, so a control created again under the same id is still
        // found; an entry without an id relies on its stored pointer.
        wxWindow* janela = item.idControle ? m_pai->FindWindow(static_cast<long>(item.idControle))
                                           : item.janela;
        // A control grown since it was anchored (a label fitted to its text)
        // keeps its size rather than going back to the anchored one.
        if (janela && janela->GetSize() != item.retangulo.GetSize()) item.retangulo = janela->GetRect();
        wxRect r = Reposiciona(item.retangulo, item.ancoras, m_referencia, nova);
        if (r == item.retangulo) continue;
        if (janela) janela->SetSize(r);
        item.retangulo = r;
    }
    // Replaced only after the loop, because each entry needs the same old area to measure from.
    m_referencia = nova;
    m_pai->Refresh(true);
}
