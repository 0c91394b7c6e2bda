/*
 * Checks that the text-keyed map keeps its own copies of values, replaces them on a second SetAt
 * and matches keys by exact case.
 */
#include "vbnucleo/registros/T_MapaString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(T_MapaString, StoresCopiesAndReplacesThem) {
    T_MapaString<std::string> mapa;
    std::string valor = "venda";
    mapa.SetAt("5102", valor);
    valor = "alterado";
    std::string lido;
    ASSERT_TRUE(mapa.Lookup("5102", lido));
    EXPECT_EQ(lido, "venda");
    // SetAt has to remove the old entry first, since emplace leaves an existing key's value alone.
    mapa.SetAt("5102", "outra");
    ASSERT_TRUE(mapa.Lookup("5102", lido));
    EXPECT_EQ(lido, "outra");
}

TEST(T_MapaString, KeysAreCaseSensitiveAndRemoveOfAbsentKeyDoesNothing) {
    T_MapaString<int> mapa;
    mapa.SetAt("Abc", 1);
    int lido = 7;
    EXPECT_FALSE(mapa.Lookup("abc", lido));
    EXPECT_EQ(lido, 7);
    mapa.RemoveKey("abc");
    EXPECT_TRUE(mapa.Lookup("Abc", lido));
    mapa.RemoveAll();
    EXPECT_FALSE(mapa.Lookup("Abc", lido));
}

}  // namespace
