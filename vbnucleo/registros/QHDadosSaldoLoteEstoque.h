/*
 * Carries one batch balance as a flat, packed 376-byte struct: amounts first, then identifiers and
 * dates, texts, and single-byte flags. Everything is stored inline, so the base class's byte-wise
 * copy, comparison and clearing suffice and a copy needs no release. The size and offset checks
 * pin the layout, which the accessors then read and write by field name.
 */
#pragma once
// Balance of a product in one batch with the batch's data and FCI values, as
// the ERP answers it; not stored locally.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_SALDO_LOTE_ESTOQUEPS {
    // Both CY fields hold ten-thousandths, so a quantity of 1.5 is stored as 15000.
    CY PIUnitario;
    CY Quantidade;
    uint32_t PonteiroVelmoControleFCI;
    uint32_t ChaveProduto;
    uint32_t PonteiroVelmoLocal;
    uint32_t PonteiroVelmoLote;
    uint32_t PonteiroVelmoVolume;
    uint32_t PonteiroVelmoForLote;
    uint32_t LoteDataFabricacao;
    uint32_t LoteDataValidade;
    uint32_t LoteDataEntrada;
    uint16_t LoteNumeroDias;
    // Texts start at 16 + 9 * 4 + 2 = 54. They are fixed arrays inside the struct, so changing one
    // length moves every field behind it.
    char NomeLocal[52];
    char CodigoVelmoLocal[12];
    char NumeroLote[36];
    char NomeVolume[12];
    char NomeForLote[52];
    char CodigoForLote[32];
    char NumeroFCI[36];
    // A cleared record holds 0 here and therefore counts as external.
    uint8_t TipoProducao;  // 1 internal, any other value external
    uint8_t ConteudoImportado;
    // Begins at offset 288 and completes 376 bytes. A new field has to take its space from here to
    // keep the total size and the offsets before it.
    uint8_t Reservado288[88];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_SALDO_LOTE_ESTOQUEPS, 376);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PIUnitario, 0);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, Quantidade, 8);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PonteiroVelmoControleFCI, 16);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, ChaveProduto, 20);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PonteiroVelmoLocal, 24);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PonteiroVelmoLote, 28);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PonteiroVelmoVolume, 32);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PonteiroVelmoForLote, 36);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, LoteDataFabricacao, 40);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, LoteDataValidade, 44);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, LoteDataEntrada, 48);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, LoteNumeroDias, 52);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, NomeLocal, 54);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, CodigoVelmoLocal, 106);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, NumeroLote, 118);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, NomeVolume, 154);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, NomeForLote, 166);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, CodigoForLote, 218);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, NumeroFCI, 250);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, TipoProducao, 286);
VB_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, ConteudoImportado, 287);

class CQHDadosSaldoLoteEstoque : public CQHDadosReg<_REG_QH_SALDO_LOTE_ESTOQUEPS> {
public:
    ~CQHDadosSaldoLoteEstoque() override;

    VB_CAMPO(CY, PIUnitario);
    VB_CAMPO(CY, Quantidade);
    VB_CAMPO(uint32_t, PonteiroVelmoControleFCI);
    VB_CAMPO(uint32_t, ChaveProduto);
    VB_CAMPO(uint32_t, PonteiroVelmoLocal);
    VB_CAMPO(uint32_t, PonteiroVelmoLote);
    VB_CAMPO(uint32_t, PonteiroVelmoVolume);
    VB_CAMPO(uint32_t, PonteiroVelmoForLote);
    VB_CAMPO(uint32_t, LoteDataFabricacao);
    VB_CAMPO(uint32_t, LoteDataValidade);
    VB_CAMPO(uint32_t, LoteDataEntrada);
    VB_CAMPO(uint16_t, LoteNumeroDias);
    // Texts use their own accessor macro because the members are char arrays, not plain values.
    VB_CAMPO_TEXTO(NomeLocal);
    VB_CAMPO_TEXTO(CodigoVelmoLocal);
    VB_CAMPO_TEXTO(NumeroLote);
    VB_CAMPO_TEXTO(NomeVolume);
    VB_CAMPO_TEXTO(NomeForLote);
    VB_CAMPO_TEXTO(CodigoForLote);
    VB_CAMPO_TEXTO(NumeroFCI);
    VB_CAMPO(uint8_t, TipoProducao);
    VB_CAMPO(uint8_t, ConteudoImportado);
};
