#pragma once
// One company database that the ERP offers, by its company code.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_BASE_DADOSPS {
    char Empresa[30];  // company code, at most 29 characters
    uint8_t Reservado30[18];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_BASE_DADOSPS, 48);
VB_OFFSET(_REG_QH_BASE_DADOSPS, Empresa, 0);

class CQHDadosBaseDados : public CQHDadosReg<_REG_QH_BASE_DADOSPS> {
public:
    VB_CAMPO_TEXTO(Empresa);
};
