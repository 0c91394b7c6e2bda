/*
 * Checks that payment terms and price tables keep their fields and lists when written to a plain
 * record and read back. A seed fills each object through Preenche, CopiarPara writes it into a
 * Registro, and CopiarDe rebuilds a second object that is compared with the first. The remaining
 * cases fix the rule for counts: the list decides what is sent, and a count without an array is
 * not believed.
 */
#include "vbnucleo/integracao/QHVQDadosCondicaoPagto.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "vbnucleo/integracao/PreenchimentoVelmo.h"
#include "vbnucleo/integracao/QHVQDadosTabelaPreco.h"
#include "vbnucleo/integracao/VelmoTeste.h"
#include "vbnucleo/registros/InvalidArgException.h"

namespace {

using preenchimento_velmo::ConfereCampos;
using preenchimento_velmo::Preenche;
using velmo_teste::Campo;
using velmo_teste::Registro;

// The tests rely on equal seeds giving equal elements: an expected item is built again from its
// seed instead of being kept.
template <class E>
E Elemento(int semente) {
    E elemento;
    Preenche(elemento, semente);
    return elemento;
}

TEST(CQHVQDadosCondicaoPagto, ThreeInstalmentsCrossInListOrderAndComeBack) {
    CQHVQDadosCondicaoPagto original;
    Preenche(original, 2);
    for (int i = 0; i < 3; ++i) {
        // Seeds 20, 21 and 22 differ, so that instalments arriving in another order can show up in
        // the comparisons.
        original.AdicionaParcela(Elemento<CQHVQDadosCondicaoPagtoParcela>(20 + i));
    }
    Registro<CQHVQDadosCondicaoPagto> enviado;
    original.CopiarPara(&enviado.r);
    // The count is read at byte 16 and the array pointer at byte 88, so a shift in the record
    // layout fails here even if writing and reading still agree.
    EXPECT_EQ(Campo<uint32_t>(enviado.r, 16), 3u);
    const auto* parcelas = Campo<REG_VQQH_CONDICAO_PAGTO_PARCELA_V01*>(enviado.r, 88);
    ASSERT_NE(parcelas, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::memcmp(&parcelas[i], &original.GetRefParcela(i).GetDados(), 16), 0) << i;
    }

    CQHVQDadosCondicaoPagto recebido;
    recebido.CopiarDe(&enviado.r);
    ConfereCampos(original, recebido);
    ASSERT_EQ(recebido.GetQuantidadeParcela(), 3);
    for (int i = 0; i < 3; ++i) ConfereCampos(recebido.GetParcela(i), original.GetParcela(i));
    // The received object keeps the count of 3 but not the pointer: its instalments live in its
    // own list, and the array still belongs to the sent record.
    EXPECT_EQ(Campo<uint32_t>(recebido.GetDados(), 16), 3u);
    EXPECT_EQ(Campo<void*>(recebido.GetDados(), 88), nullptr);
    EXPECT_THROW(recebido.GetParcela(-1), CInvalidArgException);
}

TEST(CQHVQDadosTabelaPreco, RoundTripKeepsFieldsAndItems) {
    CQHVQDadosTabelaPreco original;
    Preenche(original, 4);
    original.AdicionaItemTabelaPreco(Elemento<CQHVQDadosTabelaPrecoItem>(1));
    original.AdicionaItemTabelaPreco(Elemento<CQHVQDadosTabelaPrecoItem>(2));
    Registro<CQHVQDadosTabelaPreco> enviado;
    original.CopiarPara(&enviado.r);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.QuantidadeItens), 2u);

    CQHVQDadosTabelaPreco recebido;
    recebido.CopiarDe(&enviado.r);
    ConfereCampos(original, recebido);
    EXPECT_EQ(recebido.GetQuantidadeItens(), 2u);
    ASSERT_EQ(recebido.GetQuantidadeItemTabelaPreco(), 2);
    ConfereCampos(recebido.GetItemTabelaPreco(1), Elemento<CQHVQDadosTabelaPrecoItem>(2));
}

// A count of 12 with a null array must give an empty list, and the count is brought down to 0 to
// match.
TEST(CQHVQDadosTabelaPreco, NullItemArrayGivesNoItemsAndCountZero) {
    REG_VQQH_TABELA_PRECO_V03 r{};
    r.QuantidadeItens = 12;
    CQHVQDadosTabelaPreco tabela;
    tabela.CopiarDe(&r);
    EXPECT_EQ(tabela.GetQuantidadeItemTabelaPreco(), 0);
    EXPECT_EQ(tabela.GetQuantidadeItens(), 0u);
}

TEST(CQHVQDadosTabelaPreco, SetQuantidadeItensChangesOnlyTheRecordCopy) {
    CQHVQDadosTabelaPreco tabela;
    tabela.AdicionaItemTabelaPreco(Elemento<CQHVQDadosTabelaPrecoItem>(3));
    // The setter puts 40 in the record copy while the list still has one item; CopiarPara then
    // sends 1, the length of the list.
    tabela.SetQuantidadeItens(40);
    EXPECT_EQ(tabela.GetQuantidadeItemTabelaPreco(), 1);
    Registro<CQHVQDadosTabelaPreco> enviado;
    tabela.CopiarPara(&enviado.r);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.QuantidadeItens), 1u);
    ASSERT_NE(velmo_teste::Valor(enviado.r.ListaItemTabelaPreco), nullptr);
}

TEST(CQHVQDadosTabelaPreco, EmptyListSendsZeroCountAndNullArray) {
    CQHVQDadosTabelaPreco tabela;
    // The stale count of 5 must not go out with a null array, or a receiver would be told of five
    // items that do not exist.
    tabela.SetQuantidadeItens(5);
    Registro<CQHVQDadosTabelaPreco> enviado;
    tabela.CopiarPara(&enviado.r);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.QuantidadeItens), 0u);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.ListaItemTabelaPreco), nullptr);
}

}  // namespace
