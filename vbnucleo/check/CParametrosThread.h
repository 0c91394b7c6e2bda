#pragma once
// CParametrosThread: what one thread of the parallel check gets: its group
// (not owned), the caller's filter (shared, read only) and the group's result.

#include <cstdint>

#include "vbnucleo/registros/QHFiltrosMestre.h"

class CQHCheckBase;

class CParametrosThread {
public:
    CQHCheckBase* Grupo = nullptr;
    const _REG_QH_FILTRO_CHECKPS* Filtro = nullptr;
    int32_t Resultado = 0;
};
