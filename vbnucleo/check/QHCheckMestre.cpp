#include "vbnucleo/check/QHCheckMestre.h"

long CQHCheckMestre::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    return ExecutaGrupo(filtro.Mestre, "MESTRE", [] { return 0L; });
}
