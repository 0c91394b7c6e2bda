#pragma once
// CQHTrataDadosMestre: the company's master settings record before it is
// stored.

#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/regras/QHTrataDados.h"

class CQHTrataDadosMestre : public CQHTrataDados {
public:
    ~CQHTrataDadosMestre() override;

    // First failure wins. With the automatic update off, its minutes and
    // table bits are cleared in the record.
    bool VerificaDadosMestre(CQHDadosMestre* mestre);
};
