/*
 * Checks the mark parser by the runs it returns, their text, style and colour, and the stripping
 * of marks by the plain text left over.
 */
#include "vbtelas/kit/TextoFormatado.h"

#include <gtest/gtest.h>

namespace {

// Joins the runs into one string with the breaks made visible, so that a table row can compare
// text and breaks without styles.
std::string Junta(const std::vector<TrechoFormatado>& trechos) {
    std::string r;
    for (const auto& t : trechos) {
        if (t.quebra == TrechoFormatado::InicioLinha) r += "<CR>";
        if (t.quebra == TrechoFormatado::NovaLinha) r += "<LF>";
        r += t.texto;
    }
    return r;
}

TEST(TextoFormatado, StylesAddUpAndAnyClosingMarkDropsTheLast) {
    auto t = AnalisaTextoFormatado("[B]um [I]dois[/I] tres[/B] fim");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].texto, "um ");
    EXPECT_TRUE(t[0].negrito);
    EXPECT_FALSE(t[0].italico);
    EXPECT_EQ(t[1].texto, "dois");
    EXPECT_TRUE(t[1].negrito && t[1].italico);
    EXPECT_EQ(t[2].texto, " tres");
    EXPECT_TRUE(t[2].negrito && !t[2].italico);
    EXPECT_FALSE(t[3].negrito);
}

// Covers incomplete and unknown marks. In "[BI]x[/Z]y" the parser stays inside the closing mark
// after "Z", so "]" and "y" are lost and only "x" shows.
TEST(TextoFormatado, MarkupCasesTable) {
    struct Caso {
        const char* entrada;
        const char* mostrado;
    } casos[] = {
        {"sem marcas", "sem marcas"},
        {"[/B]nada", "nada"},
        {"[[a]]", "[a]"},
        {"[Xa]z", "Xa]z"},
        {"[Xa]b", "Xa]"},  // "b" is a style letter: the mark it opens is never closed
        {"[XaB]b", "Xab"},
        {"[Xa[B]b", "Xa[Bb"},
        {"x]a[b\nc]d", "xa[b\nc]d"},
        {"[CZZ]ok", "CZZok"},
        {"a\rb\nc", "a<CR>b<LF>c"},
        {"[BI]x[/Z]y", "x"},
        {"[u]s", "s"},
    };
    for (const auto& c : casos) EXPECT_EQ(Junta(AnalisaTextoFormatado(c.entrada)), c.mostrado) << c.entrada;
}

TEST(TextoFormatado, ColourMarksPushAndPop) {
    auto t = AnalisaTextoFormatado("a[C0000FF]azul[c00ff00]verde[/C]azul[/C]b[/C]c");
    // Each closing mark ends a run, so "b" and "c" stay apart although both have colour 0; the
    // third [/C] finds nothing to drop.
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].cor, 0u);
    EXPECT_EQ(t[1].cor, 0x0000FFu);
    EXPECT_EQ(t[2].cor, 0x00FF00u);
    EXPECT_EQ(t[3].cor, 0x0000FFu);
    EXPECT_EQ(t[4].cor, 0u);
    EXPECT_EQ(t[5].cor, 0u);
}

TEST(TextoFormatado, UnderlineAndLastStyleLetterWins) {
    auto t = AnalisaTextoFormatado("[BU]s");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(t[0].sublinhado);
    // "U" replaced "B" before the mark closed, so bold was not set.
    EXPECT_FALSE(t[0].negrito);
}

TEST(TextoFormatado, MarksAreRemovedForMeasuring) {
    EXPECT_EQ(RemoveMarcasTexto("[B]um[/B] [C0000FF]dois[/C]"), "um dois");
    EXPECT_EQ(RemoveMarcasTexto("[B][/B]"), "");
    // A "]" with no "[" before it is ordinary text.
    EXPECT_EQ(RemoveMarcasTexto("a]b"), "a]b");
}

}  // namespace
