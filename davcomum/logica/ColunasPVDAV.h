#pragma once
// The columns of the pre-sale and DAV lists and the text of each for one
// document; the names of client, salesperson and branch come from the
// caller, which reads only what a column needs.

#include <array>
#include <cstdint>
#include <string>

#include "davcomum/logica/ProgramaPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

struct ColunaPVDAV {
    const char* titulo;
    int largura;
    int alinhamento;  // 0 left, 1 centre, 2 right
    int tipo;         // value kind of the grid
};

inline constexpr int kColunasPVDAV = 11;
std::array<ColunaPVDAV, kColunasPVDAV> ColunasPVDAV(const ProgramaPVDAV& programa);

// What a column reads besides the document.
enum class LeituraColunaPVDAV { Nenhuma, Cliente, Vendedor, Filial };
LeituraColunaPVDAV LeituraDaColuna(int coluna);

struct NomesPVDAV {
    std::string cliente;
    std::string cnpjCpf;
    std::string vendedor;
    std::string filial;  // the branch's code
};

std::string TextoColunaPVDAV(const CQHDadosPVDAV& documento, int coluna, const NomesPVDAV& nomes);
