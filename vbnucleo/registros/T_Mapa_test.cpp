/*
 * Pins down the hash map's observable behaviour, above all its iteration order, which follows from
 * the key's hash modulo 17 and from newest-first order inside a bucket. Ordem walks a map with its
 * cursor and returns the keys as met, and the order tests compare that sequence. The rest cover
 * value semantics: zero or empty creation, deep copies, misses and struct keys.
 */
#include "vbnucleo/registros/T_Mapa.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"

namespace {

// The cursor moves inside GetNextAssoc, so the loop has no step of its own. An empty map gives a
// null start and an empty result.
template <class K, class V>
std::vector<K> Ordem(const T_Mapa<K, V>& mapa) {
    std::vector<K> chaves;
    K chave{};
    V valor{};
    for (POSITION p = mapa.GetStartPosition(); p != nullptr;) {
        mapa.GetNextAssoc(p, chave, valor);
        chaves.push_back(chave);
    }
    return chaves;
}

// The positive rows are the key times 16807: 17 gives 285719, which is 17 * 16807 and so lands in
// bucket 0. Key -1 gives 2147483647 - 16807 = 2147466840.
struct CasoHash {
    int32_t chave;
    uint32_t hash;
    uint32_t balde;
};

class HashDeChave : public testing::TestWithParam<CasoHash> {};

TEST_P(HashDeChave, MatchesTheStoredFilesOrder) {
    EXPECT_EQ(HashKey(GetParam().chave), GetParam().hash);
    EXPECT_EQ(HashKey(GetParam().chave) % 17, GetParam().balde);
}

INSTANTIATE_TEST_SUITE_P(T_Mapa, HashDeChave,
                         testing::Values(CasoHash{0, 0, 0}, CasoHash{1, 16807, 11},
                                         CasoHash{2, 33614, 5}, CasoHash{17, 285719, 0},
                                         CasoHash{127773, 2147480811u, 2147480811u % 17},
                                         CasoHash{-1, 2147466840u, 2147466840u % 17}));

TEST(T_Mapa, IteratesByBucketThenNewestFirst) {
    T_Mapa<uint32_t, uint32_t> mapa;
    mapa.SetAt(1, 10);
    mapa.SetAt(2, 20);
    mapa.SetAt(17, 170);
    // The buckets are 0 for 17, 5 for 2 and 11 for 1.
    EXPECT_EQ(Ordem(mapa), (std::vector<uint32_t>{17, 2, 1}));

    T_Mapa<uint16_t, uint32_t> mesmoBalde;
    mesmoBalde.SetAt(0, 1);
    mesmoBalde.SetAt(17, 2);
    EXPECT_EQ(Ordem(mesmoBalde), (std::vector<uint16_t>{17, 0}));
}

TEST(T_Mapa, RemovingAnEntryKeepsTheOrderOfTheOthers) {
    T_Mapa<uint32_t, int> mapa;
    // 0, 17 and 34 share bucket 0, where the last one inserted comes first. Removing 17 takes an
    // entry from the middle of that chain.
    for (uint32_t k : {0u, 17u, 34u, 1u, 2u}) mapa.SetAt(k, 0);
    EXPECT_EQ(Ordem(mapa), (std::vector<uint32_t>{34, 17, 0, 2, 1}));
    EXPECT_TRUE(mapa.RemoveKey(17));
    EXPECT_FALSE(mapa.RemoveKey(17));
    EXPECT_EQ(Ordem(mapa), (std::vector<uint32_t>{34, 0, 2, 1}));
    EXPECT_EQ(mapa.GetCount(), 4);
}

TEST(T_Mapa, CopiaReversesEntriesWithinABucket) {
    T_Mapa<uint32_t, int> mapa;
    mapa.SetAt(0, 1);
    mapa.SetAt(17, 2);
    mapa.SetAt(2, 3);
    T_Mapa<uint32_t, int> copia;
    copia.SetAt(99, 9);
    copia = mapa;
    // The source yields 17 before 0, so the copy inserts 0 last and then meets it first. Key 2 is
    // alone in its bucket and keeps its place.
    EXPECT_EQ(Ordem(copia), (std::vector<uint32_t>{0, 17, 2}));
    EXPECT_FALSE(copia.Existe(99));
    int valor = 0;
    EXPECT_TRUE(copia.Lookup(17, valor));
    EXPECT_EQ(valor, 2);
}

TEST(T_Mapa, ElementAccessCreatesZeroSoTotalsAccumulate) {
    T_Mapa<uint32_t, CY> totais;
    // The first access creates the entry at zero, so the sum runs 0 + 1500 + 250 = 1750.
    totais[5].int64 += 1500;
    totais[5].int64 += 250;
    CY total{};
    ASSERT_TRUE(totais.Lookup(5, total));
    EXPECT_EQ(total.int64, 1750);
}

TEST(T_Mapa, LookupMissLeavesOutputUntouched) {
    T_Mapa<uint32_t, int> mapa;
    int valor = 42;
    EXPECT_FALSE(mapa.Lookup(3, valor));
    EXPECT_EQ(valor, 42);
    EXPECT_TRUE(mapa.IsEmpty());
    EXPECT_EQ(mapa.GetStartPosition(), nullptr);
}

TEST(T_Mapa, RecordValuesStartEmptyAndCopyDeep) {
    T_Mapa<uint32_t, CQHDadosCondicaoPagto> mapa;
    // Reading through operator[] already creates key 7, so the SetAt below overwrites an existing
    // entry.
    EXPECT_EQ(mapa[7], CQHDadosCondicaoPagto());
    CQHDadosCondicaoPagto condicao;
    condicao.SetNome("30/60");
    condicao.AdicionaParcela(CQHDadosCondicaoPagtoParcela());
    mapa.SetAt(7, condicao);
    // Emptying the source after storing it shows that the map's record has its own instalment
    // list.
    condicao.RemoveTodosParcela();
    CQHDadosCondicaoPagto lida;
    ASSERT_TRUE(mapa.Lookup(7, lida));
    EXPECT_EQ(lida.GetNome(), "30/60");
    EXPECT_EQ(lida.GetQuantidadeParcela(), 1);
}

// A struct key brings its own hash and equality.
struct ChaveTeste {
    uint16_t a;
    uint16_t b;
    bool operator==(const ChaveTeste&) const = default;
};

// Stands in the key's own namespace, where argument-dependent lookup from the map's templates can
// find it.
uint32_t HashKey(const ChaveTeste& chave) { return chave.a * 100u + chave.b; }

TEST(T_Mapa, StructKeysUseTheirOwnHash) {
    T_Mapa<ChaveTeste, int> mapa;
    mapa.SetAt({0, 3}, 1);  // bucket 3
    mapa.SetAt({0, 1}, 2);  // bucket 1
    // An equal key replaces the value 2 with 5 and adds no entry, so the count stays at 2.
    mapa.SetAt({0, 1}, 5);
    EXPECT_EQ(mapa.GetCount(), 2);
    std::vector<std::pair<uint16_t, int>> vistos;
    ChaveTeste chave{};
    int valor = 0;
    for (POSITION p = mapa.GetStartPosition(); p != nullptr;) {
        mapa.GetNextAssoc(p, chave, valor);
        vistos.emplace_back(chave.b, valor);
    }
    EXPECT_EQ(vistos, (std::vector<std::pair<uint16_t, int>>{{1, 5}, {3, 1}}));
}

}  // namespace
