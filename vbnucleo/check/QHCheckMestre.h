#pragma once
// CQHCheckMestre: the group of the master files (filter byte 0, section
// "MESTRE"). Its files are checked by the routines added beside this frame.

#include "vbnucleo/check/QHCheckBase.h"

class CQHCheckMestre : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;
};
