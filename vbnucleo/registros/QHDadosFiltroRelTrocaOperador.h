#pragma once
// Filter of the operator-changes report.
// A zero record number or date is left for the report to read as no limit.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_FILTRO_REL_TROCA_OPERADORPS {
    uint32_t PonteiroFilial;
    uint32_t PonteiroEmissorECF;
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint8_t Reservado16[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILTRO_REL_TROCA_OPERADORPS, 40);
VB_OFFSET(_REG_QH_FILTRO_REL_TROCA_OPERADORPS, PonteiroFilial, 0);
VB_OFFSET(_REG_QH_FILTRO_REL_TROCA_OPERADORPS, PonteiroEmissorECF, 4);
VB_OFFSET(_REG_QH_FILTRO_REL_TROCA_OPERADORPS, DataInicial, 8);
VB_OFFSET(_REG_QH_FILTRO_REL_TROCA_OPERADORPS, DataFinal, 12);

class CQHDadosFiltroRelTrocaOperador : public CQHDadosReg<_REG_QH_FILTRO_REL_TROCA_OPERADORPS> {
public:
    ~CQHDadosFiltroRelTrocaOperador() override;

    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroEmissorECF);
    VB_CAMPO(uint32_t, DataInicial);
    VB_CAMPO(uint32_t, DataFinal);
};
