#pragma once
// The company, user and session for which an object opens data; held by every
// CZVInicializador and passed to login, version and conversion calls.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_INICIALIZAPS {
    char Empresa[24];  // company code, at most 23 characters
    uint32_t Usuario;  // position of the user record
    int32_t NumeroSessao;
    uint8_t Reservado32[8];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_INICIALIZAPS, 40);
VB_OFFSET(_REG_QH_INICIALIZAPS, Empresa, 0);
VB_OFFSET(_REG_QH_INICIALIZAPS, Usuario, 24);
VB_OFFSET(_REG_QH_INICIALIZAPS, NumeroSessao, 28);

class CQHDadosInicializa : public CQHDadosReg<_REG_QH_INICIALIZAPS> {
public:
    VB_CAMPO_TEXTO(Empresa);
    VB_CAMPO(uint32_t, Usuario);
    VB_CAMPO(int32_t, NumeroSessao);
};
