#pragma once
// One stock movement sent by sales, cancellations, pre-sales and DAVs; the
// kind is a set of the Movimento* bits.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_MOVIMENTACAO_ESTOQUEPS {
    CY Quantidade;                         // must be above 0
    uint32_t PonteiroProdutoServicoChave;  // must not be 0
    uint8_t TipoMovimento;                 // set of the kMovimento* bits
    uint8_t Reservado13[19];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_MOVIMENTACAO_ESTOQUEPS, 32);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, Quantidade, 0);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, PonteiroProdutoServicoChave, 8);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, TipoMovimento, 12);

class CQHDadosMovimentacaoEstoque : public CQHDadosReg<_REG_QH_MOVIMENTACAO_ESTOQUEPS> {
public:
    // Bits of TipoMovimento. Both bits of one quantity make a movement invalid.
    static constexpr uint8_t kMovimentoSomaBaixada = 0x01;
    static constexpr uint8_t kMovimentoSubtraiBaixada = 0x02;
    static constexpr uint8_t kMovimentoSomaPreBaixada = 0x04;
    static constexpr uint8_t kMovimentoSubtraiPreBaixada = 0x08;

    ~CQHDadosMovimentacaoEstoque() override;

    VB_CAMPO(CY, Quantidade);
    VB_CAMPO(uint32_t, PonteiroProdutoServicoChave);
    VB_CAMPO(uint8_t, TipoMovimento);
};
