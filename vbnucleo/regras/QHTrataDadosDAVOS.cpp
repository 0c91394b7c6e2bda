#include "vbnucleo/regras/QHTrataDadosDAVOS.h"

CQHTrataDadosDAVOS::~CQHTrataDadosDAVOS() = default;

bool CQHTrataDadosDAVOS::ValidaTipoRegistro(const CQHDadosPVDAV* documento) {
    return documento->GetTipoPVDAV() == 4;
}
