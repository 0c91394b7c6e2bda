/*
 * Runs the hand-over against a scripted test access, covering its outcomes: error entries, plain
 * success, failure and warning. The fixture opens a rule object and borrows its connection; each
 * test scripts the answer first and then examines status, erros and aviso.
 */
#include "vbresumo/logica/IntegracaoMapaResumo.h"

#include <gtest/gtest.h>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/regras/QHTrataDadosMapaResumo.h"

namespace {

// Starts from the case where all conditions hold and drops one at a time, so each condition is
// shown to block the command by itself.
TEST(IntegracaoMapaResumo, CommandsOffered) {
    EXPECT_TRUE(PodeIntegrarCN(true, true, true, 5));
    EXPECT_FALSE(PodeIntegrarCN(false, true, true, 5));
    EXPECT_FALSE(PodeIntegrarCN(true, false, true, 5));
    EXPECT_FALSE(PodeIntegrarCN(true, true, false, 5));
    EXPECT_FALSE(PodeIntegrarCN(true, true, true, 0));
    EXPECT_TRUE(PodeIntegrarEF(true, 5));
    EXPECT_FALSE(PodeIntegrarEF(false, 5));
    EXPECT_FALSE(PodeIntegrarEF(true, 0));
}

class Integracao : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(regra.Inicializa("EMP01", 3, 1), 0); }
    CQHAcesso& Conexao() { return *regra.GetConexoes(); }
    // The order of these members matters: dados refers into instala, and regra is built after both
    // and destroyed before them.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CQHTrataDadosMapaResumo regra;
};

TEST_F(Integracao, ErrorsBecomeTheDialogsLines) {
    dados.errosIntegracaoCupomFiscal = {"Conta contabil inexistente", "Periodo fechado"};
    const ResultadoIntegracaoMapa r = IntegraMapaResumo(Conexao(), 77, true);
    EXPECT_EQ(r.erros, (std::vector<std::string>{"Conta contabil inexistente", "Periodo fechado"}));
    // With entries present no message number is given as well.
    EXPECT_EQ(r.aviso, 0u);
}

TEST_F(Integracao, DoneWithoutErrorsShowsNothing) {
    const ResultadoIntegracaoMapa r = IntegraMapaResumo(Conexao(), 77, false);
    EXPECT_TRUE(r.erros.empty());
    EXPECT_EQ(r.aviso, 0u);
    EXPECT_EQ(r.status, 0);
}

TEST_F(Integracao, FailureWithoutErrorsIsNeverASilentDone) {
    // A refusal that carries its own number, 412, must show that number and not the general one.
    dados.DefineRecusa("GeraIntegracaoMapaResumo", -3, 412);
    EXPECT_EQ(IntegraMapaResumo(Conexao(), 77, false).aviso, 412u);
    dados.LimpaRoteiro();
    // No message number is scripted this time, so the test asks only for some nonzero aviso.
    dados.DefineFalha("GeraIntegracaoMapaResumo", -3);
    const ResultadoIntegracaoMapa r = IntegraMapaResumo(Conexao(), 77, false);
    EXPECT_LT(r.status, 0);
    EXPECT_NE(r.aviso, 0u);
}

TEST_F(Integracao, LocalBasesWarningIsShown) {
    // A warning comes with status 0, so success alone must not hide it.
    dados.DefineAviso("GeraIntegracaoMapaResumo", 527);
    const ResultadoIntegracaoMapa r = IntegraMapaResumo(Conexao(), 77, true);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.aviso, 527u);
}

}  // namespace
