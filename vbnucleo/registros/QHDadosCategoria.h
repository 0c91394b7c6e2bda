/*
 * Fixes the 112-byte layout of a category record and wraps it in a class with an accessor line for
 * each field except the reserve.
 */
#pragma once
// A product category from the ERP.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CATEGORIAPS {
    // The three Ponteiro fields are 32-bit numbers, not C++ pointers.
    uint32_t PonteiroCategoria;
    uint32_t PonteiroVelmoCategoria;
    uint32_t PonteiroGrupo;
    char Codigo[10];
    char Descricao[66];
    // Starts at byte 88, as its name says, and pads the record to 112: a new field takes its bytes
    // from here, so the total stays the same.
    uint8_t Reservado88[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CATEGORIAPS, 112);
VB_OFFSET(_REG_QH_CATEGORIAPS, PonteiroCategoria, 0);
VB_OFFSET(_REG_QH_CATEGORIAPS, PonteiroVelmoCategoria, 4);
VB_OFFSET(_REG_QH_CATEGORIAPS, PonteiroGrupo, 8);
VB_OFFSET(_REG_QH_CATEGORIAPS, Codigo, 12);
VB_OFFSET(_REG_QH_CATEGORIAPS, Descricao, 22);

class CQHDadosCategoria : public CQHDadosReg<_REG_QH_CATEGORIAPS> {
public:
    ~CQHDadosCategoria() override;

    VB_CAMPO(uint32_t, PonteiroCategoria);
    VB_CAMPO(uint32_t, PonteiroVelmoCategoria);
    VB_CAMPO(uint32_t, PonteiroGrupo);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Descricao);
};
