/*
 * Holds four stock quantities and four identifiers in a packed 72-byte struct. The record has no
 * lists, so the base class's byte-wise copy, comparison and clearing cover it completely.
 */
#pragma once
// Stock balance of one product in one branch.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_SALDO_ESTOQUEPS {
    // Quantities are CY values with four decimals: 2.5 units are stored as 25000.
    CY QuantidadeInicial;
    CY QuantidadeAtual;
    CY QuantidadeBaixada;
    CY QuantidadePreBaixada;
    // Despite the names, these are 32-bit numbers and not memory addresses, so their size does not
    // depend on the platform.
    uint32_t PonteiroSaldoEstoque;
    uint32_t PonteiroFilial;
    uint32_t PonteiroProdutoServicoChave;
    uint32_t PonteiroVelmoProduto;
    // Four CY and four 32-bit fields take 32 + 16 = 48 bytes; these 24 complete the 72.
    uint8_t Reservado48[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_SALDO_ESTOQUEPS, 72);
VB_OFFSET(_REG_QH_SALDO_ESTOQUEPS, QuantidadeInicial, 0);
VB_OFFSET(_REG_QH_SALDO_ESTOQUEPS, QuantidadeAtual, 8);
VB_OFFSET(_REG_QH_SALDO_ESTOQUEPS, QuantidadeBaixada, 16);
VB_OFFSET(_REG_QH_SALDO_ESTOQUEPS, QuantidadePreBaixada, 24);
VB_OFFSET(_REG_QH_SALDO_ESTOQUEPS, PonteiroSaldoEstoque, 32);
VB_OFFSET(_REG_QH_SALDO_ESTOQUEPS, PonteiroFilial, 36);
VB_OFFSET(_REG_QH_SALDO_ESTOQUEPS, PonteiroProdutoServicoChave, 40);
VB_OFFSET(_REG_QH_SALDO_ESTOQUEPS, PonteiroVelmoProduto, 44);

class CQHDadosSaldoEstoque : public CQHDadosReg<_REG_QH_SALDO_ESTOQUEPS> {
public:
    ~CQHDadosSaldoEstoque() override;

    VB_CAMPO(CY, QuantidadeInicial);
    VB_CAMPO(CY, QuantidadeAtual);
    VB_CAMPO(CY, QuantidadeBaixada);
    VB_CAMPO(CY, QuantidadePreBaixada);
    VB_CAMPO(uint32_t, PonteiroSaldoEstoque);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroProdutoServicoChave);
    VB_CAMPO(uint32_t, PonteiroVelmoProduto);
};
