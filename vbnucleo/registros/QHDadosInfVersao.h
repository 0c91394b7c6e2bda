/*
 * Lays out the version answer as 24 packed bytes and wraps it in a record class with accessors for
 * its two named fields.
 */
#pragma once
// Answer of the version check that every program runs at start-up.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_INF_VERSAOPS {
    uint16_t VersaoBaseDados;
    uint8_t NecessitaConversao;
    // The named fields take 2 + 1 = 3 bytes, so 21 reserved bytes complete the 24.
    uint8_t Reservado3[21];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_INF_VERSAOPS, 24);
VB_OFFSET(_REG_QH_INF_VERSAOPS, VersaoBaseDados, 0);
VB_OFFSET(_REG_QH_INF_VERSAOPS, NecessitaConversao, 2);

class CQHDadosInfVersao : public CQHDadosReg<_REG_QH_INF_VERSAOPS> {
public:
    ~CQHDadosInfVersao() override;

    VB_CAMPO(uint16_t, VersaoBaseDados);
    VB_CAMPO(uint8_t, NecessitaConversao);
};
