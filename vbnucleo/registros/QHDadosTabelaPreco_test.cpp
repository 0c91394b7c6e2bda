/*
 * Exercises a price table record's trip from a flat struct to an object and back, then its
 * equality and index rules. CopiarDe takes in an array that the caller keeps, CopiarPara writes a
 * count and an array of its own, and LiberaCopia ends that copy. Between the two calls the items
 * live in the object's list, while its inner struct keeps a zero count and a null pointer.
 */
#include "vbnucleo/registros/QHDadosTabelaPreco.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using registro_teste::Valor;

// Item structs as the server fills them, the fields without accessor included.
_REG_QH_TABELA_PRECO_ITEMPS ItemServidor(uint32_t chave, int64_t preco, uint16_t grade1) {
    // The empty braces zero each member not set below, so the memcmp over whole items compares
    // known values.
    _REG_QH_TABELA_PRECO_ITEMPS item{};
    item.PrecoVenda = Valor(preco);
    // CY counts ten-thousandths: 125000 is 12.5, and the tenth taken here, 12500, is 1.25.
    item.DescontoMaximo = Valor(preco / 10);
    item.PonteiroProdutoServicoChave = chave;
    item.PonteiroVelmoProdutoServico = 9000 + chave;
    item.PonteiroVelmoItemGrade1 = grade1;
    item.TipoProdutoServico = 'P';
    return item;
}

TEST(CQHDadosTabelaPreco, RebuildThenFlattenGivesTheSameItemsInANewArray) {
    _REG_QH_TABELA_PRECO_ITEMPS itens[3] = {ItemServidor(5, 125000, 0), ItemServidor(6, 99900, 3),
                                            ItemServidor(7, 10000, 4)};
    _REG_QH_TABELA_PRECOPS entrada{};
    entrada.PonteiroTabelaPreco = 2;
    entrada.DataValidadeLimite = 20301231;
    leiaute::GravaTexto(entrada.CodigoTabelaPreco, "VAREJO");
    entrada.TipoProdutoServico = 'P';
    entrada.ConsiderarIPI = 1;
    entrada.QuantidadeItem = 3;
    // entrada only lends this stack array, so LiberaCopia is called on saida and not on entrada.
    entrada.ListaItem = itens;

    CQHDadosTabelaPreco tabela;
    tabela.CopiarDe(&entrada);
    ASSERT_EQ(tabela.GetQuantidadeItem(), 3);
    EXPECT_EQ(tabela.GetItem(1).GetPrecoVenda().int64, 99900);
    EXPECT_EQ(tabela.GetItem(1).GetDados().PonteiroVelmoItemGrade1, 3u);
    EXPECT_EQ(tabela.GetCodigoTabelaPreco(), "VAREJO");
    EXPECT_EQ(tabela.GetDados().QuantidadeItem, 0u);
    EXPECT_EQ(leiaute::Le<void*>(tabela.GetDados(), offsetof(_REG_QH_TABELA_PRECOPS, ListaItem)),
              nullptr);

    _REG_QH_TABELA_PRECOPS saida{};
    tabela.CopiarPara(&saida);
    EXPECT_EQ(saida.QuantidadeItem, 3u);
    auto* lista = leiaute::Le<_REG_QH_TABELA_PRECO_ITEMPS*>(
        saida, offsetof(_REG_QH_TABELA_PRECOPS, ListaItem));
    ASSERT_NE(lista, nullptr);
    // A different address shows that the copy does not alias the input; the memcmp then shows
    // equal content.
    EXPECT_NE(lista, itens);
    EXPECT_EQ(std::memcmp(lista, itens, sizeof itens), 0);
    // The comparison stops before ListaItem because the two pointers must differ.
    EXPECT_EQ(std::memcmp(&saida, &entrada, offsetof(_REG_QH_TABELA_PRECOPS, ListaItem)), 0);
    EXPECT_EQ(tabela.GetDados().QuantidadeItem, 0u);
    CQHDadosTabelaPreco::LiberaCopia(saida);
    EXPECT_EQ(saida.QuantidadeItem, 0u);
}

TEST(CQHDadosTabelaPreco, EmptyListFlattensToZeroAndNull) {
    CQHDadosTabelaPreco tabela;
    tabela.SetNomeTabelaPreco("Atacado");
    _REG_QH_TABELA_PRECOPS saida;
    // Filling with 0xEE first means the zero and the null can only come from CopiarPara.
    std::memset(&saida, 0xEE, sizeof saida);
    tabela.CopiarPara(&saida);
    EXPECT_EQ(saida.QuantidadeItem, 0u);
    EXPECT_EQ(leiaute::Le<void*>(saida, offsetof(_REG_QH_TABELA_PRECOPS, ListaItem)), nullptr);
}

TEST(CQHDadosTabelaPreco, ItemOrderMattersForEquality) {
    CQHDadosTabelaPreco a, b;
    CQHDadosTabelaPrecoItem i1, i2;
    i1.SetPrecoVenda(Valor(10000));
    i2.SetPrecoVenda(Valor(20000));
    a.AdicionaItem(i1);
    a.AdicionaItem(i2);
    b.AdicionaItem(i2);
    b.AdicionaItem(i1);
    // a holds 10000, 20000 and b holds 20000, 10000; swapping b's two positions makes them match.
    EXPECT_TRUE(a != b);
    b.TrocaItem(0, 1);
    EXPECT_TRUE(a == b);
}

TEST(CQHDadosTabelaPreco, IndexEqualToCountRaises) {
    CQHDadosTabelaPreco tabela;
    tabela.AdicionaItem(CQHDadosTabelaPrecoItem());
    // With one item the only valid index is 0, so 1 is the first that must raise.
    EXPECT_THROW(tabela.GetItem(tabela.GetQuantidadeItem()), CInvalidArgException);
    EXPECT_THROW(tabela.GetRefItem(1), CInvalidArgException);
    EXPECT_EQ(tabela.GetQuantidadeItem(), 1);
}

}  // namespace
