/*
 * Checks the key filter and the menu mnemonic test with tables of key presses and expected
 * results. No window or event is needed, because both functions work on plain values.
 */
#include "vbtelas/kit/TeclaNavegacao.h"

#include <gtest/gtest.h>

namespace {

using C = TipoControleFoco;

// One key press and the class expected for it. The filter does not look at alt, so that column
// only shows that it changes nothing.
struct Caso {
    uint32_t tecla;
    bool shift, ctrl, alt;
    C controle;
    int classe;
};

// Several rows sit on the edges of the ranges: 96 and 105 are the first and last keypad digits, 47
// is just below '0' and 124 just above VK_F12 (123). VK_SUBTRACT (109) lies in the gap between the
// keypad digits and VK_F1 (112), so it is not a command. Enter depends on the control: a button is
// pressed even with Shift, and a multi-line edit keeps the key for itself.
TEST(ClassificaTeclaNavegacao, KeyModifiersAndControlKindTable) {
    const Caso casos[] = {
        {'A', false, false, false, C::Outro, TECLA_COMANDO},
        {'Z', true, true, true, C::BotaoComando, TECLA_COMANDO},
        {'0', false, true, false, C::Outro, TECLA_COMANDO},
        {'M', false, true, false, C::Outro, TECLA_COMANDO},
        {96, false, false, false, C::Outro, TECLA_COMANDO},
        {105, false, false, false, C::Outro, TECLA_COMANDO},
        {VK_F1, false, false, false, C::Outro, TECLA_COMANDO},
        {VK_F12, true, false, false, C::Outro, TECLA_COMANDO},
        {VK_TAB, false, false, false, C::Outro, TECLA_PROXIMO_CAMPO},
        {VK_TAB, true, false, false, C::Outro, TECLA_CAMPO_ANTERIOR},
        {VK_TAB, false, true, false, C::Outro, TECLA_PROXIMA_PASTA},
        {VK_TAB, true, true, false, C::Outro, TECLA_PASTA_ANTERIOR},
        {VK_TAB, false, false, false, C::BotaoComando, TECLA_PROXIMO_CAMPO},
        {VK_RETURN, false, false, false, C::BotaoComando, TECLA_ACIONA_BOTAO},
        {VK_RETURN, true, false, false, C::BotaoComando, TECLA_ACIONA_BOTAO},
        {VK_RETURN, false, false, false, C::MarcaOuOpcao, TECLA_PROXIMO_CAMPO},
        {VK_RETURN, false, false, false, C::EditMultiLinha, TECLA_NAO_TRATADA},
        {VK_RETURN, false, false, false, C::Outro, TECLA_PROXIMO_CAMPO},
        {VK_RETURN, true, false, false, C::Outro, TECLA_CAMPO_ANTERIOR},
        {VK_ESCAPE, false, false, false, C::Outro, TECLA_ESC},
        {VK_ESCAPE, true, true, false, C::Outro, TECLA_ESC},
        {VK_PRIOR, false, false, false, C::Outro, TECLA_CAMPO_ANTERIOR},
        {VK_PRIOR, false, true, false, C::Outro, TECLA_PASTA_ANTERIOR},
        {VK_NEXT, false, false, false, C::Outro, TECLA_PROXIMO_CAMPO},
        {VK_NEXT, false, true, false, C::Outro, TECLA_PROXIMA_PASTA},
        {VK_SUBTRACT, false, true, false, C::Outro, TECLA_NAO_TRATADA},
        {0x2E, false, false, false, C::Outro, TECLA_NAO_TRATADA},
        {47, false, false, false, C::Outro, TECLA_NAO_TRATADA},
        {124, false, false, false, C::Outro, TECLA_NAO_TRATADA},
    };
    for (const Caso& c : casos) {
        // teclaPressionada keeps its default of true, so each row is a key-down.
        TeclaNavegacao t;
        t.tecla = c.tecla;
        t.shift = c.shift;
        t.ctrl = c.ctrl;
        t.alt = c.alt;
        t.controle = c.controle;
        EXPECT_EQ(ClassificaTeclaNavegacao(t), c.classe)
            << "key " << c.tecla << " shift " << c.shift << " ctrl " << c.ctrl << " kind "
            << int(c.controle);
    }
}

TEST(ClassificaTeclaNavegacao, AnythingButAKeyDownIsNotHandled) {
    TeclaNavegacao t;
    t.teclaPressionada = false;
    // Tab would give TECLA_PROXIMO_CAMPO on a key-down, so only the flag can cause the result
    // below.
    t.tecla = VK_TAB;
    EXPECT_EQ(ClassificaTeclaNavegacao(t), TECLA_NAO_TRATADA);
}

// The keys a control passes on to the frame's menus: Alt with a letter or
// digit, never with Ctrl (AltGr) and never Alt with another key.
TEST(TeclaMnemonicoMenu, AltWithALetterOrDigitOnly) {
    // VK_F1 + 3 is F4, code 0x73, which is also the character 's'. A range that took in small
    // letters would claim Alt+F4 as a mnemonic.
    struct Caso {
        uint32_t tecla;
        bool ctrl, alt, menu;
    } casos[] = {
        {'A', false, true, true},      {'Z', false, true, true},   {'7', false, true, true},
        {'A', false, false, false},    {'A', true, true, false},   {VK_F1 + 3, false, true, false},
        {VK_RETURN, false, true, false}, {VK_TAB, false, true, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TeclaMnemonicoMenu(c.tecla, c.ctrl, c.alt), c.menu)
            << c.tecla << " ctrl " << c.ctrl << " alt " << c.alt;
}

}  // namespace
