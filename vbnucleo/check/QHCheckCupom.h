#pragma once
// CQHCheckCupom: the group of the coupon files (filter byte 2, section "CUPOM").

#include "vbnucleo/check/QHCheckBase.h"

class CQHCheckCupom : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;
};
