/*
 * Checks the plain edit's clipboard keys, paste filters, case conversion and focus selection, then
 * the order in which the key-filtering edit asks its filter and tells the parent. State such as
 * the limit or a style is set directly on the model before the action.
 */
#include "vbtelas/kit/ModeloEdit.h"

#include <gtest/gtest.h>

#include "vbtelas/kit/ModeloTecladoEdit.h"

namespace {

// The modifiers must match exactly: Ctrl+V pastes, but adding Shift or Alt makes it no clipboard
// key at all.
TEST(CQHEdit, ClipboardKeys) {
    struct Caso {
        uint32_t tecla;
        bool shift, ctrl, alt;
        AcaoClipboard acao;
    } casos[] = {
        {'C', false, true, false, AcaoClipboard::Copiar},
        {VK_INSERT, false, true, false, AcaoClipboard::Copiar},
        {'V', false, true, false, AcaoClipboard::Colar},
        {'X', false, true, false, AcaoClipboard::Recortar},
        {VK_INSERT, true, false, false, AcaoClipboard::Colar},
        {VK_DELETE, true, false, false, AcaoClipboard::Recortar},
        {'V', true, true, false, AcaoClipboard::Nenhuma},
        {'V', false, true, true, AcaoClipboard::Nenhuma},
        {VK_DELETE, false, false, false, AcaoClipboard::Nenhuma},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ModeloEdit::ClassificaTeclaClipboard(c.tecla, c.shift, c.ctrl, c.alt), c.acao)
            << c.tecla;
}

TEST(CQHEdit, PasteOnReadOnlyChangesNothing) {
    ModeloEdit e;
    e.SetTextoJanela("abc");
    e.somenteLeitura = true;
    e.Colar("xyz");
    EXPECT_EQ(e.GetText(), "abc");
}

// Unwanted characters are left out one by one; the paste as a whole is not refused.
TEST(CQHEdit, PasteIntoDigitsOnlyKeepsDigits) {
    ModeloEdit e;
    e.somenteDigitos = true;
    e.Colar("12a-3");
    EXPECT_EQ(e.GetText(), "123");
}

// The replaced selection counts as free room: 10 - (6 - 2) leaves 6 characters, so "012345" goes
// in.
TEST(CQHEdit, PasteIsCutToTheRoomUnderTheLimit) {
    ModeloEdit e;
    e.limite = 10;
    e.SetTextoJanela("abcdef");
    e.SetSelecao(2, 4);
    e.Colar("0123456789ABCDEFGHIJ");
    EXPECT_EQ(e.GetText(), "ab012345ef");
}

// Shift chooses upper case, its absence lower. The bytes 0xE7 and 0xC7 are the Windows-1252
// c-cedilla pair, so conversion must reach beyond ASCII, and the selection must survive it.
TEST(CQHEdit, CaseConversionOfTheSelection) {
    ModeloEdit e;
    e.SetTextoJanela("abc\xe7");
    e.SetSelecao(1, 4);
    e.TeclaPressionada('U', true, true);
    EXPECT_EQ(e.GetText(), "aBC\xc7");
    EXPECT_EQ(e.Inicio(), 1);
    EXPECT_EQ(e.Fim(), 4);
    e.TeclaPressionada('U', false, true);
    EXPECT_EQ(e.GetText(), "abc\xe7");
    // Nothing selected: nothing changes; upper-case style refuses lower case.
    e.SetSelecao(2, 2);
    e.TeclaPressionada('U', true, true);
    EXPECT_EQ(e.GetText(), "abc\xe7");
    e.SelecionaTudo();
    e.maiusculas = true;
    e.TeclaPressionada('U', false, true);
    EXPECT_EQ(e.GetText(), "abc\xe7");
}

TEST(CQHEdit, FocusSelectsAllUnlessByMouse) {
    ModeloEdit e;
    e.SetTextoJanela("abcd");
    e.SetSelecao(2, 2);
    e.GanhaFoco(true);
    EXPECT_EQ(e.Inicio(), 2);
    e.GanhaFoco(false);
    EXPECT_EQ(e.Inicio(), 0);
    EXPECT_EQ(e.Fim(), 4);
}

// Refuses every key, so any notice counted comes from the base class and not from a change of
// text.
class Recusa : public ModeloTecladoEdit {
public:
    bool ProcessKeys(uint32_t, uint32_t) override { return false; }
};

TEST(CQHTecladoEdit, EveryKeyTellsTheParentEvenARefusedOne) {
    Recusa e;
    EXPECT_FALSE(e.Caractere('a'));
    EXPECT_FALSE(e.TeclaPressionada(VK_DELETE, false, false));
    EXPECT_EQ(e.AvisosMudanca(), 2);
    // Read-only skips the filter and the notice: Caractere returns true, leaving the key to the
    // default handling, and the count stays at 2.
    e.somenteLeitura = true;
    EXPECT_TRUE(e.Caractere('a'));
    EXPECT_EQ(e.AvisosMudanca(), 2);
}

}  // namespace
