/*
 * Lays out a received cheque as a packed 160-byte struct and gives the class accessors to it. The
 * amount comes first, then the 32-bit numbers, two flags and the bank texts, so each number falls
 * on a multiple of its own size even under pack(1). Struct, offset list and accessors name the
 * same fields and have to change together.
 */
#pragma once
// A cheque received in some coupon, as the till lists and withdraws cheques.
// Holds personal data: nothing here logs or traces it.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CHEQUE_RECEBIDOPS {
    // CY is a 64-bit integer that counts ten-thousandths, so 150.25 is held as 1502500.
    CY VlrRecebido;
    uint32_t DataPosicao;
    uint32_t PosicaoCupom;
    uint32_t PonteiroEmissorECF;
    uint32_t NumeroCOO;
    uint32_t PosicaoCheque;
    uint32_t NumeroSerie;
    uint32_t DataRetirada;
    uint32_t HoraRetirada;
    uint32_t PonteiroUsuario;
    uint32_t IdxPagamento;
    uint32_t IdxFormaPagamento;
    uint8_t Retirado;
    // Kept apart from Retirado, so the two withdrawal flags can differ.
    uint8_t RetiradoBaseCentral;
    // Text rather than a number, so a code such as 001 keeps its zeros; three characters and the
    // terminator fill it.
    char CodigoBanco[4];
    char NumeroAgencia[22];
    char NumeroConta[22];
    char NumeroCheque[22];
    // 52 bytes of numbers, 2 of flags and 70 of text end at 124; 36 more make 160.
    uint8_t Reservado124[36];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CHEQUE_RECEBIDOPS, 160);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, VlrRecebido, 0);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, DataPosicao, 8);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, PosicaoCupom, 12);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, PonteiroEmissorECF, 16);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, NumeroCOO, 20);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, PosicaoCheque, 24);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, NumeroSerie, 28);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, DataRetirada, 32);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, HoraRetirada, 36);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, PonteiroUsuario, 40);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, IdxPagamento, 44);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, IdxFormaPagamento, 48);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, Retirado, 52);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, RetiradoBaseCentral, 53);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, CodigoBanco, 54);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, NumeroAgencia, 58);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, NumeroConta, 80);
VB_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, NumeroCheque, 102);

class CQHDadosChequeRecebido : public CQHDadosReg<_REG_QH_CHEQUE_RECEBIDOPS> {
public:
    ~CQHDadosChequeRecebido() override;

    VB_CAMPO(CY, VlrRecebido);
    VB_CAMPO(uint32_t, DataPosicao);
    VB_CAMPO(uint32_t, PosicaoCupom);
    VB_CAMPO(uint32_t, PonteiroEmissorECF);
    VB_CAMPO(uint32_t, NumeroCOO);
    VB_CAMPO(uint32_t, PosicaoCheque);
    VB_CAMPO(uint32_t, NumeroSerie);
    VB_CAMPO(uint32_t, DataRetirada);
    VB_CAMPO(uint32_t, HoraRetirada);
    VB_CAMPO(uint32_t, PonteiroUsuario);
    VB_CAMPO(uint32_t, IdxPagamento);
    VB_CAMPO(uint32_t, IdxFormaPagamento);
    VB_CAMPO(uint8_t, Retirado);
    VB_CAMPO(uint8_t, RetiradoBaseCentral);
    VB_CAMPO_TEXTO(CodigoBanco);
    VB_CAMPO_TEXTO(NumeroAgencia);
    VB_CAMPO_TEXTO(NumeroConta);
    VB_CAMPO_TEXTO(NumeroCheque);
};
