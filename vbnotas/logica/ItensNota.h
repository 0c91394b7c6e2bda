#pragma once
// CItensNota: the items page's work without windows: what typing a product
// brings up (unit, price in the coupon's price table, suggested discount),
// the item handed to the coupon rules by "Adicionar", the removal of an
// item, the item shown from a grid row, and the texts of the items grid.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/base/VarMoeda.h"

class CPaginasNota;
class CQHDadosCupomItem;

// The entry fields below the grid.
struct EntradaItem {
    uint32_t produto = 0;
    // Kind of the product lookup ('P'; a till coupon's item may be 'S').
    uint8_t tipo = 'P';
    CY quantidade{};
    CY vlrUnitario{};
    CY descontoUnitario{};
    bool percentual = false;
    std::string unidade;
    int casasVlrUnitario = 2;
    // Only the fields the product brought up are changed.
    bool temPreco = false;
    bool temDesconto = false;
};

class CItensNota {
public:
    static constexpr int kColunas = 13;
    static constexpr const char* kGridId = "VbNotasGridItem";

    explicit CItensNota(CPaginasNota& paginas) : m_paginas(paginas) {}

    // Focus leaves the product field (entrada.produto typed): unit code,
    // unit-price decimals and, only when the coupon has a price table, the
    // price and a product's suggested discount in percent.
    void ProdutoDigitado(EntradaItem& entrada);
    // The item record "Adicionar" builds from the fields.
    static CQHDadosCupomItem MontaItem(const EntradaItem& entrada);
    // Through the rules; accepted: aoAceitar (the page clears its fields),
    // then the refresh of every page. Refused: reported, nothing else.
    bool Adiciona(const EntradaItem& entrada, const std::function<void()>& aoAceitar = {});
    bool Remove(int linha, const std::function<void()>& aoAceitar = {});
    // The fields of the item of a grid row (false for no such row).
    bool Item(int linha, EntradaItem& entrada);

    int Quantidade();
    // The text of column `coluna` (0..12 in the grid's own order) for row
    // `linha`; a price table that cannot be read is fatal 407542.
    std::string Texto(int linha, int coluna);

private:
    CPaginasNota& m_paginas;
};
