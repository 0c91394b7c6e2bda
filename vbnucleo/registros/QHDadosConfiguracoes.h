/*
 * Maps four settings onto the first 55 bytes of a packed 4096-byte struct and gives each an
 * accessor. No destructor is declared, so the class has nothing to define outside the header.
 */
#pragma once
// The company's configuration from the ERP; spans the whole 4096-byte record
// of its file, almost all of it reserved.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CONFIGURACOESPS {
    char FonteVlrAproxTributos[52];
    uint8_t BloquearFaturamentoCreditoDisponivel;
    uint8_t BloquearFaturamentoValorEmAtraso;
    uint8_t BloquearFaturamentoDiasEmAtraso;
    // 55 + 4041 = 4096. One more one-byte flag would leave Reservado56[4040]; the size must not
    // move, as the struct spans the whole record.
    uint8_t Reservado55[4041];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CONFIGURACOESPS, 4096);
VB_OFFSET(_REG_QH_CONFIGURACOESPS, FonteVlrAproxTributos, 0);
VB_OFFSET(_REG_QH_CONFIGURACOESPS, BloquearFaturamentoCreditoDisponivel, 52);
VB_OFFSET(_REG_QH_CONFIGURACOESPS, BloquearFaturamentoValorEmAtraso, 53);
VB_OFFSET(_REG_QH_CONFIGURACOESPS, BloquearFaturamentoDiasEmAtraso, 54);

class CQHDadosConfiguracoes : public CQHDadosReg<_REG_QH_CONFIGURACOESPS> {
public:
    VB_CAMPO_TEXTO(FonteVlrAproxTributos);
    VB_CAMPO(uint8_t, BloquearFaturamentoCreditoDisponivel);
    VB_CAMPO(uint8_t, BloquearFaturamentoValorEmAtraso);
    VB_CAMPO(uint8_t, BloquearFaturamentoDiasEmAtraso);
};
