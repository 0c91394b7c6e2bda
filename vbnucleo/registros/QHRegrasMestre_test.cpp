/*
 * Checks the rules of the master settings record by filling a fresh record, calling one rule and
 * reading the result back. The import stamps and the viewing period run as parameterised cases,
 * and the stamp cases carry pointers to the getters so that one test body serves each pair. Dates
 * are yyyymmdd integers, months yyyymm and times hhmmss.
 */
#include "vbnucleo/registros/QHRegrasMestre.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// An import bit with the getters of the date and time it should stamp.
struct CasoCarimbo {
    uint32_t bit;
    uint32_t (CQHDadosMestre::*data)() const;
    uint32_t (CQHDadosMestre::*hora)() const;
};

class CarimbaAtualizacoes : public testing::TestWithParam<CasoCarimbo> {};

// Works in two directions: the bit alone must fill its pair, and all the other bits together must
// leave that pair's date at 0. A row of the stamping table with the wrong bit or the wrong date
// setter fails one of the two.
TEST_P(CarimbaAtualizacoes, EachBitStampsOnlyItsPair) {
    CQHDadosMestre mestre;
    CQHRegrasMestre::CarimbaAtualizacoes(mestre, GetParam().bit, 20250314, 153000);
    EXPECT_EQ((mestre.*GetParam().data)(), 20250314u);
    EXPECT_EQ((mestre.*GetParam().hora)(), 153000u);

    // Every other bit leaves this pair empty.
    CQHDadosMestre outro;
    // The complement sets the 31 remaining bits, including ones that have no pair at all, so those
    // are shown to be harmless too.
    CQHRegrasMestre::CarimbaAtualizacoes(outro, ~GetParam().bit, 20250314, 153000);
    EXPECT_EQ((outro.*GetParam().data)(), 0u);
}

using M = CQHDadosMestre;
using R = CQHRegrasMestre;
// One case for each row of the stamping table, the last being the automatic import. A table that
// gains a stamp needs a case here as well, since nothing compares the two lists.
INSTANTIATE_TEST_SUITE_P(
    CQHRegrasMestre, CarimbaAtualizacoes,
    testing::Values(CasoCarimbo{R::kTabelaFiliais, &M::GetDataAtualizacaoFiliais,
                                &M::GetHoraAtualizacaoFiliais},
                    CasoCarimbo{R::kTabelaUsuarios, &M::GetDataAtualizacaoUsuario,
                                &M::GetHoraAtualizacaoUsuario},
                    CasoCarimbo{R::kTabelaClientes, &M::GetDataAtualizacaoClientes,
                                &M::GetHoraAtualizacaoClientes},
                    CasoCarimbo{R::kTabelaVendedores, &M::GetDataAtualizacaoVendedores,
                                &M::GetHoraAtualizacaoVendedores},
                    CasoCarimbo{R::kTabelaFormasPagamento, &M::GetDataAtualizacaoFormasPagamento,
                                &M::GetHoraAtualizacaoFormasPagamento},
                    CasoCarimbo{R::kTabelaCondicoesPagamento,
                                &M::GetDataAtualizacaoCondicoesPagamento,
                                &M::GetHoraAtualizacaoCondicoesPagamento},
                    CasoCarimbo{R::kTabelaMensagens, &M::GetDataAtualizacaoMensagens,
                                &M::GetHoraAtualizacaoMensagens},
                    CasoCarimbo{R::kTabelaTabPrecos, &M::GetDataAtualizacaoTabPrecos,
                                &M::GetHoraAtualizacaoTabPrecos},
                    CasoCarimbo{R::kTabelaUnidadesMedida, &M::GetDataAtualizacaoUnidadesMedida,
                                &M::GetHoraAtualizacaoUnidadesMedida},
                    CasoCarimbo{R::kTabelaProdutosServicos, &M::GetDataAtualizacaoProdutosServicos,
                                &M::GetHoraAtualizacaoProdutosServicos},
                    CasoCarimbo{R::kTabelaEstoqueProdutos, &M::GetDataAtualizacaoEstoqueProdutos,
                                &M::GetHoraAtualizacaoEstoqueProdutos},
                    CasoCarimbo{R::kTabelaEmissoresECF, &M::GetDataAtualizacaoEmissoresECF,
                                &M::GetHoraAtualizacaoEmissoresECF},
                    CasoCarimbo{R::kTabelaEquipamentos, &M::GetDataAtualizacaoEquipamentos,
                                &M::GetHoraAtualizacaoEquipamentos},
                    CasoCarimbo{R::kUltimaAtualizacaoAutomatica,
                                &M::GetDataUltimaAtualizacaoAutomaticaVelmo,
                                &M::GetHoraUltimaAtualizacaoAutomaticaVelmo}));

TEST(CQHRegrasMestre, CompanyAndConfigurationBitsStampNothing) {
    CQHDadosMestre mestre;
    CQHRegrasMestre::CarimbaAtualizacoes(mestre, R::kTabelaEmpresa | R::kTabelaConfiguracao,
                                         20250314, 153000);
    // Comparison with a new record covers the whole record as its equality sees it, so a stamp
    // written to some unexpected pair would show up as well.
    EXPECT_TRUE(mestre == CQHDadosMestre());
    // The mask 0x2FFF leaves out 0x1000 and 0x4000, the two bits that have no stamp.
    EXPECT_EQ(R::kTabelasImportacaoAutomatica & (R::kTabelaEmpresa | R::kTabelaConfiguracao), 0u);
}

TEST(CQHRegrasMestre, ClearedRecordHasNoImportStamps) {
    CQHDadosMestre mestre;
    // Setting all 32 bits fills each pair the rules know, so the clearing below has something to
    // remove.
    CQHRegrasMestre::CarimbaAtualizacoes(mestre, 0xFFFFFFFFu, 20250314, 153000);
    mestre.SetLimiteDesconto(CY{.int64 = 1});
    mestre.Limpar();
    EXPECT_EQ(mestre.GetDataAtualizacaoClientes(), 0u);
    EXPECT_EQ(mestre.GetHoraAtualizacaoEquipamentos(), 0u);
    EXPECT_EQ(mestre.GetDataUltimaAtualizacaoAutomaticaVelmo(), 0u);
    // Also covers the discount limit set above, which has no check of its own.
    EXPECT_TRUE(mestre == CQHDadosMestre());
}

// A percentage is the fallback for unknown kinds: 9 is read as one, and 0 is saved back as 2. Only
// 1 keeps its meaning as an amount.
TEST(CQHRegrasMestre, DiscountKindOtherThanAmountIsPercentage) {
    EXPECT_TRUE(CQHRegrasMestre::LimiteEhPercentual(0));  // a new record
    EXPECT_FALSE(CQHRegrasMestre::LimiteEhPercentual(1));
    EXPECT_TRUE(CQHRegrasMestre::LimiteEhPercentual(2));
    EXPECT_TRUE(CQHRegrasMestre::LimiteEhPercentual(9));
    EXPECT_EQ(CQHRegrasMestre::TipoLimiteGravado(0), 2);
    EXPECT_EQ(CQHRegrasMestre::TipoLimiteGravado(1), 1);
    EXPECT_EQ(CQHRegrasMestre::TipoLimiteGravado(2), 2);
}

// The first three values are the configured months and today's date; the last two are the days
// expected back.
struct CasoPeriodo {
    uint32_t inicial, final, hoje;
    uint32_t inicio, fim;
};

class PeriodoVisualizacao : public testing::TestWithParam<CasoPeriodo> {};

TEST_P(PeriodoVisualizacao, FirstAndLastDayOfTheMonths) {
    CQHDadosMestre mestre;
    mestre.SetDataVisualizacaoInicial(GetParam().inicial);
    mestre.SetDataVisualizacaoFinal(GetParam().final);
    // Both start at 1, a value that no case expects, so an output left unwritten would fail the
    // comparison.
    uint32_t inicio = 1, fim = 1;
    CQHRegrasMestre::PeriodoVisualizacao(mestre, GetParam().hoje, inicio, fim);
    EXPECT_EQ(inicio, GetParam().inicio);
    EXPECT_EQ(fim, GetParam().fim);
}

// The months cover ends of 30, 29 and 31 days. With no months set, the end is 20261231 while today
// is earlier and becomes today once that is later, as with 20270615. Month 13 in 202313 counts as
// no month, so the start falls back to 20120101.
INSTANTIATE_TEST_SUITE_P(
    CQHRegrasMestre, PeriodoVisualizacao,
    testing::Values(CasoPeriodo{202403, 202404, 20250101, 20240301, 20240430},
                    CasoPeriodo{202402, 202402, 20250101, 20240201, 20240229},  // leap year
                    CasoPeriodo{202302, 202312, 20250101, 20230201, 20231231},
                    CasoPeriodo{0, 0, 20250101, 20120101, 20261231},
                    // Documents after 2026 must not drop out of an open period.
                    CasoPeriodo{0, 0, 20270615, 20120101, 20270615},
                    CasoPeriodo{202313, 0, 20250101, 20120101, 20261231}));

// The ranks 2, 3, 0 and 1 all differ and do not follow the list order, so the result can only come
// from sorting: the kind with rank 0 is first and the one with rank 3 last.
TEST(CQHRegrasMestre, ProductSearchFollowsTheRanks) {
    CQHDadosMestre mestre;
    mestre.SetValorPesquisaProdutoCodigo(2);
    mestre.SetValorPesquisaProdutoReferencia(3);
    mestre.SetValorPesquisaProdutoCodigoBarras(0);
    mestre.SetValorPesquisaProdutoCodigoGTIN(1);
    const auto ordem = CQHRegrasMestre::OrdemPesquisaProduto(mestre);
    EXPECT_EQ(ordem[0], R::kPesquisaCodigoBarras);
    EXPECT_EQ(ordem[1], R::kPesquisaCodigoGTIN);
    EXPECT_EQ(ordem[2], R::kPesquisaCodigo);
    EXPECT_EQ(ordem[3], R::kPesquisaReferencia);
    // The name is looked up from the sorted result, the way a caller would chain the two
    // functions.
    EXPECT_EQ(CQHRegrasMestre::NomePesquisaProduto(ordem[0]), "Código de Barras");
    EXPECT_EQ(CQHRegrasMestre::NomePesquisaProduto(R::kPesquisaReferencia), "Referência");
}

// No rank is set here, so the search must fall back to the list order, from code to GTIN.
TEST(CQHRegrasMestre, NewRecordSearchesInListOrder) {
    const auto ordem = CQHRegrasMestre::OrdemPesquisaProduto(CQHDadosMestre());
    EXPECT_EQ(ordem[0], R::kPesquisaCodigo);
    EXPECT_EQ(ordem[3], R::kPesquisaCodigoGTIN);
}

TEST(CQHRegrasMestre, DaylightSavingOnlyWhenFollowedAndWithinDates) {
    CQHDadosMestre mestre;
    mestre.SetDataInicioHorarioVerao(20241103);
    mestre.SetDataTerminoHorarioVerao(20250216);
    // The date lies inside the period, so the false result can come only from the flag that has
    // not been set yet.
    EXPECT_FALSE(CQHRegrasMestre::EmHorarioVerao(mestre, 20241201));
    mestre.SetAdereHorarioVerao(1);
    // The first and last days themselves count as inside, and the days right next to them,
    // 20241102 and 20250217, do not. An exclusive comparison at either end would fail here.
    EXPECT_TRUE(CQHRegrasMestre::EmHorarioVerao(mestre, 20241103));
    EXPECT_TRUE(CQHRegrasMestre::EmHorarioVerao(mestre, 20250216));
    EXPECT_FALSE(CQHRegrasMestre::EmHorarioVerao(mestre, 20250217));
    EXPECT_FALSE(CQHRegrasMestre::EmHorarioVerao(mestre, 20241102));
}

}  // namespace
