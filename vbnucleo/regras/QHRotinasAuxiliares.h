#pragma once
// CQHRotinasAuxiliares: static helpers of the sale rules. The tax-rate
// look-ups pick, from a product's lists, the entry that applies to a sale
// (a branch's own entry before the default entry of branch 0); each clears
// its output first and leaves it cleared when nothing applies.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"

class CQHRotinasAuxiliares {
public:
    CQHRotinasAuxiliares() = default;
    virtual ~CQHRotinasAuxiliares() = default;

    static void GetAliquotaICMS(uint32_t filial, const std::string& estado,
                                const CQHDadosProdutoServico* produto,
                                CQHDadosProdutoServicoICMS* saida);
    static void GetAliquotaIPI(uint32_t filial, const CQHDadosProdutoServico* produto,
                               CQHDadosProdutoServicoIPI* saida);
    static void GetAliquotaISS(uint32_t municipio, const CQHDadosProdutoServico* produto,
                               CQHDadosProdutoServicoISS* saida);
    static void GetAliquotaPIS(uint32_t filial, uint32_t data, const CQHDadosProdutoServico* produto,
                               CQHDadosProdutoServicoPisCofins* saida);
    static void GetAliquotaCOFINS(uint32_t filial, uint32_t data,
                                  const CQHDadosProdutoServico* produto,
                                  CQHDadosProdutoServicoPisCofins* saida);
    static void GetPisCofinsVigente(uint32_t filial, uint32_t data,
                                    const T_Lista<CQHDadosProdutoServicoPisCofins>& lista,
                                    CQHDadosProdutoServicoPisCofins* saida);
    static void GetInfoFiscalFilial(uint32_t filial, const CQHDadosProdutoServico* produto,
                                    CQHDadosProdutoServicoInfoFiscal* saida);
    static void GetInfoExtraFilial(uint32_t filial, const CQHDadosProdutoServico* produto,
                                   CQHDadosProdutoServicoInfoExtra* saida);
    static uint8_t GetSituacaoTributariaISSQN() { return 'S'; }
    // CST 1, 2, 5: rate % of the base; CST 3: rate per unit; else 0. Taken
    // in doubles and kept at four decimals.
    static CY CalculaPisCofins(uint16_t cst, CY aliquota, CY base, CY quantidade);
};
