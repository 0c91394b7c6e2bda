/*
 * Checks the instalment logic on a coupon whose payment condition is rewritten to an entry plus
 * two instalments. The setup stores that condition, starts the sale and sells three items, so the
 * tests find the instalments already in payment 0. Each test builds the logic over the fixture's
 * engine and compares what it returns with the coupon itself, the numbers of the messages shown
 * and the focus it reports.
 */
#include "vbtelas/venda/QHLogicaParcela.h"

#include <gtest/gtest.h>

#include "vbtelas/venda/TelasPagamentoTeste.h"

namespace {

using Foco = CQHLogicaParcela::Foco;

class CQHLogicaParcelaTeste : public TelasPagamentoTeste {
protected:
    void SetUp() override {
        TelasPagamentoTeste::SetUp();
        if (HasFatalFailure()) return;
        // Entry and two instalments of 30 days.
        CQHDadosCondicaoPagto condicao = dados.Armazem<CQHDadosCondicaoPagto>().porNumero.at(kCondicao);
        // `condicao` is a copy of the stored record, so nothing changes for the sale until
        // DefineRegistro puts it back.
        condicao.RemoveTodosParcela();
        for (int i = 0; i < 3; ++i) {
            CQHDadosCondicaoPagtoParcela p;
            // The shares are 3333 + 3333 + 3334 = 10000; the last one takes the rounding
            // remainder.
            p.SetPercentualParcela(V(i == 2 ? 3334 : 3333));
            // Gives 0, 30 and 60 days for i = 0, 1 and 2.
            p.SetQtdDias(static_cast<uint32_t>(30 * i));
            condicao.AdicionaParcela(p);
        }
        dados.DefineRegistro(kCondicao, condicao);
        IniciaCartao();
        VendeItem(1000);
        VendeItem(1000);
        VendeItem(1000);
    }
};

TEST_F(CQHLogicaParcelaTeste, SelectedInstalmentFillsTheFields) {
    CQHLogicaParcela l(M());
    ASSERT_GE(C().GetRefPagamento(0).GetQuantidadeParcela(), 2);
    const auto entrada = l.Seleciona(0);
    ASSERT_TRUE(entrada);
    EXPECT_EQ(entrada->nome, "Entrada");
    EXPECT_EQ(entrada->vencimento, C().GetRefPagamento(0).GetRefParcela(0).GetDataVencimento());
    const auto segunda = l.Seleciona(1);
    ASSERT_TRUE(segunda);
    // The entry takes index 0, so the ordinal in the name equals the index here.
    EXPECT_EQ(segunda->nome, "1ª Parcela");
    EXPECT_FALSE(l.Seleciona(-1));
    // The count itself is the first index past the end.
    EXPECT_FALSE(l.Seleciona(C().GetRefPagamento(0).GetQuantidadeParcela()));
}

TEST_F(CQHLogicaParcelaTeste, RefusalsPutTheFocusOnTheirField) {
    CQHLogicaParcela l(M());
    const CQHDadosCupomPagamento antes = C().GetPagamento(0);
    const uint32_t vence = antes.GetRefParcela(1).GetDataVencimento();
    Foco foco = Foco::Grade;
    // The date is the current one, so only the zero value can be refused.
    EXPECT_FALSE(l.Altera(1, vence, CY{}, foco));
    EXPECT_EQ(foco, Foco::Valor);
    EXPECT_FALSE(l.Altera(2, 20200101, V(100), foco));
    EXPECT_EQ(foco, Foco::Vencimento);
    // 138 comes from the zero value and 137 from the date, in the order of the two calls.
    EXPECT_EQ(Numeros(), (std::vector<int32_t>{138, 137}));
    EXPECT_TRUE(C().GetPagamento(0) == antes);
    // Nothing to change: nothing shown, the focus stays.
    apresentador.caixas.clear();
    // `foco` still holds Vencimento from the refusal above, so reading Manter shows that the call
    // sets it even when it does nothing.
    EXPECT_FALSE(l.Altera(-1, vence, V(100), foco));
    EXPECT_EQ(foco, Foco::Manter);
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(CQHLogicaParcelaTeste, ChangeGoesThroughTheRules) {
    CQHLogicaParcela l(M());
    const uint32_t vence = C().GetRefPagamento(0).GetRefParcela(1).GetDataVencimento();
    Foco foco = Foco::Manter;
    ASSERT_TRUE(l.Altera(1, vence, V(1500), foco)) << Erro();
    EXPECT_TRUE(apresentador.caixas.empty());
    EXPECT_EQ(foco, Foco::Grade);
    // CY is compared through its raw int64.
    EXPECT_EQ(C().GetRefPagamento(0).GetRefParcela(1).GetVlrParcela().int64, V(1500).int64);
}

TEST_F(CQHLogicaParcelaTeste, LockedOnceAnythingIsReceivedAndEmptyWithoutPayment) {
    CQHLogicaParcela l(M());
    EXPECT_TRUE(l.Habilitado());
    // Any received total above zero is enough to lock; the instalments themselves are not touched
    // here.
    C().SetVlrTotalRecebido(V(1));
    EXPECT_FALSE(l.Habilitado());
    C().RemoveTodosPagamento();
    EXPECT_FALSE(l.Seleciona(0));
    Foco foco = Foco::Manter;
    EXPECT_FALSE(l.Altera(0, 20261214, V(100), foco));
}

}  // namespace
