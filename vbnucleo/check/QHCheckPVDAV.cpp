#include "vbnucleo/check/QHCheckPVDAV.h"

long CQHCheckPVDAV::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    return ExecutaGrupo(filtro.PVDAV, "PV DAV", [] { return 0L; });
}
