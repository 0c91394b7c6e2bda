#include "vbnucleo/check/QHCheckCupom.h"

long CQHCheckCupom::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    return ExecutaGrupo(filtro.Cupom, "CUPOM", [] { return 0L; });
}
