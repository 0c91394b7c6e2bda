/*
 * Paints one picture of a horizontal strip in a grid cell, taking the index from the cell's text.
 * CarregaBitmap sets the picture size that Draw, OrigemImagem and GetBestSize share, so it comes
 * before drawing.
 */
#include "vbtelas/kit/QHBitmapCell.h"

#include <wx/dc.h>
#include <wx/settings.h>

void CQHBitmapCell::CarregaBitmap(const wxImage& tira) {
    m_bitmap = wxBitmap();
    if (!tira.IsOk()) return;
    wxImage copia = tira.Copy();
    const wxColour janela = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    copia.Replace(255, 255, 255, janela.Red(), janela.Green(), janela.Blue());
    m_bitmap = wxBitmap(copia);
    // Integer division: a strip 50 wide with 3 pictures gives 16 each and leaves the last 2 pixels
    // unused.
    m_largura = copia.GetWidth() / m_quantidade;
    m_altura = copia.GetHeight();
}

void CQHBitmapCell::Draw(wxGrid& grade, wxGridCellAttr&, wxDC& dc, const wxRect& retangulo,
                         int linha, int coluna, bool) {
    const wxColour janela = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    dc.SetBrush(wxBrush(janela));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(retangulo);
    long indice = -1;
    if (!grade.GetCellValue(linha, coluna).ToLong(&indice) || !m_bitmap.IsOk()) return;
    const int origem = OrigemImagem(indice);
    // Four pictures of 16 make a strip of 64; index 4 would end at 80, so the cell stays blank.
    if (origem < 0 || origem + m_largura > m_bitmap.GetWidth()) return;
    const wxBitmap imagem = m_bitmap.GetSubBitmap(wxRect(origem, 0, m_largura, m_altura));
    dc.DrawBitmap(imagem, retangulo.x + 1, retangulo.y + 3, true);
}

wxGridCellRenderer* CQHBitmapCell::Clone() const {
    auto* c = new CQHBitmapCell(m_quantidade);
    c->m_bitmap = m_bitmap;
    c->m_largura = m_largura;
    c->m_altura = m_altura;
    return c;
}
