#pragma once
// The sale screen's upper part on a form smaller than its design (the
// till's 800 x 600 screen): the product picture and the branch's logo stand
// in a column left of the item grid, and the status line under the grid.
// When the form holds the design, they stay as designed (the grid and the
// status line following the form's right and bottom edges, as anchors do).
// When it does not, the base-anchored fields close up under the column and
// the status line is cut; then the status line spans the form, the column
// shrinks (keeping its pictures' proportions) into the room above it, and
// the grid takes the width the column gives up; the stock location's name,
// which has no room left beside its edit, goes under it, left of the
// buttons' row. Plain rectangles, so the rules are tested without a
// display.

#include "vbcaixa/logica/AreaJanela.h"

namespace distribuicao_venda {

struct Pecas {
    area_janela::Retangulo figura;
    area_janela::Retangulo logo;
    area_janela::Retangulo grade;
    area_janela::Retangulo status;
    area_janela::Retangulo nomeLocal;
    bool operator==(const Pecas&) const = default;
};

// The pieces for a form of size forma, given their design places on a form
// of size desenhoForma; botoes is where the buttons' row now starts (its
// first button).
Pecas Distribui(const Pecas& desenho, const area_janela::Tamanho& desenhoForma,
                const area_janela::Tamanho& forma, const area_janela::Retangulo& botoes);

}  // namespace distribuicao_venda
