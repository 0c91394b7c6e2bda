#pragma once
// One bill (instalment) of an invoice from the ERP.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_NOTA_FISCAL_FATURAPS {
    CY ValorParcela;
    uint32_t PonteiroFormaPagamento;  // 0 when the bill comes from the ERP
    uint16_t DataVencimento;          // ERP 16-bit day number, as the ERP gives it
    uint16_t PonteiroVelmoFormaPagamento;
    int8_t NumeroParcela;
    uint8_t Reservado17[31];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_NOTA_FISCAL_FATURAPS, 48);
VB_OFFSET(_REG_QH_NOTA_FISCAL_FATURAPS, ValorParcela, 0);
VB_OFFSET(_REG_QH_NOTA_FISCAL_FATURAPS, PonteiroFormaPagamento, 8);
VB_OFFSET(_REG_QH_NOTA_FISCAL_FATURAPS, DataVencimento, 12);
VB_OFFSET(_REG_QH_NOTA_FISCAL_FATURAPS, PonteiroVelmoFormaPagamento, 14);
VB_OFFSET(_REG_QH_NOTA_FISCAL_FATURAPS, NumeroParcela, 16);

class CQHDadosNotaFiscalFatura : public CQHDadosReg<_REG_QH_NOTA_FISCAL_FATURAPS> {
public:
    ~CQHDadosNotaFiscalFatura() override;

    VB_CAMPO(CY, ValorParcela);
    VB_CAMPO(uint32_t, PonteiroFormaPagamento);
    VB_CAMPO(uint16_t, DataVencimento);
    VB_CAMPO(uint16_t, PonteiroVelmoFormaPagamento);
    VB_CAMPO(int8_t, NumeroParcela);
};
