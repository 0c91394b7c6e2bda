/*
 * Exercises the stock rules with small records built by two helpers, mostly through parameterised
 * cases that pair an input with its expected result. The list tests keep a copy of the balances
 * from before the call, so they can show that a refused or overflowing list changed nothing.
 * Quantities are raw CY integers, scaled by 10000, so 15000 stands for 1.5.
 */
#include "vbnucleo/registros/QHRegrasEstoque.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using M = CQHDadosMovimentacaoEstoque;

// Builds a movement from the three fields that the rules read; the quantity goes in as the raw
// scaled integer, which lets a case pass 0 or a negative value directly.
CQHDadosMovimentacaoEstoque Movimento(int64_t quantidade, uint32_t chave, uint8_t tipo) {
    CQHDadosMovimentacaoEstoque movimento;
    movimento.SetQuantidade(CY{.int64 = quantidade});
    movimento.SetPonteiroProdutoServicoChave(chave);
    movimento.SetTipoMovimento(tipo);
    return movimento;
}

// The branch is fixed at 1 because balances are matched by product key alone in the rules under
// test.
CQHDadosSaldoEstoque Saldo(uint32_t chave, int64_t baixada, int64_t preBaixada) {
    CQHDadosSaldoEstoque saldo;
    saldo.SetPonteiroFilial(1);
    saldo.SetPonteiroProdutoServicoChave(chave);
    saldo.SetQuantidadeBaixada(CY{.int64 = baixada});
    saldo.SetQuantidadePreBaixada(CY{.int64 = preBaixada});
    return saldo;
}

// One movement and whether it should be accepted; the same case is used alone and as the second
// entry of a list.
struct CasoMovimento {
    int64_t quantidade;
    uint32_t chave;
    uint8_t tipo;
    bool valido;
};

class ValidaMovimento : public testing::TestWithParam<CasoMovimento> {};

// Checks the single-movement rule and the list rule against the same case, so the two cannot drift
// apart unnoticed.
TEST_P(ValidaMovimento, InvalidMovementFailsTheWholeListUnchanged) {
    const CasoMovimento& caso = GetParam();
    EXPECT_EQ(CQHRegrasEstoque::MovimentoValido(Movimento(caso.quantidade, caso.chave, caso.tipo)),
              caso.valido);

    T_Lista<CQHDadosSaldoEstoque> saldos;
    saldos.Adiciona(Saldo(10, 50000, 20000));
    saldos.Adiciona(Saldo(20, 0, 0));
    const T_Lista<CQHDadosSaldoEstoque> antes = saldos;
    T_Lista<CQHDadosMovimentacaoEstoque> movimentos;
    // A valid movement goes ahead of the case on purpose. If the list were applied while being
    // checked, product 10 would already stand at 60000 when the bad entry was met, and the
    // comparison with antes would fail.
    movimentos.Adiciona(Movimento(10000, 10, M::kMovimentoSomaBaixada));
    movimentos.Adiciona(Movimento(caso.quantidade, caso.chave, caso.tipo));

    const HRESULT hr = CQHRegrasEstoque::MovimentaSaldos(saldos, movimentos);
    if (caso.valido) {
        EXPECT_EQ(hr, S_OK);
    } else {
        // The status is written out as a number here, so a changed constant in the header fails
        // the test instead of being followed silently.
        EXPECT_EQ(hr, static_cast<HRESULT>(0x800407C8u));
        EXPECT_EQ(CQHRegrasEstoque::ValidaMovimentos(movimentos),
                  CQHRegrasEstoque::kMovimentoInvalido);
        EXPECT_TRUE((T_Lista<CQHDadosSaldoEstoque>::Igual(&saldos, &antes)));
    }
}

// The kinds 0x03, 0x0C and 0x0F each set both bits of at least one quantity and must fail, while
// 0x09 and 0x06 mix the two quantities and pass. The 0x06 case takes 10000 from a sold quantity of
// 0, so it also shows that a negative balance is accepted. The last three break the quantity rule
// twice and the key rule once.
INSTANTIATE_TEST_SUITE_P(
    CQHRegrasEstoque, ValidaMovimento,
    testing::Values(CasoMovimento{10000, 20, 0x01, true}, CasoMovimento{10000, 20, 0x09, true},
                    CasoMovimento{10000, 20, 0x06, true}, CasoMovimento{10000, 20, 0x03, false},
                    CasoMovimento{10000, 20, 0x0C, false}, CasoMovimento{10000, 20, 0x0F, false},
                    CasoMovimento{0, 20, 0x01, false}, CasoMovimento{-10000, 20, 0x01, false},
                    CasoMovimento{10000, 0, 0x01, false}));

// A movement kind and the two quantities expected after it, both given so that a change to the
// wrong one shows up.
struct CasoAplica {
    uint8_t tipo;
    int64_t baixada, preBaixada;
};

class AplicaMovimento : public testing::TestWithParam<CasoAplica> {};

TEST_P(AplicaMovimento, BitsChangeSoldAndReservedQuantities) {
    CQHDadosSaldoEstoque saldo = Saldo(10, 50000, 20000);
    ASSERT_EQ(CQHRegrasEstoque::AplicaMovimento(saldo, Movimento(15000, 10, GetParam().tipo)),
              S_OK);
    EXPECT_EQ(saldo.GetQuantidadeBaixada().int64, GetParam().baixada);
    EXPECT_EQ(saldo.GetQuantidadePreBaixada().int64, GetParam().preBaixada);
}

// Each case starts from 50000 sold and 20000 reserved and moves 15000. Kind 0x09 therefore gives
// 50000 + 15000 = 65000 and 20000 - 15000 = 5000, and 0x06 gives 35000 for both.
INSTANTIATE_TEST_SUITE_P(
    CQHRegrasEstoque, AplicaMovimento,
    testing::Values(CasoAplica{0x01, 65000, 20000}, CasoAplica{0x02, 35000, 20000},
                    CasoAplica{0x04, 50000, 35000}, CasoAplica{0x08, 50000, 5000},
                    CasoAplica{0x09, 65000, 5000}, CasoAplica{0x06, 35000, 35000}));

TEST(CQHRegrasEstoque, ListMovesEachProductsBalance) {
    T_Lista<CQHDadosSaldoEstoque> saldos;
    saldos.Adiciona(Saldo(10, 0, 30000));
    saldos.Adiciona(Saldo(20, 0, 0));
    T_Lista<CQHDadosMovimentacaoEstoque> movimentos;
    // Kind 0x09 moves 10000 from reserved to sold, so product 10 ends with 10000 sold and 30000 -
    // 10000 = 20000 reserved.
    movimentos.Adiciona(Movimento(10000, 10, 0x09));
    movimentos.Adiciona(Movimento(20000, 20, 0x04));
    movimentos.Adiciona(Movimento(5000, 99, 0x01));  // no balance: nothing to change
    ASSERT_EQ(CQHRegrasEstoque::MovimentaSaldos(saldos, movimentos), S_OK);
    EXPECT_EQ(saldos.Get(0).GetQuantidadeBaixada().int64, 10000);
    EXPECT_EQ(saldos.Get(0).GetQuantidadePreBaixada().int64, 20000);
    EXPECT_EQ(saldos.Get(1).GetQuantidadePreBaixada().int64, 20000);
}

TEST(CQHRegrasEstoque, OverflowLeavesEveryBalanceUnchanged) {
    T_Lista<CQHDadosSaldoEstoque> saldos;
    saldos.Adiciona(Saldo(10, 0, 0));
    // Only 5 units remain below the int64_t maximum, so adding 10000 overflows. The movement for
    // product 10 comes first and succeeds, which makes the test cover a failure after part of the
    // list was applied.
    saldos.Adiciona(Saldo(20, INT64_MAX - 5, 0));
    const T_Lista<CQHDadosSaldoEstoque> antes = saldos;
    T_Lista<CQHDadosMovimentacaoEstoque> movimentos;
    movimentos.Adiciona(Movimento(10000, 10, 0x01));
    movimentos.Adiciona(Movimento(10000, 20, 0x01));
    EXPECT_EQ(CQHRegrasEstoque::MovimentaSaldos(saldos, movimentos), DISP_E_OVERFLOW);
    EXPECT_TRUE((T_Lista<CQHDadosSaldoEstoque>::Igual(&saldos, &antes)));
}

// The control record's date, the request's date and whether the restart should be taken.
struct CasoReinicio {
    uint32_t dataControle, dataPedido;
    bool aceito;
};

class Reinicio : public testing::TestWithParam<CasoReinicio> {};

TEST_P(Reinicio, TakenOnlyWhenLaterThanTheControlRecord) {
    CQHDadosCtrlEstoque controle;
    // The request carries no value for this key, so it must still be 4 after an accepted restart.
    // The other fields differ between the two records, so each copied value can be told from the
    // old one.
    controle.SetPonteiroCtrlEstoque(4);
    controle.SetPonteiroECF(1);
    controle.SetNumeroCOO(100);
    controle.SetDataAtualizacao(GetParam().dataControle);
    controle.SetHoraAtualizacao(80000);
    const CQHDadosCtrlEstoque antes = controle;

    CQHDadosAtualizacaoInicialEstoque pedido;
    pedido.SetPonteiroECF(2);
    pedido.SetNumeroCOO(555);
    pedido.SetDataAtualizacao(GetParam().dataPedido);
    pedido.SetHoraAtualizacao(90000);

    EXPECT_EQ(CQHRegrasEstoque::RegistraReinicio(controle, pedido), GetParam().aceito);
    if (GetParam().aceito) {
        EXPECT_EQ(controle.GetPonteiroECF(), 2u);
        EXPECT_EQ(controle.GetNumeroCOO(), 555u);
        EXPECT_EQ(controle.GetDataAtualizacao(), GetParam().dataPedido);
        EXPECT_EQ(controle.GetHoraAtualizacao(), 90000u);
        EXPECT_EQ(controle.GetPonteiroCtrlEstoque(), 4u);
    } else {
        EXPECT_TRUE(controle == antes);
    }
}

// An equal date and an earlier one are refused, and the next day is accepted. A control date of 0
// is below any real date, so a first request gets through.
INSTANTIATE_TEST_SUITE_P(CQHRegrasEstoque, Reinicio,
                         testing::Values(CasoReinicio{20250301, 20250301, false},
                                         CasoReinicio{20250301, 20250228, false},
                                         CasoReinicio{20250301, 20250302, true},
                                         CasoReinicio{0, 20250101, true}));

// The four inputs of the coupon rule, followed by the movement kind it should return.
struct CasoCupom {
    bool novo;
    uint8_t situacao;
    uint32_t origem;
    bool chavePreVenda;
    uint8_t tipo;
};

class MovimentoCupom : public testing::TestWithParam<CasoCupom> {};

TEST_P(MovimentoCupom, KindSentForEachProductItem) {
    const CasoCupom& c = GetParam();
    EXPECT_EQ(CQHRegrasEstoque::TipoMovimentoCupom(c.novo, c.situacao, c.origem, c.chavePreVenda),
              c.tipo);
}

// Kind 0x09 needs both origin 2 and the pre-sale key; with either one missing the result is 0x01.
// Cancelling a stored coupon gives 0x02 even for a pre-sale, so the reservation is not put back.
// Origin 128 gives 0 in both situations, and so does a stored coupon that is still issued.
INSTANTIATE_TEST_SUITE_P(
    CQHRegrasEstoque, MovimentoCupom,
    testing::Values(CasoCupom{true, 1, 1, false, 0x01}, CasoCupom{true, 1, 2, true, 0x09},
                    CasoCupom{true, 1, 2, false, 0x01}, CasoCupom{true, 1, 4, true, 0x01},
                    CasoCupom{false, 2, 1, false, 0x02}, CasoCupom{false, 2, 2, true, 0x02},
                    CasoCupom{true, 1, 128, false, 0}, CasoCupom{false, 2, 128, false, 0},
                    CasoCupom{false, 1, 1, false, 0}));

}  // namespace
