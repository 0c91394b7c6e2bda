#pragma once
// CQHCheckPVDAV: the group of the pre-sale and DAV files (filter byte 5, section "PV DAV").

#include "vbnucleo/check/QHCheckBase.h"

class CQHCheckPVDAV : public CQHCheckBase {
public:
    long Executa(const _REG_QH_FILTRO_CHECKPS& filtro) override;
};
