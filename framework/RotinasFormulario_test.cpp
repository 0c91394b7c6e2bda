/*
 * Checks how ClassificaTecla sorts a pressed key, its modifier states and the focused control into
 * a numbered class. One test turns each row of a table into a TeclaNavegacao and compares the
 * resulting class; the other takes a single key that is not going down and expects
 * TECLA_NAO_TRATADA.
 */
#include "framework/RotinasFormulario.h"

#include <gtest/gtest.h>

namespace {

struct CasoTecla {
    uint32_t tecla;
    bool shift, ctrl, alt;
    TipoControleFoco controle;
    int classe;
};

// teclaPressionada is not set from the row, so the table relies on its default meaning a key going
// down.
TeclaNavegacao Tecla(const CasoTecla& c) {
    TeclaNavegacao t;
    t.tecla = c.tecla;
    t.shift = c.shift;
    t.ctrl = c.ctrl;
    t.alt = c.alt;
    t.controle = c.controle;
    return t;
}

}  // namespace

TEST(ClassificaTecla, TableOfClasses) {
    using C = TipoControleFoco;
    // Plain Return shows that the focused control matters: 0 on Outro and MarcaOuOpcao, 4 on
    // BotaoComando, 7 on EditMultiLinha. For Tab, Shift adds 1 and Ctrl adds 2, so Ctrl+Shift+Tab
    // is 3.
    const CasoTecla casos[] = {
        {VK_TAB, false, false, false, C::Outro, 0},
        {VK_RETURN, false, false, false, C::Outro, 0},
        {VK_NEXT, false, false, false, C::Outro, 0},
        {VK_RETURN, false, false, false, C::MarcaOuOpcao, 0},
        {VK_TAB, true, false, false, C::Outro, 1},
        {VK_RETURN, true, false, false, C::Outro, 1},
        {VK_PRIOR, false, false, false, C::Outro, 1},
        {VK_TAB, false, true, false, C::Outro, 2},
        {VK_NEXT, false, true, false, C::Outro, 2},
        {VK_TAB, true, true, false, C::Outro, 3},
        {VK_PRIOR, false, true, false, C::Outro, 3},
        {VK_RETURN, false, false, false, C::BotaoComando, 4},
        {VK_ESCAPE, false, false, false, C::Outro, 5},
        {'0', false, false, false, C::Outro, 6},
        {'9', false, true, false, C::Outro, 6},
        {'A', false, false, false, C::Outro, 6},
        {'Z', true, true, true, C::Outro, 6},
        {0x60, false, false, false, C::Outro, 6},  // numeric pad 0
        {0x69, false, false, false, C::Outro, 6},  // numeric pad 9
        {VK_F1, false, false, false, C::Outro, 6},
        {VK_F12, false, false, true, C::Outro, 6},
        {VK_RETURN, false, false, false, C::EditMultiLinha, 7},
        {0x25, false, false, false, C::Outro, 7},        // left arrow
        {VK_SUBTRACT, false, true, false, C::Outro, 7},  // numeric pad minus
        {0x7C, false, false, false, C::Outro, 7},        // F13
    };
    for (const CasoTecla& c : casos)
        EXPECT_EQ(ClassificaTecla(Tecla(c)), c.classe) << "key " << c.tecla << " shift " << c.shift
                                                       << " ctrl " << c.ctrl;
}

TEST(ClassificaTecla, AnythingButAKeyDownIsNotHandled) {
    TeclaNavegacao t;
    t.tecla = VK_TAB;
    // A plain VK_TAB gives 0 in the table, so this flag alone changes the result.
    t.teclaPressionada = false;
    EXPECT_EQ(ClassificaTecla(t), TECLA_NAO_TRATADA);
}
