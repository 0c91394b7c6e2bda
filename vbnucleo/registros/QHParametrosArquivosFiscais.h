#pragma once
// Parameters of the tax files that the ERP writes for a period and branch:
// the Convenio 57/95 file and the Ato COTEPE 09/08 file. Passed by value.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_PARAMETROS_CONVENIO_5795PS {
    uint32_t DataInicial;  // YYYYMMDD
    uint32_t DataFinal;
    uint32_t PonteiroFilial;
    uint16_t CodigoEstrutura;
    uint16_t CodigoNatureza;
    uint16_t CodigoFinalidade;
    char NumeroLaudo[12];
    uint8_t Reservado30[18];
};

struct _REG_QH_PARAMETROS_COTEPE_0908PS {
    uint32_t DataInicial;  // YYYYMMDD
    uint32_t DataFinal;
    uint32_t PonteiroFilial;
    uint8_t Perfil;
    uint8_t Finalidade;
    char NumeroLaudo[12];
    uint8_t Reservado26[22];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PARAMETROS_CONVENIO_5795PS, 48);
VB_OFFSET(_REG_QH_PARAMETROS_CONVENIO_5795PS, NumeroLaudo, 18);
VB_TAMANHO(_REG_QH_PARAMETROS_COTEPE_0908PS, 48);
VB_OFFSET(_REG_QH_PARAMETROS_COTEPE_0908PS, NumeroLaudo, 14);
