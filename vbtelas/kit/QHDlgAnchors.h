#pragma once
// CQHDlgAnchors: keeps the controls of a resizable dialog or view in place by
// anchoring each to edges of its parent (1 top, 2 left, 4 bottom, 8 right).
// The owner sets the parent once its controls exist, anchors them, and calls
// Refresh from its wxEVT_SIZE handler. The arithmetic is Reposiciona, which
// needs no window.

#include <cstdint>
#include <vector>

#include <wx/gdicmn.h>

class wxWindow;

class CQHDlgAnchors {
public:
    static constexpr uint32_t ANCORA_TOPO = 1;
    static constexpr uint32_t ANCORA_ESQUERDA = 2;
    static constexpr uint32_t ANCORA_BASE = 4;
    static constexpr uint32_t ANCORA_DIREITA = 8;

    struct LAYOUT_CONTROLES {
        uint32_t idControle = 0;  // 0 for a control anchored by window
        uint32_t ancoras = 0;
        wxRect retangulo;  // in the parent's client coordinates, as last placed
        wxWindow* janela = nullptr;
    };

    CQHDlgAnchors() = default;
    explicit CQHDlgAnchors(wxWindow* pai) { SetParent(pai); }
    virtual ~CQHDlgAnchors() = default;

    // Stores the parent and takes its client area (for a scrolled window at
    // least its virtual size) as the reference.
    virtual void SetParent(wxWindow* pai);
    virtual wxWindow* GetParent() const { return m_pai; }

    // Nothing for an id the parent does not have; anchoring again changes
    // only the flags.
    void SetAnchor(uint32_t idControle, uint32_t ancoras);
    void SetAnchor(wxWindow* janela, uint32_t ancoras);
    void RemoveAnchor(uint32_t idControle);
    void Reset() { m_lista.clear(); }
    // Lays every control out for the parent's present size.
    void Refresh();
    int FindAnchor(uint32_t idControle) const;
    int FindAnchor(const wxWindow* janela) const;
    const std::vector<LAYOUT_CONTROLES>& GetLista() const { return m_lista; }

    // The new rectangle of a control after the reference moved from
    // antiga to nova: a bottom (right) anchor moves that edge with the
    // parent's, and the opposite edge too unless it is anchored as well.
    static wxRect Reposiciona(const wxRect& retangulo, uint32_t ancoras, const wxRect& antiga,
                              const wxRect& nova);
    // The area the controls of pai are laid out in: its client area, for a
    // scrolled window at least its virtual size.
    static wxRect ReferenciaDe(const wxWindow* pai);

private:
    void InternalSetAnchor(int posicao, uint32_t idControle, wxWindow* janela, uint32_t ancoras);

    wxWindow* m_pai = nullptr;
    wxRect m_referencia;
    std::vector<LAYOUT_CONTROLES> m_lista;
};
