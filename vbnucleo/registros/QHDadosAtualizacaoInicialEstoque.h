/*
 * Lays out a packed 40-byte record and wraps it in a class whose field accessors are declared by
 * macro, one for each field but the reserved bytes.
 */
#pragma once
// Request to restart the stock balances of a branch.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Five 4-byte numbers fill bytes 0 to 19 and Reservado20, named after its offset, fills 20 to 39.
// A new field should take its bytes from there, so that the size and the offsets listed below
// still hold.
struct _REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS {
    uint32_t PonteiroECF;
    uint32_t PonteiroFilial;
    uint32_t DataAtualizacao;
    uint32_t HoraAtualizacao;
    uint32_t NumeroCOO;
    uint8_t Reservado20[20];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, 40);
VB_OFFSET(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, PonteiroECF, 0);
VB_OFFSET(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, PonteiroFilial, 4);
VB_OFFSET(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, DataAtualizacao, 8);
VB_OFFSET(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, HoraAtualizacao, 12);
VB_OFFSET(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, NumeroCOO, 16);

class CQHDadosAtualizacaoInicialEstoque
    : public CQHDadosReg<_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS> {
public:
    ~CQHDadosAtualizacaoInicialEstoque() override;

    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, DataAtualizacao);
    VB_CAMPO(uint32_t, HoraAtualizacao);
    VB_CAMPO(uint32_t, NumeroCOO);
};
