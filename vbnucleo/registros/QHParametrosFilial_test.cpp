/*
 * Checks how CQHParametrosFilial chooses between the master and branch records. The fixture gives
 * both records different values, and each group case reads one getter before and after the group's
 * flag is set on the branch. A separate table drives the withdrawal limit and its check with raw
 * CY amounts. The remaining tests cover the independence of the groups, the PAF-ECF switch, the
 * DAV printer and the profile texts at their borders.
 */
#include "vbnucleo/registros/QHParametrosFilial.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A master and a branch whose every governed field differs: the master holds
// 1 (or 1.0000), the branch 2; the flag of the group decides which is read.
struct CasoGrupo {
    // Printed by operator<< when the test framework describes the parameter.
    const char* nome;
    // Setter of the group flag that should govern the getter under test; the test calls it through
    // this member pointer.
    void (CQHDadosMestreFilial::*liga)(uint8_t);
    // Widens the result to int64_t so that pointers, byte switches and the raw integer of a CY go
    // through one test body.
    std::function<int64_t(const CQHParametrosFilial&)> le;
};

// GoogleTest finds this operator by argument-dependent lookup and shows the case name; without it,
// it would fall back to dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const CasoGrupo& caso) { return os << caso.nome; }

class GrupoDiferenciado : public testing::TestWithParam<CasoGrupo> {
protected:
    // Runs before each case on a fresh fixture, so a flag set by one case does not reach the next.
    // No flag is set here, because the first read of the test expects the master's value.
    void SetUp() override {
        m_mestre.SetPonteiroTabPrecoProduto(1);
        m_mestre.SetPonteiroTabPrecoServico(1);
        m_mestre.SetPermiteTrocaTabPreco(1);
        m_mestre.SetPermiteMultiplasTabelasPreco(1);
        m_mestre.SetPonteiroCondicaoPagto(1);
        m_mestre.SetPonteiroFormaPagto(1);
        // CY counts ten-thousandths, so 10000 is 1.0000. This is why the test accepts 10000 beside
        // 1, and 20000 beside 2.
        m_mestre.SetLimiteDesconto(CY{.int64 = 10000});
        m_mestre.SetTipoLimiteDesconto(1);
        m_mestre.SetPermiteDescontoItemServico(1);
        // Of the coupon switches, the fixture fills just the three that the case list reads; a
        // case for another one needs its values added here for both records.
        m_mestre.SetCupomFiscalConfirmarAbertura(1);
        m_mestre.SetCupomFiscalExigirNomeCliente(1);
        m_mestre.SetCupomFiscalConfirmarFinalizacaoPagto(1);
        m_filial.SetPonteiroTabPrecoProduto(2);
        m_filial.SetPonteiroTabPrecoServico(2);
        m_filial.SetPermiteTrocaTabPreco(2);
        m_filial.SetPermiteMultiplasTabelasPreco(2);
        m_filial.SetPonteiroCondicaoPagto(2);
        m_filial.SetPonteiroFormaPagto(2);
        m_filial.SetLimiteDesconto(CY{.int64 = 20000});
        m_filial.SetTipoLimiteDesconto(2);
        m_filial.SetPermiteDescontoItemServico(2);
        m_filial.SetCupomFiscalConfirmarAbertura(2);
        m_filial.SetCupomFiscalExigirNomeCliente(2);
        m_filial.SetCupomFiscalConfirmarFinalizacaoPagto(2);
    }
    CQHDadosMestre m_mestre;
    CQHDadosMestreFilial m_filial;
};

// Reads the getter with the flag clear, sets the flag, and reads again through the same object.
// The second read sees the change because parametros holds references to the fixture's records,
// not copies.
TEST_P(GrupoDiferenciado, BranchValueOnlyWithItsGroupFlag) {
    const CQHParametrosFilial parametros(m_mestre, m_filial);
    const int64_t doMestre = GetParam().le(parametros);
    EXPECT_TRUE(doMestre == 1 || doMestre == 10000) << doMestre;
    (m_filial.*GetParam().liga)(1);
    // A getter tied to another group's flag would still return the master's 1 here and fail.
    const int64_t daFilial = GetParam().le(parametros);
    EXPECT_TRUE(daFilial == 2 || daFilial == 20000) << daFilial;
}

using F = CQHDadosMestreFilial;
using P = CQHParametrosFilial;
// Each case pairs a getter with the flag expected to govern it. A getter added to a group needs a
// line here and differing values in SetUp, or the two reads cannot be told apart.
INSTANTIATE_TEST_SUITE_P(
    CQHParametrosFilial, GrupoDiferenciado,
    testing::Values(CasoGrupo{"TabPrecoProduto", &F::SetUtilizaTabPrecoDiferenciada,
                              [](const P& p) { return p.GetPonteiroTabPrecoProduto(); }},
                    CasoGrupo{"TabPrecoServico", &F::SetUtilizaTabPrecoDiferenciada,
                              [](const P& p) { return p.GetPonteiroTabPrecoServico(); }},
                    CasoGrupo{"TrocaTabPreco", &F::SetUtilizaTabPrecoDiferenciada,
                              [](const P& p) { return p.GetPermiteTrocaTabPreco(); }},
                    CasoGrupo{"MultiplasTabelas", &F::SetUtilizaTabPrecoDiferenciada,
                              [](const P& p) { return p.GetPermiteMultiplasTabelasPreco(); }},
                    CasoGrupo{"CondicaoPagto", &F::SetUtilizaPagamentoDiferenciado,
                              [](const P& p) { return p.GetPonteiroCondicaoPagto(); }},
                    CasoGrupo{"FormaPagto", &F::SetUtilizaPagamentoDiferenciado,
                              [](const P& p) { return p.GetPonteiroFormaPagto(); }},
                    CasoGrupo{"LimiteDesconto", &F::SetUtilizaDescontoDiferenciado,
                              [](const P& p) { return p.GetLimiteDesconto().int64; }},
                    CasoGrupo{"TipoLimite", &F::SetUtilizaDescontoDiferenciado,
                              [](const P& p) { return p.GetTipoLimiteDesconto(); }},
                    CasoGrupo{"DescontoItemServico", &F::SetUtilizaDescontoDiferenciado,
                              [](const P& p) { return p.GetPermiteDescontoItemServico(); }},
                    CasoGrupo{"ConfirmarAbertura", &F::SetCupomFiscalParametrosDiferenciados,
                              [](const P& p) { return p.GetCupomFiscalConfirmarAbertura(); }},
                    CasoGrupo{"ExigirNomeCliente", &F::SetCupomFiscalParametrosDiferenciados,
                              [](const P& p) { return p.GetCupomFiscalExigirNomeCliente(); }},
                    CasoGrupo{
                        "ConfirmarFinalizacao", &F::SetCupomFiscalParametrosDiferenciados,
                        [](const P& p) { return p.GetCupomFiscalConfirmarFinalizacaoPagto(); }}));

// Both branch pointers hold 2 but just the payment flag is set, so the payment form comes from the
// branch (2) and the product price table stays with the master (1).
TEST(CQHParametrosFilial, OneGroupFlagLeavesTheOtherGroupsToTheMaster) {
    CQHDadosMestre mestre;
    mestre.SetPonteiroFormaPagto(1);
    mestre.SetPonteiroTabPrecoProduto(1);
    CQHDadosMestreFilial filial;
    filial.SetPonteiroFormaPagto(2);
    filial.SetPonteiroTabPrecoProduto(2);
    filial.SetUtilizaPagamentoDiferenciado(1);
    const CQHParametrosFilial parametros(mestre, filial);
    EXPECT_EQ(parametros.GetPonteiroFormaPagto(), 2u);
    EXPECT_EQ(parametros.GetPonteiroTabPrecoProduto(), 1u);
}

// Amounts are raw CY integers, so 5000000 is 500.0000. The last two fields are the expected
// results: the limit in force and whether a withdrawal is needed.
struct CasoSangria {
    int64_t mestre, filial, emCaixa;
    int64_t limite;
    bool necessaria;
};

class LimiteSangria : public testing::TestWithParam<CasoSangria> {};

// Checks the chosen limit and the decision separately, so a failure shows whether the fallback or
// the comparison broke.
TEST_P(LimiteSangria, BranchLimitWhenSetElseMasterNoneWhenBothZero) {
    CQHDadosMestre mestre;
    mestre.SetLimiteParaSangria(CY{.int64 = GetParam().mestre});
    CQHDadosMestreFilial filial;
    filial.SetLimiteParaSangria(CY{.int64 = GetParam().filial});
    const CQHParametrosFilial parametros(mestre, filial);
    EXPECT_EQ(parametros.GetLimiteParaSangria().int64, GetParam().limite);
    EXPECT_EQ(parametros.SangriaNecessaria(CY{.int64 = GetParam().emCaixa}), GetParam().necessaria);
}

INSTANTIATE_TEST_SUITE_P(CQHParametrosFilial, LimiteSangria,
                         testing::Values(CasoSangria{5000000, 3000000, 4000000, 3000000, true},
                                         CasoSangria{5000000, 0, 4000000, 5000000, false},
                                         CasoSangria{5000000, 0, 5000001, 5000000, true},
                                         CasoSangria{5000000, 0, 5000000, 5000000, false},
                                         CasoSangria{0, 0, 999999999, 0, false}));

// The value 7 lies outside the three named states and shows that the test is for equality with 1,
// not for non-zero.
TEST(CQHParametrosFilial, PafSwitchActsOnlyOnYes) {
    EXPECT_FALSE(CQHParametrosFilial::PafAtivo(CQHParametrosFilial::kPafNao));
    EXPECT_TRUE(CQHParametrosFilial::PafAtivo(CQHParametrosFilial::kPafSim));
    EXPECT_FALSE(CQHParametrosFilial::PafAtivo(CQHParametrosFilial::kPafNaoSeAplica));
    EXPECT_FALSE(CQHParametrosFilial::PafAtivo(7));
}

// The first check needs a new branch record not to hold 1 in this field. The value 2 shows that
// non-zero is not enough.
TEST(CQHParametrosFilial, DavPrinterIsNonFiscalOnlyForOne) {
    CQHDadosMestre mestre;
    CQHDadosMestreFilial filial;
    const CQHParametrosFilial parametros(mestre, filial);
    EXPECT_FALSE(parametros.DavEmImpressoraNaoFiscal());
    filial.SetConfiguracaoPAF_EquipamentoEmissorDAV(1);
    EXPECT_TRUE(parametros.DavEmImpressoraNaoFiscal());
    filial.SetConfiguracaoPAF_EquipamentoEmissorDAV(2);
    EXPECT_FALSE(parametros.DavEmImpressoraNaoFiscal());
}

// Covers the first and last valid profiles and 5, the first index past the table.
TEST(CQHParametrosFilial, ProfileTexts) {
    EXPECT_EQ(CQHParametrosFilial::TextoPerfilPaf(0), "ND");
    EXPECT_EQ(CQHParametrosFilial::TextoPerfilPaf(1), "W");
    EXPECT_EQ(CQHParametrosFilial::TextoPerfilPaf(4), "Z");
    EXPECT_EQ(CQHParametrosFilial::TextoPerfilPaf(5), "");
}

}  // namespace
