/*
 * Holds controls at fixed distances from their parent's right and bottom edges. Entries gather in
 * one list, and a pass over that list finds each window by id under the parent, computes its
 * rectangle from the parent's current size, then moves or resizes it. The parent must be set
 * before a relative entry is added or a pass is run, or both do nothing.
 */
#include "vbtelas/kit/LayoutManager.h"

#include <wx/window.h>

void CLayoutManager::Add(int32_t distanciaDireita, int32_t distanciaBase, int32_t estica,
                         uint32_t idControle) {
    REG_LAYOUT_ZVLIBEX l;
    l.distanciaDireita = distanciaDireita;
    l.distanciaBase = distanciaBase;
    l.estica = estica;
    l.idControle = idControle;
    m_lista.push_back(l);
}

void CLayoutManager::AddAEsquerdaDe(uint32_t idReferencia, int32_t espaco, int32_t estica,
                                    uint32_t idControle) {
    REG_LAYOUT_ZVLIBEX referencia;
    if (!GetLayout(idReferencia, referencia) || !m_pai) return;
    wxWindow* janela = m_pai->FindWindow(static_cast<long>(idReferencia));
    const int largura = janela ? janela->GetRect().width : 0;
    // Distances grow leftwards: a reference 10 from the right edge and 80 wide, with a gap of 5,
    // puts this control's right edge at 95.
    Add(referencia.distanciaDireita + largura + espaco, referencia.distanciaBase, estica, idControle);
}

void CLayoutManager::Altera(uint32_t idControle, const REG_LAYOUT_ZVLIBEX& layout) {
    int p = GetPosicaoControle(idControle);
    if (p >= 0) m_lista[static_cast<size_t>(p)] = layout;
}

bool CLayoutManager::GetLayout(uint32_t idControle, REG_LAYOUT_ZVLIBEX& layout) const {
    int p = GetPosicaoControle(idControle);
    if (p < 0) return false;
    layout = m_lista[static_cast<size_t>(p)];
    return true;
}

// The first entry wins when an id was added twice, so Altera and GetLayout reach that one, while
// ReposicionaControles applies both in order.
int CLayoutManager::GetPosicaoControle(uint32_t idControle) const {
    for (size_t i = 0; i < m_lista.size(); ++i)
        if (m_lista[i].idControle == idControle) return static_cast<int>(i);
    return -1;
}

wxRect CLayoutManager::ReposicionaRetangulo(const REG_LAYOUT_ZVLIBEX& l, const wxRect& pai,
                                            const wxRect& c) {
    int esquerda = c.x, topo = c.y, direita = c.x + c.width, base = c.y + c.height;
    if (l.distanciaDireita != -1) {
        const int novaDireita = pai.x + pai.width - l.distanciaDireita;
        // For a parent 400 wide at 0 and a distance of 10, the new right edge is 390. A control at
        // 300, 50 wide, moves to 340, or when stretched stays at 300 and becomes 90 wide.
        if (!l.estica) esquerda += novaDireita - direita;
        direita = novaDireita;
    }
    if (l.distanciaBase != -1) {
        const int novaBase = pai.y + pai.height - l.distanciaBase;
        if (!l.estica) topo += novaBase - base;
        base = novaBase;
    }
    return wxRect(esquerda, topo, direita - esquerda, base - topo);
}

void CLayoutManager::ReposicionaControle(const REG_LAYOUT_ZVLIBEX& l) {
    if (!m_pai) return;
    wxWindow* janela = m_pai->FindWindow(static_cast<long>(l.idControle));
    if (!janela) return;
    // The parent's outer frame, in its own client coordinates.
    const wxPoint origem = m_pai->GetClientAreaOrigin();
    const wxRect pai(-origem.x, -origem.y, m_pai->GetSize().x, m_pai->GetSize().y);
    const wxRect r = ReposicionaRetangulo(l, pai, janela->GetRect());
    if (l.estica)
        janela->SetSize(r);
    else
        janela->Move(r.GetPosition());
}

void CLayoutManager::ReposicionaControles() {
    if (!m_pai) return;
    for (const auto& l : m_lista) ReposicionaControle(l);
    m_pai->Refresh(true);
}
