/*
 * Exercises the filter's Seleciona and its period getters against maps built by one helper. The
 * helper fixes the key, branch, printer and central-base flag, so a test varies only the day and
 * the flags it cares about. Two parameterized suites run tables of cases for the pending bits and
 * for the combination of the date pairs, while the plain tests cover the remaining conditions.
 */
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The central-base step is marked done, so a filter asking for bit 1 rejects these maps unless the
// test clears that flag. The finance and stock flags are not set and stay at 0, that is, pending.
CQHDadosMapaResumo Mapa(uint32_t dia, uint8_t fiscal = 0, uint8_t contabil = 0) {
    CQHDadosMapaResumo mapa;
    mapa.SetChaveCompostaMapaResumo(500);
    mapa.SetPonteiroFilial(2);
    mapa.SetPonteiroECF(7);
    mapa.SetDataMovimentacao(dia);
    mapa.SetIntegradoBaseCentral(1);
    mapa.SetIntegradoFiscal(fiscal);
    mapa.SetIntegradoContabil(contabil);
    return mapa;
}

// With nothing set in the filter no condition applies, so even a blank map with key 0 and day 0
// passes.
TEST(CQHDadosFiltroRelMapaResumo, EmptyFilterSelectsEveryMap) {
    const CQHDadosFiltroRelMapaResumo filtro;
    EXPECT_TRUE(filtro.Seleciona(Mapa(20240305, 1, 1)));
    EXPECT_TRUE(filtro.Seleciona(Mapa(20270115)));
    EXPECT_TRUE(filtro.Seleciona(CQHDadosMapaResumo()));
}

// The bit alone sets no period: days in 2012 and 2030 both pass once their central-base flag is 0.
TEST(CQHDadosFiltroRelMapaResumo, FirstStepPendingSelectsWhateverTheDates) {
    CQHDadosFiltroRelMapaResumo filtro;
    filtro.SetIntegracaoPendente(1);
    CQHDadosMapaResumo pendente = Mapa(20120101);
    pendente.SetIntegradoBaseCentral(0);
    CQHDadosMapaResumo futuro = Mapa(20301231);
    futuro.SetIntegradoBaseCentral(0);
    EXPECT_TRUE(filtro.Seleciona(pendente));
    EXPECT_TRUE(filtro.Seleciona(futuro));
    EXPECT_FALSE(filtro.Seleciona(Mapa(20240305)));  // already sent to the central base
}

// Each bit of IntegracaoPendente asks for its own flag to be 0.
struct CasoPendente {
    // The sum of the bits asked for: 6 is 2 + 4, the fiscal and accounting steps together.
    uint32_t bits;
    uint8_t fiscal;
    uint8_t contabil;
    bool selecionado;
};

// Each case runs as a separate test, so one failing row does not hide the others.
class PendenteMapaResumo : public testing::TestWithParam<CasoPendente> {};

TEST_P(PendenteMapaResumo, EveryStepWhoseBitIsSetMustBePending) {
    CQHDadosFiltroRelMapaResumo filtro;
    filtro.SetIntegracaoPendente(GetParam().bits);
    EXPECT_EQ(filtro.Seleciona(Mapa(20240305, GetParam().fiscal, GetParam().contabil)),
              GetParam().selecionado);
}

// Bits 6 need both flags at 0, so one finished step is enough to reject. Bits 2 look at fiscal
// only and ignore a finished accounting step. Bits 8 and 16 pass because the helper leaves finance
// and stock at 0, and 0x20 passes because it matches no step.
INSTANTIATE_TEST_SUITE_P(Bits, PendenteMapaResumo,
                         testing::Values(CasoPendente{6, 0, 0, true}, CasoPendente{6, 1, 0, false},
                                         CasoPendente{6, 0, 1, false}, CasoPendente{2, 0, 1, true},
                                         CasoPendente{4, 1, 0, true}, CasoPendente{8, 1, 1, true},
                                         CasoPendente{16, 1, 1, true}, CasoPendente{0, 1, 1, true},
                                         CasoPendente{0x20, 1, 1, true}));

TEST(CQHDadosFiltroRelMapaResumo, FinanceAndStockBitsReadTheirFlags) {
    CQHDadosFiltroRelMapaResumo filtro;
    filtro.SetIntegracaoPendente(CQHDadosFiltroRelMapaResumo::kPendenteFinanceiro |
                                 CQHDadosFiltroRelMapaResumo::kPendenteEstoque);
    CQHDadosMapaResumo mapa = Mapa(20240305);
    EXPECT_TRUE(filtro.Seleciona(mapa));
    // One finished step is enough to reject, although finance is still pending.
    mapa.SetIntegradoEstoque(1);
    EXPECT_FALSE(filtro.Seleciona(mapa));
    // Stock goes back to pending first, so the next rejection can come only from the finance flag.
    mapa.SetIntegradoEstoque(0);
    mapa.SetIntegradoFinanceiro(1);
    EXPECT_FALSE(filtro.Seleciona(mapa));
}

// The two date pairs combine into one period.
struct CasoPeriodo {
    // The typed date and the tree date of each end stand side by side; the next line holds the
    // expected period.
    uint32_t inicial, arvoreInicial, final_, arvoreFinal;
    uint32_t inicio, fim;
};

class PeriodoMapaResumo : public testing::TestWithParam<CasoPeriodo> {};

TEST_P(PeriodoMapaResumo, LaterStartEarlierEndEachAloneWhenTheOtherIsZero) {
    CQHDadosFiltroRelMapaResumo filtro;
    filtro.SetDataInicial(GetParam().inicial);
    filtro.SetDataTreeViewInicial(GetParam().arvoreInicial);
    filtro.SetDataFinal(GetParam().final_);
    filtro.SetDataTreeViewFinal(GetParam().arvoreFinal);
    EXPECT_EQ(filtro.GetDataInicialPeriodo(), GetParam().inicio);
    EXPECT_EQ(filtro.GetDataFinalPeriodo(), GetParam().fim);
}

// The second row shows both rules at work: the later start, 20240115, and the earlier end,
// 20240229. The third and fourth give only one date per end, from opposite sources, and the last
// keeps 0 for an open period.
INSTANTIATE_TEST_SUITE_P(Datas, PeriodoMapaResumo,
                         testing::Values(CasoPeriodo{20240105, 20240110, 0, 0, 20240110, 0},
                                         CasoPeriodo{20240115, 20240110, 20240331, 20240229,
                                                     20240115, 20240229},
                                         CasoPeriodo{0, 20240101, 20240131, 0, 20240101, 20240131},
                                         CasoPeriodo{20240101, 0, 0, 20241231, 20240101, 20241231},
                                         CasoPeriodo{0, 0, 0, 0, 0, 0}));

// The period runs from 20240110, the later start, to 20240131, the only end given. Day 20240109
// fails although it lies after the typed start, and both limit days pass.
TEST(CQHDadosFiltroRelMapaResumo, MovementDayMustFallInThePeriod) {
    CQHDadosFiltroRelMapaResumo filtro;
    filtro.SetDataInicial(20240105);
    filtro.SetDataTreeViewInicial(20240110);
    filtro.SetDataTreeViewFinal(20240131);
    EXPECT_FALSE(filtro.Seleciona(Mapa(20240109)));
    EXPECT_TRUE(filtro.Seleciona(Mapa(20240110)));
    EXPECT_TRUE(filtro.Seleciona(Mapa(20240131)));
    EXPECT_FALSE(filtro.Seleciona(Mapa(20240201)));
    EXPECT_FALSE(filtro.Seleciona(Mapa(20270115)));
}

TEST(CQHDadosFiltroRelMapaResumo, KeyBranchAndPrinterConditions) {
    CQHDadosFiltroRelMapaResumo filtro;
    // Equal limits select exactly one key, which shows that both ends of the range are inclusive.
    filtro.SetChaveInicial(500);
    filtro.SetChaveFinal(500);
    EXPECT_TRUE(filtro.Seleciona(Mapa(20240305)));
    filtro.SetChaveInicial(501);
    EXPECT_FALSE(filtro.Seleciona(Mapa(20240305)));
    filtro.SetChaveInicial(0);
    filtro.SetChaveFinal(499);
    EXPECT_FALSE(filtro.Seleciona(Mapa(20240305)));
    // The key limits are cleared here, otherwise 499 would go on rejecting the map in the checks
    // below.
    filtro.SetChaveFinal(0);

    filtro.SetPonteiroFilial(2);
    filtro.SetPonteiroECF(7);
    EXPECT_TRUE(filtro.Seleciona(Mapa(20240305)));
    filtro.SetPonteiroFilial(3);
    EXPECT_FALSE(filtro.Seleciona(Mapa(20240305)));
    // The branch condition is lifted so that the printer alone causes the last rejection.
    filtro.SetPonteiroFilial(0);
    filtro.SetPonteiroECF(8);
    EXPECT_FALSE(filtro.Seleciona(Mapa(20240305)));
}

}  // namespace
