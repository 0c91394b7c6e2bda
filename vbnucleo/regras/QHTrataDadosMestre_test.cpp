/*
 * Tests the company settings rules. The fixture stores payment conditions and forms under known
 * numbers, and a table of changes to a valid record then provokes the warnings in the order of the
 * checks. A second test covers accepted records, the clearing of an old error and what happens to
 * the update settings with the switch off and on. Raw currency integers carry four decimals.
 */
#include "vbnucleo/regras/QHTrataDadosMestre.h"

#include <gtest/gtest.h>

#include <vector>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"

namespace {

using contas::Cy;

using Muda = void (*)(CQHDadosMestre&);

// Passes with a type 2 limit of 99.99, so a row can reach the bound by changing the amount alone.
CQHDadosMestre Valido() {
    CQHDadosMestre m;
    m.SetTipoLimiteDesconto(2);
    m.SetLimiteDesconto(Cy(999900));
    return m;
}

class CQHTrataDadosMestreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(regra.Inicializa("EMP01", 3, 1), 0);
        // Numbers 5 and 6 are conditions with one and two instalments, 7 and 8 are forms of
        // payment type 1 and 4. In each pair the first is acceptable for cancellations and the
        // second is not.
        CQHDadosCondicaoPagto umaParcela, duasParcelas;
        umaParcela.AdicionaParcela(CQHDadosCondicaoPagtoParcela());
        duasParcelas.AdicionaParcela(CQHDadosCondicaoPagtoParcela());
        duasParcelas.AdicionaParcela(CQHDadosCondicaoPagtoParcela());
        dados.DefineRegistro(5u, umaParcela);
        dados.DefineRegistro(6u, duasParcelas);
        CQHDadosFormaPagto dinheiro, cartao;
        dinheiro.SetTipoPagamento(1);
        cartao.SetTipoPagamento(4);
        dados.DefineRegistro(7u, dinheiro);
        dados.DefineRegistro(8u, cartao);
    }
    CQHDadosErro* Erro() { return regra.GetConexoes()->GetUltimoErro(); }

    CInstalaAcessoTeste instala;
    // Bound to an object owned by instala, so the order of these members matters.
    CDadosAcessoTeste& dados = instala.Dados();
    CQHTrataDadosMestre regra;
};

TEST_F(CQHTrataDadosMestreTest, WarningsInOrder) {
    struct Caso {
        Muda muda;
        uint32_t aviso;
        uint16_t campo;
    };
    // The rows follow the order of the checks. The first also has a bad limit type, which must not
    // be reported before the missing start date. Number 99 is not stored, so loading it fails and
    // gives 211 or 213, while 6 and 8 load and are refused for their content.
    const std::vector<Caso> casos = {
        {[](CQHDadosMestre& m) { m.SetAdereHorarioVerao(1); m.SetTipoLimiteDesconto(0); }, 110, 1},
        {[](CQHDadosMestre& m) { m.SetAdereHorarioVerao(1); m.SetDataInicioHorarioVerao(20261101); }, 111, 2},
        {[](CQHDadosMestre& m) {
             // Start and end on the same day: the start has to be strictly earlier.
             m.SetAdereHorarioVerao(1);
             m.SetDataInicioHorarioVerao(20270220);
             m.SetDataTerminoHorarioVerao(20270220);
         }, 112, 1},
        {[](CQHDadosMestre& m) { m.SetDataTerminoHorarioVerao(20270220); }, 113, 1},
        {[](CQHDadosMestre& m) { m.SetTipoLimiteDesconto(3); }, 114, 3},
        {[](CQHDadosMestre& m) { m.SetLimiteDesconto(Cy(1000000)); }, 115, 4},
        {[](CQHDadosMestre& m) { m.SetPreVendaAvisarSaldoNegativo(2); }, 16, 0},
        {[](CQHDadosMestre& m) { m.SetPermiteDescontoItemServico(5); }, 16, 0},
        {[](CQHDadosMestre& m) { m.SetPonteiroCondPagtoCancelamentoPV(99); }, 211, 9},
        {[](CQHDadosMestre& m) { m.SetPonteiroCondPagtoCancelamentoPV(6); }, 288, 9},
        {[](CQHDadosMestre& m) { m.SetPonteiroFormaPagtoCancelamentoPV(99); }, 213, 10},
        {[](CQHDadosMestre& m) { m.SetPonteiroFormaPagtoCancelamentoPV(8); }, 289, 10},
        {[](CQHDadosMestre& m) { m.SetUtilizaBalanca(1); }, 494, 11},
        {[](CQHDadosMestre& m) { m.SetUtilizaBalanca(1); m.SetQtdCodProdCodigoBarras(4); }, 495, 12},
        {[](CQHDadosMestre& m) {
             // The counts are filled in so that the check gets as far as the decimals, 6 against 5
             // digits.
             m.SetUtilizaBalanca(1);
             m.SetQtdCodProdCodigoBarras(4);
             m.SetQtdInformacaoCodigoBarras(5);
             m.SetQtdDecimaisCodigoBarras(6);
         }, 496, 13},
        {[](CQHDadosMestre& m) { m.SetHabilitaAtualizacaoAutomaticaVelmo(1); }, 633, 14},
        {[](CQHDadosMestre& m) {
             // The minutes are given, which leaves the empty table bits as the fault to report.
             m.SetHabilitaAtualizacaoAutomaticaVelmo(1);
             m.SetMinutosEntreAtualizaAutomaticaVelmo(30);
         }, 634, 15},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        // Built anew for each row, because a change left over from an earlier row would trigger
        // its warning first.
        CQHDadosMestre m = Valido();
        c.muda(m);
        EXPECT_FALSE(regra.VerificaDadosMestre(&m));
        EXPECT_EQ(Erro()->GetCodigoErro(), c.aviso);
        EXPECT_EQ(Erro()->GetCampoErro(), c.campo);
    }
}

TEST_F(CQHTrataDadosMestreTest, ValidRecordsAndTheUpdateSwitchOff) {
    CQHDadosMestre m = Valido();
    // The period crosses the year end; with the year leading the number, the start still compares
    // as smaller.
    m.SetAdereHorarioVerao(1);
    m.SetDataInicioHorarioVerao(20261101);
    m.SetDataTerminoHorarioVerao(20270220);
    // The condition with one instalment, and below it the form of type 1.
    m.SetPonteiroCondPagtoCancelamentoPV(5);
    m.SetPonteiroFormaPagtoCancelamentoPV(7);
    m.SetUtilizaBalanca(1);
    m.SetQtdCodProdCodigoBarras(4);
    m.SetQtdInformacaoCodigoBarras(5);
    // As many decimals as digits, the highest count accepted.
    m.SetQtdDecimaisCodigoBarras(5);
    // Values are set while the update switch stays off, so the validation has to reset both to 0.
    m.SetMinutosEntreAtualizaAutomaticaVelmo(30);
    m.SetFlagAtualizacaoAutomaticaVelmo(3);
    // An old warning is planted to show that the check clears it: the code must read 0 afterwards.
    Erro()->SetAviso(999, 9);
    EXPECT_TRUE(regra.VerificaDadosMestre(&m));
    EXPECT_EQ(Erro()->GetCodigoErro(), 0u);
    EXPECT_EQ(m.GetMinutosEntreAtualizaAutomaticaVelmo(), 0);
    EXPECT_EQ(m.GetFlagAtualizacaoAutomaticaVelmo(), 0u);

    m = Valido();
    // With the switch on, the same 30 minutes must survive the validation.
    m.SetHabilitaAtualizacaoAutomaticaVelmo(1);
    m.SetMinutosEntreAtualizaAutomaticaVelmo(30);
    m.SetFlagAtualizacaoAutomaticaVelmo(3);
    EXPECT_TRUE(regra.VerificaDadosMestre(&m));
    EXPECT_EQ(m.GetMinutosEntreAtualizaAutomaticaVelmo(), 30);
    // An amount limit may pass 100.00.
    m.SetTipoLimiteDesconto(1);
    m.SetLimiteDesconto(Cy(5000000));
    EXPECT_TRUE(regra.VerificaDadosMestre(&m));
}

}  // namespace
