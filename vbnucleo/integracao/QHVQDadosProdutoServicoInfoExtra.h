/*
 * Gives typed access to one extra-information record, which a product keeps in its InfoExtra list;
 * it has no sub-lists.
 */
#pragma once
// Extra information of an ERP product for one branch.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosProdutoServicoInfoExtra
    : public CQHVQDadosReg<REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, true> {
public:
    ~CQHVQDadosProdutoServicoInfoExtra() override;

    // This and the three category fields are 32-bit integers, not memory addresses.
    VB_CAMPO(uint32_t, PonteiroVelmoFilial);
    VB_CAMPO(uint32_t, PonteiroVelmoCategoria1);
    VB_CAMPO(uint32_t, PonteiroVelmoCategoria2);
    VB_CAMPO(uint32_t, PonteiroVelmoCategoria3);
    VB_CAMPO(unsigned char, UtilizaBalancaVenda);
};
