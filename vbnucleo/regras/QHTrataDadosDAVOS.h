#pragma once
// CQHTrataDadosDAVOS: the document rules of service orders.

#include "vbnucleo/regras/QHTrataDadosDAV.h"

class CQHTrataDadosDAVOS : public CQHTrataDadosDAV {
public:
    ~CQHTrataDadosDAVOS() override;

    bool ValidaTipoRegistro(const CQHDadosPVDAV* documento) override;
};
