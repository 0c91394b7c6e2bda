#pragma once
// The formatting marks of the status bar's application text: [B] [I] [U]
// and [/B]... (styles add up, a closing mark drops the last one whatever its
// letter), [Crrggbb] and [/C] (colour), [[ and ]] (literal brackets), CR
// (back to the line start) and LF (new line). Parsed into runs without any
// window; the status bar draws the runs.

#include <cstdint>
#include <string>
#include <vector>

struct TrechoFormatado {
    enum Quebra : uint8_t { Nenhuma, InicioLinha, NovaLinha };
    std::string texto;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    uint32_t cor = 0;  // 0xRRGGBB
    Quebra quebra = Nenhuma;  // a break carries no text
};

std::vector<TrechoFormatado> AnalisaTextoFormatado(const std::string& texto);
// Drops every run from a "[" up to and including the next "]".
std::string RemoveMarcasTexto(const std::string& texto);
