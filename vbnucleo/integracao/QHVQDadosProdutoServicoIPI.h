/*
 * Gives typed access to one IPI record, which a product keeps in its IPI list. It has no sub-lists
 * and so no blocks to free.
 */
#pragma once
// The IPI data of an ERP product for one branch.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosProdutoServicoIPI
    : public CQHVQDadosReg<REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, true> {
public:
    ~CQHVQDadosProdutoServicoIPI() override;

    // CURRENCY counts ten-thousandths, so 5.25 is stored as 52500.
    VB_CAMPO(CURRENCY, AliquotaValorIPI);
    VB_CAMPO(CURRENCY, PercentualReducaoBCIPI);
    // An integer key, not a memory address.
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, DataValidadeReducaoBCIPI);
    VB_CAMPO(unsigned char, TipoIPI);
    VB_CAMPO(unsigned char, ImunidadeIsencaoNaoTributadaIPI);
    VB_CAMPO(unsigned char, SuspensaoOuAliquotaZeroIPI);
    VB_CAMPO(unsigned char, CodigoPeriodoApuracaoIPI);
    VB_CAMPO_TEXTO(CodigoTributacaoSaidaIPI);
};
