#pragma once
// The unit price of one product in one price table and branch, as the price
// service answers it, with the IPI share and the discounts.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_TABELA_PRECO_VALORPS {
    CY VlrUnitarioAplicado;
    CY VlrDescontoUnitarioAplicado;
    CY VlrUnitario;
    CY VlrUnitarioIPI;
    CY DescontoSugerido;
    CY DescontoMaximo;
    uint8_t Reservado48[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_TABELA_PRECO_VALORPS, 72);
VB_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, VlrUnitarioAplicado, 0);
VB_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, VlrDescontoUnitarioAplicado, 8);
VB_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, VlrUnitario, 16);
VB_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, VlrUnitarioIPI, 24);
VB_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, DescontoSugerido, 32);
VB_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, DescontoMaximo, 40);

class CQHDadosTabelaPrecoValor : public CQHDadosReg<_REG_QH_TABELA_PRECO_VALORPS> {
public:
    ~CQHDadosTabelaPrecoValor() override;

    VB_CAMPO(CY, VlrUnitarioAplicado);
    VB_CAMPO(CY, VlrDescontoUnitarioAplicado);
    VB_CAMPO(CY, VlrUnitario);
    VB_CAMPO(CY, VlrUnitarioIPI);
    VB_CAMPO(CY, DescontoSugerido);
    VB_CAMPO(CY, DescontoMaximo);
};
