/*
 * Checks the supply dialog against a real engine, and the limits of its amount field without one.
 * The table runs both modes through opening and confirming; the other engine tests cover a failed
 * supply and cancelling. Whether the dialog closed is judged by the engine's current window, as
 * well as by what Confirma returns.
 */
#include "vbtelas/venda/ModeloSuprimento.h"

#include <gtest/gtest.h>

#include "vbtelas/kit/ModeloEditValor.h"
#include "vbtelas/venda/AdministrativoTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Cents as CURRENCY units (4 implied decimals).
constexpr int64_t Cy(int64_t centavos) { return centavos * 100; }

class ModeloSuprimentoTest : public AdministrativoTeste {
protected:
    void SetUp() override {
        AdministrativoTeste::SetUp();
        if (HasFatalFailure()) return;
        Inicia();
    }
};

// The amount typed and the mode: whether the dialog closes, what was shown,
// what was supplied.
struct CasoSuprimento {
    const char* nome;
    bool abertura;
    int64_t centavos;
    bool fecha;
    std::vector<int32_t> caixas;
    // The first number is the kind of movement, 2 for a supply; the second is the amount in
    // CURRENCY units.
    std::vector<std::pair<int, int64_t>> movimentos;
};

class Suprimento : public ModeloSuprimentoTest,
                   public ::testing::WithParamInterface<CasoSuprimento> {};

TEST_P(Suprimento, Tabela) {
    const CasoSuprimento& caso = GetParam();
    ModeloSuprimento m(*motor, motor->GetConexoes());
    m.SetModoAberturaDia(caso.abertura);
    m.Abre(Janela());
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoSuprimento);
    EXPECT_EQ(motor->GetWndAtual(), Janela());
    EXPECT_EQ(m.Confirma(V(caso.centavos), Janela()), caso.fecha);
    // Holds for the refused case too, since the amount is kept before it is checked.
    EXPECT_EQ(m.GetValorInformado().int64, V(caso.centavos).int64);
    EXPECT_EQ(Caixas(), caso.caixas);
    EXPECT_EQ(Movimentos(), caso.movimentos);
    EXPECT_EQ(motor->GetWndAtual(), caso.fecha ? nullptr : Janela());
}

// Zero closes quietly in normal mode but gives warning 387 in day opening. There a valid 150,00
// records no movement, because Confirma only keeps it.
INSTANTIATE_TEST_SUITE_P(
    ModeloSuprimento, Suprimento,
    ::testing::Values(
        CasoSuprimento{"ZeroFechaSemSuprir", false, 0, true, {}, {}},
        CasoSuprimento{"ValorSupre", false, 5000, true, {}, {{2, Cy(5000)}}},
        CasoSuprimento{"AberturaZeroAvisa387", true, 0, false, {387}, {}},
        CasoSuprimento{"AberturaSoGuardaOValor", true, 15000, true, {}, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ModeloSuprimentoTest, ImpressoraQueRecusaMostraOErroEFica) {
    ModeloSuprimento m(*motor, motor->GetConexoes());
    m.Abre(Janela());
    ASSERT_TRUE(controle.FalhaNaChamada("EfetuaSuprimento", 1, 9050));
    EXPECT_FALSE(m.Confirma(V(100), Janela()));
    EXPECT_EQ(Caixas().size(), 1u);
    EXPECT_TRUE(Movimentos().empty());
    // A failure must not pop the window, as the dialog stays up for another try.
    EXPECT_EQ(motor->GetWndAtual(), Janela());
    m.Cancela();
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(ModeloSuprimentoTest, CancelarNaoMexeNaProximaAtividade) {
    ModeloSuprimento m(*motor, motor->GetConexoes());
    motor->SetProximaAtividade(C::AtividadePainelControle);
    m.Abre(Janela());
    m.Cancela();
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadePainelControle);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

// Five integer digits: 100.000,00 cannot be typed; 99.999,99 can.
TEST(ModeloSuprimentoValor, CincoDigitosInteiros) {
    // Types a text into a fresh field one key at a time; a key reaches the default handling only
    // when Caractere lets it through.
    auto digita = [](const std::string& texto) {
        ModeloEditValor v;
        ModeloSuprimento::FormataValor(v);
        v.janelaExiste = true;
        v.GanhaFoco(false);
        for (char c : texto)
            if (v.Caractere(static_cast<unsigned char>(c)))
                v.PadraoCaractere(static_cast<unsigned char>(c));
        return v.GetValor().int64;
    };
    // 99.999,99 is 9999999 cents, times 100 for the four implied decimals.
    EXPECT_EQ(digita("99999,99"), 999999900);
    EXPECT_NE(digita("100000,00"), 1000000000);
    // The whole text would be 1000000000 units; a smaller value shows that not every digit was
    // taken.
    EXPECT_LT(digita("100000,00"), 1000000000);
    // The minus sign is dropped and the 5 stays, giving 5,00.
    EXPECT_EQ(digita("-5"), 50000);
    // The third decimal is ignored, not rounded: 1,99 gives 19900, where rounding to 2,00 would
    // give 20000.
    EXPECT_EQ(digita("1,999"), 19900);
}

}  // namespace
