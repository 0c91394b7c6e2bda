/*
 * Exercises the grids through their static functions: column tables, texts made from a plain
 * record, default visibility, tax texts and fitting arithmetic. No test creates a window or opens
 * a connection. The list grids go through Textos, which collects a record's texts in column order
 * and checks that table and switch agree. The expected strings also pin the formats: day first,
 * decimal comma, dot between thousands.
 */
#include "vbtelas/kit/QHGridRegistros.h"

#include <gtest/gtest.h>

#include "vbtelas/kit/QHGridCliente.h"
#include "vbtelas/kit/QHGridCondicaoPagto.h"
#include "vbtelas/kit/QHGridECF.h"
#include "vbtelas/kit/QHGridFilial.h"
#include "vbtelas/kit/QHGridFormaPagto.h"
#include "vbtelas/kit/QHGridLogCOO.h"
#include "vbtelas/kit/QHGridMensagem.h"
#include "vbtelas/kit/QHGridProdutoServico.h"
#include "vbtelas/kit/QHGridTabelaPreco.h"
#include "vbtelas/kit/QHGridVenda.h"
#include "vbtelas/kit/QHGridVendedor.h"

namespace {

// G must offer static Colunas and TextoColuna for an R. The checks are EXPECT, not ASSERT, so the
// result has one entry per column even after a failure and callers can index it.
template <class G, class R>
std::vector<std::string> Textos(const R& r) {
    std::vector<std::string> t;
    for (size_t i = 0; i < G::Colunas().size(); ++i) {
        std::string s;
        EXPECT_TRUE(G::TextoColuna(r, static_cast<int>(i), s)) << i;
        t.push_back(s);
    }
    // The index just past the table must be refused. A switch with a case too many fails here, one
    // with a case too few fails in the loop above.
    std::string fora;
    EXPECT_FALSE(G::TextoColuna(r, static_cast<int>(G::Colunas().size()), fora));
    return t;
}

// CY counts ten-thousandths, so 12345000 stands for 1234.50 and 180000 for 18.
CY Cy(int64_t v) {
    CY c{};
    c.int64 = v;
    return c;
}

TEST(CQHGridCliente, CellTextsOfEveryColumn) {
    CQHDadosCliente c;
    c.SetCodigo("C1");
    c.SetNome("Ana");
    c.SetCnpjCpf("111.444.777-35");
    c.SetNomeCidade("Recife");
    c.SetSiglaEstado("PE");
    EXPECT_EQ(Textos<CQHGridCliente>(c),
              (std::vector<std::string>{"C1", "Ana", "111.444.777-35", "Recife", "PE"}));
    // Index 3 is the city column filled with "Recife" above, which ties the title to the text.
    EXPECT_STREQ(CQHGridCliente::Colunas()[3].titulo, "Município");
    EXPECT_EQ(CQHGridCliente::Colunas()[4].alinhamento, 1);
}

// Each record gets a different value per field, so two swapped cases in a TextoColuna would show
// up as a wrong order.
TEST(CQHGridRegistros, CellTextsOfTheOtherListGrids) {
    CQHDadosCondicaoPagto cp;
    cp.SetCodigo("1");
    cp.SetNome("30 dias");
    EXPECT_EQ(Textos<CQHGridCondicaoPagto>(cp), (std::vector<std::string>{"1", "30 dias"}));
    CQHDadosEmissorECF e;
    e.SetCodigo("7");
    e.SetMarca("M");
    e.SetModelo("X");
    e.SetNumeroSerial("S1");
    EXPECT_EQ(Textos<CQHGridECF>(e), (std::vector<std::string>{"7", "M", "X", "S1"}));
    CQHDadosFilial f;
    f.SetCodigo("01");
    f.SetNomeFantasia("Loja");
    f.SetRazaoSocial("Loja Ltda");
    f.SetCnpjCpf("11.222.333/0001-81");
    f.SetCidade("Olinda");
    EXPECT_EQ(Textos<CQHGridFilial>(f),
              (std::vector<std::string>{"01", "Loja", "Loja Ltda", "11.222.333/0001-81", "Olinda"}));
    CQHDadosFormaPagto fp;
    fp.SetCodigo("D");
    fp.SetDescricao("Dinheiro");
    EXPECT_EQ(Textos<CQHGridFormaPagto>(fp), (std::vector<std::string>{"D", "Dinheiro"}));
    CQHDadosMensagem m;
    m.SetCodigoMensagem("M1");
    m.SetTextoMensagem("Volte sempre");
    EXPECT_EQ(Textos<CQHGridMensagem>(m), (std::vector<std::string>{"M1", "Volte sempre"}));
    CQHDadosTabelaPreco t;
    t.SetCodigoTabelaPreco("T1");
    t.SetNomeTabelaPreco("Varejo");
    EXPECT_EQ(Textos<CQHGridTabelaPreco>(t), (std::vector<std::string>{"T1", "Varejo"}));
    CQHDadosVendedor v;
    v.SetCodigo("V1");
    v.SetNome("Beto");
    EXPECT_EQ(Textos<CQHGridVendedor>(v), (std::vector<std::string>{"V1", "Beto"}));
}

TEST(CQHGridLogCOO, DatesAmountsAndPlainNumbers) {
    CQHDadosControleEmissorECF r;
    // Dates are packed as year, month, day and times as hour, minute, second; 93005 has lost its
    // leading zero and must still give "09:30:05".
    r.SetDataRegistro(20150305);
    r.SetHoraRegistro(93005);
    r.SetNumeroCOO(1234);
    r.SetVendaBrutaAtual(Cy(12345000));
    r.SetGrandeTotal(Cy(0));
    // 9.9999 is expected as "9,99": the two-decimal format cuts and does not round.
    r.SetVendaBrutaUltimaRedZ(Cy(99999));
    const auto t = Textos<CQHGridLogCOO>(r);
    EXPECT_EQ(t[0], "05/03/2015");
    EXPECT_EQ(t[1], "09:30:05");
    EXPECT_EQ(t[2], "1234");
    EXPECT_EQ(t[4], "1.234,50");
    EXPECT_EQ(t[5], "0,00");
    EXPECT_EQ(t[6], "9,99");
}

TEST(CQHGridProdutoServico, DefaultVisibility) {
    struct Caso {
        uint32_t filial, tabela;
        bool preco, imposto;
    } casos[] = {{0, 0, false, false}, {1, 0, false, true}, {0, 1, false, false}, {1, 1, true, true}};
    // The four cases are all the combinations of branch and table being chosen or not. A table
    // without a branch shows neither price nor tax.
    for (const auto& c : casos) {
        EXPECT_EQ(CQHGridProdutoServico::ColunaVisivelProduto(1, c.filial, c.tabela), c.preco);
        EXPECT_EQ(CQHGridProdutoServico::ColunaVisivelProduto(7, c.filial, c.tabela), c.imposto);
        EXPECT_EQ(CQHGridProdutoServico::ColunaVisivelProduto(8, c.filial, c.tabela), c.imposto);
        EXPECT_TRUE(CQHGridProdutoServico::ColunaVisivelProduto(0, c.filial, c.tabela));
    }
    CQHInformacaoColuna info;
    // The price column has type 6, the one for which PreencheInformacao copies the decimals.
    CQHGridRegistros::PreencheInformacao(CQHGridProdutoServico::Colunas()[1], info);
    EXPECT_EQ(info.Tipo, 6);
    EXPECT_EQ(info.CasasDecimais, 2);
    EXPECT_EQ(info.Alinhamento, 2);
}

TEST(CQHGridProdutoServico, TaxTexts) {
    CQHDadosProdutoServico produto;
    CQHDadosProdutoServicoICMS icms;
    CQHDadosProdutoServicoISS iss;
    std::string t;
    produto.SetTipoProdutoServico('P');
    icms.SetSituacaoTributaria('T');
    icms.SetAliquotaICMS(Cy(180000));
    ASSERT_TRUE(CQHGridProdutoServico::TextoImposto(7, produto, "PE", icms, iss, t));
    EXPECT_EQ(t, "T");
    ASSERT_TRUE(CQHGridProdutoServico::TextoImposto(8, produto, "PE", icms, iss, t));
    EXPECT_EQ(t, "18,00");
    // The rate is still 18 here, so the empty text comes from the situation alone.
    icms.SetSituacaoTributaria('F');
    ASSERT_TRUE(CQHGridProdutoServico::TextoImposto(8, produto, "PE", icms, iss, t));
    EXPECT_EQ(t, "");
    // Without a state a product has no tax text at all, hence false and not an empty string.
    EXPECT_FALSE(CQHGridProdutoServico::TextoImposto(7, produto, "", icms, iss, t));
    // A type other than 'P' takes the service path, where the empty state no longer matters and
    // the ICMS record is ignored.
    produto.SetTipoProdutoServico('S');
    ASSERT_TRUE(CQHGridProdutoServico::TextoImposto(7, produto, "", icms, iss, t));
    EXPECT_EQ(t, "S");
    // No ISS rate has been set yet, so the zero rate shows as blank.
    ASSERT_TRUE(CQHGridProdutoServico::TextoImposto(8, produto, "", icms, iss, t));
    EXPECT_EQ(t, "");
    iss.SetAliquotaISS(Cy(50000));
    ASSERT_TRUE(CQHGridProdutoServico::TextoImposto(8, produto, "", icms, iss, t));
    EXPECT_EQ(t, "5,00");
}

TEST(CQHGridVenda, FittingArithmetic) {
    // 250 / 8 is 31.25, cut to 31; 30 % of 401 is 120.3, cut to 120, and 35 % is 140.35, cut to
    // 140.
    const auto parcelas = CalculaAjusteGradeVenda(401, 250, 8, {30, 30, 35});
    EXPECT_EQ(parcelas.alturaLinha, 31);
    EXPECT_EQ(parcelas.larguras, (std::vector<int>{120, 120, 140}));
    // 300 / 6 is 50; 8, 62 and 25 % of 500 are 40, 310 and 125.
    const auto formas = CalculaAjusteGradeVenda(500, 300, 6, {8, 62, 25});
    EXPECT_EQ(formas.alturaLinha, 50);
    EXPECT_EQ(formas.larguras, (std::vector<int>{40, 310, 125}));
}

}  // namespace
