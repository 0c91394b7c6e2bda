#pragma once
// CQHCheckReplicado: the group of the replicated files; it only marks its section (filter byte 6,
// section "REPLICADO").

#include "vbnucleo/check/QHCheckBase.h"

class CQHCheckReplicado : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;
};
