#include "vbnucleo/regras/QHTrataDadosDAV.h"

CQHTrataDadosDAV::~CQHTrataDadosDAV() = default;

bool CQHTrataDadosDAV::ValidaTipoRegistro(const CQHDadosPVDAV* documento) {
    return documento->GetTipoPVDAV() == 2;
}

bool CQHTrataDadosDAV::ValidarGravacao(CQHDadosRegBase* registro) {
    return ValidarGravacaoDocumento(registro, false);
}
