#pragma once
// Filter of the total-sales report.
// A zero record number or date is left for the report to read as no limit.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_FILTRO_REL_TOTAL_VENDASPS {
    uint32_t PonteiroFilial;
    uint32_t PonteiroEmissorECF;
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint8_t Reservado16[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILTRO_REL_TOTAL_VENDASPS, 40);
VB_OFFSET(_REG_QH_FILTRO_REL_TOTAL_VENDASPS, PonteiroFilial, 0);
VB_OFFSET(_REG_QH_FILTRO_REL_TOTAL_VENDASPS, PonteiroEmissorECF, 4);
VB_OFFSET(_REG_QH_FILTRO_REL_TOTAL_VENDASPS, DataInicial, 8);
VB_OFFSET(_REG_QH_FILTRO_REL_TOTAL_VENDASPS, DataFinal, 12);

class CQHDadosFiltroRelTotalVendas : public CQHDadosReg<_REG_QH_FILTRO_REL_TOTAL_VENDASPS> {
public:
    ~CQHDadosFiltroRelTotalVendas() override;

    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroEmissorECF);
    VB_CAMPO(uint32_t, DataInicial);
    VB_CAMPO(uint32_t, DataFinal);
};
