#pragma once
// One grade combination of an ERP product with its own reference and codes.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosProdutoServicoGrade
    : public CQHVQDadosReg<REG_VQQH_PRODUTO_SERVICO_GRADE_V05, true> {
public:
    ~CQHVQDadosProdutoServicoGrade() override;

    VB_CAMPO(unsigned short, PonteiroItemGrade1);
    VB_CAMPO(unsigned short, PonteiroItemGrade2);
    VB_CAMPO(unsigned short, PonteiroItemGrade3);
    VB_CAMPO_TEXTO(ReferenciaGrade);
    VB_CAMPO_TEXTO(CodigoBarras);
    VB_CAMPO_TEXTO(CodigoGTIN);
};
