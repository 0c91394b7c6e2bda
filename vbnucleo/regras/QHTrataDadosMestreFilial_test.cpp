/*
 * Tests the branch settings and the per-user discount limits. The branch test breaks a valid
 * record one way at a time and ends with a record that has the switches on; the user test runs a
 * table of limits. Currency values are written as raw integers with four decimals, so 1000000 is
 * 100.00.
 */
#include "vbnucleo/regras/QHTrataDadosMestreFilial.h"

#include <gtest/gtest.h>

#include <vector>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/regras/ContasMoeda.h"

namespace {

using contas::Cy;

using Muda = void (*)(CQHDadosMestreFilial&);

// The smallest record that passes: a branch, limit type 1 and the switches off.
CQHDadosMestreFilial Valido() {
    CQHDadosMestreFilial m;
    m.SetPonteiroFilial(1);
    m.SetTipoLimiteDesconto(1);
    return m;
}

class CQHTrataDadosMestreFilialTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(regra.Inicializa("EMP01", 3, 1), 0); }
    CQHDadosErro* Erro() { return regra.GetConexoes()->GetUltimoErro(); }

    // Declared before regra so that it is built first and destroyed last.
    CInstalaAcessoTeste instala;
    CQHTrataDadosMestreFilial regra;
};

TEST_F(CQHTrataDadosMestreFilialTest, BranchWarningsInOrder) {
    struct Caso {
        Muda muda;
        uint32_t aviso;
        uint16_t campo;
    };
    // Two rows break two things at once to pin the order: a missing branch wins over a bad limit
    // type (102), and a bad limit type wins over a price table without its switch (114).
    const std::vector<Caso> casos = {
        {[](CQHDadosMestreFilial& m) { m.SetPonteiroFilial(0); m.SetTipoLimiteDesconto(0); }, 102, 1},
        {[](CQHDadosMestreFilial& m) { m.SetCupomFiscalHabilitarAtualizacaoDados(1); }, 635, 9},
        {[](CQHDadosMestreFilial& m) { m.SetCupomFiscalMinutosAtualizacaoDados(10); }, 636, 8},
        {[](CQHDadosMestreFilial& m) { m.SetTipoLimiteDesconto(0); m.SetPonteiroTabPrecoProduto(3); }, 114, 6},
        {[](CQHDadosMestreFilial& m) { m.SetPonteiroTabPrecoProduto(3); }, 116, 2},
        {[](CQHDadosMestreFilial& m) { m.SetPonteiroTabPrecoServico(3); }, 117, 3},
        {[](CQHDadosMestreFilial& m) { m.SetPonteiroCondicaoPagto(3); }, 118, 4},
        {[](CQHDadosMestreFilial& m) { m.SetPonteiroFormaPagto(3); }, 119, 5},
        {[](CQHDadosMestreFilial& m) { m.SetLimiteDesconto(Cy(10000)); }, 120, 7},
        {[](CQHDadosMestreFilial& m) {
             // The switch has to be on, or the nonzero limit would be refused earlier with 120.
             m.SetUtilizaDescontoDiferenciado(1);
             m.SetTipoLimiteDesconto(2);
             m.SetLimiteDesconto(Cy(1000000));
         }, 115, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        // A new valid record for each row, so changes do not add up.
        CQHDadosMestreFilial m = Valido();
        c.muda(m);
        EXPECT_FALSE(regra.VerificaDadosMestreFilial(&m));
        EXPECT_EQ(Erro()->GetCodigoErro(), c.aviso);
        EXPECT_EQ(Erro()->GetCampoErro(), c.campo);
    }
    // The counterpart of the rows above: the same kinds of values are accepted once their switches
    // are on.
    CQHDadosMestreFilial m = Valido();
    m.SetUtilizaTabPrecoDiferenciada(1);
    m.SetPonteiroTabPrecoProduto(3);
    m.SetUtilizaPagamentoDiferenciado(1);
    m.SetPonteiroFormaPagto(3);
    m.SetUtilizaDescontoDiferenciado(1);
    m.SetTipoLimiteDesconto(2);
    // 99.99, just under the bound for type 2.
    m.SetLimiteDesconto(Cy(999900));
    m.SetCupomFiscalHabilitarAtualizacaoDados(1);
    m.SetCupomFiscalMinutosAtualizacaoDados(5);
    EXPECT_TRUE(regra.VerificaDadosMestreFilial(&m));
}

TEST_F(CQHTrataDadosMestreFilialTest, UserLimits) {
    struct Caso {
        uint32_t usuario;
        uint8_t tipo;
        int64_t limite;
        uint32_t aviso;
        uint16_t campo;
    };
    // Type 2 is tried at 100.00 and at 99.99, on both sides of the bound. Type 1 passes with
    // 500.00 because it has no such bound. The last row has type 0 with 100.00 and must report the
    // type, not the amount.
    for (const Caso& c : std::vector<Caso>{{0, 1, 0, 717, 10},
                                           {4, 2, 1000000, 115, 7},
                                           {4, 2, 999900, 0, 0},
                                           {4, 1, 5000000, 0, 0},
                                           {4, 3, 0, 114, 6},
                                           {4, 0, 1000000, 114, 6}}) {
        SCOPED_TRACE(c.aviso);
        CQHDadosLimiteDesconto l;
        l.SetPonteiroUsuario(c.usuario);
        l.SetTipoLimiteDesconto(c.tipo);
        l.SetLimiteDesconto(Cy(c.limite));
        // The checked method leaves an old error in place, so without this the valid 99.99 row
        // would still read 115 from the row before it.
        Erro()->Limpar();
        EXPECT_EQ(regra.VerificaDadosLimiteDesconto(&l), c.aviso == 0);
        EXPECT_EQ(Erro()->GetCodigoErro(), c.aviso);
        EXPECT_EQ(Erro()->GetCampoErro(), c.campo);
    }
}

}  // namespace
