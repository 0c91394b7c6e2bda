#pragma once
// CQHTrataDadosDAV: the document rules of DAVs.

#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

class CQHTrataDadosDAV : public CQHTrataDadosPVDAV {
public:
    ~CQHTrataDadosDAV() override;

    bool ValidaTipoRegistro(const CQHDadosPVDAV* documento) override;
    // First failure wins; items are re-checked and the totals recomputed.
    bool ValidarGravacao(CQHDadosRegBase* registro) override;
};
