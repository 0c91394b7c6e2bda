#pragma once
// One stock movement sent by sales, cancellations, pre-sales and DAVs; the
// kind is a set of the Movimento* bits. A coupon's movement also names its
// coupon, so that giving the same movement again moves no balance twice.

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
    // The coupon whose sale or cancellation this is; all 0 for other movements.
    uint32_t DataMovimentacaoCupom;
    uint32_t PonteiroEmissorECFCupom;
    uint32_t NumeroCOOCupom;
    // The pre-sale store that reserves; 0 for other movements. Undoing that
    // store moves only the balances it marked.
    uint32_t NumeroGravacaoPVDAV;
    uint8_t DesfazGravacaoPVDAV;
    uint8_t Reservado30[2];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_MOVIMENTACAO_ESTOQUEPS, 32);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, Quantidade, 0);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, PonteiroProdutoServicoChave, 8);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, TipoMovimento, 12);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, DataMovimentacaoCupom, 13);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, PonteiroEmissorECFCupom, 17);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, NumeroCOOCupom, 21);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, NumeroGravacaoPVDAV, 25);
VB_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, DesfazGravacaoPVDAV, 29);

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
    VB_CAMPO(uint32_t, DataMovimentacaoCupom);
    VB_CAMPO(uint32_t, PonteiroEmissorECFCupom);
    VB_CAMPO(uint32_t, NumeroCOOCupom);
    VB_CAMPO(uint32_t, NumeroGravacaoPVDAV);
    VB_CAMPO(uint8_t, DesfazGravacaoPVDAV);
};
