/*
 * Describes a bill as a packed 120-byte struct with a getter and a setter for each field that is
 * not reserved. With no list or text outside the struct, it needs no copying code beyond
 * CQHDadosReg.
 */
#pragma once
// One open bill of a client. Element of CQHDadosPosicaoFinanceira's list Titulo.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_TITULO_POSICAO_FINANCEIRAPS {
    // CY holds ten-thousandths, so 12.50 is stored as 125000.
    CY VlrTitulo;
    uint32_t PonteiroFilial;
    uint32_t PonteiroFormaPagto;
    uint32_t DataEmissao;
    uint32_t DataVencimento;
    // Starts at 24 and ends at 88, where the 32 reserved bytes complete the 120.
    char NumeroDocumento[64];
    uint8_t Reservado88[32];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, 120);
VB_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, VlrTitulo, 0);
VB_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, PonteiroFilial, 8);
VB_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, PonteiroFormaPagto, 12);
VB_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, DataEmissao, 16);
VB_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, DataVencimento, 20);
VB_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, NumeroDocumento, 24);

class CQHDadosTituloPosicaoFinanceira : public CQHDadosReg<_REG_QH_TITULO_POSICAO_FINANCEIRAPS> {
public:
    ~CQHDadosTituloPosicaoFinanceira() override;

    VB_CAMPO(CY, VlrTitulo);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroFormaPagto);
    VB_CAMPO(uint32_t, DataEmissao);
    VB_CAMPO(uint32_t, DataVencimento);
    VB_CAMPO_TEXTO(NumeroDocumento);
};
