/*
 * Exercises the filter matching on records built in memory. Every filter starts zeroed, so a case
 * sets just the fields it is about and the rest select everything. The client cases go through
 * Selecionados, which filters a fixed list, sorts the hits by name and returns their positions;
 * the other cases ask Seleciona about one record at a time. Date checks use 20250601 as today, so
 * results do not depend on the clock.
 */
#include "vbnucleo/registros/QHSelecaoFiltro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/registros/Leiaute.h"

namespace {

// The position doubles as the client's identity in the expected lists.
CQHDadosCliente Cliente(uint32_t posicao, const std::string& nome, const std::string& codigo,
                        const std::string& cnpjCpf) {
    CQHDadosCliente cliente;
    cliente.SetPonteiroCliente(posicao);
    cliente.SetNome(nome);
    cliente.SetCodigo(codigo);
    cliente.SetCnpjCpf(cnpjCpf);
    return cliente;
}

// The data is mixed on purpose of the comparisons: two punctuated documents and one of bare
// digits, codes in both cases, and a list order (1, 2, 3) that differs from the name order (2, 3,
// 1).
std::vector<CQHDadosCliente> Clientes() {
    return {Cliente(1, "Zélia Souza", "C001", "12.345.678/0001-90"),
            Cliente(2, "antônio Lima", "c002", "123.456.789-09"),
            Cliente(3, "Bruna Dias", "C003", "98765432100")};
}

// Matching comes first and sorting second, so an expected list checks both which clients were
// found and the order of their names.
std::vector<uint32_t> Selecionados(const _REG_QH_FILTRO_CLIENTEPS& filtro) {
    std::vector<CQHDadosCliente> achados;
    for (const CQHDadosCliente& cliente : Clientes()) {
        if (CQHSelecaoFiltro::Seleciona(filtro, cliente)) achados.push_back(cliente);
    }
    // Testing for < 0 turns the three-way result into the strict ordering that std::stable_sort
    // requires; <= 0 would report equal names as less than each other.
    std::stable_sort(achados.begin(), achados.end(), [](const auto& a, const auto& b) {
        return CQHSelecaoFiltro::ComparaSemCaixa(a.GetNome(), b.GetNome()) < 0;
    });
    std::vector<uint32_t> posicoes;
    for (const CQHDadosCliente& cliente : achados) posicoes.push_back(cliente.GetPonteiroCliente());
    return posicoes;
}

TEST(CQHSelecaoFiltro, ZeroClientFilterSelectsEveryClientInNameOrder) {
    const _REG_QH_FILTRO_CLIENTEPS filtro{};
    // Ignoring case gives antônio, Bruna, Zélia. A plain byte comparison would put the lower-case
    // 'a' (0x61) after 'Z' (0x5A) and yield 3, 1, 2.
    EXPECT_EQ(Selecionados(filtro), (std::vector<uint32_t>{2, 3, 1}));
}

TEST(CQHSelecaoFiltro, ClientDocumentIsComparedAsDigitsOnly) {
    _REG_QH_FILTRO_CLIENTEPS filtro{};
    leiaute::GravaTexto(filtro.CnpjCpf, "12345678000190");
    EXPECT_EQ(Selecionados(filtro), (std::vector<uint32_t>{1}));
    // The filter text is not stripped of punctuation, so it cannot equal the digits taken from
    // client 1's document.
    leiaute::GravaTexto(filtro.CnpjCpf, "12.345.678/0001-90");
    EXPECT_TRUE(Selecionados(filtro).empty());
}

TEST(CQHSelecaoFiltro, ClientTextFindsByCodeOrByDocument) {
    _REG_QH_FILTRO_CLIENTEPS filtro{};
    leiaute::GravaTexto(filtro.Codigo, "C002");  // codes compare ignoring case
    EXPECT_EQ(Selecionados(filtro), (std::vector<uint32_t>{2}));
    // As ExisteCliente fills it: one text in both fields.
    leiaute::GravaTexto(filtro.Codigo, "98765432100");
    // No client has this text as its code, so the hit on client 3 comes from the document alone.
    leiaute::GravaTexto(filtro.CnpjCpf, "98765432100");
    EXPECT_EQ(Selecionados(filtro), (std::vector<uint32_t>{3}));
    // The reverse case: "c001" equals no document's digits, and client 1 is found by code.
    leiaute::GravaTexto(filtro.Codigo, "c001");
    leiaute::GravaTexto(filtro.CnpjCpf, "c001");
    EXPECT_EQ(Selecionados(filtro), (std::vector<uint32_t>{1}));
    // The pointer must hold along with the text: client 1 has the code but the wrong pointer, and
    // client 2 has the pointer but another code.
    filtro.PonteiroCliente = 2;
    EXPECT_TRUE(Selecionados(filtro).empty());
}

TEST(CQHSelecaoFiltro, CodeComparisonUsesTwelveCharactersIgnoringCase) {
    EXPECT_TRUE(CQHSelecaoFiltro::CodigoIgual("", "QUALQUER"));
    EXPECT_TRUE(CQHSelecaoFiltro::CodigoIgual("abc", "ABC"));
    // Relies on the literals being Windows-1252 bytes, where ç 0xE7 and ã 0xE3 fold to 0xC7 and
    // 0xC3. In UTF-8 the second bytes of ç and Ç are 0xA7 and 0x87, which Maiuscula leaves
    // different.
    EXPECT_TRUE(CQHSelecaoFiltro::CodigoIgual("ação", "AÇÃO"));
    // Below twelve characters the length still counts; the shorter text does not act as a prefix.
    EXPECT_FALSE(CQHSelecaoFiltro::CodigoIgual("abc", "abcd"));
    EXPECT_TRUE(CQHSelecaoFiltro::CodigoIgual("123456789012", "123456789012XYZ"));
}

TEST(CQHSelecaoFiltro, PaymentMethodWordsMustAllOccurInAnyOrderAndCase) {
    _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtro{};
    leiaute::GravaTexto(filtro.Descricao, "credito CARTAO");
    struct Caso {
        const char* descricao;
        bool esperado;
    };
    // Case is ignored but accents are not, so "Cartão de Crédito" lacks both words. The last two
    // descriptions each contain one word and miss the other.
    for (const Caso& caso : {Caso{"Cartão de Crédito", false}, Caso{"CARTAO CREDITO", true},
                             Caso{"credito em cartao visa", true}, Caso{"Cartao Debito", false},
                             Caso{"Credito loja", false}}) {
        CQHDadosFormaPagto forma;
        forma.SetDescricao(caso.descricao);
        EXPECT_EQ(CQHSelecaoFiltro::Seleciona(filtro, forma), caso.esperado) << caso.descricao;
    }
}

// The number of instalments is set by adding that many empty ones, so GetQuantidadeParcela has
// real entries to report.
CQHDadosCondicaoPagto Condicao(int parcelas, uint32_t validade) {
    CQHDadosCondicaoPagto condicao;
    condicao.SetNome("Prazo");
    condicao.SetDataValidade(validade);
    for (int i = 0; i < parcelas; ++i) condicao.AdicionaParcela(CQHDadosCondicaoPagtoParcela());
    return condicao;
}

TEST(CQHSelecaoFiltro, ConditionFilterByNumberOfInstalmentsAndValidity) {
    _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS filtro{};
    filtro.QuantidadeParcela = 3;
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, Condicao(3, 0), 20250601));
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, Condicao(2, 0), 20250601));
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, Condicao(4, 0), 20250601));

    // Back to 0 so the count stops filtering; what follows depends on the validity alone. With
    // SomenteValidas still off, the condition that expired on 20250101 is accepted.
    filtro.QuantidadeParcela = 0;
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, Condicao(1, 20250101), 20250601));
    filtro.SomenteValidas = 1;
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, Condicao(1, 20250101), 20250601));
    // The last valid day is included, and the next check shows that 0 stands for no expiry.
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, Condicao(1, 20250601), 20250601));
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, Condicao(1, 0), 20250601));
}

TEST(CQHSelecaoFiltro, ExpiredPriceTableIsNeverSelected) {
    CQHDadosTabelaPreco tabela;
    tabela.SetCodigoTabelaPreco("VAREJO");
    tabela.SetTipoProdutoServico('P');
    _REG_QH_FILTRO_TABELA_PRECOPS filtro{};
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, tabela, 20250601));
    filtro.TipoProdutoServico = 'S';
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, tabela, 20250601));
    filtro.TipoProdutoServico = 'P';
    leiaute::GravaTexto(filtro.CodigoTabelaPreco, "varejo");
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, tabela, 20250601));
    // Type and code still match from the check above, so the rejection can only come from the
    // limit falling one day before today.
    tabela.SetDataValidadeLimite(20250531);
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, tabela, 20250601));
}

TEST(CQHSelecaoFiltro, SalespersonOfTheBranchOrOfNone) {
    _REG_QH_FILTRO_VENDEDORPS filtro{};
    filtro.PonteiroFilial = 2;
    CQHDadosVendedor vendedor;
    vendedor.SetPonteiroFilial(2);
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, vendedor));
    // A salesperson tied to no branch is offered in branch 2 as well.
    vendedor.SetPonteiroFilial(0);
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, vendedor));
    vendedor.SetPonteiroFilial(3);
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, vendedor));
}

// The type 'P' lets the last product check fail on type alone by asking for 'S'.
CQHDadosProdutoServico Produto(const std::string& nome, const std::string& referencia) {
    CQHDadosProdutoServico produto;
    produto.SetPonteiroProdutoServicoChave(5);
    produto.SetTipoProdutoServico('P');
    produto.SetNomeProdutoServico(nome);
    produto.SetReferenciaPrincipal(referencia);
    return produto;
}

TEST(CQHSelecaoFiltro, ProductNameWordsThenReferenceWords) {
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
    // The filter keeps only the pointer, so this array must outlive the calls that use it.
    char nome[] = "parafuso inox";
    filtro.NomeProdutoServico = nome;
    // sizeof counts the terminator: 13 characters plus 1 gives 14. Seleciona itself does not read
    // this size; it relies on the terminating zero.
    filtro.TamanhoNome = sizeof nome;
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, Produto("PARAFUSO SEXTAVADO INOX", "R1")));
    // "inox" occurs but "parafuso" does not, and the empty reference must not rescue the product.
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, Produto("Porca inox", "R1")));
    // Failing the name, given reference words may still select it.
    leiaute::GravaTexto(filtro.ReferenciaPrincipal, "r1");
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, Produto("Porca inox", "R1")));
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, Produto("Porca inox", "R2")));
    // Without name words the reference alone decides.
    filtro.NomeProdutoServico = nullptr;
    filtro.TamanhoNome = 0;
    // A word may sit inside a longer one: "r1" is found in "AR1B".
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, Produto("Qualquer", "AR1B")));
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, Produto("Parafuso", "X")));
    filtro.TipoProdutoServico = 'S';
    // The reference matches here, but the type is checked first and rejects the product.
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, Produto("Qualquer", "R1")));
}

TEST(CQHSelecaoFiltro, CategoryCodeEqualIgnoringCase) {
    CQHDadosCategoria categoria;
    categoria.SetCodigo("Bebidas");
    _REG_QH_FILTRO_CATEGORIAPS filtro{};
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, categoria));
    leiaute::GravaTexto(filtro.Codigo, "BEBIDAS");
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, categoria));
    // One letter short of the stored code is no match, since the whole code is compared.
    leiaute::GravaTexto(filtro.Codigo, "BEBIDA");
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, categoria));
}

TEST(CQHSelecaoFiltro, BalanceWithoutBranchOrProductIsNeverSelected) {
    _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
    CQHDadosSaldoEstoque saldo;
    saldo.SetPonteiroFilial(1);
    saldo.SetPonteiroProdutoServicoChave(8);
    EXPECT_TRUE(CQHSelecaoFiltro::Seleciona(filtro, saldo));
    filtro.PonteiroFilial = 1;
    filtro.PonteiroProdutoServicoChave = 9;
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, saldo));
    // With the filter cleared, the missing branch in the balance is the only reason left for the
    // rejection.
    filtro = {};
    saldo.SetPonteiroFilial(0);
    EXPECT_FALSE(CQHSelecaoFiltro::Seleciona(filtro, saldo));
}

}  // namespace
