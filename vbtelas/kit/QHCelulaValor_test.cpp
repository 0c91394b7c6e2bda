/*
 * Checks the value cell's placement arithmetic with a fixed-width measure in place of a display,
 * so expected positions can be worked out by hand.
 */
#include "vbtelas/kit/QHCelulaValor.h"

#include <gtest/gtest.h>

namespace {

// Every character 7 pixels wide.
int Mede(const std::string& t) { return 7 * static_cast<int>(t.size()); }

TEST(CQHCelulaValor, CommasLineUpWhenRightAligned) {
    const auto a = CQHCelulaValor::Calcula("1.234,5", 2, 0, 100, 2, Mede);
    const auto b = CQHCelulaValor::Calcula("10,25", 2, 0, 100, 2, Mede);
    EXPECT_FALSE(a.cerquilhas);
    // "1.234,5" needs 35 + 21 = 56 and starts at 44; "10,25" needs 14 + 21 = 35 and starts at 65.
    // Both commas fall at 79.
    EXPECT_EQ(a.x + Mede(a.inteira), b.x + Mede(b.inteira));
    EXPECT_EQ(a.x + Mede(a.inteira), 100 - 3 * 7);
}

TEST(CQHCelulaValor, Table) {
    struct Caso {
        const char* valor;
        int casas, largura, alinhamento;
        bool cerquilhas;
        const char* inteira;
        const char* decimal;
        int x;
    } casos[] = {
        {"12,3456", 2, 100, 2, false, "12", ",34", 100 - 14 - 21},  // cut, not rounded
        {"12,34", 4, 100, 2, false, "12", ",34", 100 - 14 - 35},    // room for 4 kept
        {"12,34", 0, 100, 0, false, "12", "", 0},
        {"1234567,89", 2, 60, 2, true, "#######", "", 5},        // (60-2)/8 = 7, centred
        {"12", 2, 100, 1, false, "12", "", (100 - 14 - 21) / 2},
    };
    // Two rows share the value "12,34", so the printed value alone does not tell which of them
    // failed.
    for (const auto& c : casos) {
        const auto d = CQHCelulaValor::Calcula(c.valor, c.casas, 0, c.largura, c.alinhamento, Mede);
        EXPECT_EQ(d.cerquilhas, c.cerquilhas) << c.valor;
        EXPECT_EQ(d.inteira, c.inteira) << c.valor;
        EXPECT_EQ(d.decimal, c.decimal) << c.valor;
        EXPECT_EQ(d.x, c.x) << c.valor;
    }
    // One digit takes 7, and the four reserved decimals with their comma take 5 * 7, although the
    // value has a single decimal.
    EXPECT_EQ(CQHCelulaValor::LarguraNecessaria("1,5", 4, Mede), 7 + 35);
    EXPECT_EQ(CQHCelulaValor().GetQtdCasasDecimais(), 4);
}

}  // namespace
