#pragma once
// CQHTrataDadosMapaResumo: a daily summary map before it is stored (one map
// per fiscal printer and movement date).

#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/regras/QHTrataDados.h"

class CQHTrataDadosMapaResumo : public CQHTrataDados {
public:
    ~CQHTrataDadosMapaResumo() override;

    // First failure wins; last, no other map for the printer and date.
    bool ValidarGravacao(CQHDadosMapaResumo* mapa);

private:
    bool VerificaExistenciaMapa(CQHDadosMapaResumo* mapa);
};
