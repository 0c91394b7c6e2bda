#pragma once
// An invoice issued for a fiscal coupon, by the key of its integration record.
// Element of CQHDadosCupom's list NotaFiscal.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CUPOM_NOTA_FISCALPS {
    uint64_t ChaveCompostaIntegracao;
    uint8_t Reservado8[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CUPOM_NOTA_FISCALPS, 32);
VB_OFFSET(_REG_QH_CUPOM_NOTA_FISCALPS, ChaveCompostaIntegracao, 0);

class CQHDadosCupomNotaFiscal : public CQHDadosReg<_REG_QH_CUPOM_NOTA_FISCALPS> {
public:
    ~CQHDadosCupomNotaFiscal() override;

    VB_CAMPO(uint64_t, ChaveCompostaIntegracao);
};
