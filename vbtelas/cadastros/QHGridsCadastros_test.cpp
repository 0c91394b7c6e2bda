/*
 * Checks what the register grids show: the text of each cell, the column titles, some column
 * measures and the message colours. Grids whose texts come from the record alone are called
 * through their static functions with a record filled in the test. The stock balance and discount
 * limit grids also look up other records, so their tests use a fixture that registers those
 * records in advance, counts the reads made and catches the fatal report raised when a record
 * can't be read.
 */
#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbtelas/cadastros/ConsultasCadastrosTeste.h"
#include "vbtelas/cadastros/QHGridEquipamento.h"
#include "vbtelas/cadastros/QHGridLocalES.h"
#include "vbtelas/cadastros/QHGridMarcaModelo.h"
#include "vbtelas/cadastros/QHGridSaldoEstoque.h"
#include "vbtelas/cadastros/QHGridTipoMensagem.h"
#include "vbtelas/cadastros/QHGridUsuario.h"
#include "vbtelas/cadastros/QHGridUsuarioLimiteDesconto.h"

namespace {

// CY holds amounts in ten-thousandths, so the second argument is the fraction in that scale:
// Cy(1234, 5000) stores 12345000, which is 1234.5.
CY Cy(int64_t unidades, int64_t fracao = 0) {
    CY c{};
    c.int64 = unidades * 10000 + fracao;
    return c;
}

// Copies the titles into std::string so that the comparisons look at the characters and not at
// pointers.
std::vector<std::string> Titulos(const std::vector<ColunaRegistro>& colunas) {
    std::vector<std::string> t;
    for (const ColunaRegistro& c : colunas) t.push_back(c.titulo);
    return t;
}

// Reads the cells in column order and then asks for the index just past the last column, which the
// grid has to refuse. A column added to Colunas() without its case in TextoColuna fails here. The
// checks are EXPECT because the fatal ASSERT form can't be used in a function that returns a
// value.
template <class G, class R>
std::vector<std::string> Textos(const R& r) {
    std::vector<std::string> t;
    for (size_t i = 0; i < G::Colunas().size(); ++i) {
        std::string s;
        EXPECT_TRUE(G::TextoColuna(r, static_cast<int>(i), s)) << i;
        t.push_back(s);
    }
    std::string fora;
    EXPECT_FALSE(G::TextoColuna(r, static_cast<int>(G::Colunas().size()), fora));
    return t;
}

// Covers the brand and model grid as well, since both show just a code and a description.
TEST(CQHGridEquipamento, CodeAndDescription) {
    CQHDadosEquipamento e;
    e.SetCodigo("EQ1");
    e.SetDescricao("Balança");
    EXPECT_EQ(Textos<CQHGridEquipamento>(e), (std::vector<std::string>{"EQ1", "Balança"}));
    EXPECT_EQ(Titulos(CQHGridEquipamento::Colunas()), (std::vector<std::string>{"Código", "Descrição"}));
    CQHDadosMarcaModelo m;
    m.SetCodigo("M2");
    m.SetDescricao("Modelo X");
    EXPECT_EQ(Textos<CQHGridMarcaModelo>(m), (std::vector<std::string>{"M2", "Modelo X"}));
    EXPECT_EQ(CQHGridMarcaModelo::Colunas()[1].largura, 230);
}

TEST(CQHGridUsuario, ShowsNicknameAndNameOnly) {
    CQHDadosUsuario u;
    u.SetApelido("ana");
    u.SetNome("Ana Souza");
    // The password is set on purpose: a text that leaked it would be caught by the search below.
    u.SetSenha("segredo");
    const auto textos = Textos<CQHGridUsuario>(u);
    EXPECT_EQ(textos, (std::vector<std::string>{"ana", "Ana Souza"}));
    for (const std::string& t : textos) EXPECT_EQ(t.find("segredo"), std::string::npos);
    EXPECT_EQ(Titulos(CQHGridUsuario::Colunas()), (std::vector<std::string>{"Apelido", "Nome"}));
}

// The extra argument of this grid's TextoColuna is the number of decimals for the quantity, 3 in
// the first pass, so ten units read "10,000" with a decimal comma.
TEST(CQHGridLocalES, TwelveColumnsOfABatch) {
    CQHDadosSaldoLoteEstoque l;
    l.SetCodigoVelmoLocal("L01");
    l.SetNomeLocal("Depósito");
    l.SetNumeroLote("LT9");
    l.SetQuantidade(Cy(10));
    l.SetNomeForLote("Fornecedor A");
    // Dates are whole numbers in year, month, day order: 20271231 is shown as 31/12/2027.
    l.SetLoteDataValidade(20271231);
    l.SetLoteDataFabricacao(20260105);
    l.SetNomeVolume("Caixa");
    l.SetTipoProducao(1);
    l.SetNumeroFCI("FCI-1");
    l.SetConteudoImportado(1);
    // Expected as "1.234,50" even though 3 decimals are passed: the argument doesn't reach the
    // unit amount.
    l.SetPIUnitario(Cy(1234, 5000));
    std::vector<std::string> t;
    for (int i = 0; i < 12; ++i) {
        std::string s;
        // ASSERT stops at the first refused index, and the index is printed to tell which column
        // it was.
        ASSERT_TRUE(CQHGridLocalES::TextoColuna(l, i, 3, s)) << i;
        t.push_back(s);
    }
    EXPECT_EQ(t, (std::vector<std::string>{"L01", "Depósito", "LT9", "10,000", "Fornecedor A",
                                           "31/12/2027", "05/01/2026", "Caixa", "Interna", "FCI-1",
                                           "Importado", "1.234,50"}));
    std::string s;
    EXPECT_FALSE(CQHGridLocalES::TextoColuna(l, 12, 3, s));
    struct Caso {
        uint8_t tipo;
        uint8_t importado;
        uint8_t casas;
        const char* producao;
        const char* conteudo;
        const char* quantidade;
    };
    // Of the production types tried, only 1 reads "Interna"; 0 and 2 both read "Externa". The
    // imported flag counts as set for 7 as well as for 1, and 0 leaves the cell empty. The
    // quantity is the same ten units shown with 0, 2 and 3 decimals.
    for (const Caso& c : std::vector<Caso>{{2, 0, 0, "Externa", "", "10"},
                                           {0, 0, 2, "Externa", "", "10,00"},
                                           {1, 7, 3, "Interna", "Importado", "10,000"}}) {
        l.SetTipoProducao(c.tipo);
        l.SetConteudoImportado(c.importado);
        CQHGridLocalES::TextoColuna(l, 8, c.casas, s);
        EXPECT_EQ(s, c.producao);
        CQHGridLocalES::TextoColuna(l, 10, c.casas, s);
        EXPECT_EQ(s, c.conteudo);
        CQHGridLocalES::TextoColuna(l, 3, c.casas, s);
        EXPECT_EQ(s, c.quantidade);
    }
    EXPECT_EQ(Titulos(CQHGridLocalES::Colunas()).size(), 12u);
    EXPECT_STREQ(CQHGridLocalES::Colunas()[11].titulo, "Parcela Imp. Unit.");
    EXPECT_EQ(CQHGridLocalES::Colunas()[3].tipo, 6);
    EXPECT_EQ(CQHGridLocalES::Colunas()[5].alinhamento, 1);
}

// Type 7 has no name of its own: its cell is empty, not refused, and its text is black. With the
// second argument true the colour is white whatever the type.
TEST(CQHGridTipoMensagem, KindNamesAndColours) {
    struct Caso {
        uint8_t tipo;
        const char* nome;
        uint32_t cor;
    };
    for (const Caso& c : std::vector<Caso>{{0, "Erro", 0xFF0000},
                                           {1, "Aviso", 0xC8C800},
                                           {2, "Informação", 0x0000FF},
                                           {3, "Cabeçalho", 0x00C800},
                                           {7, "", 0x000000}}) {
        CQHDadosTipoMensagem m;
        m.SetTipoMensagem(c.tipo);
        m.SetMensagem("Registro na posição 4");
        EXPECT_EQ(Textos<CQHGridTipoMensagem>(m),
                  (std::vector<std::string>{c.nome, "Registro na posição 4"}));
        // The cast to int makes a failure print the number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(CQHGridTipoMensagem::CorTexto(c.tipo, false), c.cor) << int(c.tipo);
        EXPECT_EQ(CQHGridTipoMensagem::CorTexto(c.tipo, true), 0xFFFFFFu) << int(c.tipo);
    }
    EXPECT_EQ(Titulos(CQHGridTipoMensagem::Colunas()),
              (std::vector<std::string>{"Tipo Mensagem", "Mensagem"}));
    EXPECT_EQ(CQHGridTipoMensagem::Colunas()[1].largura, 850);
}

// Registers the records the cells look up: unit 2 with three decimals, product 7 that uses it,
// product 8 with no unit and branch 3 with code "0003". Each is registered under the same number
// that its own pointer field holds.
class CQHGridSaldoEstoqueTest : public ConsultasCadastrosTeste {
protected:
    void SetUp() override {
        // An override replaces the base's SetUp, so it has to be called by hand before the records
        // are added.
        ConsultasCadastrosTeste::SetUp();
        CQHDadosUnidadeMedida kg;
        kg.SetPonteiroUnidadeMedida(2);
        kg.SetCasasDecimais(3);
        dados.DefineRegistro(2u, kg);
        CQHDadosProdutoServico comUnidade;
        comUnidade.SetPonteiroProdutoServicoChave(7);
        comUnidade.SetPonteiroUnidadeMedida(2);
        dados.DefineRegistro(7u, comUnidade);
        CQHDadosProdutoServico semUnidade;
        semUnidade.SetPonteiroProdutoServicoChave(8);
        dados.DefineRegistro(8u, semUnidade);
        CQHDadosFilial f;
        f.SetPonteiroFilial(3);
        f.SetCodigo("0003");
        dados.DefineRegistro(3u, f);
    }
    // Hides the template of the same name, because these cells also need the connection to reach
    // the product, its unit and the branch. Index 4 must be refused, as the grid has four columns.
    std::vector<std::string> Textos(const CQHDadosSaldoEstoque& s) {
        std::vector<std::string> t;
        for (int i = 0; i < 4; ++i) {
            std::string texto;
            EXPECT_TRUE(CQHGridSaldoEstoque::TextoColuna(Conexoes(), s, i, texto));
            t.push_back(texto);
        }
        std::string fora;
        EXPECT_FALSE(CQHGridSaldoEstoque::TextoColuna(Conexoes(), s, 4, fora));
        return t;
    }
    // The third column is expected to be the 10 less the 4 written off, so 6; the fourth is the
    // 1.5 of the pre-write-off.
    static CQHDadosSaldoEstoque Saldo(uint32_t produto, uint32_t filial) {
        CQHDadosSaldoEstoque s;
        s.SetPonteiroProdutoServicoChave(produto);
        s.SetPonteiroFilial(filial);
        s.SetQuantidadeInicial(Cy(10));
        s.SetQuantidadeAtual(Cy(10));
        s.SetQuantidadeBaixada(Cy(4));
        s.SetQuantidadePreBaixada(Cy(1, 5000));
        return s;
    }
};

// Product 7 leads to unit 2 and its three decimals, so 1.5 reads "1,500". Product 8 has no unit
// and product 0 is no product: both fall back to no decimals, and 1.5 reads "1". Branch 0 gives an
// empty code.
TEST_F(CQHGridSaldoEstoqueTest, QuantitiesTakeTheUnitsDecimals) {
    EXPECT_EQ(Textos(Saldo(7, 3)), (std::vector<std::string>{"0003", "10,000", "6,000", "1,500"}));
    EXPECT_EQ(Textos(Saldo(8, 0)), (std::vector<std::string>{"", "10", "6", "1"}));
    EXPECT_EQ(Textos(Saldo(0, 3)), (std::vector<std::string>{"0003", "10", "6", "1"}));
    // Drawn cells read through the caches, not the facade's plain reads each time.
    EXPECT_EQ(dados.Chamadas("LeProdutoServico"), 2);
    EXPECT_EQ(dados.Chamadas("LeUnidadeMedida"), 1);
    EXPECT_EQ(dados.Chamadas("LeFilial"), 1);
}

// Product 99 isn't registered, and a quantity can't be formatted without its product. The fatal
// report ends in a SaidaDoProcesso exception, which lets the test go on and look at the exit code.
TEST_F(CQHGridSaldoEstoqueTest, UnreadableProductIsFatal) {
    try {
        std::string t;
        CQHGridSaldoEstoque::TextoColuna(Conexoes(), Saldo(99, 3), 1, t);
        FAIL() << "no fatal report";
    } catch (const SaidaDoProcesso& s) {
        EXPECT_EQ(s.codigo, 3);
    }
    // ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("373656"), std::string::npos);
}

// Uses the same fixture for its connection and read counter. Type 2 alone reads "Percentual", and
// 0 falls to "Valor" like 1; the limit itself is "12,50" in either case, with no sign to tell them
// apart.
TEST_F(CQHGridSaldoEstoqueTest, DiscountLimitShowsTheUserAndItsKind) {
    CQHDadosUsuario u;
    u.SetPonteiroUsuario(5);
    u.SetApelido("ana");
    u.SetNome("Ana Souza");
    dados.DefineRegistro(5u, u);
    CQHDadosLimiteDesconto l;
    l.SetPonteiroUsuario(5);
    l.SetLimiteDesconto(Cy(12, 5000));
    struct Caso {
        uint8_t tipo;
        const char* texto;
    };
    for (const Caso& c : std::vector<Caso>{{1, "Valor"}, {2, "Percentual"}, {0, "Valor"}}) {
        l.SetTipoLimiteDesconto(c.tipo);
        std::vector<std::string> t;
        for (int i = 0; i < 4; ++i) {
            std::string s;
            EXPECT_TRUE(CQHGridUsuarioLimiteDesconto::TextoColuna(Conexoes(), l, i, s));
            t.push_back(s);
        }
        EXPECT_EQ(t, (std::vector<std::string>{"ana", "Ana Souza",
                                               "12,50",
                                               c.texto}));
    }
    // Three passes draw the nickname and the name, six cells in all, from a single read of the
    // user.
    EXPECT_EQ(dados.Chamadas("LeUsuario"), 1);
    EXPECT_EQ(Titulos(CQHGridUsuarioLimiteDesconto::Colunas()),
              (std::vector<std::string>{"Apelido", "Nome", "Limite Desconto", "Percentual/Valor"}));
}

// User 77 isn't registered. Here that is fatal, unlike in the pending operator-change grid, which
// shows an empty name.
TEST_F(CQHGridSaldoEstoqueTest, DiscountLimitOfAnUnknownUserIsFatal) {
    CQHDadosLimiteDesconto l;
    l.SetPonteiroUsuario(77);
    try {
        std::string t;
        CQHGridUsuarioLimiteDesconto::TextoColuna(Conexoes(), l, 0, t);
        FAIL() << "no fatal report";
    } catch (const SaidaDoProcesso&) {
    }
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("402940"), std::string::npos);
}

}  // namespace
