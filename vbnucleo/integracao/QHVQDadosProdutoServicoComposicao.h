/*
 * Gives typed access to one kit component record, without sub-lists.
 */
#pragma once
// One component of an ERP kit.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosProdutoServicoComposicao
    : public CQHVQDadosReg<REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, true> {
public:
    ~CQHVQDadosProdutoServicoComposicao() override;

    // CURRENCY is a 64-bit integer scaled by 10,000: a quantity of 2.5 is stored as 25000.
    VB_CAMPO(CURRENCY, Quantidade);
    // The Ponteiro fields are plain integers, not memory addresses.
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroProdutoComposicao);
    VB_CAMPO(unsigned short, PonteiroComposicaoItemGrade1);
    VB_CAMPO(unsigned short, PonteiroComposicaoItemGrade2);
    VB_CAMPO(unsigned short, PonteiroComposicaoItemGrade3);
};
