/*
 * Checks which entry of a product's ICMS, IPI, PIS and fiscal-data lists answers for a given
 * branch, and how a PIS/COFINS amount is computed. Each lookup test fills a CQHDadosProdutoServico
 * with competing entries, calls a static lookup and compares the one field that tells the entries
 * apart. Rates and amounts travel as CY and are compared through int64, so equality is exact and
 * no floating-point tolerance is needed.
 */
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

#include <gtest/gtest.h>

namespace {

CY V(double valor) {
    CY c{};
    // CY counts ten-thousandths and the cast truncates toward zero, so half a unit is added away
    // from zero first: 1.65 becomes 16500 even if the product lands just below it.
    c.int64 = static_cast<int64_t>(valor * 10000.0 + (valor < 0 ? -0.5 : 0.5));
    return c;
}

CQHDadosProdutoServicoICMS Icms(const char* uf, uint32_t filial, double aliquota) {
    CQHDadosProdutoServicoICMS e;
    e.SetSiglaUF(uf);
    e.SetPonteiroFilial(filial);
    e.SetAliquotaICMS(V(aliquota));
    return e;
}

struct CasoICMS {
    uint32_t filial;
    const char* estado;
    double aliquota;  // 0: cleared
};

class CQHRotinasAuxiliaresICMS : public ::testing::TestWithParam<CasoICMS> {};

TEST_P(CQHRotinasAuxiliaresICMS, BranchBeatsStateAndDefault) {
    CQHDadosProdutoServico produto;
    produto.AdicionaICMS(Icms("", 0, 17));
    produto.AdicionaICMS(Icms("SP", 0, 18));
    produto.AdicionaICMS(Icms("", 5, 12));
    CQHDadosProdutoServicoICMS saida;
    // Preset to 99 so that the cases expecting 0 prove that the lookup clears the output instead
    // of leaving it untouched.
    saida.SetAliquotaICMS(V(99));
    const CasoICMS& c = GetParam();
    CQHRotinasAuxiliares::GetAliquotaICMS(c.filial, c.estado, &produto, &saida);
    EXPECT_EQ(saida.GetAliquotaICMS().int64, V(c.aliquota).int64);
}

// Branch 5 takes its own 12 although SP has 18. Branch 7 has no entry, so SP gives 18 and RJ falls
// to the general 17; "sp" also gives 17, because the state is compared case-sensitively. With
// branch 0 or an empty state not even the general entry is used.
INSTANTIATE_TEST_SUITE_P(Casos, CQHRotinasAuxiliaresICMS,
                         ::testing::Values(CasoICMS{5, "SP", 12}, CasoICMS{7, "SP", 18},
                                           CasoICMS{7, "RJ", 17}, CasoICMS{7, "sp", 17},
                                           CasoICMS{0, "SP", 0}, CasoICMS{5, "", 0}));

TEST(CQHRotinasAuxiliares, BranchAndStateEntryEndsTheWalk) {
    CQHDadosProdutoServico produto;
    produto.AdicionaICMS(Icms("SP", 5, 7));
    // Matches branch and state as exactly as the entry before it; the expected 7 shows that the
    // first exact match is final.
    produto.AdicionaICMS(Icms("SP", 5, 25));
    CQHDadosProdutoServicoICMS saida;
    CQHRotinasAuxiliares::GetAliquotaICMS(5, "SP", &produto, &saida);
    EXPECT_EQ(saida.GetAliquotaICMS().int64, V(7).int64);
}

TEST(CQHRotinasAuxiliares, IpiTakesTheFirstDefaultFiscalDataTheLast) {
    CQHDadosProdutoServico produto;
    const char* codigos[] = {"A", "B", "C"};
    // A and B are both defaults (branch 0) and C belongs to branch 3, so the letter returned for
    // branch 4 tells which default was picked.
    const uint32_t filiais[] = {0, 0, 3};
    for (int i = 0; i < 3; ++i) {
        CQHDadosProdutoServicoIPI ipi;
        ipi.SetPonteiroFilial(filiais[i]);
        ipi.SetCodigoTributacaoSaidaIPI(codigos[i]);
        produto.AdicionaIPI(ipi);
    }
    for (int i = 0; i < 2; ++i) {
        CQHDadosProdutoServicoInfoFiscal info;
        info.SetCodigoTipoItem(static_cast<uint16_t>(i + 1));
        produto.AdicionaInfoFiscal(info);
    }
    CQHDadosProdutoServicoIPI ipi;
    CQHRotinasAuxiliares::GetAliquotaIPI(3, &produto, &ipi);
    EXPECT_EQ(ipi.GetCodigoTributacaoSaidaIPI(), "C");
    CQHRotinasAuxiliares::GetAliquotaIPI(4, &produto, &ipi);
    EXPECT_EQ(ipi.GetCodigoTributacaoSaidaIPI(), "A");
    // Neither fiscal entry was given a branch; code 2 is the later one, the opposite of the IPI
    // order above.
    CQHDadosProdutoServicoInfoFiscal info;
    CQHRotinasAuxiliares::GetInfoFiscalFilial(4, &produto, &info);
    EXPECT_EQ(info.GetCodigoTipoItem(), 2);
}

struct CasoPis {
    uint32_t filial, data;
    uint16_t cst;  // 0: cleared
};

class CQHRotinasAuxiliaresPis : public ::testing::TestWithParam<CasoPis> {};

TEST_P(CQHRotinasAuxiliaresPis, EntryInForceOfTheBranchOrTheDefault) {
    CQHDadosProdutoServico produto;
    CQHDadosProdutoServicoPisCofins padrao, propria;
    padrao.SetDataInicioVigencia(20120101);
    padrao.SetDataFinalVigencia(20121231);
    padrao.SetCST(1);
    propria.SetPonteiroFilial(2);
    // No final date is set on this entry, and it is still in force on the day after its start.
    propria.SetDataInicioVigencia(20130101);
    propria.SetCST(2);
    produto.AdicionaPIS(padrao);
    produto.AdicionaPIS(propria);
    CQHDadosProdutoServicoPisCofins saida;
    saida.SetCST(99);
    const CasoPis& c = GetParam();
    CQHRotinasAuxiliares::GetAliquotaPIS(c.filial, c.data, &produto, &saida);
    EXPECT_EQ(saida.GetCST(), c.cst);
}

// Branch 2 on 20120615 is too early for its own entry and gets the default's CST 1; on 20130102 it
// gets 2. Branch 3 in 2014 finds the default expired, and date 0 matches nothing, so both replace
// the preset 99 with 0.
INSTANTIATE_TEST_SUITE_P(Casos, CQHRotinasAuxiliaresPis,
                         ::testing::Values(CasoPis{2, 20120615, 1}, CasoPis{2, 20130102, 2},
                                           CasoPis{3, 20140101, 0}, CasoPis{2, 0, 0}));

struct CasoPisCofins {
    uint16_t cst;
    double aliquota, base, quantidade, resultado;
};

class CQHRotinasAuxiliaresCalculo : public ::testing::TestWithParam<CasoPisCofins> {};

TEST_P(CQHRotinasAuxiliaresCalculo, KeepsFourDecimals) {
    const CasoPisCofins& c = GetParam();
    EXPECT_EQ(CQHRotinasAuxiliares::CalculaPisCofins(c.cst, V(c.aliquota), V(c.base), V(c.quantidade))
                  .int64,
              V(c.resultado).int64);
}

// CST 1 and 5 take a percentage of the base: 7.6% of 3.33 is 0.25308, kept as 0.2531. CST 3
// multiplies the rate by the quantity, 0.086 * 2.5 = 0.215, and ignores the base of 100. CST 4 and
// 9 give 0 whatever the rate.
INSTANTIATE_TEST_SUITE_P(Casos, CQHRotinasAuxiliaresCalculo,
                         ::testing::Values(CasoPisCofins{1, 1.65, 100, 1, 1.65},
                                           CasoPisCofins{5, 7.6, 3.33, 1, 0.2531},
                                           CasoPisCofins{3, 0.086, 100, 2.5, 0.215},
                                           CasoPisCofins{4, 1.65, 100, 1, 0},
                                           CasoPisCofins{9, 1.65, 100, 1, 0}));

}  // namespace
