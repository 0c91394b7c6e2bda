#pragma once
// The width a grid cell needs as its renderer draws it, and columns widened
// to what their first rows show: a date, a key or a name whole instead of
// cut at the column's edge. The layout check measures cells the same way.

class wxGrid;

// Pixels a grid's default renderers keep between a text and its cell edges.
inline constexpr int kMargemCelulaGrade = 2;

// The renderer's best width of a cell (its margins not included).
int LarguraCelula(wxGrid& grade, int linha, int coluna);

// Widens each shown column, never narrows it, to the widest of its first
// rows (a screenful) with the cells' margins.
void AlargaColunasAoConteudo(wxGrid& grade);
