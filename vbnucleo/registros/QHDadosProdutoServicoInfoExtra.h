/*
 * Describes the branch-dependent category and scale data of a product as a 64-byte packed record,
 * with a class over CQHDadosReg that exposes its fields. Eight 32-bit keys come first, followed by
 * one flag byte and the reserved tail.
 */
#pragma once
// Categories and scale use of a product for a branch. Element of
// CQHDadosProdutoServico's list InfoExtra.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS {
    // Despite their names, the Ponteiro fields are 32-bit integers and not memory addresses, so
    // their width does not change between 32-bit and 64-bit builds.
    uint32_t PonteiroFilial;
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroCategoria1;
    uint32_t PonteiroCategoria2;
    uint32_t PonteiroCategoria3;
    uint32_t PonteiroVelmoCategoria1;
    uint32_t PonteiroVelmoCategoria2;
    uint32_t PonteiroVelmoCategoria3;
    // Follows eight 4-byte keys, hence offset 32; it is a whole byte, set to 1 for a product that
    // uses the scale.
    uint8_t UtilizaBalancaVenda;
    uint8_t Reservado33[31];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, 64);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroFilial, 0);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroVelmoFilial, 4);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroCategoria1, 8);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroCategoria2, 12);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroCategoria3, 16);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroVelmoCategoria1, 20);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroVelmoCategoria2, 24);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroVelmoCategoria3, 28);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, UtilizaBalancaVenda, 32);

class CQHDadosProdutoServicoInfoExtra : public CQHDadosReg<_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS> {
public:
    ~CQHDadosProdutoServicoInfoExtra() override;

    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroVelmoFilial);
    VB_CAMPO(uint32_t, PonteiroCategoria1);
    VB_CAMPO(uint32_t, PonteiroCategoria2);
    VB_CAMPO(uint32_t, PonteiroCategoria3);
    VB_CAMPO(uint32_t, PonteiroVelmoCategoria1);
    VB_CAMPO(uint32_t, PonteiroVelmoCategoria2);
    VB_CAMPO(uint32_t, PonteiroVelmoCategoria3);
    VB_CAMPO(uint8_t, UtilizaBalancaVenda);
};
