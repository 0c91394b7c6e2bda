// The financial position shown per customer: read once per customer, and
// cleared by a failed read or an emptied customer edit.
#include "vbtelas/menufiscal/LogicaPosicaoFinanceira.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"

namespace {

using R = LogicaPosicaoFinanceira::Resultado;

// Builds a position whose available amount is half the limit: Posicao(50000, 2) has 25000
// available and two titles, of 1000 and 2000.
CQHDadosPosicaoFinanceira Posicao(int64_t limite, int titulos) {
    CQHDadosPosicaoFinanceira p;
    p.SetVlrLimiteCredito(CyDe(limite));
    p.SetVlrDisponivel(CyDe(limite / 2));
    p.SetDataValidadeLimiteCredito(20271231);
    for (int i = 0; i < titulos; ++i) {
        CQHDadosTituloPosicaoFinanceira t;
        t.SetVlrTitulo(CyDe(1000 * (i + 1)));
        p.AdicionaTitulo(t);
    }
    return p;
}

class LogicaPosicao : public ::testing::Test {
protected:
    // Stands in for the server. The customer is noted before the lookup, so failed reads appear in
    // lidos too. The lambda uses members declared after logica, which works because it runs only
    // once the fixture is complete.
    LogicaPosicaoFinanceira logica{[this](uint32_t cliente, CQHDadosPosicaoFinanceira& p) -> long {
        lidos.push_back(cliente);
        auto it = posicoes.find(cliente);
        if (it == posicoes.end()) return -1;
        p = it->second;
        return 0;
    }};
    void EsperaVazio() {
        EXPECT_EQ(logica.ClienteMostrado(), 0u);
        EXPECT_EQ(logica.Posicao().GetVlrLimiteCredito().int64, 0);
        EXPECT_EQ(logica.Posicao().GetVlrDisponivel().int64, 0);
        EXPECT_EQ(logica.Posicao().GetDataValidadeLimiteCredito(), 0u);
        EXPECT_EQ(logica.Titulos().GetQuantidade(), 0);
    }

    // Customer 5 has titles and 6 has none, which shows whether an old list is replaced. Any other
    // number, such as 7, makes the read fail.
    std::map<uint32_t, CQHDadosPosicaoFinanceira> posicoes{{5, Posicao(50000, 2)},
                                                           {6, Posicao(10000, 0)}};
    std::vector<uint32_t> lidos;
    MensagensDoSistema mensagens;
    ApresentadorFalso apresentador;
};

// Only the customer last read is remembered, so going back to 5 after 6 reads again: four calls
// give the three reads 5, 6, 5.
TEST_F(LogicaPosicao, ReadOncePerCustomer) {
    EXPECT_EQ(logica.SaiDoCliente(5), R::Lido);
    EXPECT_EQ(logica.SaiDoCliente(5), R::Nada);
    EXPECT_EQ(logica.Titulos().GetQuantidade(), 2);
    EXPECT_EQ(logica.Posicao().GetVlrLimiteCredito().int64, 50000);
    EXPECT_EQ(logica.SaiDoCliente(6), R::Lido);
    EXPECT_EQ(logica.Titulos().GetQuantidade(), 0);
    EXPECT_EQ(logica.Posicao().GetVlrLimiteCredito().int64, 10000);
    EXPECT_EQ(logica.SaiDoCliente(5), R::Lido);
    EXPECT_EQ(lidos, (std::vector<uint32_t>{5, 6, 5}));
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(LogicaPosicao, FailedReadClearsThePreviousCustomersFigures) {
    ASSERT_EQ(logica.SaiDoCliente(5), R::Lido);
    EXPECT_EQ(logica.SaiDoCliente(7), R::Falhou);
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 732);
    EsperaVazio();
    // The same customer again is read again.
    EXPECT_EQ(logica.SaiDoCliente(7), R::Falhou);
    // The failure set the shown customer back to 0, so 7 does not match it and the second call
    // reaches the reader as well.
    EXPECT_EQ(lidos, (std::vector<uint32_t>{5, 7, 7}));
}

TEST_F(LogicaPosicao, EmptiedCustomerEditClearsThePreviousCustomersFigures) {
    ASSERT_EQ(logica.SaiDoCliente(5), R::Lido);
    EXPECT_EQ(logica.SaiDoCliente(0), R::Limpo);
    EsperaVazio();
    EXPECT_EQ(logica.SaiDoCliente(5), R::Lido);
    // Clearing also forgets customer 5, so its return is a new read and not Nada.
    EXPECT_EQ(lidos, (std::vector<uint32_t>{5, 5}));
}

// The server reader: its own data access on the server base, the customer
// in the filter; a failed read is a failure.
TEST(LogicaPosicaoServidor, ReadsThroughTheDataFacade) {
    CInstalaAcessoTeste instala;
    instala.Dados().DefineRegistro(0u, Posicao(30000, 1));
    // With false for the local connection the reader skips the session check, so this test sets no
    // session function.
    auto leitor = LogicaPosicaoFinanceira::LeitorServidor("EMP01", 1, 1, false);
    CQHDadosPosicaoFinanceira p;
    EXPECT_GE(leitor(5, p), 0);
    EXPECT_EQ(p.GetVlrLimiteCredito().int64, 30000);
    EXPECT_EQ(p.GetQuantidadeTitulo(), 1);
    // 0x80004005 is E_FAIL, negative as a signed 32-bit number; the reader passes such a status
    // on.
    instala.Dados().DefineFalha("GetPosicaoFinanceira", static_cast<int32_t>(0x80004005u));
    EXPECT_LT(leitor(5, p), 0);
    // A back end that does not offer the position only warns: no figures.
    instala.Dados().LimpaRoteiro();
    instala.Dados().DefineAviso("GetPosicaoFinanceira", 548);
    EXPECT_LT(leitor(5, p), 0);
}

// At the till (a local base) the server is reached only while the till's
// server session may be used.
TEST(LogicaPosicaoServidor, TillWithoutAServerSessionFails) {
    CInstalaAcessoTeste instala;
    instala.Dados().DefineRegistro(0u, Posicao(30000, 1));
    CQHDadosPosicaoFinanceira p;
    LogicaRegistrosPAF::DefineSessaoServidor([] { return false; });
    EXPECT_LT(LogicaPosicaoFinanceira::LeitorServidor("EMP01", 1, 1, true)(5, p), 0);
    // The reader gave up before making its data access, so the server was not asked at all.
    EXPECT_EQ(instala.Dados().Chamadas("GetPosicaoFinanceira"), 0);
    LogicaRegistrosPAF::DefineSessaoServidor([] { return true; });
    EXPECT_GE(LogicaPosicaoFinanceira::LeitorServidor("EMP01", 1, 1, true)(5, p), 0);
    // The session function is static and would otherwise stay set for later tests.
    LogicaRegistrosPAF::DefineSessaoServidor({});
}

}  // namespace
