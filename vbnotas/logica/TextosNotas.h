#pragma once
// The issued-coupon list's columns (their captions in the default order)
// and the text of each for one coupon; and the movement range and the
// period of the movement-date tree. No windows.

#include <cstdint>
#include <string>

class CQHBufferDados;
class CQHDadosCupom;
class CQHDadosMestre;

inline constexpr int kColunasNotas = 13;
// Captions of the thirteen columns, in the default order.
extern const char* const kTitulosColunasNotas[kColunasNotas];

// The text of column `indice` for the coupon; the branch, salesperson and
// printer are read through the buffer only for a non-zero pointer (a zero
// pointer, or a failed read, leaves the cell empty). False for an index
// outside the table.
bool TextoColunaNotas(const CQHDadosCupom& cupom, int indice, CQHBufferDados* buffer,
                      std::string& texto);

// The movement range of a tree node's text: "yyyy" a year, "mm/yy" a month,
// "dd/mm/yy" a day; any other text (the root) no range (0, 0).
struct FaixaMovimento {
    uint32_t inicial = 0;
    uint32_t final = 0;
};
FaixaMovimento FaixaDoNo(const std::string& texto);

// The tree's period from the master's viewing months (yyyymm, 0 none): from
// day 1 of the first month (1 January 2012 when none) to the last day of the
// last month; with none, of December 2026 or of hoje's month when later.
FaixaMovimento PeriodoArvore(uint32_t mesInicial, uint32_t mesFinal, uint32_t hoje);
