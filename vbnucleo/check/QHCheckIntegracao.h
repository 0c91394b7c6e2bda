#pragma once
// CQHCheckIntegracao: the group of the integration files, which record what
// was handed over to the ERP (filter byte 3, section "INTEGRAÇÃO"). The
// system keeps one integration file per month, so the group walks the month
// files; with none it gives only its section lines.

#include "vbnucleo/check/QHCheckBase.h"

class CQHCheckIntegracao : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;
    // The rules of one 32-byte integration record.
    void VerificaRegistroIntegracao(const uint8_t* registro);
};
