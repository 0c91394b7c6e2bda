/*
 * Paints an image at its own size, centred over a filled background. SetBitmap loads the file and
 * asks for a repaint, and OnPaint draws whatever the loader then holds.
 */
#include "vbtelas/kit/QHDibWnd.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

CQHDibWnd::CQHDibWnd(wxWindow* pai, wxWindowID id, const wxPoint& posicao, const wxSize& tamanho)
    : wxWindow(pai, id, posicao, tamanho, wxFULL_REPAINT_ON_RESIZE) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // painting covers the whole window
    Bind(wxEVT_PAINT, &CQHDibWnd::OnPaint, this);
}

CQHDibWnd::~CQHDibWnd() = default;

bool CQHDibWnd::SetBitmap(const std::string& arquivo) {
    const bool ok = m_loader.Load(arquivo);
    // A failed load empties the stored name and still repaints.
    m_arquivo = ok ? arquivo : std::string();
    Refresh();
    return ok;
}

// Each size is halved downwards before subtracting: window 100 and image 51 give 50 - 25 = 25, not
// 24. An image larger than the window gets a negative corner, so its middle shows: 100 and 200
// give -50.
wxPoint CQHDibWnd::PosicaoCentrada(const wxSize& janela, const wxSize& imagem) {
    auto metadeAbaixo = [](int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };
    return {metadeAbaixo(janela.GetWidth()) - metadeAbaixo(imagem.GetWidth()),
            metadeAbaixo(janela.GetHeight()) - metadeAbaixo(imagem.GetHeight())};
}

void CQHDibWnd::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxColour fundo =
        m_fundo.IsOk() ? m_fundo : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetBrush(wxBrush(fundo));
    dc.SetPen(wxPen(fundo, 1));
    const wxSize cliente = GetClientSize();
    dc.DrawRectangle(0, 0, cliente.GetWidth(), cliente.GetHeight());
    if (!m_loader.IsValid()) return;
    const wxSize imagem(m_loader.Width(), m_loader.Height());
    const wxPoint canto = PosicaoCentrada(cliente, imagem);
    m_loader.Draw(dc, wxRect(canto, imagem), wxRect(wxPoint(0, 0), imagem));
}
