/*
 * Packs three numbers and two fixed-size texts into a 112-byte record, with a class over it that
 * reaches the numbers through VB_CAMPO and the character arrays through VB_CAMPO_TEXTO.
 */
#pragma once
// A salesperson from the ERP, with the branch it belongs to.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_VENDEDORPS {
    uint32_t PonteiroVendedor;
    uint32_t PonteiroVelmoVendedor;
    uint32_t PonteiroFilial;
    char Codigo[12];
    char Nome[50];
    // The number in the name is the offset: 12 + 12 + 50 = 74, and 38 more bytes make 112.
    uint8_t Reservado74[38];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_VENDEDORPS, 112);
VB_OFFSET(_REG_QH_VENDEDORPS, PonteiroVendedor, 0);
VB_OFFSET(_REG_QH_VENDEDORPS, PonteiroVelmoVendedor, 4);
VB_OFFSET(_REG_QH_VENDEDORPS, PonteiroFilial, 8);
VB_OFFSET(_REG_QH_VENDEDORPS, Codigo, 12);
VB_OFFSET(_REG_QH_VENDEDORPS, Nome, 24);

class CQHDadosVendedor : public CQHDadosReg<_REG_QH_VENDEDORPS> {
public:
    ~CQHDadosVendedor() override;

    VB_CAMPO(uint32_t, PonteiroVendedor);
    VB_CAMPO(uint32_t, PonteiroVelmoVendedor);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Nome);
};
