// The stock balances of a product: one branch or every branch, with a zero
// row for each branch without a stock record, through the in-memory back end.
#include "vbtelas/menufiscal/LogicaSaldoEstoque.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"

namespace {

// Fixture with three branches and an empty balance table. The members are built in declaration
// order, so instala must stay ahead of dados, which refers into it, and dono is destroyed before
// either goes.
class LogicaSaldoEstoqueTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion ends SetUp here, so no test body runs on a connection that did not
        // initialise.
        ASSERT_EQ(dono.Inicializa("EMP01", 1, 1), 0);
        for (uint32_t f : {1u, 2u, 3u}) {
            CQHDadosFilial filial;
            filial.SetPonteiroFilial(f);
            // Each branch is stored under its own pointer, so branches 1, 2 and 3 are what a
            // search for every branch has to cover.
            dados.DefineRegistro(f, filial);
        }
    }
    // Stores one balance of product 9, the product the tests ask for. numero is the record's key
    // and is independent of the branch. The quantity is in raw CY units of one ten-thousandth, so
    // 50000 stands for 5.0000.
    void Saldo(uint32_t numero, uint32_t filial, int64_t quantidade) {
        CQHDadosSaldoEstoque s;
        s.SetPonteiroFilial(filial);
        s.SetPonteiroProdutoServicoChave(9);
        s.SetQuantidadeAtual(CyDe(quantidade));
        dados.DefineRegistro(numero, s);
    }
    // "branch:quantity" of each row.
    std::vector<std::string> Linhas() {
        std::vector<std::string> t;
        for (int i = 0; i < saldos.GetQuantidade(); ++i) {
            // Checked on the zero rows too: a row made for a branch without a record must still
            // carry the product.
            EXPECT_EQ(saldos.GetRef(i).GetPonteiroProdutoServicoChave(), 9u);
            t.push_back(std::to_string(saldos.GetRef(i).GetPonteiroFilial()) + ":" +
                        std::to_string(saldos.GetRef(i).GetQuantidadeAtual().int64));
        }
        return t;
    }

    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    MensagensDoSistema mensagens;
    ApresentadorFalso apresentador;
    CQHBaseParaRotinas dono;
    T_Lista<CQHDadosSaldoEstoque> saldos;
};

TEST_F(LogicaSaldoEstoqueTeste, AZeroRowPerBranchWithoutStock) {
    struct {
        const char* nome;
        std::vector<std::pair<uint32_t, int64_t>> registros;  // branch, quantity
        uint32_t filial;
        std::vector<std::string> linhas;
    } casos[] = {
        {"no record, every branch", {}, 0, {"1:0", "2:0", "3:0"}},
        {"two of three branches: found first, then the third",
         {{3, 50000}, {1, 20000}},
         0,
         {"3:50000", "1:20000", "2:0"}},
        {"one branch without a record", {}, 2, {"2:0"}},
        {"one branch with its record", {{2, 70000}}, 2, {"2:70000"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the balances go; the branches from SetUp stay. saldos is not emptied between cases,
        // so the exact comparison below also shows that CarregarValores replaces the rows of the
        // previous call.
        dados.RemoveRegistros<CQHDadosSaldoEstoque>();
        uint32_t n = 1;
        // Keys follow the order of the case's table: branch 3 gets key 1 and branch 1 key 2, which
        // is why the row of branch 3 is expected first.
        for (const auto& [filial, quantidade] : c.registros) Saldo(n++, filial, quantidade);
        EXPECT_TRUE(LogicaSaldoEstoque::CarregarValores(*dono.GetConexoes(), 9, c.filial, saldos));
        EXPECT_EQ(Linhas(), c.linhas);
    }
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(LogicaSaldoEstoqueTeste, NoProductWarns160AndSearchesNothing) {
    // Branch 1 is valid, so the missing product is the only ground for the refusal.
    EXPECT_FALSE(LogicaSaldoEstoque::CarregarValores(*dono.GetConexoes(), 0, 1, saldos));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 160);
    EXPECT_EQ(dados.Chamadas("BuscaSaldoEstoque"), 0);
}

TEST_F(LogicaSaldoEstoqueTeste, FailedSearchIsAFatalReport) {
    struct {
        const char* operacao;
        const char* numero;
    } casos[] = {{"BuscaSaldoEstoque", "382442"}, {"BuscaFiliais", "382451"}};
    // Branch 0 makes CarregarValores need both searches, so each can be made to fail in turn. The
    // script is cleared first, or the failure of one case would carry over into the next.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.operacao);
        dados.LimpaRoteiro();
        dados.DefineFalha(c.operacao, static_cast<int32_t>(0x80004005u));
        apresentador.fatais.clear();
        // Under test the fatal report ends in an exception instead of the end of the process,
        // which lets the loop go on to the next operation.
        EXPECT_THROW(LogicaSaldoEstoque::CarregarValores(*dono.GetConexoes(), 9, 0, saldos),
                     SaidaDoProcesso);
        ASSERT_EQ(apresentador.fatais.size(), 1u);
        EXPECT_NE(apresentador.fatais[0].texto.find(c.numero), std::string::npos);
    }
}

}  // namespace
