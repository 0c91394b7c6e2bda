#pragma once
// CQHTrataDadosMestreFilial: a branch's master record and its per-user
// discount limits before they are stored.

#include "vbnucleo/registros/QHDadosLimiteDesconto.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/regras/QHTrataDados.h"

class CQHTrataDadosMestreFilial : public CQHTrataDados {
public:
    ~CQHTrataDadosMestreFilial() override;

    // First failure wins; overrides named without their switch are refused.
    bool VerificaDadosMestreFilial(CQHDadosMestreFilial* mestreFilial);
    // Leaves the last-error record as it was when valid.
    bool VerificaDadosLimiteDesconto(CQHDadosLimiteDesconto* limite);
};
