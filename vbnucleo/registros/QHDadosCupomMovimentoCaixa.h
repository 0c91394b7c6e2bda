#pragma once
// An amount of one kind of till movement, accumulated per fiscal printer and day.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CUPOM_MOVIMENTO_CAIXAPS {
    CY VlrAcumulado;
    uint32_t PonteiroECF;
    uint32_t Data;
    uint8_t Tipo;
    uint8_t IntegradoBaseCentral;
    uint8_t Reservado18[22];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, 40);
VB_OFFSET(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, VlrAcumulado, 0);
VB_OFFSET(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, PonteiroECF, 8);
VB_OFFSET(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, Data, 12);
VB_OFFSET(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, Tipo, 16);
VB_OFFSET(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, IntegradoBaseCentral, 17);

class CQHDadosCupomMovimentoCaixa : public CQHDadosReg<_REG_QH_CUPOM_MOVIMENTO_CAIXAPS> {
public:
    // Tipo. The till balance counts supply and opening fund in, withdrawal out.
    static constexpr uint8_t kRetirada = 1;
    static constexpr uint8_t kSuprimento = 2;
    static constexpr uint8_t kFundoAbertura = 4;
    static constexpr uint8_t kRetiradaCheque = 8;

    ~CQHDadosCupomMovimentoCaixa() override;

    VB_CAMPO(CY, VlrAcumulado);
    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, Data);
    VB_CAMPO(uint8_t, Tipo);
    VB_CAMPO(uint8_t, IntegradoBaseCentral);
};
