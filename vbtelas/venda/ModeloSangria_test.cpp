/*
 * Drives the withdrawal dialog against a real engine set up by the shared administrative fixture,
 * with cash already sold. Each test opens the model, confirms or cancels, then looks at the boxes
 * shown, the movements recorded and the engine's current window. That window tells whether the
 * dialog closed: it is null after closing and still the dialog's after a refusal.
 */
#include "vbtelas/venda/ModeloSangria.h"

#include <gtest/gtest.h>

#include "vbtelas/venda/AdministrativoTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Cents as CURRENCY units (4 implied decimals).
constexpr int64_t Cy(int64_t centavos) { return centavos * 100; }

class ModeloSangriaTest : public AdministrativoTeste {
protected:
    void SetUp() override {
        AdministrativoTeste::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked before going on.
        if (HasFatalFailure()) return;
        DinheiroVendido(123456);
        Inicia();
    }
};

TEST_F(ModeloSangriaTest, AberturaMostraODinheiroEmCaixa) {
    ModeloSangria m(*motor, motor->GetConexoes());
    m.Abre(Janela());
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoSangria);
    EXPECT_EQ(motor->GetWndAtual(), Janela());
    EXPECT_EQ(m.GetValorDisponivel().int64, V(123456).int64);
    EXPECT_EQ(m.GetTextoDisponivel(), "1.234,56");
}

struct CasoSangria {
    // Becomes part of the GoogleTest name, so it must be unique and hold no spaces or punctuation.
    const char* nome;
    int64_t centavos;
    bool fecha;
    std::vector<int32_t> caixas;
    std::vector<std::pair<int, int64_t>> movimentos;
};

class Sangria : public ModeloSangriaTest, public ::testing::WithParamInterface<CasoSangria> {};

TEST_P(Sangria, Tabela) {
    const CasoSangria& caso = GetParam();
    ModeloSangria m(*motor, motor->GetConexoes());
    m.Abre(Janela());
    // Set to something other than none, so the check below can tell a Confirma that resets it from
    // one that leaves it alone.
    motor->SetProximaAtividade(C::AtividadePainelControle);
    EXPECT_EQ(m.Confirma(V(caso.centavos), Janela()), caso.fecha);
    EXPECT_EQ(Caixas(), caso.caixas);
    EXPECT_EQ(Movimentos(), caso.movimentos);
    EXPECT_EQ(motor->GetWndAtual(), caso.fecha ? nullptr : Janela());
    EXPECT_EQ(motor->GetProximaAtividade(),
              caso.fecha ? C::AtividadeNenhuma : C::AtividadePainelControle);
}

// The last two cases sit on either side of the limit: 1.234,56 equals the cash and is withdrawn,
// while 1.234,57 shows box 279 and records no movement.
INSTANTIATE_TEST_SUITE_P(
    ModeloSangria, Sangria,
    ::testing::Values(CasoSangria{"ZeroFechaSemRetirar", 0, true, {}, {}},
                      CasoSangria{"Parte", 100000, true, {}, {{1, Cy(100000)}}},
                      CasoSangria{"ExatamenteODisponivel", 123456, true, {}, {{1, Cy(123456)}}},
                      CasoSangria{"UmCentavoAMaisAvisa279", 123457, false, {279}, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ModeloSangriaTest, ODinheiroELidoDeNovoNoOk) {
    ModeloSangria m(*motor, motor->GetConexoes());
    m.Abre(Janela());
    // Another sale in cash while the dialog was open.
    DinheiroVendido(200000);
    // 2.000,00 is above the 1.234,56 read at opening, so this passes only because Confirma reads
    // the cash again before comparing.
    EXPECT_TRUE(m.Confirma(V(200000), Janela()));
    EXPECT_EQ(m.GetTextoDisponivel(), "2.000,00");
    EXPECT_TRUE(Caixas().empty());
}

TEST_F(ModeloSangriaTest, DiaNaoAbertoRecusaQualquerValor) {
    DiaPorAbrir();
    Inicia();
    ModeloSangria m(*motor, motor->GetConexoes());
    m.Abre(Janela());
    EXPECT_EQ(m.GetValorDisponivel().int64, 0);
    // With zero available, even one cent is over the limit, so the warning comes before any
    // withdrawal is tried.
    EXPECT_FALSE(m.Confirma(V(1), Janela()));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{279}));
}

TEST_F(ModeloSangriaTest, ImpressoraQueRecusaMostraOErroEFica) {
    ModeloSangria m(*motor, motor->GetConexoes());
    m.Abre(Janela());
    ASSERT_TRUE(controle.FalhaNaChamada("EfetuaSangria", 1, 9050));
    EXPECT_FALSE(m.Confirma(V(100), Janela()));
    EXPECT_EQ(Caixas().size(), 1u);
    EXPECT_TRUE(Movimentos().empty());
    // The failed withdrawal left the window on the stack; cancelling still has to take it off.
    m.Cancela();
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

}  // namespace
