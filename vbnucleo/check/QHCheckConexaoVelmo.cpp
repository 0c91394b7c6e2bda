#include "vbnucleo/check/QHCheckConexaoVelmo.h"

long CQHCheckConexaoVelmo::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    return ExecutaGrupo(filtro.ConexaoVelmo, "CONEXÃO VELMO", [] { return 0L; });
}
