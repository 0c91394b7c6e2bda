/*
 * Lays out the start-up request as 64 packed bytes and gives a record class accessors to them, so
 * that the whole block can be copied in or out at once.
 */
#pragma once
// Request of the start-up exchange of a program: company, user, session,
// product number (24) and a module code (sent empty).

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_INICIALIZACAO_INPS {
    char Empresa[24];
    // Text keeps room for its terminator, so at most three characters fit: "ABCDE" reads back as
    // "ABC".
    char CodigoModulo[4];
    uint32_t PonteiroUsuario;
    int32_t NumeroSessao;
    uint16_t NumeroModulo;
    // The named fields end at byte 38, and 38 + 26 = 64.
    uint8_t Reservado38[26];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_INICIALIZACAO_INPS, 64);
VB_OFFSET(_REG_QH_INICIALIZACAO_INPS, Empresa, 0);
VB_OFFSET(_REG_QH_INICIALIZACAO_INPS, CodigoModulo, 24);
VB_OFFSET(_REG_QH_INICIALIZACAO_INPS, PonteiroUsuario, 28);
VB_OFFSET(_REG_QH_INICIALIZACAO_INPS, NumeroSessao, 32);
VB_OFFSET(_REG_QH_INICIALIZACAO_INPS, NumeroModulo, 36);

class CQHDadosInicializacaoIn : public CQHDadosReg<_REG_QH_INICIALIZACAO_INPS> {
public:
    VB_CAMPO_TEXTO(Empresa);
    VB_CAMPO_TEXTO(CodigoModulo);
    VB_CAMPO(uint32_t, PonteiroUsuario);
    VB_CAMPO(int32_t, NumeroSessao);
    VB_CAMPO(uint16_t, NumeroModulo);
};
