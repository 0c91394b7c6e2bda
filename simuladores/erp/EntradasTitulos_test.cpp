// The stand-in's financial position of a client (credit limit and open
// titles) through the system's own binding, on the demo company.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "simuladores/erp/BaseDemoVelmoTeste.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmoTitulos.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"

namespace {

// Each test opens the base with Abre, asks for one client's position through Posicao and compares
// limit, available value and titles with what the demo data should give. Expected dates are
// computed by SQL relative to today and turned into day numbers by Dia, so the expectations move
// with the calendar as the demo dates do. The connection, the error record and the SQL helpers are
// inherited from the base fixture. Every test calls Abre before Posicao, and the upgrade test
// prepares its older base before Abre.
class EntradasTitulos : public BaseDemoVelmoTeste {
protected:
    // The ERP day number of "YYYY-MM-DD".
    static uint16_t Dia(const std::string& texto) {
        int a = 0, m = 0, d = 0;
        EXPECT_EQ(std::sscanf(texto.c_str(), "%d-%d-%d", &a, &m, &d), 3) << texto;
        // A date that has no compact day number becomes 0, the value the position also carries
        // when a client has no limit date.
        return JanelaDatas::Atual().DiaCompacto(a, m, d).value_or(0);
    }
    bool Posicao(uint32_t cliente, CQHVQDadosPosicaoFinanceira* posicao) {
        // The filter is 40 zeroed bytes with the client id in the first four, in the machine's own
        // byte order.
        uint8_t filtro[40] = {};
        std::memcpy(filtro, &cliente, sizeof cliente);
        return conexao_.GetPosicaoFinanceira(&erro_, filtro, posicao);
    }
    uint32_t ClienteDemo() {
        return static_cast<uint32_t>(
            std::stoul(Consulta(("SELECT id FROM clientes WHERE codigo = '" +
                                 std::string(velmo_erp::kClienteTitulosDemo) + "'")
                                    .c_str())));
    }
};

TEST_F(EntradasTitulos, DemoClientHasItsLimitAndTwoOpenTitlesByDueDate) {
    Abre();
    CQHVQDadosPosicaoFinanceira posicao;
    ASSERT_TRUE(Posicao(ClienteDemo(), &posicao)) << erro_.GetMensagemErro();
    const auto& p = posicao.GetDados();
    EXPECT_EQ(p.VlrLimiteCredito, 50000000);
    // The available value is the limit less both open titles, the overdue one included: 29995000.
    EXPECT_EQ(p.VlrDisponivel, 50000000 - 12005000 - 8000000);
    EXPECT_EQ(p.DataValidadeLimiteCredito, Dia(Consulta("SELECT date('now', '+365 days')")));
    ASSERT_EQ(posicao.GetQuantidadeTitulo(), 2);
    const auto& vencido = posicao.GetRefTitulo(0).GetDados();
    EXPECT_STREQ(vencido.NumeroDocumento, "DUP-000101/1");
    EXPECT_EQ(vencido.VlrTitulo, 12005000);
    EXPECT_EQ(vencido.PonteiroFilial, 1u);
    EXPECT_EQ(vencido.PonteiroFormaPagto, 2u);
    EXPECT_EQ(vencido.DataEmissao, Dia(Consulta("SELECT date('now', '-40 days')")));
    EXPECT_EQ(vencido.DataVencimento, Dia(Consulta("SELECT date('now', '-10 days')")));
    EXPECT_STREQ(posicao.GetRefTitulo(1).GetDados().NumeroDocumento, "DUP-000102/1");
}

TEST_F(EntradasTitulos, ClientWithoutLimitOrTitlesAnswersZeros) {
    Abre();
    CQHVQDadosPosicaoFinanceira posicao;
    ASSERT_TRUE(Posicao(1, &posicao)) << erro_.GetMensagemErro();
    EXPECT_EQ(posicao.GetDados().VlrLimiteCredito, 0);
    EXPECT_EQ(posicao.GetDados().VlrDisponivel, 0);
    EXPECT_EQ(posicao.GetDados().DataValidadeLimiteCredito, 0u);
    EXPECT_EQ(posicao.GetQuantidadeTitulo(), 0);
}

TEST_F(EntradasTitulos, UnknownClientIsRefused) {
    Abre();
    CQHVQDadosPosicaoFinanceira posicao;
    EXPECT_FALSE(Posicao(9999, &posicao));
    EXPECT_EQ(erro_.GetCodigoErro(), velmo_erp::ERRO_CLIENTE);
}

// A base of version 7 gains the credit tables, in one step, when first opened.
TEST_F(EntradasTitulos, Version7BaseGainsTheCreditTables) {
    // This must run before Abre, because the upgrade happens at opening.
    Executa("DROP TABLE titulos_abertos; DROP TABLE limites_credito; PRAGMA user_version = 7;");
    Abre();
    CQHVQDadosPosicaoFinanceira posicao;
    ASSERT_TRUE(Posicao(ClienteDemo(), &posicao)) << erro_.GetMensagemErro();
    // The upgrade creates the tables without refilling the demo titles, so the same client now has
    // none.
    EXPECT_EQ(posicao.GetQuantidadeTitulo(), 0);
    EXPECT_EQ(Consulta("PRAGMA user_version"), std::to_string(velmo_erp::kVersaoEsquema));
}

}  // namespace
