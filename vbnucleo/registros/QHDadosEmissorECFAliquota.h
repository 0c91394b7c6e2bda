/*
 * Plain value record: a fixed 32-byte struct with typed accessors, held by value inside the
 * struct, so it can be flattened without allocating anything of its own.
 */
#pragma once
// One tax rate programmed in a fiscal printer. Element of CQHDadosEmissorECF's
// list Aliquota.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_EMISSOR_ECF_ALIQUOTAPS {
    CY Aliquota;
    char CodigoAliquota[6];
    uint8_t TipoAliquota;
    // Fills bytes 15 to 31: 8 + 6 + 1 + 17 = 32. The size is also the step between elements in the
    // printer's flattened array.
    uint8_t Reservado15[17];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_EMISSOR_ECF_ALIQUOTAPS, 32);
VB_OFFSET(_REG_QH_EMISSOR_ECF_ALIQUOTAPS, Aliquota, 0);
VB_OFFSET(_REG_QH_EMISSOR_ECF_ALIQUOTAPS, CodigoAliquota, 8);
VB_OFFSET(_REG_QH_EMISSOR_ECF_ALIQUOTAPS, TipoAliquota, 14);

class CQHDadosEmissorECFAliquota : public CQHDadosReg<_REG_QH_EMISSOR_ECF_ALIQUOTAPS> {
public:
    ~CQHDadosEmissorECFAliquota() override;

    VB_CAMPO(CY, Aliquota);
    VB_CAMPO_TEXTO(CodigoAliquota);
    VB_CAMPO(uint8_t, TipoAliquota);
};
