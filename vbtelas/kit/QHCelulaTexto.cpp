/*
 * Draws one-line text cells from a key and a drawing callback, both handed to CQHImagensCelulas.
 * Draw first passes on to the string renderer what it can't place itself, then sets the font on
 * dc, since the overflow test measures with it. The key joins Aparencia's colours and states with
 * the alignments and the text, so whatever changes the pixels has to change the key. The callback
 * paints the background, then the text at the point Posicao gives. The class holds no state, and
 * the value cell uses some of its static helpers too.
 */
#include "vbtelas/kit/QHCelulaTexto.h"

#include <optional>

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include "vbtelas/kit/QHImagensCelulas.h"
#include "vbtelas/kit/QHMedidasTexto.h"

namespace {
// The grid's own margin around a cell's text.
constexpr int kMargem = 1;

// Where a text of extensao starts along one axis of a space from inicio, by
// the alignment at its start (left, top), its end (ate: right, bottom) or
// centre; none for another alignment.
std::optional<int> NoEixo(int inicio, int espaco, int extensao, int alinhamento, int ate) {
    // With inicio 10, espaco 50 and extensao 20, the text starts at 11 at the near side, at 39 at
    // the far side and at 25 when centred. The match is exact: a centre flag for one axis only is
    // not wxALIGN_CENTRE and gives none.
    if (alinhamento == wxALIGN_NOT) return inicio + kMargem;  // left and top
    if (alinhamento == ate) return inicio + espaco - extensao - kMargem;
    if (alinhamento == wxALIGN_CENTRE) return inicio + (espaco - extensao) / 2;
    return std::nullopt;
}
}  // namespace

std::optional<wxPoint> CQHCelulaTexto::Posicao(const wxRect& r, const wxSize& texto, int horizontal,
                                               int vertical) {
    const auto x = NoEixo(r.x, r.width, texto.GetWidth(), horizontal, wxALIGN_RIGHT);
    const auto y = NoEixo(r.y, r.height, texto.GetHeight(), vertical, wxALIGN_BOTTOM);
    if (!x || !y) return std::nullopt;
    return wxPoint(*x, *y);
}

void CQHCelulaTexto::EscreveLinha(wxDC& dc, const wxString& texto, const wxPoint& ponto,
                                  const wxSize& extensao) {
    wxGraphicsContext* contexto = dc.GetGraphicsContext();
    // The direct path draws one line without a text background, so an opaque background mode, a
    // line break or a surface without a graphics context goes through DrawText.
    if (!contexto || texto.empty() || dc.GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT ||
        texto.find('\n') != wxString::npos) {
        dc.DrawText(texto, ponto);
        return;
    }
    // What the surface's own text drawing does, less the measure: text is
    // drawn over whatever the logical function, and the drawn box is kept.
    const wxCompositionMode modo = contexto->GetCompositionMode();
    contexto->SetCompositionMode(wxCOMPOSITION_OVER);
    contexto->DrawText(texto, ponto.x, ponto.y);
    contexto->SetCompositionMode(modo);
    // Drawing on the context bypasses dc, so its bounding box is extended by hand with two
    // opposite corners: a 40 by 12 text at (5, 3) adds (5, 3) and (45, 15).
    dc.CalcBoundingBox(ponto.x, ponto.y);
    dc.CalcBoundingBox(ponto.x + extensao.GetWidth(), ponto.y + extensao.GetHeight());
}

void CQHCelulaTexto::CoresTexto(const wxGrid& grade, const wxGridCellAttr& atributo,
                                bool selecionada, wxColour& frente, wxColour& fundo) {
    // The order matters: a disabled grid shows its selected rows in the same grey as the others.
    if (!grade.IsThisEnabled()) {
        fundo = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
        frente = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    } else if (selecionada) {
        fundo = grade.HasFocus() ? grade.GetSelectionBackground()
                                 : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
        frente = grade.GetSelectionForeground();
    } else {
        fundo = atributo.GetBackgroundColour();
        frente = atributo.GetTextColour();
    }
}

std::wstring CQHCelulaTexto::Aparencia(const wxGrid& grade, const wxGridCellAttr& atributo,
                                       bool selecionada) {
    const wxColour fundo = atributo.GetBackgroundColour();
    if (!fundo.IsOk() || fundo.Alpha() != wxALPHA_OPAQUE) return {};
    wxColour frenteTexto, fundoTexto;
    CoresTexto(grade, atributo, selecionada, frenteTexto, fundoTexto);
    // The grid's own background and text colours come from these.
    std::wstring chave = selecionada ? L"s" : L"n";
    // Each state takes one fixed place, so a selected cell of a focused, enabled grid starts with
    // "sfh" and an unselected one without focus with "n-h".
    chave += grade.HasFocus() ? L'f' : L'-';
    chave += grade.IsThisEnabled() ? L'h' : L'-';
    for (const wxColour& cor : {fundo, frenteTexto, fundoTexto}) {
        chave += L'|';
        CQHImagensCelulas::AcrescentaNumero(chave, cor.IsOk() ? cor.GetRGBA() : 0);
    }
    return chave;
}

void CQHCelulaTexto::FixaFonte(wxDC& dc, const wxFont& fonte) {
    // Compares the shared font data, not the font's properties: an equal font built separately is
    // simply set again.
    if (dc.GetFont().GetRefData() != fonte.GetRefData()) dc.SetFont(fonte);
}

void CQHCelulaTexto::Draw(wxGrid& grade, wxGridCellAttr& atributo, wxDC& dc, const wxRect& celula,
                          int linha, int coluna, bool selecionada) {
    const wxString texto = grade.GetCellValue(linha, coluna);
    int horizontal = wxALIGN_LEFT, vertical = wxALIGN_TOP;
    atributo.GetAlignment(&horizontal, &vertical);
    // Posicao is tried with an empty size because only the alignments decide whether it gives a
    // point.
    if (texto.find('\n') != wxString::npos ||
        atributo.GetFitMode().GetEllipsizeMode() != wxELLIPSIZE_NONE ||
        !Posicao(wxRect(celula).Deflate(1), wxSize(), horizontal, vertical)) {
        wxGridCellStringRenderer::Draw(grade, atributo, dc, celula, linha, coluna, selecionada);
        return;
    }
    // The font the text is measured and kept with; colours are set only
    // where the cell is drawn.
    FixaFonte(dc, atributo.GetFont());
    if (atributo.CanOverflow() && !texto.empty() &&
        CQHMedidasTexto::Largura(dc, texto) > celula.width) {
        wxGridCellStringRenderer::Draw(grade, atributo, dc, celula, linha, coluna, selecionada);
        return;
    }
    std::wstring chave = Aparencia(grade, atributo, selecionada);
    if (!chave.empty()) {
        // This tag keeps text cells apart from value cells, whose keys begin with the same
        // Aparencia part.
        chave += L"|t";
        CQHImagensCelulas::AcrescentaTexto(chave, horizontal, vertical, texto);
    }
    CQHImagensCelulas::Desenha(dc, celula, chave, [&](wxDC& alvo, const wxRect& r) {
        wxGridCellRenderer::Draw(grade, atributo, alvo, r, linha, coluna, selecionada);
        if (texto.empty()) return;
        SetTextColoursAndFont(grade, atributo, alvo, selecionada);
        const wxRect retangulo = wxRect(r).Deflate(1);
        const wxSize extensao = CQHMedidasTexto::Extensao(alvo, texto);
        wxDCClipper recorte(alvo, retangulo);
        // Posicao has a point here: its alignments are the ones already tried above, and the
        // extent plays no part in that.
        EscreveLinha(alvo, texto, *Posicao(retangulo, extensao, horizontal, vertical), extensao);
    });
}
