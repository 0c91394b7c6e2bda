/*
 * Lays out a 56-byte packed struct and wraps it in a record class whose field accessors are
 * generated by macro. The size and offset lines repeat the layout in numbers, so a field that
 * moves or changes width needs its own line, and those of the fields after it, changed too.
 */
#pragma once
// The stock batch (and import-content data) of a pre-sale or DAV item or kit part.
// Element of the Lote lists of CQHDadosPVDAVItem and CQHDadosPVDAVItemComposicao.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PVDAV_ITEM_LOTEPS {
    CY PIUnitario;
    uint32_t PonteiroVelmoControleFCI;
    uint32_t PonteiroLocalArmazenagem;
    uint32_t PonteiroLoteES;
    uint32_t PonteiroVolumeES;
    uint32_t PonteiroForLote;
    uint8_t TipoProducao;
    uint8_t ConteudoImportado;
    // The fields end at 30: 8 for the CY, 20 for five uint32_t, 2 for two uint8_t. With 26 here
    // the size is 56, so a new field must take its bytes from this array.
    uint8_t Reservado30[26];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PVDAV_ITEM_LOTEPS, 56);
VB_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PIUnitario, 0);
VB_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PonteiroVelmoControleFCI, 8);
VB_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PonteiroLocalArmazenagem, 12);
VB_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PonteiroLoteES, 16);
VB_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PonteiroVolumeES, 20);
VB_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PonteiroForLote, 24);
VB_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, TipoProducao, 28);
VB_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, ConteudoImportado, 29);

class CQHDadosPVDAVItemLote : public CQHDadosReg<_REG_QH_PVDAV_ITEM_LOTEPS> {
public:
    ~CQHDadosPVDAVItemLote() override;

    VB_CAMPO(CY, PIUnitario);
    VB_CAMPO(uint32_t, PonteiroVelmoControleFCI);
    VB_CAMPO(uint32_t, PonteiroLocalArmazenagem);
    VB_CAMPO(uint32_t, PonteiroLoteES);
    VB_CAMPO(uint32_t, PonteiroVolumeES);
    VB_CAMPO(uint32_t, PonteiroForLote);
    VB_CAMPO(uint8_t, TipoProducao);
    VB_CAMPO(uint8_t, ConteudoImportado);
};
