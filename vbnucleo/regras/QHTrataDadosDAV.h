#pragma once
// CQHTrataDadosDAV: the document rules of DAVs.

#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

class CQHTrataDadosDAV : public CQHTrataDadosPVDAV {
public:
    ~CQHTrataDadosDAV() override;

    bool ValidaTipoRegistro(const CQHDadosPVDAV* documento) override;
};
