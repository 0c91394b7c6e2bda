/*
 * Opens and closes its section without checking any file.
 */
#include "vbnucleo/check/QHCheckReplicado.h"

long CQHCheckReplicado::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    return ExecutaGrupo(filtro.Replicado, "REPLICADO", [] { return 0L; });
}
