/*
 * Checks the default table as a whole for size, repeats and consistent flags, then single keys and
 * captions, with attention to keys that change from one screen to another.
 */
#include "vbnucleo/registros/QHTabelaAtalhos.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

TEST(CQHTabelaAtalhos, DefaultTableHasEveryScreenCommandOnce) {
    const auto tabela = CQHTabelaAtalhos::GetTabelaPadrao();
    EXPECT_EQ(tabela.size(), 99u);
    std::set<std::pair<uint32_t, uint32_t>> vistos;
    for (const auto& a : tabela) {
        EXPECT_NE(a.tela, 17u);
        // insert reports false in second when the pair was already there, so a command listed
        // twice on one screen fails here and is named in the message.
        EXPECT_TRUE(vistos.insert({a.tela, a.comando}).second) << a.tela << "/" << a.comando;
        EXPECT_EQ(a.mostraAtalho, a.tecla != 0 ? 1 : 0);
    }
    EXPECT_EQ(CQHTabelaAtalhos::GetTela(17), nullptr);
    // The first rows follow screen 1's own order.
    EXPECT_EQ(tabela[0].comando, 13u);
    EXPECT_EQ(tabela[1].comando, 38u);
}

TEST(CQHTabelaAtalhos, DefaultKeysByScreen) {
    struct Caso {
        uint32_t tela, comando;
        uint8_t tecla, modificador;
    } casos[] = {
        {1, 1, 0x7B, 0},                         // F12
        {6, 10, 0, 0},                           // no key on the issued-coupons screen
        {18, 10, 'P', CQHTabelaAtalhos::kCtrl},  // Ctrl+P elsewhere
        {6, 39, 0, 0},
        {8, 39, '4', 0},
        {12, 20, 0x71, 0},  // F2
        {8, 20, '7', 0},
        {1, 47, 'Q', CQHTabelaAtalhos::kCtrl},
        {14, 54, 0x76, 0},  // F7
        {1, 4, 0, 0},
    };
    for (const Caso& c : casos) {
        // All rows share the same assertions, so the trace is what tells which screen and command
        // failed.
        SCOPED_TRACE(testing::Message() << c.tela << "/" << c.comando);
        const auto a = CQHTabelaAtalhos::GetAtalhoPadrao(c.tela, c.comando);
        EXPECT_EQ(a.tecla, c.tecla);
        EXPECT_EQ(a.modificador, c.modificador);
    }
}

TEST(CQHTabelaAtalhos, CaptionsOfScreensAndCommands) {
    EXPECT_STREQ(CQHTabelaAtalhos::GetTela(3)->descricao, "Pré-Venda");
    EXPECT_EQ(CQHTabelaAtalhos::GetDescricaoComando(50), "CMC 7");
    // Command 54 is known but has no caption and 99 does not exist; both give an empty text.
    EXPECT_EQ(CQHTabelaAtalhos::GetDescricaoComando(54), "");
    EXPECT_EQ(CQHTabelaAtalhos::GetDescricaoComando(99), "");
}
