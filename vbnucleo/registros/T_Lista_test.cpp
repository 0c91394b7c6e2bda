/*
 * Checks the value list from three sides: storage growth, element operations, and the conversion
 * to and from counted arrays. ListaDe builds an int list through Adiciona and Valores reads it
 * back through Get, so whole contents can be compared in one expectation. The capacity checks
 * expect vector::reserve to allocate just what was asked, though the standard lets a library give
 * more. The array tests start their outputs at recognisable values, so that a write, or the lack
 * of one, shows.
 */
#include "vbnucleo/registros/T_Lista.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCondicaoPagto.h"

namespace {

#pragma pack(push, 1)
// The members fill 4 + 1 + 7 = 12 bytes with no padding, so a byte comparison sees member data
// alone. There is no operator== here, which sends T_Lista::Igual down its memcmp branch.
struct EstruturaTeste {
    uint32_t a;
    uint8_t b;
    char texto[7];
};
#pragma pack(pop)

T_Lista<int> ListaDe(std::vector<int> valores) {
    T_Lista<int> lista;
    for (int v : valores) lista.Adiciona(v);
    return lista;
}

std::vector<int> Valores(const T_Lista<int>& lista) {
    std::vector<int> v;
    for (int i = 0; i < lista.GetQuantidade(); ++i) v.push_back(lista.Get(i));
    return v;
}

TEST(T_Lista, GrowsByOneHundredAndFreesOnRemoveTodos) {
    T_Lista<int> lista;
    EXPECT_EQ(lista.GetCapacidade(), 0);
    lista.Adiciona(1);
    EXPECT_EQ(lista.GetCapacidade(), 100);
    // Adds 99 more elements, which makes 100 and just fills the first block. The next Adiciona
    // needs room for 101 and reserves 100 + 100 = 200.
    for (int i = 1; i < 100; ++i) lista.Adiciona(i);
    EXPECT_EQ(lista.GetCapacidade(), 100);
    lista.Adiciona(100);
    EXPECT_EQ(lista.GetQuantidade(), 101);
    EXPECT_EQ(lista.GetCapacidade(), 200);

    lista.RemoveTodos();
    EXPECT_EQ(lista.GetQuantidade(), 0);
    // Clearing a vector keeps its storage, so this zero depends on the shrink_to_fit in
    // RemoveTodos.
    EXPECT_EQ(lista.GetCapacidade(), 0);
    lista.Adiciona(7);
    EXPECT_EQ(lista.GetCapacidade(), 100);
}

TEST(T_Lista, DimensionaSizesOnceAndZeroFillsStructs) {
    T_Lista<EstruturaTeste> lista;
    lista.Dimensiona(3);
    ASSERT_EQ(lista.GetQuantidade(), 3);
    EXPECT_EQ(lista.GetCapacidade(), 3);
    const EstruturaTeste zero{};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::memcmp(&lista.GetRef(i), &zero, sizeof zero), 0);
    }
    lista.Dimensiona(250);
    EXPECT_EQ(lista.GetCapacidade(), 250);
    // Growth past a list sized whole is still 100 at a time.
    lista.Adiciona(EstruturaTeste{});
    // The list was full at 250, so one more element reserves 250 + 100 = 350.
    EXPECT_EQ(lista.GetCapacidade(), 350);
}

// A record read whole holds a list per item, payment and customer: a spare
// 100 elements in each made a batch of coupons ten times its byte budget.
TEST(T_Lista, ListsReadOrCopiedWholeHoldNoSpareRoom) {
    T_Lista<EstruturaTeste> lida;
    const EstruturaTeste origem[2] = {};
    lida.CopiarDe(origem, 2u);
    EXPECT_EQ(lida.GetCapacidade(), 2);
    const T_Lista<EstruturaTeste> copia(lida);
    EXPECT_EQ(copia.GetCapacidade(), 2);
    T_Lista<EstruturaTeste> atribuida;
    // The target is new and holds no storage, so assignment reserves 0 + 2. A target that already
    // had more room would keep it, because assignment clears the vector without shrinking it.
    atribuida = lida;
    EXPECT_EQ(atribuida.GetQuantidade(), 2);
    EXPECT_EQ(atribuida.GetCapacidade(), 2);
}

TEST(T_Lista, BadPositionRaisesAndLeavesListUnchanged) {
    T_Lista<int> lista = ListaDe({10, 20, 30});
    // A const reference selects the const overload of GetRef, which has its own call to the
    // position check.
    const T_Lista<int>& constante = lista;
    EXPECT_THROW(lista.Get(-1), CInvalidArgException);
    EXPECT_THROW(lista.Get(3), CInvalidArgException);
    EXPECT_THROW(lista.GetRef(3), CInvalidArgException);
    EXPECT_THROW(constante.GetRef(3), CInvalidArgException);
    EXPECT_THROW(lista.Set(3, 1), CInvalidArgException);
    EXPECT_THROW(lista.Deletar(3), CInvalidArgException);
    // The first position is valid and the second is not. Troca checks both before it moves
    // anything, so the contents compared below stay 10, 20, 30.
    EXPECT_THROW(lista.Troca(0, 3), CInvalidArgException);
    EXPECT_THROW(lista.Troca(-1, 0), CInvalidArgException);
    EXPECT_EQ(Valores(lista), (std::vector<int>{10, 20, 30}));
    // The exception is an invalid_argument for callers that catch the std family.
    EXPECT_THROW(lista.Get(5), std::invalid_argument);
}

TEST(T_Lista, DeletarMovesLaterElementsDownAndKeepsCapacity) {
    T_Lista<int> lista = ListaDe({1, 2, 3, 4});
    lista.Deletar(1);
    EXPECT_EQ(Valores(lista), (std::vector<int>{1, 3, 4}));
    // Position 2 now holds 4, because the first removal moved 3 and 4 down by one.
    lista.Deletar(2);
    EXPECT_EQ(Valores(lista), (std::vector<int>{1, 3}));
    EXPECT_EQ(lista.GetCapacidade(), 100);
}

TEST(T_Lista, TrocaSwapsAndSameIndexChangesNothing) {
    T_Lista<std::string> lista;
    lista.Adiciona("a");
    lista.Adiciona("b");
    lista.Adiciona("c");
    lista.Troca(0, 2);
    EXPECT_EQ(lista.Get(0), "c");
    EXPECT_EQ(lista.Get(2), "a");
    // Troca returns the list itself, so comparing addresses shows that no copy was made, even when
    // both positions are equal.
    EXPECT_EQ(&lista.Troca(1, 1), &lista);
    EXPECT_EQ(lista.Get(1), "b");
}

TEST(T_Lista, CopiesAreIndependentAndSelfAssignmentKeepsElements) {
    T_Lista<std::string> original;
    original.Adiciona("um");
    original.Adiciona("dois");
    T_Lista<std::string> copia(original);
    copia.GetRef(0) = "outro";
    EXPECT_EQ(original.Get(0), "um");

    // Going through a second reference reaches the self-assignment check in operator=. Without
    // that check the list would clear its own source and end up empty.
    T_Lista<std::string>& mesma = original;
    original = mesma;
    EXPECT_EQ(original.GetQuantidade(), 2);
    EXPECT_EQ(original.Get(1), "dois");
}

TEST(T_Lista, AdicionaOfOwnElementSurvivesGrowth) {
    T_Lista<std::string> lista;
    // Forty characters exceed the small-string buffer of the usual libraries, so each text lives
    // on the heap. An argument left dangling by the reallocation would then be unlikely to still
    // read as forty 'a'.
    for (int i = 0; i < 100; ++i) lista.Adiciona(std::string(40, static_cast<char>('a' + i % 26)));
    lista.Adiciona(lista.GetRef(0));  // the 101st element reallocates the storage
    EXPECT_EQ(lista.Get(100), std::string(40, 'a'));
}

TEST(T_Lista, IgualComparesCountsAndOrder) {
    const T_Lista<int> a = ListaDe({1, 2});
    const T_Lista<int> b = ListaDe({1, 2});
    const T_Lista<int> invertida = ListaDe({2, 1});
    const T_Lista<int> vazia1, vazia2;
    EXPECT_TRUE(T_Lista<int>::Igual(nullptr, nullptr));
    EXPECT_FALSE(T_Lista<int>::Igual(&a, nullptr));
    EXPECT_FALSE(T_Lista<int>::Igual(nullptr, &a));
    EXPECT_TRUE(T_Lista<int>::Igual(&a, &b));
    // Same elements and same count, but position 0 holds 1 in one list and 2 in the other, so the
    // comparison stops there.
    EXPECT_FALSE(T_Lista<int>::Igual(&a, &invertida));
    EXPECT_FALSE(T_Lista<int>::Igual(&a, &vazia1));
    EXPECT_TRUE(T_Lista<int>::Igual(&vazia1, &vazia2));
}

TEST(T_Lista, IgualOfStructsComparesEveryByte) {
    T_Lista<EstruturaTeste> a, b;
    a.Dimensiona(1);
    b.Dimensiona(1);
    EXPECT_TRUE(T_Lista<EstruturaTeste>::Igual(&a, &b));
    // This is the last of the 12 bytes, so a comparison that stopped short of sizeof would miss
    // it.
    b.GetRef(0).texto[6] = 1;
    EXPECT_FALSE(T_Lista<EstruturaTeste>::Igual(&a, &b));
}

TEST(T_Lista, CopiarParaOfEmptyListWritesZeroAndNull) {
    T_Lista<CQHDadosCondicaoPagtoParcela> lista;
    // Both outputs start at values that an empty list must overwrite: a count of 9 and a non-null
    // pointer that is not dereferenced.
    uint8_t qtd = 9;
    _REG_QH_CONDICAO_PAGAMENTO_PARCELASPS* array =
        reinterpret_cast<_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS*>(1);
    lista.CopiarPara(&qtd, &array);
    EXPECT_EQ(qtd, 0);
    EXPECT_EQ(array, nullptr);
}

TEST(T_Lista, CopiarParaFillsAnEightBitCountUpTo255) {
    T_Lista<CQHDadosCondicaoPagtoParcela> lista;
    CQHDadosCondicaoPagtoParcela parcela;
    // 255 is the largest count a uint8_t holds, so the list sits exactly on the limit that
    // CopiarPara accepts. Each element carries its own index, which lets the last one, 254, prove
    // that the array was filled to its end.
    for (uint32_t i = 0; i < 255; ++i) {
        parcela.SetQtdDias(i);
        lista.Adiciona(parcela);
    }
    uint8_t qtd = 0;
    _REG_QH_CONDICAO_PAGAMENTO_PARCELASPS* array = nullptr;
    lista.CopiarPara(&qtd, &array);
    ASSERT_EQ(qtd, 255);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array[254].QtdDias, 254u);
    // CopiarPara handed ownership of the array to the caller. LiberaArray needs the same count, to
    // reach whatever is nested in each struct before deleting the array.
    T_Lista<CQHDadosCondicaoPagtoParcela>::LiberaArray(array, qtd);
}

TEST(T_Lista, CopiarParaRefusesAListItsCountCannotHold) {
    // A wrapped count would silently drop every element on the other side.
    T_Lista<uint16_t> lista;
    // 256 elements would wrap to a count of 0 in eight bits. The size is checked before either
    // output is written, so the 7 and the null below survive the exception.
    for (int i = 0; i < 256; ++i) lista.Adiciona(static_cast<uint16_t>(i));
    uint8_t qtd = 7;
    uint16_t* array = nullptr;
    EXPECT_THROW(lista.CopiarPara(&qtd, &array), std::length_error);
    EXPECT_EQ(qtd, 7);
    EXPECT_EQ(array, nullptr);
}

TEST(T_Lista, CopiarDeNullKeepsListAndZeroCountEmptiesIt) {
    T_Lista<int> lista = ListaDe({1, 2});
    // The cast gives the template an element type to deduce, which a bare nullptr cannot. The
    // count of 5 is ignored, since the null test comes first.
    lista.CopiarDe(static_cast<const int*>(nullptr), 5);
    EXPECT_EQ(Valores(lista), (std::vector<int>{1, 2}));
    const int array[] = {9};
    // A non-null array with count 0 is a real, empty list, so the old elements go.
    lista.CopiarDe(array, 0);
    EXPECT_EQ(lista.GetQuantidade(), 0);
    lista.CopiarDe(array, 1);
    EXPECT_EQ(Valores(lista), (std::vector<int>{9}));
}

}  // namespace
