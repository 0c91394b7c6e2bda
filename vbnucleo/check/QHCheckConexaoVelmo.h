#pragma once
// CQHCheckConexaoVelmo: the group of the ERP master-data files (filter byte 1, section "CONEXÃO
// VELMO").

#include "vbnucleo/check/QHCheckBase.h"

class CQHCheckConexaoVelmo : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;
};
