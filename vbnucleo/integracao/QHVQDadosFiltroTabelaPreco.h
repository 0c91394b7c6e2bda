#pragma once
// The filter sent when the ERP's price tables are asked for.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosFiltroTabelaPreco : public CQHVQDadosReg<REG_VQQH_FILTRO_TABELA_PRECO_V03, true> {
public:
    ~CQHVQDadosFiltroTabelaPreco() override;

    VB_CAMPO(uint32_t, PonteiroTabelaPreco);
    VB_CAMPO_TEXTO(CodigoTabelaPreco);
    VB_CAMPO(unsigned char, TipoProdutoServico);
    VB_CAMPO(unsigned char, LerItensTabelaPreco);
};
