/*
 * Replays keys, focus changes, pastes and direct sets against the value edit and compares the
 * text, the caret and the CURRENCY value. Many cases start from Vazio, which has a window and the
 * focus, then type through Digita or Tecla. These keep the control's order: the filter first, the
 * default handling when it returns true. Losing the focus turns the bare typed text into the
 * padded, grouped one.
 */
#include "vbtelas/kit/ModeloEditValor.h"

#include <gtest/gtest.h>

namespace {

// The cast to unsigned char keeps a byte above 0x7F from being sign-extended into a huge uint32_t
// code.
void Digita(ModeloEdit& e, const std::string& texto) {
    for (char c : texto)
        if (e.Caractere(static_cast<unsigned char>(c)))
            e.PadraoCaractere(static_cast<unsigned char>(c));
}

void Tecla(ModeloEdit& e, uint32_t tecla) {
    if (e.TeclaPressionada(tecla, false, false)) e.PadraoTecla(tecla, false);
}

// janelaExiste is set before GanhaFoco so that the edit enters focus as one with a window; text
// typed from here stays without "." until PerdeFoco.
ModeloEditValor Vazio() {
    ModeloEditValor v;
    v.janelaExiste = true;
    v.GanhaFoco(false);
    return v;
}

// CURRENCY counts ten-thousandths and v is taken already scaled: 12345678900 stands for
// 1234567,89.
CURRENCY Cy(int64_t v) {
    CURRENCY c{};
    c.int64 = v;
    return c;
}

// With the default 14 integer digits, the 15th and 16th typed go on past a comma the edit
// supplies: "12345678901234,56". A leading "0" shows as "0,0" when there are decimals, so in "057"
// the 5 makes "0,05" and the 7 finds no room.
TEST(CQHEditValor, TypingExamples) {
    struct Caso {
        int decimais;
        const char* digitado;
        const char* texto;
        const char* aoSair;
    } casos[] = {
        {2, "1234", "1234", "1.234,00"},
        {2, ",", "0,", "0,00"},
        {2, ",5", "0,5", "0,50"},
        {2, "0", "0,0", "0,00"},
        {2, "05", "0,05", "0,05"},
        {2, "12,345", "12,34", "12,34"},
        {0, "12,5", "125", "125"},
        {0, "0", "0", "0"},
        {2, "1234567890123456", "12345678901234,56", "12.345.678.901.234,56"},
        {2, "057", "0,05", "0,05"},
    };
    for (const auto& c : casos) {
        ModeloEditValor v = Vazio();
        v.SetDecimais(c.decimais);
        Digita(v, c.digitado);
        EXPECT_EQ(v.GetText(), c.texto) << c.digitado;
        v.PerdeFoco();
        EXPECT_EQ(v.GetText(), c.aoSair) << c.digitado;
    }
}

// The text returns to "1234,00", seven characters, hence the selection from 0 to 7 even though the
// focus came by mouse.
TEST(CQHEditValor, FocusInDropsGroupingAndSelectsAll) {
    ModeloEditValor v = Vazio();
    Digita(v, "1234");
    v.PerdeFoco();
    v.GanhaFoco(true);
    EXPECT_EQ(v.GetText(), "1234,00");
    EXPECT_EQ(v.Inicio(), 0);
    EXPECT_EQ(v.Fim(), 7);
}

// Allowing extra decimals does not admit a "0" at the end of the full decimals, while a 5 in the
// same place is appended.
TEST(CQHEditValor, ExceedingDecimals) {
    ModeloEditValor v = Vazio();
    Digita(v, "12,34");
    Digita(v, "5");
    EXPECT_EQ(v.GetText(), "12,34");
    v.SetExcederDecimais(true);
    Digita(v, "0");
    EXPECT_EQ(v.GetText(), "12,34");
    Digita(v, "5");
    EXPECT_EQ(v.GetText(), "12,345");
}

// With four integer digits full, the caret decides: at the end the 5 opens the decimals, while at
// position 1 the 9 replaces the 2 and the caret moves on to 2.
TEST(CQHEditValor, FullIntegerPartOverwrites) {
    ModeloEditValor v = Vazio();
    v.SetInteiros(4);
    Digita(v, "1234");
    Digita(v, "5");
    EXPECT_EQ(v.GetText(), "1234,5");
    ModeloEditValor w = Vazio();
    w.SetInteiros(4);
    Digita(w, "1234");
    w.SetSelecao(1, 1);
    Digita(w, "9");
    EXPECT_EQ(w.GetText(), "1934");
    EXPECT_EQ(w.Inicio(), 2);
}

// The till's quantity: 99999 typed into 4 integer digits stayed 9999,9.
TEST(CQHEditValor, WithoutOverflowIntoDecimalsTheIntegerPartTakesTheDigits) {
    // valor is in ten-thousandths, so 99999 is expected as 999990000. The five digits stand
    // although only four are allowed, and the comma still has to be typed.
    struct Caso {
        const char* digitado;
        const char* texto;
        int64_t valor;
    } casos[] = {
        {"99999", "99999", 999990000},
        {"1234,5", "1234,5", 12345000},
        {"12345,678", "12345,678", 123456780},
    };
    for (const auto& c : casos) {
        ModeloEditValor v = Vazio();
        v.SetInteiros(4);
        v.SetDecimais(3);
        v.SetTransbordarDecimais(false);
        Digita(v, c.digitado);
        EXPECT_EQ(v.GetText(), c.texto) << c.digitado;
        EXPECT_EQ(v.GetValor().int64, c.valor) << c.digitado;
    }
    // Pasting follows the same switch: six digits survive a limit of four.
    ModeloEditValor colado = Vazio();
    colado.SetInteiros(4);
    colado.SetTransbordarDecimais(false);
    colado.OnColar("123456");
    EXPECT_EQ(colado.GetText(), "123456");
}

// Setting cuts and reading rounds: 1.999 is shown as "1,99", but the text "1,995" is read as
// 20000, which is 2,00. As a whole number, "1.234,50" gives 1234, not 1235.
TEST(CQHEditValor, SetValorCutsAndGetValorRounds) {
    ModeloEditValor v;
    v.SetDecimais(0);
    v.SetValor(12.5);
    EXPECT_EQ(v.GetText(), "12");
    ModeloEditValor w;
    w.SetValor(1.999);
    EXPECT_EQ(w.GetText(), "1,99");
    w.SetValor(Cy(12345678900));
    EXPECT_EQ(w.GetText(), "1.234.567,89");
    w.SetExcederDecimais(true);
    w.SetTextoJanela("1,995");
    EXPECT_EQ(w.GetValor().int64, 20000);
    w.SetTextoJanela("1.234,50");
    EXPECT_EQ(w.GetValorComoNumero(), 1234);
    // With zero decimals neither "," nor "." has a place, so both keys leave the text alone.
    Digita(v, ",");
    Digita(v, ".");
    EXPECT_EQ(v.GetText(), "12");
}

// The sign goes to the front wherever the caret is, and the caret shifts with its digit from 1 to
// 2. A second "-" neither doubles nor removes the first.
TEST(CQHEditValor, MinusSign) {
    ModeloEditValor v = Vazio();
    v.SetPodeNegativo(true);
    Digita(v, "123");
    v.SetSelecao(1, 1);
    Digita(v, "-");
    EXPECT_EQ(v.GetText(), "-123");
    EXPECT_EQ(v.Inicio(), 2);
    Digita(v, "-");
    EXPECT_EQ(v.GetText(), "-123");
    ModeloEditValor w = Vazio();
    Digita(w, "123");
    w.SetSelecao(1, 1);
    Digita(w, "-");
    EXPECT_EQ(w.GetText(), "123");
}

// Position 5 is just after the comma, so backspace would join "1234" and "56" into six integer
// digits: accepted under a limit of 6, refused under 4. The text is typed under 6 first, because
// SetInteiros leaves existing text as it is.
TEST(CQHEditValor, BackspaceAfterTheComma) {
    for (int limite : {4, 6}) {
        ModeloEditValor v = Vazio();
        v.SetInteiros(6);
        Digita(v, "1234,56");
        v.SetInteiros(limite);
        v.SetSelecao(5, 5);
        Digita(v, "\b");
        EXPECT_EQ(v.GetText(), limite == 4 ? "1234,56" : "123456") << limite;
    }
}

TEST(CQHEditValor, DeleteAtTheCommaJoinsOnlyWhenItFits) {
    ModeloEditValor v = Vazio();
    v.SetInteiros(4);
    Digita(v, "1234,56");
    v.SetSelecao(4, 4);
    Tecla(v, VK_DELETE);
    EXPECT_EQ(v.GetText(), "1234,56");
    // The selection covers "34,5", digits on both sides of the comma. Delete is refused here even
    // though the remaining "126" would be within four digits.
    v.SetSelecao(2, 6);  // crossing
    Tecla(v, VK_DELETE);
    EXPECT_EQ(v.GetText(), "1234,56");
}

// Dots are dropped and extra decimals cut, so "1.234,567" becomes "1234,56"; a short decimal part
// is padded to "12,50". Too many integer digits lose the leading ones: of 18, the last 14 remain.
TEST(CQHEditValor, Paste) {
    struct Caso {
        const char* antes;
        int s, e;
        const char* colado;
        bool negativos;
        const char* depois;
    } casos[] = {
        {"", 0, 0, "1.234,567", false, "1234,56"},
        {"", 0, 0, "-12,5", true, "-12,50"},
        {"", 0, 0, "-12,5", false, "12,50"},
        {"12,3", 4, 4, "4,5", false, "12,34"},
        {"", 0, 0, "123456789012345678", false, "56789012345678"},
    };
    for (const auto& c : casos) {
        ModeloEditValor v;
        v.SetPodeNegativo(c.negativos);
        // The text goes in before the selection, whose positions refer to it.
        v.SetTextoJanela(c.antes);
        v.SetSelecao(c.s, c.e);
        v.Colar(c.colado);
        EXPECT_EQ(v.GetText(), c.depois) << c.colado;
    }
}

// Fewer decimals cut without rounding, 12,3456 to "12,34", and the cut digits are gone: going up
// to 3 pads with a zero instead of bringing back the 5.
TEST(CQHEditValor, SetDecimaisReshapesTheText) {
    ModeloEditValor v;
    v.janelaExiste = true;
    v.SetTextoJanela("12,3456");
    v.SetDecimais(2);
    EXPECT_EQ(v.GetText(), "12,34");
    v.SetDecimais(3);
    EXPECT_EQ(v.GetText(), "12,340");
    v.SetDecimais(0);
    EXPECT_EQ(v.GetText(), "12");
    // The second argument is bit 1, worth 2 in the option mask, which is the bit
    // TemModoDuasQuatroCasas tests.
    v.SetOpcao(false, true, false);
    EXPECT_TRUE(v.TemModoDuasQuatroCasas());
}

TEST(CQHEditValor, CodesYearsAndNumbersShowNoThousandsSeparator) {
    // A year, a street number, a client code, a renavam: typed and set,
    // with focus and without, they never read as amounts ("2.020").
    struct Caso {
        const char* digitado;
        // 64 bits are needed: 12345678901 does not fit in 32, and it is multiplied by 10000 below.
        int64_t valor;
        const char* texto;
    } casos[] = {
        {"2020", 2020, "2020"},
        {"1000", 1000, "1000"},
        {"1007", 1007, "1007"},
        {"12345678901", 12345678901, "12345678901"},
        {"7", 7, "7"},
    };
    for (const auto& c : casos) {
        ModeloEditValor digitado = Vazio();
        digitado.SetDecimais(0);
        digitado.SetAgrupaMilhar(false);
        Digita(digitado, c.digitado);
        digitado.PerdeFoco();
        EXPECT_EQ(digitado.GetText(), c.texto) << c.digitado;
        EXPECT_EQ(digitado.GetValor().int64, c.valor * 10000) << c.digitado;

        // The same number arrives by SetValor, without focus or typing, since that path formats
        // the text on its own.
        ModeloEditValor mostrado;
        mostrado.SetDecimais(0);
        mostrado.SetAgrupaMilhar(false);
        mostrado.SetValor(Cy(c.valor * 10000));
        EXPECT_EQ(mostrado.GetText(), c.texto) << c.digitado;
    }
    // Turned off after a value was shown, the shown text loses its dots.
    ModeloEditValor antes;
    antes.SetDecimais(0);
    antes.SetValor(Cy(20200000));
    EXPECT_EQ(antes.GetText(), "2.020");
    antes.SetAgrupaMilhar(false);
    EXPECT_EQ(antes.GetText(), "2020");
    // Amounts keep their grouping.
    ModeloEditValor quantia;
    quantia.SetDecimais(0);
    quantia.SetValor(Cy(20200000));
    EXPECT_EQ(quantia.GetText(), "2.020");
}

}  // namespace
