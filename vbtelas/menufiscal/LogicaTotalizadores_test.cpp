// The totalisers' rows, order and grand total, the tree selection, and the
// searches' filters and failures through the in-memory back end.
#include "vbtelas/menufiscal/LogicaTotalizadores.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"

namespace {

using L = LogicaTotalizadores;

// CY counts ten-thousandths, so centavos are multiplied by 100: 5000 centavos become 500000, that
// is 50.00.
CQHDadosCupomMovimentoCaixa Movimento(uint8_t tipo, int64_t centavos) {
    CQHDadosCupomMovimentoCaixa m;
    m.SetTipo(tipo);
    m.SetVlrAcumulado(CyDe(centavos * 100));
    return m;
}

// Form 0 builds the entry for change given back, which Monta subtracts.
CQHDadosValorFormaPagamento Total(uint32_t forma, int64_t centavos) {
    CQHDadosValorFormaPagamento t;
    t.SetPonteiroFormaPgto(forma);
    t.SetValorAcumulado(CyDe(centavos * 100));
    return t;
}

// "description=value(-)" of each row, "-" for a row that subtracts.
std::vector<std::string> Linhas(const T_Lista<REG_VBTELAS_TOTALIZADOR>& linhas) {
    std::vector<std::string> t;
    for (int i = 0; i < linhas.GetQuantidade(); ++i) {
        const auto& r = linhas.GetRef(i);
        // Dividing by 100 undoes the scaling of the builders above, so the expected rows read in
        // centavos.
        t.push_back(L::Descricao(r) + "=" + std::to_string(r.Valor.int64 / 100) +
                    (r.Subtrai ? "-" : ""));
    }
    return t;
}

// One call of Monta: its two input lists, the rows expected in their final order, and the total as
// the dialog's text.
struct Caso {
    const char* nome;
    std::vector<CQHDadosCupomMovimentoCaixa> movimentos;
    std::vector<CQHDadosValorFormaPagamento> totais;
    std::vector<std::string> linhas;
    std::string total;
};

// The mixed case adds up as follows: payments 1234.56 + 7.00 + 40.00 less change 3.00 give
// 1278.56; movements 105.00 + 50.00 less withdrawals 20.00 and 10.00 give 125.00; together
// 1403.56.
TEST(LogicaTotalizadores, RowsSummedByKindSortedByBytesWithTheGrandTotal) {
    // Form 9 is left out on purpose of the lookup: its case needs a form without a description.
    // The lower-case "cheque" shows that the order is by byte and not by alphabet.
    const std::map<uint32_t, std::string> formas = {{1, "Dinheiro"}, {2, "Cartao"}, {3, "cheque"}};
    const Caso casos[] = {
        {"two withdrawals make one red row",
         {Movimento(1, 5000), Movimento(1, 3000)},
         {},
         {"Sangria=8000-"},
         "-80,00"},
        {"only change given", {}, {Total(0, 1250)}, {"Troco=1250-"}, "-12,50"},
        {"byte order, upper case before lower case",
         {Movimento(2, 10000), Movimento(4, 5000), Movimento(1, 2000), Movimento(8, 1000),
          Movimento(2, 500)},
         {Total(1, 123456), Total(0, 300), Total(3, 700), Total(2, 4000)},
         {"Abertura do dia=5000", "Cartao=4000", "Dinheiro=123456", "Sangria=2000-",
          "Sangria de Cheque=1000-", "Suprimento=10500", "Troco=300-", "cheque=700"},
         "1.403,56"},
        // Equal descriptions keep no fixed order; here the sort is stable.
        {"an unknown kind adds under an empty name",
         {Movimento(16, 100)},
         {Total(9, 200)},
         {"=200", "=100"},
         "3,00"},
        {"nothing", {}, {}, {}, "0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
        for (const auto& m : c.movimentos) movimentos.Adiciona(m);
        T_Lista<CQHDadosValorFormaPagamento> totais;
        for (const auto& t : c.totais) totais.Adiciona(t);
        T_Lista<REG_VBTELAS_TOTALIZADOR> linhas;
        CY total{};
        // Monta gets its lists and the lookup directly, so this test needs neither a connection
        // nor the in-memory back end.
        L::Monta(
            movimentos, totais,
            [&](uint32_t f) {
                auto it = formas.find(f);
                // An unknown form gives an empty text, the same answer Carrega's own lookup gives
                // when no record is found.
                return it == formas.end() ? std::string() : it->second;
            },
            linhas, total);
        EXPECT_EQ(Linhas(linhas), c.linhas);
        EXPECT_EQ(L::TextoTotal(total), c.total);
    }
}

TEST(LogicaTotalizadores, DescriptionsCompareAsBytesOverFiftyTwoCharacters) {
    REG_VBTELAS_TOTALIZADOR a{}, b{};
    // Both fields are filled to the last byte without a terminator, so the comparison and
    // Descricao can stop only at the 52-byte bound.
    std::memset(a.Descricao, 'X', sizeof a.Descricao);
    std::memset(b.Descricao, 'X', sizeof b.Descricao);
    EXPECT_EQ(L::ComparaTotalizadores(a, b), 0);
    EXPECT_EQ(L::Descricao(a).size(), 52u);
    // The escape ends before 'g', which is no hex digit. strcpy also writes a zero after the text,
    // so the X bytes left behind it take no part in the comparison.
    std::strcpy(a.Descricao, "\xC1gua");  // Windows-1252 after every ASCII letter
    std::strcpy(b.Descricao, "zz");
    EXPECT_GT(L::ComparaTotalizadores(a, b), 0);
}

TEST(LogicaTotalizadores, TreeSelectionGivesTillAndBranch) {
    struct {
        const char* nome;
        bool selecionado, temFilhos;
        uint32_t dado, filial;
        uint32_t caixa, filialEsperada;
    } casos[] = {
        {"root: every till of every branch", true, true, 0, 0, 0, 0},
        {"branch: its tills", true, true, 3, 3, 0, 3},
        {"till: itself and its branch", true, false, 7, 3, 7, 3},
        {"nothing selected", false, false, 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const L::Selecao s = L::SelecaoArvore(c.selecionado, c.temFilhos, c.dado, c.filial);
        EXPECT_EQ(s.caixa, c.caixa);
        EXPECT_EQ(s.filial, c.filialEsperada);
    }
}

// Fixture for the tests that go through Carrega. instala is declared first because dados refers
// into it and dono works over the back end it installs.
class LogicaTotalizadoresBase : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(dono.Inicializa("EMP01", 1, 1), 0); }
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    ApresentadorFalso apresentador;
    CQHBaseParaRotinas dono;
};

TEST_F(LogicaTotalizadoresBase, RowsFromTheSearchesOfTheDataFacade) {
    CQHDadosFormaPagto dinheiro;
    dinheiro.SetPonteiroFormaPagto(1);
    dinheiro.SetDescricao("Dinheiro");
    dados.DefineRegistro(1u, dinheiro);
    // The three records can share key 1 because they are of different types.
    dados.DefineRegistro(1u, Total(1, 1000));
    dados.DefineRegistro(1u, Movimento(2, 500));
    T_Lista<REG_VBTELAS_TOTALIZADOR> linhas;
    CY total{};
    L::Carrega(*dono.GetConexoes(), 20261214, {7, 3}, linhas, total);
    EXPECT_EQ(Linhas(linhas), (std::vector<std::string>{"Dinheiro=1000", "Suprimento=500"}));
    // 10.00 from the payment and 5.00 from the movement, which adds because kind 2 is not a
    // withdrawal: 15.00 is 150000 in CY units.
    EXPECT_EQ(total.int64, 150000);
    // One form search per payment total.
    EXPECT_EQ(dados.Chamadas("BuscaFormasPagto"), 1);
}

TEST_F(LogicaTotalizadoresBase, FailedSearchIsAFatalReport) {
    struct {
        const char* operacao;
        int32_t numero;
    } casos[] = {{"BuscaListaMovimentoCaixa", 382485},
                 {"BuscaListaValorFormaPagamento", 382493},
                 {"BuscaFormasPagto", 382507}};
    // Without a stored payment total that names a form, Monta would never ask for a description
    // and the BuscaFormasPagto case could not fail. The record has to outlast the clearing of the
    // script in the loop.
    dados.DefineRegistro(1u, Total(1, 1000));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.operacao);
        dados.LimpaRoteiro();
        dados.DefineFalha(c.operacao, static_cast<int32_t>(0x80004005u));
        apresentador.fatais.clear();
        T_Lista<REG_VBTELAS_TOTALIZADOR> linhas;
        CY total{};
        // A try block rather than EXPECT_THROW, because the exit code carried by the exception is
        // checked as well.
        try {
            L::Carrega(*dono.GetConexoes(), 20261214, {}, linhas, total);
            ADD_FAILURE() << "no fatal report";
        } catch (const SaidaDoProcesso& s) {
            EXPECT_EQ(s.codigo, 3);
        }
        // Stops the test before fatais[0] is read from an empty list.
        ASSERT_EQ(apresentador.fatais.size(), 1u);
        EXPECT_NE(apresentador.fatais[0].texto.find(std::to_string(c.numero)), std::string::npos);
        EXPECT_NE(apresentador.fatais[0].texto.find("QHTotalizadoresDlg"), std::string::npos);
    }
}

}  // namespace
