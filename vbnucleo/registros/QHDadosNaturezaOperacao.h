/*
 * Holds the operation as a packed 536-byte struct, reached through the accessors of the class
 * below. Its texts are fixed char arrays inside the struct, so a struct copy carries the whole
 * record and leaves nothing to free.
 */
#pragma once
// One nature of operation from the ERP, with its CFOP and CFPS codes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_NATUREZA_OPERACAOPS {
    uint32_t PonteiroFilial;
    uint16_t PonteiroVelmoFilial;
    uint16_t PonteiroVelmoNatureza;
    // The array sizes fix the offsets after them: 8 + 22 puts Nome at 30, and 30 + 82 puts CFOP at
    // 112. Lengthening one text moves all later fields.
    char Classificacao[22];  // code of the nature of operation
    char Nome[82];
    char CFOP[22];
    char CFPS[22];
    char DescricaoLegal[312];
    uint8_t Reservado468[68];
};
#pragma pack(pop)
// 468 bytes of fields plus 68 reserved make 536.
VB_TAMANHO(_REG_QH_NATUREZA_OPERACAOPS, 536);
VB_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, PonteiroFilial, 0);
VB_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, PonteiroVelmoFilial, 4);
VB_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, PonteiroVelmoNatureza, 6);
VB_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, Classificacao, 8);
VB_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, Nome, 30);
VB_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, CFOP, 112);
VB_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, CFPS, 134);
VB_OFFSET(_REG_QH_NATUREZA_OPERACAOPS, DescricaoLegal, 156);

class CQHDadosNaturezaOperacao : public CQHDadosReg<_REG_QH_NATUREZA_OPERACAOPS> {
public:
    ~CQHDadosNaturezaOperacao() override;

    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint16_t, PonteiroVelmoFilial);
    VB_CAMPO(uint16_t, PonteiroVelmoNatureza);
    VB_CAMPO_TEXTO(Classificacao);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO_TEXTO(CFOP);
    VB_CAMPO_TEXTO(CFPS);
    VB_CAMPO_TEXTO(DescricaoLegal);
};
