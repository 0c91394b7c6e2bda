/*
 * Stores a printer's state at one operation in a packed 128-byte struct, with the class giving
 * access field by field. Totals come first, then eleven 32-bit numbers, the two-byte operation
 * type, two flags and the serial number: going from wide to narrow keeps each number on a multiple
 * of its size without padding. Struct, offsets and accessors must be edited together.
 */
#pragma once
// One logged printer operation with the printer's counters and totals at that
// moment (the COO log).

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CTRL_EMISSOR_ECFPS {
    // The three totals are CY, 64-bit integers in ten-thousandths: 1234.56 is held as 12345600.
    // Integer sums of them stay exact to the last decimal, where a double could round.
    CY GrandeTotal;
    CY VendaBrutaAtual;
    CY VendaBrutaUltimaRedZ;
    uint32_t Posicao;
    uint32_t PonteiroECF;
    uint32_t NumeroCOO;
    uint32_t NumeroCCF;
    uint32_t NumeroGNF;
    uint32_t NumeroCDC;
    uint32_t NumeroCRO;
    uint32_t NumeroGRG;
    // The movement date is stored apart from the date and time of registration, so the two dates
    // can differ.
    uint32_t DataMovimentacao;
    uint32_t DataRegistro;
    uint32_t HoraRegistro;
    // Two bytes at 68, unlike the coupon's one-byte types; the two flags after it bring the serial
    // number to 72.
    uint16_t TipoOperacao;
    uint8_t IntegradoBaseCentral;
    uint8_t OrigemBaseCentral;
    char NumeroSerial[30];
    uint8_t Reservado102[26];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CTRL_EMISSOR_ECFPS, 128);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, GrandeTotal, 0);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, VendaBrutaAtual, 8);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, VendaBrutaUltimaRedZ, 16);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, Posicao, 24);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, PonteiroECF, 28);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroCOO, 32);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroCCF, 36);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroGNF, 40);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroCDC, 44);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroCRO, 48);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroGRG, 52);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, DataMovimentacao, 56);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, DataRegistro, 60);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, HoraRegistro, 64);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, TipoOperacao, 68);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, IntegradoBaseCentral, 70);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, OrigemBaseCentral, 71);
VB_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroSerial, 72);

class CQHDadosControleEmissorECF : public CQHDadosReg<_REG_QH_CTRL_EMISSOR_ECFPS> {
public:
    ~CQHDadosControleEmissorECF() override;

    VB_CAMPO(CY, GrandeTotal);
    VB_CAMPO(CY, VendaBrutaAtual);
    VB_CAMPO(CY, VendaBrutaUltimaRedZ);
    VB_CAMPO(uint32_t, Posicao);
    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, NumeroCOO);
    VB_CAMPO(uint32_t, NumeroCCF);
    VB_CAMPO(uint32_t, NumeroGNF);
    VB_CAMPO(uint32_t, NumeroCDC);
    VB_CAMPO(uint32_t, NumeroCRO);
    VB_CAMPO(uint32_t, NumeroGRG);
    VB_CAMPO(uint32_t, DataMovimentacao);
    VB_CAMPO(uint32_t, DataRegistro);
    VB_CAMPO(uint32_t, HoraRegistro);
    VB_CAMPO(uint16_t, TipoOperacao);
    VB_CAMPO(uint8_t, IntegradoBaseCentral);
    VB_CAMPO(uint8_t, OrigemBaseCentral);
    VB_CAMPO_TEXTO(NumeroSerial);
};
