/*
 * Exercises the rule base shared by the document rules: suggested price table and footer message,
 * table permissions, sale price, quantity decimals and the validations left to derived classes.
 * The fixture installs a test back end, stores master, branch and client records in it under fixed
 * keys, and asks the rule through its public methods. Records read by the rule are buffered, so a
 * test that replaces a master after a query must empty the buffers before asking again. Call
 * counters on the back end show where a search stopped.
 */
#include "vbnucleo/regras/QHTrataDados.h"

#include <gtest/gtest.h>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"

namespace {

// Adds nothing of its own, so the tests see the behaviour a derived rule inherits when it
// overrides nothing.
class CRegra : public CQHTrataDados {};

class CQHTrataDadosTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(regra.Inicializa("EMP01", 3, 1), 0);
        // Table 30 and message 300 belong to the general master; the tests use other numbers for
        // branch and client, so a result tells which record it came from.
        mestre.SetPonteiroTabPrecoProduto(30);
        mestre.SetPonteiroTabPrecoServico(0);
        mestre.SetPonteiroMensagemRodape(300);
        dados.DefineRegistro(0u, mestre);
    }
    // The record goes under key 5, the one branch with its own master here. Changing tables is
    // permitted in it whatever the arguments.
    void MestreFilial(uint8_t diferenciada, uint32_t produto, uint32_t mensagem) {
        CQHDadosMestreFilial mf;
        mf.SetUtilizaTabPrecoDiferenciada(diferenciada);
        mf.SetPonteiroTabPrecoProduto(produto);
        mf.SetPonteiroMensagemRodape(mensagem);
        mf.SetPermiteTrocaTabPreco(1);
        dados.DefineRegistro(5u, mf);
    }
    void Cliente(uint32_t produto, uint32_t servico) {
        CQHDadosCliente c;
        c.SetPonteiroTabPrecoProduto(produto);
        c.SetPonteiroTabPrecoServico(servico);
        dados.DefineRegistro(8u, c);
    }
    CQHDadosErro* Erro() { return regra.GetConexoes()->GetUltimoErro(); }

    // Declaration order matters: the back end is installed before dados refers to it and before
    // the rule is built, and it is destroyed after the rule.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CRegra regra;
    CQHDadosMestre mestre;
};

TEST_F(CQHTrataDadosTest, TableSuggestionFallsFromClientToBranchToMaster) {
    Cliente(10, 0);
    MestreFilial(1, 20, 0);
    EXPECT_EQ(regra.GetSugestaoTabPreco(5, 8, 'P'), 10u);
    // The client has no service table and the branch master none either.
    EXPECT_EQ(regra.GetSugestaoTabPreco(5, 8, 'S'), 0u);
    // Client 0 means no client, so the search starts at the branch.
    EXPECT_EQ(regra.GetSugestaoTabPreco(5, 0, 'P'), 20u);
    EXPECT_EQ(regra.GetSugestaoTabPreco(5, 8, 'X'), 0u);
    // The four suggestions together cost a single read of the general master.
    EXPECT_EQ(dados.Chamadas("LeMestre"), 1);
}

TEST_F(CQHTrataDadosTest, BranchMasterWithoutOwnTablesIsSkippedButItsMessageWins) {
    // The flag 0 turns off the branch's table 20 but not its message 200.
    MestreFilial(0, 20, 200);
    EXPECT_EQ(regra.GetSugestaoTabPreco(5, 0, 'P'), 30u);
    EXPECT_EQ(regra.GetSugestaoMensagem(5), 200u);
    EXPECT_EQ(regra.GetSugestaoMensagem(0), 300u);
}

TEST_F(CQHTrataDadosTest, UnreadableClientGivesNoSuggestionAtOnce) {
    MestreFilial(1, 20, 0);
    // Client 9 has no record. Unlike client 0, a failed read ends the search, so the branch's
    // table 20 is not offered and neither master is read.
    EXPECT_EQ(regra.GetSugestaoTabPreco(5, 9, 'P'), 0u);
    EXPECT_EQ(dados.Chamadas("LeMestreFilial"), 0);
    EXPECT_EQ(dados.Chamadas("LeMestre"), 0);
}

TEST_F(CQHTrataDadosTest, PermissionsComeFromTheBranchMasterWhenItUsesItsOwnTables) {
    MestreFilial(1, 20, 0);
    EXPECT_TRUE(regra.PermiteTrocarTabelas(5));
    EXPECT_FALSE(regra.PermiteMultiplasTabelasPreco(5));
    MestreFilial(0, 20, 0);
    // The two masters grant opposite permissions, so both answers must swap once the branch stops
    // using its own tables.
    mestre.SetPermiteMultiplasTabelasPreco(1);
    dados.DefineRegistro(0u, mestre);
    // Master records change through the base's update, which empties the caches.
    regra.GetConexoes()->LimparBuffer();
    EXPECT_TRUE(regra.PermiteMultiplasTabelasPreco(5));
    EXPECT_FALSE(regra.PermiteTrocarTabelas(5));
    EXPECT_FALSE(regra.PermiteTrocarTabelas(6));
}

TEST_F(CQHTrataDadosTest, SalePriceIsZeroWhenTheFacadeFails) {
    CQHDadosTabelaPrecoValor valor;
    valor.SetVlrUnitarioAplicado(CyDe(12345));
    dados.DefineRegistro(1u, valor);
    EXPECT_EQ(regra.GetPrecoUnitarioVenda(1, 2, 3, &valor).int64, 12345);
    dados.DefineFalha("GetPrecoUnitarioVenda", -5);
    // The amount is set again before the failing call, so the expected zero cannot come from an
    // empty structure.
    valor.SetVlrUnitarioAplicado(CyDe(12345));
    EXPECT_EQ(regra.GetPrecoUnitarioVenda(1, 2, 3, &valor).int64, 0);
}

TEST_F(CQHTrataDadosTest, BaseValidationsAreNotImplemented) {
    CQHDadosMestre registro;
    EXPECT_FALSE(regra.ValidarGravacao(&registro));
    EXPECT_EQ(Erro()->GetHr(), E_NOTIMPL);
    EXPECT_EQ(Erro()->GetCodigoServidor(), 1151u);
    EXPECT_EQ(Erro()->GetTipoErro(), CQHDadosErro::kErro);
    // Cleared so that the next E_NOTIMPL can only come from ValidarDescontos.
    Erro()->Limpar();
    EXPECT_FALSE(regra.ValidarDescontos(&registro, 1));
    EXPECT_EQ(Erro()->GetHr(), E_NOTIMPL);
}

// The quantity is a raw count of ten-thousandths. With 2 places it must be a multiple of 100:
// 12500 (1.25) fits, 12550 (1.255) does not. With 0 places it must be a multiple of 10000, and the
// sign makes no difference.
struct CasoDecimais {
    int64_t quantidade;
    uint8_t casas;
    bool aceita;
};

class CQHTrataDadosDecimais : public CQHTrataDadosTest,
                              public ::testing::WithParamInterface<CasoDecimais> {};

TEST_P(CQHTrataDadosDecimais, QuantityMustFitTheUnit) {
    const CasoDecimais& c = GetParam();
    CQHDadosUnidadeMedida unidade;
    unidade.SetCasasDecimais(c.casas);
    EXPECT_EQ(regra.ValidarQuantidadeDecimais(CyDe(c.quantidade), unidade), c.aceita);
    if (!c.aceita) {
        EXPECT_EQ(Erro()->GetCodigoErro(), 604u);
        EXPECT_EQ(Erro()->GetCampoErro(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, CQHTrataDadosDecimais,
                         ::testing::Values(CasoDecimais{15000, 0, false}, CasoDecimais{12500, 2, true},
                                           CasoDecimais{12550, 2, false}, CasoDecimais{12551, 4, true},
                                           CasoDecimais{-12550, 2, false}, CasoDecimais{-20000, 0, true},
                                           CasoDecimais{25000, 0, false}));

}  // namespace
