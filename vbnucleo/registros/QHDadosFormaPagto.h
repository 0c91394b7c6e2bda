/*
 * Describes a payment method as a 136-byte packed record and exposes its numbers, texts and
 * one-byte codes through accessors. The setters and getters apply no rule between fields, so
 * keeping the kind and the card or cheque codes consistent is up to the code that fills the
 * record.
 */
#pragma once
// A payment method from the ERP: its kind, its card or cheque handling and the
// name under which the fiscal printer knows it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Four numbers take 16 bytes and the three texts 12 + 52 + 16 = 80, which puts the first one-byte
// code at 96.
struct _REG_QH_FORMA_PAGAMENTOPS {
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroVelmoFormaPagto;
    uint32_t PonteiroVelmoAdminSacado;
    uint32_t PonteiroAdminSacado;
    char Codigo[12];
    char Descricao[52];
    char TotalizadorTEF[16];
    uint8_t EmitirCNFVinculado;
    // Because the kinds are single bits, a set of them fits in one mask: cash and card together
    // are 1 + 4 = 5.
    uint8_t TipoPagamento;  // 1 cash, 2 cheque, 4 card, 8 other (single bits)
    uint8_t TipoTEF;
    uint8_t TipoConsultaCheque;
    uint8_t TipoContaAdminSacado;
    // Begins at 101 and fills the record up to 101 + 35 = 136.
    uint8_t Reservado101[35];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FORMA_PAGAMENTOPS, 136);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, PonteiroFormaPagto, 0);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, PonteiroVelmoFormaPagto, 4);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, PonteiroVelmoAdminSacado, 8);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, PonteiroAdminSacado, 12);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, Codigo, 16);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, Descricao, 28);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, TotalizadorTEF, 80);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, EmitirCNFVinculado, 96);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, TipoPagamento, 97);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, TipoTEF, 98);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, TipoConsultaCheque, 99);
VB_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, TipoContaAdminSacado, 100);

class CQHDadosFormaPagto : public CQHDadosReg<_REG_QH_FORMA_PAGAMENTOPS> {
public:
    ~CQHDadosFormaPagto() override;

    VB_CAMPO(uint32_t, PonteiroFormaPagto);
    VB_CAMPO(uint32_t, PonteiroVelmoFormaPagto);
    VB_CAMPO(uint32_t, PonteiroVelmoAdminSacado);
    VB_CAMPO(uint32_t, PonteiroAdminSacado);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Descricao);
    VB_CAMPO_TEXTO(TotalizadorTEF);
    VB_CAMPO(uint8_t, EmitirCNFVinculado);
    VB_CAMPO(uint8_t, TipoPagamento);
    VB_CAMPO(uint8_t, TipoTEF);
    VB_CAMPO(uint8_t, TipoConsultaCheque);
    VB_CAMPO(uint8_t, TipoContaAdminSacado);
};
