/*
 * Accepts documents of kind 1 and runs the shared save validation in its pre-sales mode.
 */
#include "vbnucleo/regras/QHTrataDadosPV.h"

CQHTrataDadosPV::~CQHTrataDadosPV() = default;

bool CQHTrataDadosPV::ValidaTipoRegistro(const CQHDadosPVDAV* documento) {
    return documento->GetTipoPVDAV() == 1;
}

bool CQHTrataDadosPV::ValidarGravacao(CQHDadosRegBase* registro) {
    return ValidarGravacaoDocumento(registro, true);
}
