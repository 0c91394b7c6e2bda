/*
 * Gives typed access to the fields of one grade item record. It has no sub-list, so it adds no
 * copying or freeing code of its own.
 */
#pragma once
// One item of an ERP grade.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosProdutoGradeItem : public CQHVQDadosReg<REG_VQQH_PRODUTO_GRADE_ITEM_V01, true> {
public:
    ~CQHVQDadosProdutoGradeItem() override;

    VB_CAMPO(unsigned short, PonteiroItemGrade);
    VB_CAMPO_TEXTO(CodigoItemGrade);
    VB_CAMPO_TEXTO(DescricaoItemGrade);
    VB_CAMPO(unsigned char, Excluido);
};
