#pragma once
// The kit's own resource table of tool bars: each program registers, under
// the tool bar's id, the button image size, the command ids (0 a separator)
// and the button strip as a device-independent bitmap.

#include <cstdint>
#include <vector>

struct RecursoBarraFerramentas {
    uint16_t largura = 0;  // of one button image
    uint16_t altura = 0;
    std::vector<uint16_t> itens;
    std::vector<uint8_t> dib;  // BITMAPINFOHEADER, colour table, pixels
};

void RegistraRecursoBarra(int id, RecursoBarraFerramentas recurso);
// Borrowed from the table; null when not registered.
const RecursoBarraFerramentas* ProcuraRecursoBarra(int id);
