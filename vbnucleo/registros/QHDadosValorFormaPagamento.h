/*
 * Packs two currency amounts, a date and two reference numbers into a 48-byte record, and wraps it
 * in a class that exposes each of them through VB_CAMPO. The size and offset lines restate the
 * layout and must change together with the struct.
 */
#pragma once
// An amount received with one payment form, per fiscal printer and day.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_VALOR_FORMA_PAGAMENTOPS {
    CY ValorAcumulado;
    CY ValorBaixado;
    uint32_t DataMovimento;
    uint32_t PonteiroECF;
    uint32_t PonteiroFormaPgto;
    // Fills the record up: the fields end at 8 + 8 + 3 * 4 = 28, and 28 + 20 = 48.
    uint8_t Reservado28[20];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_VALOR_FORMA_PAGAMENTOPS, 48);
VB_OFFSET(_REG_QH_VALOR_FORMA_PAGAMENTOPS, ValorAcumulado, 0);
VB_OFFSET(_REG_QH_VALOR_FORMA_PAGAMENTOPS, ValorBaixado, 8);
VB_OFFSET(_REG_QH_VALOR_FORMA_PAGAMENTOPS, DataMovimento, 16);
VB_OFFSET(_REG_QH_VALOR_FORMA_PAGAMENTOPS, PonteiroECF, 20);
VB_OFFSET(_REG_QH_VALOR_FORMA_PAGAMENTOPS, PonteiroFormaPgto, 24);

class CQHDadosValorFormaPagamento : public CQHDadosReg<_REG_QH_VALOR_FORMA_PAGAMENTOPS> {
public:
    ~CQHDadosValorFormaPagamento() override;

    VB_CAMPO(CY, ValorAcumulado);
    VB_CAMPO(CY, ValorBaixado);
    VB_CAMPO(uint32_t, DataMovimento);
    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, PonteiroFormaPgto);
};
