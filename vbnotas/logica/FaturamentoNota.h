#pragma once
// CFaturamentoNota: the billing page's work without windows: the payment
// condition and four totals of the working coupon, the instalments of its
// first payment, and the change of condition that rebuilds them. A refused
// change is reported, and every page is refreshed either way.

#include <cstdint>
#include <string>

#include "vbnucleo/base/VarMoeda.h"

class CPaginasNota;
class CQHDadosCupom;

struct TotaisFaturamento {
    uint32_t condicao = 0;
    CY totalItens{};
    CY descontos{};
    CY acrescimos{};
    CY totalAPagar{};
};

class CFaturamentoNota {
public:
    static constexpr int kColunas = 2;
    static constexpr const char* kGridId = "VbNotasGridParcela";

    explicit CFaturamentoNota(CPaginasNota& paginas) : m_paginas(paginas) {}

    static TotaisFaturamento Totais(const CQHDadosCupom& cupom);
    TotaisFaturamento Totais();
    // Focus leaves the condition field with `condicao` (0 when empty).
    // The same condition as the coupon's payment: nothing (false). Another
    // one: the rules rebuild the payment; a refusal is reported; the pages
    // are refreshed in both cases (true).
    bool CondicaoDigitada(uint32_t condicao);

    int Quantidade();
    std::string Texto(int linha, int coluna);

private:
    CPaginasNota& m_paginas;
};
