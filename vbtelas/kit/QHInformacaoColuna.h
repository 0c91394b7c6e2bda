#pragma once
// The description of one grid column: title (also the key by which the
// column is found in the grid, the settings and the configuration menu),
// alignment, widths, visibility, cell kind and decimals.

#include <cstdint>
#include <string>

class CQHInformacaoColuna {
public:
    std::string Titulo;
    int32_t Alinhamento = 1;  // 0 left, 1 centre, 2 right
    int32_t Largura = 50;
    int32_t LarguraMinima = 10;
    uint8_t Oculta = 0;   // always hidden, saved with width 0, not in the menu
    uint8_t Visivel = 1;  // shown by the default layout
    uint8_t Fixa = 0;     // not resized, not moved, not in the menu
    uint8_t Tipo = 3;     // 6: value cell
    int32_t CasasDecimais = 4;
};
