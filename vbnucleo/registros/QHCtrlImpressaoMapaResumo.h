#pragma once
// What the summary-map print dialog asks of the map server: the day, the
// branch, the report number and how many tax-rate columns the form has.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS {
    uint32_t DataMovimentacao;     // YYYYMMDD
    uint32_t NumeroRelatorio;      // in: this printing's number; out of the search: the stored one
    uint32_t PonteiroFilial;       // never 0
    uint16_t QuantidadeAliquotas;  // rate columns of the form; 0 means 5
    uint8_t SomenteECFsComMapa;    // non-zero: only the printers with a map for the day
    uint8_t Reservado15[17];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS, 32);
VB_OFFSET(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS, PonteiroFilial, 8);
VB_OFFSET(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS, QuantidadeAliquotas, 12);
VB_OFFSET(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS, SomenteECFsComMapa, 14);
