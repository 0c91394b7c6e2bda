/*
 * Describes a branch of a user as a packed 16-byte struct: a 4-byte and a 2-byte pointer field,
 * then 10 reserved bytes. Note the widths, since PonteiroVelmoFilial holds at most 65535.
 */
#pragma once
// One branch in which a user may work. Element of CQHDadosUsuario's list
// FilialAtiva.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_USUARIO_FILIALPS {
    uint32_t PonteiroFilial;
    uint16_t PonteiroVelmoFilial;
    uint8_t Reservado6[10];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_USUARIO_FILIALPS, 16);
VB_OFFSET(_REG_QH_USUARIO_FILIALPS, PonteiroFilial, 0);
VB_OFFSET(_REG_QH_USUARIO_FILIALPS, PonteiroVelmoFilial, 4);

class CQHDadosUsuarioFilial : public CQHDadosReg<_REG_QH_USUARIO_FILIALPS> {
public:
    ~CQHDadosUsuarioFilial() override;

    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint16_t, PonteiroVelmoFilial);
};
