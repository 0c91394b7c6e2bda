#pragma once
// CQHCheckMapaResumo: the group of the daily summary maps of the fiscal
// printers (filter byte 4, section "MAPA RESUMO"): the day files of the
// summary header, its totalisers, counters and print records.

#include "vbnucleo/check/QHCheckBase.h"

class CQHCheckMapaResumo : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;

    // Record routines of the four file kinds (whole disk records).
    void VerificaRegistroMapaResumo(const uint8_t* registro);
    void VerificaRegistroTotalizador(const uint8_t* registro);
    void VerificaRegistroContador(const uint8_t* registro);
    void VerificaRegistroImpressao(const uint8_t* registro);
};
