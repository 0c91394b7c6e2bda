#pragma once
// CQHTrataDadosPV: the document rules of pre-sales.

#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

class CQHTrataDadosPV : public CQHTrataDadosPVDAV {
public:
    ~CQHTrataDadosPV() override;

    bool ValidaTipoRegistro(const CQHDadosPVDAV* documento) override;
};
