/*
 * Describes one IPI entry as a 48-byte packed record, with a class over CQHDadosReg that exposes
 * its fields. The type byte decides how the main value is to be read, so the two have to be set
 * and read together.
 */
#pragma once
// IPI data of a product for a branch. Element of CQHDadosProdutoServico's list
// IPI.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS {
    // Holds either an amount or a rate, in ten-thousandths: 100000 is 10.0000 per unit when
    // TipoIPI is 1, and 10 percent of the price when it is 2.
    CY AliquotaValorIPI;
    CY PercentualReducaoBCIPI;
    uint32_t PonteiroFilial;
    uint32_t DataValidadeReducaoBCIPI;
    uint8_t TipoIPI;  // 1 amount per unit, 2 rate on the price
    uint8_t ImunidadeIsencaoNaoTributadaIPI;
    uint8_t SuspensaoOuAliquotaZeroIPI;
    uint8_t CodigoPeriodoApuracaoIPI;
    char CodigoTributacaoSaidaIPI[4];
    // The four single bytes occupy 24 to 27 and the text code 28 to 31, so this starts at 32 and
    // closes the record at 48.
    uint8_t Reservado32[16];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, 48);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, AliquotaValorIPI, 0);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, PercentualReducaoBCIPI, 8);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, PonteiroFilial, 16);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, DataValidadeReducaoBCIPI, 20);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, TipoIPI, 24);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, ImunidadeIsencaoNaoTributadaIPI, 25);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, SuspensaoOuAliquotaZeroIPI, 26);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, CodigoPeriodoApuracaoIPI, 27);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, CodigoTributacaoSaidaIPI, 28);

class CQHDadosProdutoServicoIPI : public CQHDadosReg<_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS> {
public:
    ~CQHDadosProdutoServicoIPI() override;

    VB_CAMPO(CY, AliquotaValorIPI);
    VB_CAMPO(CY, PercentualReducaoBCIPI);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, DataValidadeReducaoBCIPI);
    VB_CAMPO(uint8_t, TipoIPI);
    VB_CAMPO(uint8_t, ImunidadeIsencaoNaoTributadaIPI);
    VB_CAMPO(uint8_t, SuspensaoOuAliquotaZeroIPI);
    VB_CAMPO(uint8_t, CodigoPeriodoApuracaoIPI);
    VB_CAMPO_TEXTO(CodigoTributacaoSaidaIPI);
};
