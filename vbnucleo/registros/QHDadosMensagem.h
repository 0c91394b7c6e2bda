#pragma once
// A text of the company kept by the ERP (coupon footers, promissory notes),
// found by its code.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_MENSAGEMPS {
    uint32_t PonteiroMensagem;
    char CodigoMensagem[12];
    char TextoMensagem[502];
    uint8_t Reservado518[42];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_MENSAGEMPS, 560);
VB_OFFSET(_REG_QH_MENSAGEMPS, PonteiroMensagem, 0);
VB_OFFSET(_REG_QH_MENSAGEMPS, CodigoMensagem, 4);
VB_OFFSET(_REG_QH_MENSAGEMPS, TextoMensagem, 16);

class CQHDadosMensagem : public CQHDadosReg<_REG_QH_MENSAGEMPS> {
public:
    ~CQHDadosMensagem() override;

    VB_CAMPO(uint32_t, PonteiroMensagem);
    VB_CAMPO_TEXTO(CodigoMensagem);
    VB_CAMPO_TEXTO(TextoMensagem);
};
