/*
 * Draws a title's border directly and its text through CQHImagensCelulas. DrawBorder must come
 * just before DrawLabel on the same DC: it leaves a note of the title's inside, which DrawLabel
 * uses once to tell that the background is known.
 */
#include "vbtelas/kit/QHTituloColuna.h"

#include <string>

#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/window.h>

#include "vbtelas/kit/QHImagensCelulas.h"

void CQHTituloColuna::DrawBorder(const wxGrid& grade, wxDC& dc, wxRect& retangulo) const {
    wxGridColumnHeaderRendererDefault::DrawBorder(grade, dc, retangulo);
    m_dcBorda = &dc;
    m_interior = retangulo;
}

void CQHTituloColuna::DrawLabel(const wxGrid& grade, wxDC& dc, const wxString& texto,
                                const wxRect& retangulo, int horizontal, int vertical,
                                int orientacao) const {
    const bool bordado = m_dcBorda == &dc && m_interior == retangulo;
    // The note serves one label only, so a later label without its own border cannot match it. The
    // pointer is compared, never followed.
    m_dcBorda = nullptr;
    const wxWindow* janela = grade.GetGridColLabelWindow();
    const wxColour fundo = janela ? janela->GetBackgroundColour() : wxColour();
    std::wstring chave;
    if (bordado && grade.IsEnabled() && orientacao == wxHORIZONTAL && !texto.empty() &&
        texto.find('\n') == wxString::npos && fundo.IsOk() && fundo.Alpha() == wxALPHA_OPAQUE) {
        // The font and colour the grid's own title drawing sets (it keeps a
        // text larger than the title's inside within it).
        dc.SetFont(grade.GetLabelFont());
        const wxColour cor = grade.GetLabelTextColour();
        chave = L"titulo|";
        for (const auto numero : {fundo.GetRGBA(), cor.IsOk() ? cor.GetRGBA() : 0}) {
            // The separators keep neighbouring numbers apart, so that 1 and 23 cannot give the
            // same key as 12 and 3.
            CQHImagensCelulas::AcrescentaNumero(chave, numero);
            chave += L'|';
        }
        CQHImagensCelulas::AcrescentaTexto(chave, horizontal, vertical, texto);
    }
    CQHImagensCelulas::Desenha(dc, retangulo, chave, [&](wxDC& alvo, const wxRect& r) {
        // Another DC does not hold the background the grid has already filled, so it is painted
        // first. The transparent pen keeps an outline off the rectangle.
        if (&alvo != &dc) {
            wxDCBrushChanger pincel(alvo, wxBrush(fundo));
            wxDCPenChanger caneta(alvo, *wxTRANSPARENT_PEN);
            alvo.DrawRectangle(r);
        }
        wxGridColumnHeaderRendererDefault::DrawLabel(grade, alvo, texto, r, horizontal, vertical,
                                                     orientacao);
    });
}
