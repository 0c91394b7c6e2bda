#pragma once
// The price of one product or service (and grade combination) in an ERP price table.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosTabelaPrecoItem : public CQHVQDadosReg<REG_VQQH_TABELA_PRECO_ITEM_V03, true> {
public:
    ~CQHVQDadosTabelaPrecoItem() override;

    VB_CAMPO(CURRENCY, PrecoVenda);
    VB_CAMPO(CURRENCY, DescontoMaximo);
    VB_CAMPO(uint32_t, PonteiroProdutoServico);
    VB_CAMPO(unsigned short, PonteiroItemGrade1);
    VB_CAMPO(unsigned short, PonteiroItemGrade2);
    VB_CAMPO(unsigned short, PonteiroItemGrade3);
};
