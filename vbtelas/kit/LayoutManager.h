#pragma once
// CLayoutManager: a distance-based layout list (distance of each control to
// the parent's right and bottom edges, kept on resize), offered alongside
// the anchors. ReposicionaRetangulo is its arithmetic, without windows.

#include <cstdint>
#include <vector>

#include <wx/gdicmn.h>

class wxWindow;

struct REG_LAYOUT_ZVLIBEX {
    int32_t distanciaDireita = -1;  // -1: not kept
    int32_t distanciaBase = -1;
    int32_t estica = 0;  // nonzero: resized; 0: moved keeping its size
    uint32_t idControle = 0;
};

class CLayoutManager {
public:
    CLayoutManager() = default;
    explicit CLayoutManager(wxWindow* pai) : m_pai(pai) {}

    void SetParent(wxWindow* pai) { m_pai = pai; }
    void Add(int32_t distanciaDireita, int32_t distanciaBase, int32_t estica, uint32_t idControle);
    void Add(const REG_LAYOUT_ZVLIBEX& layout) { m_lista.push_back(layout); }
    // Keeps the control left of an already registered reference control.
    void AddAEsquerdaDe(uint32_t idReferencia, int32_t espaco, int32_t estica, uint32_t idControle);
    void Altera(uint32_t idControle, const REG_LAYOUT_ZVLIBEX& layout);
    bool GetLayout(uint32_t idControle, REG_LAYOUT_ZVLIBEX& layout) const;
    int GetPosicaoControle(uint32_t idControle) const;
    void ReposicionaControles();
    void ReposicionaControle(const REG_LAYOUT_ZVLIBEX& layout);

    // The control's new rectangle for the parent's rectangle (both in the
    // parent's client coordinates).
    static wxRect ReposicionaRetangulo(const REG_LAYOUT_ZVLIBEX& layout, const wxRect& pai,
                                       const wxRect& controle);

private:
    wxWindow* m_pai = nullptr;
    std::vector<REG_LAYOUT_ZVLIBEX> m_lista;
};
