#pragma once
// One product's price and largest discount in a price table. Element of
// CQHDadosTabelaPreco's list Item. The ERP identifiers that match an item to a
// product have no accessor: the server fills them, the price service reads GetDados.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_TABELA_PRECO_ITEMPS {
    CY PrecoVenda;
    CY DescontoMaximo;
    uint32_t PonteiroProdutoServicoChave;
    uint32_t PonteiroVelmoProdutoServico;
    uint16_t PonteiroVelmoItemGrade1;
    uint16_t PonteiroVelmoItemGrade2;
    uint16_t PonteiroVelmoItemGrade3;
    uint8_t TipoProdutoServico;  // 'P' product, 'S' service
    uint8_t Reservado31[25];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_TABELA_PRECO_ITEMPS, 56);
VB_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PrecoVenda, 0);
VB_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, DescontoMaximo, 8);
VB_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PonteiroProdutoServicoChave, 16);
VB_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PonteiroVelmoProdutoServico, 20);
VB_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PonteiroVelmoItemGrade1, 24);
VB_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PonteiroVelmoItemGrade2, 26);
VB_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PonteiroVelmoItemGrade3, 28);
VB_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, TipoProdutoServico, 30);

class CQHDadosTabelaPrecoItem : public CQHDadosReg<_REG_QH_TABELA_PRECO_ITEMPS> {
public:
    ~CQHDadosTabelaPrecoItem() override;

    VB_CAMPO(CY, PrecoVenda);
    VB_CAMPO(CY, DescontoMaximo);
    VB_CAMPO(uint32_t, PonteiroProdutoServicoChave);
    VB_CAMPO(uint8_t, TipoProdutoServico);
};
