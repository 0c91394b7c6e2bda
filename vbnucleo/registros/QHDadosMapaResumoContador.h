#pragma once
// One further counter of a Z reduction: a kind (1 to 11) and its value.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_MAPA_RESUMO_CONTADORPS {
    uint32_t Valor;
    uint8_t Tipo;  // 1 to 11, as the fiscal-printer access reads them
    uint8_t Reservado5[19];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_MAPA_RESUMO_CONTADORPS, 24);
VB_OFFSET(_REG_QH_MAPA_RESUMO_CONTADORPS, Valor, 0);
VB_OFFSET(_REG_QH_MAPA_RESUMO_CONTADORPS, Tipo, 4);

class CQHDadosMapaResumoContador : public CQHDadosReg<_REG_QH_MAPA_RESUMO_CONTADORPS> {
public:
    ~CQHDadosMapaResumoContador() override;

    VB_CAMPO(uint32_t, Valor);
    VB_CAMPO(uint8_t, Tipo);
};
