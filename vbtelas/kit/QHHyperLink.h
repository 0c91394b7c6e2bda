#pragma once
// A static text that is a web or e-mail link (ModeloHyperLink holds its
// logic): link colours, the hand cursor, underline while the mouse is over
// it (a 100 ms timer notices when it leaves), the address as tooltip, and
// the address opened on a click. With handle click off the parent gets the
// click as a wxEVT_BUTTON of the control's id instead.

#include <string>

#include <wx/stattext.h>
#include <wx/timer.h>

#include "vbtelas/kit/ModeloHyperLink.h"

class CQHHyperLink : public wxStaticText {
public:
    CQHHyperLink(wxWindow* pai, wxWindowID id, const std::string& texto,
                 const wxPoint& posicao = wxDefaultPosition, const wxSize& tamanho = wxDefaultSize,
                 long estilo = 0);
    ~CQHHyperLink() override;

    ModeloHyperLink& Logica() { return m_logica; }
    void SetURL(const std::string& url);
    std::string GetURL() const { return m_logica.GetURL(); }
    void SetColours(const wxColour& link, const wxColour& visitado);
    wxColour GetLinkColour() const;
    wxColour GetHoverColour() const;
    void SetVisited(bool visitado);
    bool GetVisited() const { return m_logica.GetVisited(); }
    void SetLinkCursor(const wxCursor& cursor);
    wxCursor GetLinkCursor() const { return m_cursor; }
    void SetUnderline(int modo);
    int GetUnderline() const { return m_logica.GetUnderline(); }
    void SetAutoSize(bool autoSize);
    bool GetAutoSize() const { return m_logica.GetAutoSize(); }
    void SetTratarClick(bool tratar) { m_logica.SetTratarClick(tratar); }

    static wxColour CorDe(uint32_t colorref);
    static uint32_t ColorrefDe(const wxColour& cor);

private:
    void Atualiza();
    void OnMovimento(wxMouseEvent& evento);
    void OnTimer(wxTimerEvent& evento);
    void OnClique(wxMouseEvent& evento);

    ModeloHyperLink m_logica;
    wxCursor m_cursor;
    wxTimer m_timer;
};
