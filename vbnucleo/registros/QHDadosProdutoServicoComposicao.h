#pragma once
// One component of a kit and its quantity in one unit of the kit. Element of
// CQHDadosProdutoServico's list Composicao.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PRODUTO_SERVICO_COMPOSICAOPS {
    CY Quantidade;
    uint32_t PonteiroFilial;
    uint32_t PonteiroProdutoServicoChave;
    uint8_t Reservado16[16];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PRODUTO_SERVICO_COMPOSICAOPS, 32);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_COMPOSICAOPS, Quantidade, 0);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_COMPOSICAOPS, PonteiroFilial, 8);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_COMPOSICAOPS, PonteiroProdutoServicoChave, 12);

class CQHDadosProdutoServicoComposicao : public CQHDadosReg<_REG_QH_PRODUTO_SERVICO_COMPOSICAOPS> {
public:
    ~CQHDadosProdutoServicoComposicao() override;

    VB_CAMPO(CY, Quantidade);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroProdutoServicoChave);
};
