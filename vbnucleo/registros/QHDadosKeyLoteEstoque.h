/*
 * Packs five 32-bit identifiers into a 40-byte record and gives a class accessors to them, so that
 * a batch key travels as one block.
 */
#pragma once
// The ERP identifiers that name one batch.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Field order is part of the layout, as the offset checks below show; moving a field changes what
// other holders of these bytes read.
struct _REG_QH_KEY_LOTE_ESTOQUEPS {
    uint32_t PonteiroVelmoLocal;
    uint32_t PonteiroVelmoForLote;
    uint32_t PonteiroVelmoLote;
    uint32_t PonteiroVelmoVolume;
    uint32_t PonteiroVelmoControleFCI;
    // Five identifiers of 4 bytes fill 20, and 20 reserved bytes bring the record to 40.
    uint8_t Reservado20[20];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_KEY_LOTE_ESTOQUEPS, 40);
VB_OFFSET(_REG_QH_KEY_LOTE_ESTOQUEPS, PonteiroVelmoLocal, 0);
VB_OFFSET(_REG_QH_KEY_LOTE_ESTOQUEPS, PonteiroVelmoForLote, 4);
VB_OFFSET(_REG_QH_KEY_LOTE_ESTOQUEPS, PonteiroVelmoLote, 8);
VB_OFFSET(_REG_QH_KEY_LOTE_ESTOQUEPS, PonteiroVelmoVolume, 12);
VB_OFFSET(_REG_QH_KEY_LOTE_ESTOQUEPS, PonteiroVelmoControleFCI, 16);

class CQHDadosKeyLoteEstoque : public CQHDadosReg<_REG_QH_KEY_LOTE_ESTOQUEPS> {
public:
    ~CQHDadosKeyLoteEstoque() override;

    VB_CAMPO(uint32_t, PonteiroVelmoLocal);
    VB_CAMPO(uint32_t, PonteiroVelmoForLote);
    VB_CAMPO(uint32_t, PonteiroVelmoLote);
    VB_CAMPO(uint32_t, PonteiroVelmoVolume);
    VB_CAMPO(uint32_t, PonteiroVelmoControleFCI);
};
