#pragma once
// Numbers as the stand-in's printed documents show them: currency values
// (1/10,000) with a given number of decimals, rounded half away from zero,
// "." between thousands and "," before the decimals; texts padded to a
// column.

#include <cstdint>
#include <string>

namespace velmo_erp {

// 12345000 with 2 decimals: "1.234,50"; -5000 with 2: "-0,50".
std::string ValorImpresso(int64_t valor, int casas = 2);
// The text cut or padded with blanks to the width, on the left (alinhaDireita)
// or on the right.
std::string Coluna(const std::string& texto, std::size_t largura, bool alinhaDireita = false);

}  // namespace velmo_erp
