/*
 * Tests the window of dates as a plain calculation, then validation, confirmation and cancelling
 * on an engine fed by the test data layer. The fixture starts the engine, and its clock stands at
 * 14 December 2026, the day most of the literal dates are built around. Effects are read from the
 * message boxes, the coupon and the window stack.
 */
#include "vbtelas/venda/QHLogicaNotaManual.h"

#include <gtest/gtest.h>

#include "vbtelas/venda/TelasPagamentoTeste.h"

namespace {

TEST(CQHLogicaNotaManual, WindowOfAllowedDates) {
    struct Caso {
        uint32_t inicial, final_, hoje;
        uint32_t primeiro, ultimo;
    };
    // The second row has its first month after its last: both ends are still computed, each from
    // its own month, and no date would fit between them.
    const Caso casos[] = {
        {0, 0, 20261214, 20120101, 20261214},
        {202403, 202402, 20261214, 20240301, 20240229},  // leap February
        {202301, 202302, 20261214, 20230101, 20230228},
        {0, 202612, 20261214, 20120101, 20261231},
        // Past 2026 the window follows today, not a fixed year.
        {0, 0, 20270310, 20120101, 20270310},
        {0, 210004, 20270310, 20120101, 21000430},
    };
    for (const Caso& c : casos) {
        CQHDadosMestre m;
        m.SetDataVisualizacaoInicial(c.inicial);
        m.SetDataVisualizacaoFinal(c.final_);
        const auto j = CQHLogicaNotaManual::Janela(m, c.hoje);
        EXPECT_EQ(j.primeiro, c.primeiro) << c.inicial << " " << c.final_;
        EXPECT_EQ(j.ultimo, c.ultimo) << c.inicial << " " << c.final_;
    }
}

class CQHLogicaNotaManualTeste : public TelasPagamentoTeste {
protected:
    void SetUp() override {
        TelasPagamentoTeste::SetUp();
        if (HasFatalFailure()) return;
        Inicia();
    }
};

TEST_F(CQHLogicaNotaManualTeste, DatesOutsideTheWindowAndZeroNumberAreRefused) {
    CQHLogicaNotaManual n(*motor);
    EXPECT_EQ(CQHLogicaNotaManual::Hoje(), 20261214u);
    struct Caso {
        uint32_t data, numero;
        int32_t esperado;
    };
    // 20120101 is the first day allowed without a first month and 20111231 the day before;
    // 20261215 is tomorrow. The last row has both values wrong and gets the date message, as the
    // date is tested first.
    const Caso casos[] = {
        {20261214, 123, 0}, {20120101, 1, 0},     {20261215, 123, 109}, {0, 123, 109},
        {20111231, 123, 109}, {20261214, 0, 372}, {20261215, 0, 109},
    };
    for (const Caso& c : casos) {
        apresentador.caixas.clear();
        EXPECT_EQ(n.Valida(c.data, c.numero), c.esperado) << c.data << " " << c.numero;
        if (c.esperado) {
            EXPECT_EQ(Numeros(), std::vector<int32_t>{c.esperado});
        } else {
            EXPECT_TRUE(apresentador.caixas.empty());
        }
    }
}

TEST_F(CQHLogicaNotaManualTeste, InvoiceOf2027IsAcceptedWithoutALastMonth) {
    relogioTEF.DefineAgora({2027, 3, 10, 9, 0, 0});
    CQHLogicaNotaManual n(*motor);
    EXPECT_EQ(n.Valida(20270305, 7), 0);
    // One day after the clock's date, so refused although the year is accepted.
    EXPECT_EQ(n.Valida(20270311, 7), 109);
}

TEST_F(CQHLogicaNotaManualTeste, OkStoresDateNumberAndOriginAndLeavesTheStack) {
    int janela = 0;
    motor->SetWndAtual(nullptr);
    CQHLogicaNotaManual n(*motor);
    n.Abre(&janela);
    EXPECT_EQ(motor->GetWndAtual(), &janela);
    const uint8_t origem = Cupom().GetTipoOrigem();
    EXPECT_EQ(n.Confirma(20261214, 0), 372);
    // The date was acceptable and only the number failed, so this shows that the origin is not set
    // before both checks have passed.
    EXPECT_EQ(Cupom().GetTipoOrigem(), origem);
    EXPECT_EQ(motor->GetWndAtual(), &janela);
    EXPECT_EQ(n.Confirma(20261210, 4521), 0);
    EXPECT_EQ(Cupom().GetDataEmissaoNotaManual(), 20261210u);
    EXPECT_EQ(Cupom().GetNumeroNotaManual(), 4521u);
    EXPECT_EQ(Cupom().GetTipoOrigem(), CQHDadosCupom::kOrigemNotaManual);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(CQHLogicaNotaManualTeste, CancelLeavesTheCouponAndTheStack) {
    int janela = 0;
    CQHLogicaNotaManual n(*motor);
    n.Abre(&janela);
    n.Cancela();
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
    EXPECT_EQ(Cupom().GetNumeroNotaManual(), 0u);
}

TEST_F(CQHLogicaNotaManualTeste, UnreadableSettingsAreAFatalReport) {
    dados.RemoveRegistros<CQHDadosMestre>();
    motor->RefreshBuffers();
    CQHLogicaNotaManual n(*motor);
    // In the tests the fatal report surfaces as this exception, so Valida does not go on with the
    // unread settings.
    EXPECT_THROW(n.Valida(20261214, 1), SaidaDoProcesso);
    EXPECT_TRUE(Fatal("405175"));
}

}  // namespace
