/*
 * Lays out the batch answer as 320 packed bytes, the numeric fields first and the fixed-size texts
 * after them, behind a record class with accessors. The texts sit inside the struct, so copying
 * the struct copies them too and there is nothing separate to free.
 */
#pragma once
// Data of one batch, as the ERP answers it; not stored locally.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_LOTE_ESTOQUEPS {
    uint32_t LoteDataFabricacao;
    uint32_t LoteDataValidade;
    uint32_t LoteDataEntrada;
    uint16_t LoteNumeroDias;
    // The terminator takes one byte of the array, so this code holds at most 11 characters.
    char CodigoLocal[12];
    char NomeLocal[52];
    char CodigoForLote[32];
    char NomeForLote[52];
    char NumeroLote[36];
    char NumeroVolume[12];
    char NumeroFCI[36];
    // The last text starts at 210 and takes 36 bytes, so the reserve begins at 246, and 246 + 74 =
    // 320. A new field has to come out of this reserve to keep the size.
    uint8_t Reservado246[74];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_LOTE_ESTOQUEPS, 320);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, LoteDataFabricacao, 0);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, LoteDataValidade, 4);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, LoteDataEntrada, 8);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, LoteNumeroDias, 12);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, CodigoLocal, 14);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, NomeLocal, 26);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, CodigoForLote, 78);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, NomeForLote, 110);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, NumeroLote, 162);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, NumeroVolume, 198);
VB_OFFSET(_REG_QH_LOTE_ESTOQUEPS, NumeroFCI, 210);

class CQHDadosLoteEstoque : public CQHDadosReg<_REG_QH_LOTE_ESTOQUEPS> {
public:
    ~CQHDadosLoteEstoque() override;

    VB_CAMPO(uint32_t, LoteDataFabricacao);
    VB_CAMPO(uint32_t, LoteDataValidade);
    VB_CAMPO(uint32_t, LoteDataEntrada);
    VB_CAMPO(uint16_t, LoteNumeroDias);
    VB_CAMPO_TEXTO(CodigoLocal);
    VB_CAMPO_TEXTO(NomeLocal);
    VB_CAMPO_TEXTO(CodigoForLote);
    VB_CAMPO_TEXTO(NomeForLote);
    VB_CAMPO_TEXTO(NumeroLote);
    VB_CAMPO_TEXTO(NumeroVolume);
    VB_CAMPO_TEXTO(NumeroFCI);
};
