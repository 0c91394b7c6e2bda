/*
 * Checks who owns the objects in the pointer map, using a live counter that each test passes to
 * its objects. Constructors raise the counter and destructors lower it, so its value after a map
 * operation tells whether that operation deleted anything. Other tests cover iteration order and
 * lookup misses.
 */
#include "vbnucleo/registros/T_MapaPtr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "vbnucleo/registros/T_Lista.h"

namespace {

// Counts live objects so tests see exactly when the maps delete them.
struct Contado {
    // The counter belongs to the test and must outlive the maps, because destructors write to it.
    explicit Contado(int* vivos, int valor = 0) : vivos(vivos), valor(valor) { ++*vivos; }
    ~Contado() { --*vivos; }
    int* vivos;
    int valor;
};

TEST(T_MapaPtr, SetAtReleasesThePreviousObject) {
    int vivos = 0;
    T_MapaPtr<uint32_t, Contado> mapa;
    mapa.SetAt(1, new Contado(&vivos, 1));
    mapa.SetAt(1, new Contado(&vivos, 2));
    EXPECT_EQ(vivos, 1);
    Contado* objeto = nullptr;
    ASSERT_TRUE(mapa.Lookup(1, objeto));
    EXPECT_EQ(objeto->valor, 2);
}

TEST(T_MapaPtr, SetAtWithTheObjectAlreadyHeldKeepsIt) {
    int vivos = 0;
    T_MapaPtr<uint32_t, Contado> mapa;
    auto* objeto = new Contado(&vivos, 3);
    mapa.SetAt(4, objeto);
    // SetAt returns early for the pointer it already holds. Wrapping it in a second shared_ptr
    // would give it two independent owners and delete it twice.
    mapa.SetAt(4, objeto);
    EXPECT_EQ(vivos, 1);
    Contado* lido = nullptr;
    ASSERT_TRUE(mapa.Lookup(4, lido));
    EXPECT_EQ(lido->valor, 3);
}

TEST(T_MapaPtr, CopiesShareObjectsUntilTheLastHolderLetsGo) {
    int vivos = 0;
    {
        T_MapaPtr<uint32_t, Contado> mapa;
        mapa.SetAt(1, new Contado(&vivos));
        mapa.SetAt(2, new Contado(&vivos));
        T_MapaPtr<uint32_t, Contado> copia(mapa);
        Contado* a = nullptr;
        Contado* b = nullptr;
        ASSERT_TRUE(mapa.Lookup(1, a));
        ASSERT_TRUE(copia.Lookup(1, b));
        EXPECT_EQ(a, b);

        EXPECT_TRUE(mapa.RemoveKey(1));
        EXPECT_EQ(vivos, 2);  // still held by the copy
        mapa.RemoveAll();
        EXPECT_EQ(vivos, 2);
        EXPECT_TRUE(copia.Existe(1));
        copia.RemoveKey(1);
        // Object 1 has lost its last holder. Object 2 remains in the copy until the block ends,
        // which brings the counter to 0.
        EXPECT_EQ(vivos, 1);
    }
    EXPECT_EQ(vivos, 0);
}

TEST(T_MapaPtr, IteratesInTheSameOrderAsT_Mapa) {
    int vivos = 0;
    T_MapaPtr<uint32_t, Contado> mapa;
    for (uint32_t k : {1u, 2u, 17u}) mapa.SetAt(k, new Contado(&vivos, static_cast<int>(k)));
    std::vector<uint32_t> chaves;
    uint32_t chave = 0;
    Contado* objeto = nullptr;
    for (POSITION p = mapa.GetStartPosition(); p != nullptr;) {
        mapa.GetNextAssoc(p, chave, objeto);
        EXPECT_EQ(objeto->valor, static_cast<int>(chave));
        chaves.push_back(chave);
    }
    // The keys fall in buckets 0, 5 and 11, the reverse of their insertion order.
    EXPECT_EQ(chaves, (std::vector<uint32_t>{17, 2, 1}));
}

TEST(T_MapaPtr, LookupMissLeavesPointerUntouched) {
    T_MapaPtr<uint32_t, T_Lista<int>> atalhos;
    // A marker address that is compared but not dereferenced.
    T_Lista<int>* lista = reinterpret_cast<T_Lista<int>*>(0x10);
    EXPECT_FALSE(atalhos.Lookup(9, lista));
    EXPECT_EQ(lista, reinterpret_cast<T_Lista<int>*>(0x10));
}

}  // namespace
