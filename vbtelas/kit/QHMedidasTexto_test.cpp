/*
 * Follows one small store through hits, misses and an overflow, counting how often the measuring
 * function really runs.
 */
#include "vbtelas/kit/QHMedidasTexto.h"

#include <gtest/gtest.h>

TEST(CQHMedidasTexto, MeasuresAKeyOnceAndStartsOverWhenFull) {
    CQHMedidasTexto medidas(2);
    int vezes = 0;
    auto mede = [&vezes] {
        ++vezes;
        // The width grows with each run, so a result tells which run made it.
        return wxSize(vezes * 10, 12);
    };
    EXPECT_EQ(medidas.Medida(L"a", mede), wxSize(10, 12));
    EXPECT_EQ(medidas.Medida(L"a", mede), wxSize(10, 12));
    EXPECT_EQ(medidas.Medida(L"b", mede), wxSize(20, 12));
    EXPECT_EQ(vezes, 2);
    // Full: dropped whole, then the new key kept.
    EXPECT_EQ(medidas.Medida(L"c", mede), wxSize(30, 12));
    EXPECT_EQ(medidas.Guardadas(), 1u);
    EXPECT_EQ(medidas.Medida(L"c", mede), wxSize(30, 12));
    // "a" went when "c" overflowed the store, hence a fourth run.
    EXPECT_EQ(medidas.Medida(L"a", mede), wxSize(40, 12));
    EXPECT_EQ(vezes, 4);
}
