/*
 * Checks the searches and reads of sellers, clients and price tables against small data files
 * written by each test. The ev::Grava helpers write the records into the fixture's directory
 * dados_, and S() gives the server that reads them back. Record positions start at 1 and follow
 * the order of the rows, which is what the expected pointers rely on. Further tests cover the
 * refusal of supplier queries on a local base and the conversion of UTF-16 codes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoTeste.h"

namespace {

using ServidorVelmoVendas = ServidorConexaoVelmoTeste;

// Collects the names in list order, so one comparison checks both the selection and the sorting.
template <class Lista>
std::vector<std::string> Nomes(const Lista& lista) {
    std::vector<std::string> nomes;
    for (uint32_t i = 0; i < lista.Quantidade; ++i) nomes.emplace_back(lista.Lista[i].Nome);
    return nomes;
}

TEST_F(ServidorVelmoVendas, VendedoresPorFilialOrdenadosPeloNome) {
    // Each row gives branch, Velmo pointer, code and name; the trailing 1 marks V4 as deleted.
    ev::GravaVendedores(dados_, {{2, 20, "V2", "carlos"},
                                 {0, 10, "V1", "Ana"},
                                 {3, 30, "V3", "Bruno"},
                                 {2, 40, "V4", "Beto", 1}});
    struct Caso {
        uint32_t filial;
        std::vector<std::string> nomes;
    };
    // Ana has branch 0 and so appears under every filter, even branch 9, which no seller has. Beto
    // is missing throughout because he is deleted.
    const Caso casos[] = {{0, {"Ana", "Bruno", "carlos"}}, {2, {"Ana", "carlos"}}, {9, {"Ana"}}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.filial);
        _REG_QH_FILTRO_VENDEDORPS filtro{};
        filtro.PonteiroFilial = caso.filial;
        _REG_QH_LISTA_VENDEDORPS lista{};
        ASSERT_EQ(S().BuscaVendedores(filtro, &lista), 0);
        EXPECT_EQ(Nomes(lista), caso.nomes);
        LiberaLista(&lista);
    }
    _REG_QH_VENDEDORPS v{};
    // The lower-case code must find V3, and the UTF-16 overload is the one called.
    ASSERT_EQ(S().ExisteVendedor(std::u16string(u"v3"), &v), 0);
    EXPECT_EQ(v.PonteiroVendedor, 3u);
    EXPECT_EQ(v.PonteiroVelmoVendedor, 30u);
    EXPECT_EQ(v.PonteiroFilial, 3u);
    ASSERT_EQ(S().ExisteVendedor(std::string("V4"), &v), 0);  // deleted
    EXPECT_EQ(v.PonteiroVendedor, 0u);
    ASSERT_EQ(S().LeVendedor(4, &v), 0);  // a read by position ignores the flag
    EXPECT_STREQ(v.Nome, "Beto");
    // Four records were written, so position 5 lies past the end and the file layer's own status
    // has to come through.
    EXPECT_EQ(S().LeVendedor(5, &v), StatusArquivo(16021));
}

TEST_F(ServidorVelmoVendas, VendedorExcluidoNemPelaPosicao) {
    ev::GravaVendedores(dados_, {{0, 10, "V1", "Ana", 1}});
    _REG_QH_FILTRO_VENDEDORPS filtro{};
    // The filter names the very position of the deleted seller, and it must still stay hidden.
    filtro.PonteiroVendedor = 1;
    _REG_QH_LISTA_VENDEDORPS lista{};
    ASSERT_EQ(S().BuscaVendedores(filtro, &lista), 0);
    EXPECT_EQ(lista.Quantidade, 0u);
    EXPECT_TRUE(lista.Lista == nullptr);
}

TEST_F(ServidorVelmoVendas, ClientesPorCodigoOuDocumento) {
    ev::Cliente a;
    a.velmo = 5;
    a.cnpjCpf = "12.345.678/0001-90";
    a.codigo = "CLI1";
    a.nome = "Zeca";
    a.email = "z@x";
    ev::Cliente b;
    b.velmo = 6;
    b.cnpjCpf = "123.456.789-09";
    b.codigo = "CLI2";
    b.nome = "amelia";
    // The copy shares the document of b but is deleted, so a search by that document must give
    // position 2 and a search for CLI3 nothing.
    ev::Cliente c = b;
    c.codigo = "CLI3";
    c.excluido = 1;
    ev::GravaClientes(dados_, {a, b, c});
    struct Caso {
        std::string texto;
        uint32_t posicao;
    };
    // The punctuated document finds nobody, because the searched text is not reduced to digits.
    // The empty text matches every live client and gives the first by name, amelia at position 2.
    const Caso casos[] = {{"12345678000190", 1}, {"cli2", 2}, {"12345678909", 2},
                          {"12.345.678/0001-90", 0}, {"CLI3", 0}, {"", 2}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        _REG_QH_CLIENTEPS cliente{};
        ASSERT_EQ(S().ExisteCliente(caso.texto, &cliente), 0);
        EXPECT_EQ(cliente.PonteiroCliente, caso.posicao);
    }
    _REG_QH_FILTRO_CLIENTEPS filtro{};
    _REG_QH_LISTA_CLIENTEPS lista{};
    ASSERT_EQ(S().BuscaClientes(filtro, &lista), 0);
    // A plain byte comparison would put Zeca before amelia; this order shows that case is ignored.
    EXPECT_EQ(Nomes(lista), (std::vector<std::string>{"amelia", "Zeca"}));
    EXPECT_STREQ(lista.Lista[1].Email, "z@x");
    EXPECT_EQ(lista.Lista[1].TipoPessoa, 'F');
    LiberaLista(&lista);
}

TEST_F(ServidorVelmoVendas, FornecedorSomenteNoServidor) {
    servidor_ = std::make_unique<CServidorConexaoVelmo>();
    servidor_->SetBaseLocal(true);
    _REG_QH_CLIENTEPS f{};
    // A leftover value, to show that the refusal also clears the output.
    f.PonteiroCliente = 9;
    EXPECT_EQ(servidor_->GetFornecedor(1, &f), QH_E_SOMENTE_SERVIDOR);
    EXPECT_EQ(f.PonteiroCliente, 0u);
}

TEST_F(ServidorVelmoVendas, TabelasDePrecoValidasEComItens) {
    // The three dates around the limit: ended yesterday, ends today, and no limit at all for the
    // table that sets none.
    ev::TabelaPreco ontem;
    ontem.codigo = "ONTEM";
    ontem.validade = 20261213;
    ev::TabelaPreco hoje;
    hoje.codigo = "HOJE";
    hoje.validade = 20261214;
    hoje.itens = {{500, 0, 1, 9, {0, 0, 0}, 'P'}, {700, 100, 2, 9, {1, 0, 0}, 'P'}};
    ev::TabelaPreco sem;
    sem.codigo = "SEM";
    sem.tipo = 'S';
    ev::TabelaPreco excluida;
    excluida.codigo = "EXC";
    excluida.excluido = 1;
    ev::GravaTabelasPreco(dados_, {ontem, hoje, sem, excluida});

    _REG_QH_FILTRO_TABELA_PRECOPS filtro{};
    _REG_QH_LISTA_TABELA_PRECOPS lista{};
    // The flag 2 asks for the items as well; 0 further down must leave the list null.
    ASSERT_EQ(S().BuscaTabelasPreco(filtro, &lista, 2), 0);
    ASSERT_EQ(lista.Quantidade, 2u);
    EXPECT_STREQ(lista.Lista[0].CodigoTabelaPreco, "HOJE");
    ASSERT_EQ(lista.Lista[0].QuantidadeItem, 2u);
    EXPECT_EQ(lista.Lista[0].ListaItem[1].PrecoVenda.int64, 700);
    EXPECT_EQ(lista.Lista[0].ListaItem[1].PonteiroVelmoItemGrade1, 1);
    EXPECT_STREQ(lista.Lista[1].CodigoTabelaPreco, "SEM");
    LiberaListaTabelaPreco(&lista);

    _REG_QH_TABELA_PRECOPS t{};
    ASSERT_EQ(S().ExisteTabelaPreco('P', std::string("hoje"), &t, 0), 0);
    EXPECT_EQ(t.PonteiroTabelaPreco, 2u);
    EXPECT_EQ(t.ListaItem, nullptr);
    // The code exists but the table is of the other type, so nothing is found and the status is
    // still 0.
    ASSERT_EQ(S().ExisteTabelaPreco('S', std::u16string(u"HOJE"), &t, 2), 0);
    EXPECT_EQ(t.PonteiroTabelaPreco, 0u);
    ASSERT_EQ(S().ExisteTabelaPreco(0, std::string("HOJE"), &t, 2), 0);
    ASSERT_EQ(t.QuantidadeItem, 2u);
    EXPECT_EQ(t.ListaItem[0].PrecoVenda.int64, 500);
    // The items were handed over with the table, so the test frees them itself.
    delete[] t.ListaItem;
    ASSERT_EQ(S().LeTabelaPreco(1, &t, 2), 0);  // a read by position ignores the date
    EXPECT_STREQ(t.CodigoTabelaPreco, "ONTEM");
    EXPECT_EQ(t.QuantidadeItem, 0u);
}

TEST_F(ServidorVelmoVendas, BuscaEmArquivoVazio) {
    ev::GravaVendedores(dados_, {});
    _REG_QH_FILTRO_VENDEDORPS filtro{};
    _REG_QH_LISTA_VENDEDORPS lista{};
    // A stale count that the search must reset even when there is no record to scan.
    lista.Quantidade = 7;
    EXPECT_EQ(S().BuscaVendedores(filtro, &lista), 0);
    EXPECT_EQ(lista.Quantidade, 0u);
    EXPECT_TRUE(lista.Lista == nullptr);
}

TEST(VelmoAnsi, CodigosUtf16EmWindows1252) {
    // In Windows-1252 the three letters outside ASCII are the single bytes E7, E3 and 80.
    EXPECT_EQ(velmo::Ansi(u"ação€"), "a\xE7\xE3o\x80");
    // A character with no place in that code page becomes a question mark.
    EXPECT_EQ(velmo::Ansi(u"x\u4E2D"), "x?");
}

}  // namespace
