#pragma once
// CQHTrataDadosPV: the document rules of pre-sales.

#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

class CQHTrataDadosPV : public CQHTrataDadosPVDAV {
public:
    ~CQHTrataDadosPV() override;

    bool ValidaTipoRegistro(const CQHDadosPVDAV* documento) override;
    // First failure wins; items are re-checked and the totals recomputed.
    bool ValidarGravacao(CQHDadosRegBase* registro) override;
};
