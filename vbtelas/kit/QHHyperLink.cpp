/*
 * Shows a clickable text whose state lives in m_logica, while the control only displays it. Most
 * setters change the model and then call Atualiza, which copies colour, underline, tooltip and
 * size to the window. Mouse movement turns hovering on and a timer turns it off; a click goes to
 * the model first and to the parent if the model does not take it.
 */
#include "vbtelas/kit/QHHyperLink.h"

#include <exception>

#include <wx/utils.h>

#include "vbtelas/kit/ApresentadorWx.h"

// Red sits in the lowest byte, then green, then blue: 0x0000FF gives pure red. ColorrefDe is the
// inverse and drops alpha.
wxColour CQHHyperLink::CorDe(uint32_t c) {
    return wxColour(static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>(c >> 8 & 0xFF),
                    static_cast<unsigned char>(c >> 16 & 0xFF));
}

uint32_t CQHHyperLink::ColorrefDe(const wxColour& cor) {
    return uint32_t(cor.Red()) | uint32_t(cor.Green()) << 8 | uint32_t(cor.Blue()) << 16;
}

CQHHyperLink::CQHHyperLink(wxWindow* pai, wxWindowID id, const std::string& texto,
                           const wxPoint& posicao, const wxSize& tamanho, long estilo)
    : wxStaticText(pai, id, TextoParaWx(texto), posicao, tamanho, estilo),
      m_cursor(wxCURSOR_HAND),
      m_timer(this, ModeloHyperLink::kTimerHover) {
    SetCursor(m_cursor);
    Bind(wxEVT_MOTION, &CQHHyperLink::OnMovimento, this);
    Bind(wxEVT_ENTER_WINDOW, &CQHHyperLink::OnMovimento, this);
    Bind(wxEVT_LEFT_UP, &CQHHyperLink::OnClique, this);
    Bind(wxEVT_TIMER, &CQHHyperLink::OnTimer, this, ModeloHyperLink::kTimerHover);
    std::string t = texto;
    m_logica.CompletaTexto(t);
    if (t != texto) SetLabel(TextoParaWx(t));
    Atualiza();
}

CQHHyperLink::~CQHHyperLink() { m_timer.Stop(); }

// The font is set before GetBestSize, so the automatic size is measured with the font in use.
void CQHHyperLink::Atualiza() {
    SetForegroundColour(CorDe(m_logica.GetHoverColour()));
    wxFont fonte = GetFont();
    fonte.SetUnderlined(m_logica.Sublinhado());
    SetFont(fonte);
    SetToolTip(TextoParaWx(m_logica.GetURL()));
    if (m_logica.GetAutoSize()) SetSize(GetBestSize());
    Refresh();
}

void CQHHyperLink::SetURL(const std::string& url) {
    m_logica.SetURL(url);
    Atualiza();
}

void CQHHyperLink::SetColours(const wxColour& link, const wxColour& visitado) {
    m_logica.SetColours(ColorrefDe(link), ColorrefDe(visitado));
    Atualiza();
}

wxColour CQHHyperLink::GetLinkColour() const { return CorDe(m_logica.GetLinkColour()); }
wxColour CQHHyperLink::GetHoverColour() const { return CorDe(m_logica.GetHoverColour()); }

void CQHHyperLink::SetVisited(bool visitado) {
    m_logica.SetVisited(visitado);
    Atualiza();
}

void CQHHyperLink::SetLinkCursor(const wxCursor& cursor) {
    m_cursor = cursor.IsOk() ? cursor : wxCursor(wxCURSOR_HAND);
    SetCursor(m_cursor);
}

void CQHHyperLink::SetUnderline(int modo) {
    m_logica.SetUnderline(modo);
    Atualiza();
}

void CQHHyperLink::SetAutoSize(bool autoSize) {
    m_logica.SetAutoSize(autoSize);
    Atualiza();
}

// The timer starts only when the model reports a change, not on each movement.
void CQHHyperLink::OnMovimento(wxMouseEvent& evento) {
    if (m_logica.MouseEntra()) {
        Atualiza();
        m_timer.Start(ModeloHyperLink::kTimerHover);
    }
    evento.Skip();
}

// Polls the pointer position, converted to client coordinates, because leaving the window has no
// handler here.
void CQHHyperLink::OnTimer(wxTimerEvent&) {
    const wxPoint cursor = ScreenToClient(wxGetMousePosition());
    if (wxRect(GetClientSize()).Contains(cursor)) return;
    if (m_logica.MouseSai()) {
        m_timer.Stop();
        Atualiza();
    }
}

// A handled click returns without Skip. If Clique returns false or throws, the parent gets a
// queued button event instead; the queue holds a copy, so the local aviso may go out of scope.
void CQHHyperLink::OnClique(wxMouseEvent& evento) {
    try {
        if (m_logica.Clique()) {
            if (!m_logica.GetVisited()) wxBell();
            Atualiza();
            return;
        }
    } catch (const std::exception&) {
    }
    wxCommandEvent aviso(wxEVT_BUTTON, GetId());
    aviso.SetEventObject(this);
    if (GetParent()) GetParent()->GetEventHandler()->AddPendingEvent(aviso);
    evento.Skip();
}
