#pragma once
// The totals the EFD generator keeps while it walks the period's documents:
// the records of one analytic key, one product within a group, one day of
// manual sales and one card administrator, and the classes that nest them.
// Every map has 17 buckets; its iteration order is the order of the lines.

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/registros/QHChavesSped.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/registros/T_Mapa.h"
#include "vbnucleo/registros/T_MapaPtr.h"

class CQHDadosMapaResumo;

#pragma pack(push, 1)
// The totals of one analytic key (C190, C320, C390, C490).
struct REG_VBNUCLEO_ACUMULADOR_ANALITICO {
    CURRENCY Aliquota;
    CURRENCY ValorOperacao;
    CURRENCY ValorBaseCalculoICMS;
    CURRENCY ValorICMS;
    CURRENCY ValorBaseCalculoICMSST;
    CURRENCY ValorICMSST;
    CURRENCY ValorIPI;
    CURRENCY ValorReducaoBaseCalculoICMS;
    char CodigoSituacaoTributaria[4];
    char CodigoCFOP[6];
};

// The totals of one product within a group (C321, C425, C495).
struct REG_VBNUCLEO_ACUMULADOR_ITENS {
    CURRENCY Quantidade;
    CURRENCY ValorItem;
    CURRENCY ValorDesconto;
    CURRENCY ValorAcrescimo;
    CURRENCY ValorCancelado;  // nothing adds to it
    CURRENCY ValorIsento;
    CURRENCY ValorNaoTributado;
    CURRENCY ValorBaseCalculoICMS;
    CURRENCY ValorICMS;
    CURRENCY ValorICMSST;
    CURRENCY ValorPIS;
    CURRENCY ValorCOFINS;
    uint32_t PonteiroUnidadeMedida;
    uint32_t PonteiroProdutoServicoChave;
    char TipoProdutoServico;
};

// The totals of one day of manual sales in profile B (C300).
struct REG_VBNUCLEO_ACUMULADOR_DIARIO {
    CURRENCY ValorDocumento;
    CURRENCY ValorPIS;
    CURRENCY ValorCOFINS;
    uint32_t NumeroDocumentoInicial;  // all bits set until a document comes
    uint32_t NumeroDocumentoFinal;
    uint32_t DataEmissao;  // yyyymmdd
};

// The card totals of one administrator (1600).
struct REG_REGISTRO_1600 {
    CURRENCY ValorCredito;  // account kind 1
    CURRENCY ValorDebito;   // account kind 2
};
#pragma pack(pop)
static_assert(sizeof(REG_VBNUCLEO_ACUMULADOR_ANALITICO) == 74);
static_assert(sizeof(REG_VBNUCLEO_ACUMULADOR_ITENS) == 105);
static_assert(sizeof(REG_VBNUCLEO_ACUMULADOR_DIARIO) == 36);
static_assert(sizeof(REG_REGISTRO_1600) == 16);

// The analytic key of a rate, a CST number and a CFOP text (".", "/" and "-"
// removed, cut to four characters); the rest zero.
void CriaChaveAnalitico(CURRENCY aliquota, uint32_t cst, const std::string& cfop,
                        _REG_QH_KEY_REGISTRO_ANALITICOPS* chave);

// A new analytic record: the rate and the first item's two texts (CST cut to
// 3 characters, CFOP to 5), every amount 0.
REG_VBNUCLEO_ACUMULADOR_ANALITICO NovoAnalitico(CURRENCY aliquota, const std::string& cst,
                                                const std::string& cfop);

// The ICMS computed on an item: its value times its rate over 100, the rate
// turned into a double, divided by 100 and turned back into CURRENCY, the
// product taken by the OLE Automation CURRENCY multiplication (4 decimals).
CURRENCY IcmsCalculado(CURRENCY valor, CURRENCY aliquota);

// The analytic totals of one key with the product totals under it (C320
// with its C321 lines).
class CVbNucleoAcumuladorAnalitico {
public:
    CVbNucleoAcumuladorAnalitico() : m_registro{} {}
    REG_VBNUCLEO_ACUMULADOR_ANALITICO m_registro;
    T_Mapa<uint32_t, REG_VBNUCLEO_ACUMULADOR_ITENS> m_itens;
};

// One day of manual sales in profile B: its totals, the COOs of its
// cancelled documents (C310) and its analytic totals. A copy shares the
// analytic objects.
class CVbNucleoAcumuladorDiario {
public:
    CVbNucleoAcumuladorDiario() : m_registro{} {}
    REG_VBNUCLEO_ACUMULADOR_DIARIO m_registro;
    T_Lista<uint32_t> m_cancelados;
    T_MapaPtr<_REG_QH_KEY_REGISTRO_ANALITICOPS, CVbNucleoAcumuladorAnalitico> m_analiticos;
};

// The items of one totaliser of a reduction Z (C425).
class CVbNucleoAcumuladorItensPorTotalizador {
public:
    CVbNucleoAcumuladorItensPorTotalizador() = default;
    T_Mapa<uint32_t, REG_VBNUCLEO_ACUMULADOR_ITENS> m_itens;
};

// One reduction Z of one printer: its summary map (not owned), the running
// PIS and COFINS totals (truncated to 2 decimals after every coupon), the
// indexes of its coupons, its analytic totals (C490) and, in profile B, its
// items per totaliser (C425; the key's CST holds the totaliser kind).
class CVbNucleoAcumuladorMapaResumo {
public:
    explicit CVbNucleoAcumuladorMapaResumo(const CQHDadosMapaResumo* mapa = nullptr);
    void Limpar();
    // Adds a coupon's PIS and COFINS and truncates both totals to 2 decimals.
    void SomaPisCofins(CURRENCY pis, CURRENCY cofins);

    const CQHDadosMapaResumo* m_mapa = nullptr;
    CQHCurrencyEx m_pis;
    CQHCurrencyEx m_cofins;
    T_Lista<int32_t> m_cupons;
    T_Mapa<_REG_QH_KEY_REGISTRO_ANALITICOPS, REG_VBNUCLEO_ACUMULADOR_ANALITICO> m_analiticos;
    T_Mapa<_REG_QH_KEY_REGISTRO_ANALITICOPS, CVbNucleoAcumuladorItensPorTotalizador>
        m_totalizadores;
};
