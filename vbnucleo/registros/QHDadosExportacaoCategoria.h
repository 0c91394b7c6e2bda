/*
 * Defines a packed record of 24 bytes with one number in use, and the class that gives access to
 * it.
 */
#pragma once
// A product category taken by a products export.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_EXPORTACAO_CATEGORIAPS {
    uint32_t PonteiroCategoria;  // CQHDadosCategoria record
    // 4 + 20 = 24 bytes; the size must hold because flattened categories lie in an array.
    uint8_t Reservado4[20];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_EXPORTACAO_CATEGORIAPS, 24);
VB_OFFSET(_REG_QH_EXPORTACAO_CATEGORIAPS, PonteiroCategoria, 0);

class CQHDadosExportacaoCategoria : public CQHDadosReg<_REG_QH_EXPORTACAO_CATEGORIAPS> {
public:
    ~CQHDadosExportacaoCategoria() override;

    VB_CAMPO(uint32_t, PonteiroCategoria);
};
