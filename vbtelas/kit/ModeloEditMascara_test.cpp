/*
 * Drives the masked, date and time edits as plain objects, feeding characters and keys and then
 * comparing the text, the caret and the focus result. Digita and Tecla pass each key to the model
 * and run the default handling only when the model asks for it, as a real control would. Most
 * typing cases use the date edit, whose slashes exercise the jumps over literals. The CPF and CNPJ
 * check digits are tested directly and again through the focus rules.
 */
#include "vbtelas/kit/ModeloEditMascara.h"

#include <gtest/gtest.h>

#include "test/support/RelogioFalso.h"
#include "vbtelas/kit/ModeloEditData.h"
#include "vbtelas/kit/ModeloEditHora.h"

namespace {

void Digita(ModeloEdit& e, const std::string& texto) {
    // The cast matters for bytes such as 0xE9, which a signed char would widen to a huge code.
    for (char c : texto)
        if (e.Caractere(static_cast<unsigned char>(c))) e.PadraoCaractere(static_cast<unsigned char>(c));
}

void Tecla(ModeloEdit& e, uint32_t tecla, bool shift = false) {
    if (e.TeclaPressionada(tecla, shift, false)) e.PadraoTecla(tecla, shift);
}

// A blank date with its mask shown and the focus gained. The paste cases need the whole text
// selected at this point, since a paste at a bare caret would exceed the mask's length.
ModeloEditData DataVisivel() {
    ModeloEditData d;
    d.janelaExiste = true;
    d.ApagaConteudo();
    d.GanhaFoco(false);
    return d;
}

TEST(CQHEditMascara, DateTypedOverTheBlankMaskJumpsTheSlashes) {
    ModeloEditData d;
    d.janelaExiste = true;
    d.ApagaConteudo();
    EXPECT_EQ(d.GetText(), "00/00/0000");
    d.GanhaFoco(false);
    Digita(d, "12");
    // Position 2 is the slash, so the caret is already at the first month digit.
    EXPECT_EQ(d.Inicio(), 3);
    Digita(d, "052015");
    EXPECT_EQ(d.GetText(), "12/05/2015");
    EXPECT_EQ(d.Inicio(), 10);
    EXPECT_EQ(d.GetDataComoNumero(), 20150512u);
    EXPECT_EQ(d.GetTextEx(), "12052015");
}

TEST(CQHEditMascara, EmptyWindowBuildsFromItsEnd) {
    ModeloEditData d;  // the window still shows what its template held
    Digita(d, "12");
    // The text is empty, so characters are appended, and the default options add the slash as soon
    // as the day is complete.
    EXPECT_EQ(d.GetText(), "12/");
    Digita(d, "0");
    EXPECT_EQ(d.GetText(), "12/0");
}

TEST(CQHEditMascara, DeleteAndArrows) {
    ModeloEditData d;
    d.SetText("12/05/2015");
    d.SetSelecao(1, 1);
    // The 2 at position 1 becomes the filler 0 and the caret moves on to the slash.
    Tecla(d, VK_DELETE);
    EXPECT_EQ(d.GetText(), "10/05/2015");
    EXPECT_EQ(d.Inicio(), 2);
    Tecla(d, VK_DELETE);  // on the "/"
    EXPECT_EQ(d.GetText(), "10/05/2015");
    d.SetSelecao(3, 3);
    // Position 2 is a slash, so the arrows travel between 3 and 1 in a single step.
    Tecla(d, VK_LEFT);
    EXPECT_EQ(d.Inicio(), 1);
    Tecla(d, VK_RIGHT);
    EXPECT_EQ(d.Inicio(), 3);
    d.SetSelecao(0, 0);
    Tecla(d, VK_LEFT);
    EXPECT_EQ(d.Inicio(), 0);
    // Backspace with the mask shown only moves the caret.
    d.SetSelecao(4, 4);
    Tecla(d, VK_BACK);
    // Windows sends backspace as a key and then as a character; the key has moved the caret from 4
    // to 3 and the character must change nothing.
    Digita(d, "\b");
    EXPECT_EQ(d.GetText(), "10/05/2015");
    EXPECT_EQ(d.Inicio(), 3);
    d.SelecionaTudo();
    Tecla(d, VK_DELETE);
    EXPECT_EQ(d.GetText(), "00/00/0000");
}

TEST(CQHEditMascara, PasteMustFitEveryPosition) {
    struct Caso {
        const char* colado;
        const char* resultado;
    } casos[] = {
        {"12052015", "00/00/0000"},
        {"12/05/2015", "12/05/2015"},
        {"12/05/20150", "00/00/0000"},
        {"1a/05/2015", "00/00/0000"},
    };
    // Eight bare digits fail at the third position, where the mask has a slash; eleven characters
    // exceed the mask's ten; the letter fails at the second digit.
    for (const auto& c : casos) {
        ModeloEditData d = DataVisivel();
        d.Colar(c.colado);
        EXPECT_EQ(d.GetText(), c.resultado) << c.colado;
    }
}

TEST(CQHEditMascara, AccentedLetterIsRefusedEverywhere) {
    for (const char* mascara : {"@@@", "aaa", "zzz"}) {
        ModeloEditMascara m;
        m.janelaExiste = true;
        m.SetMascara(0, mascara, 1);
        m.GanhaFoco(false);
        const std::string antes = m.GetText();
        // 0xE9 is above 0x7F and so is refused by the range test whatever the placeholder, while
        // the plain e below fits all three masks.
        Digita(m, "\xe9");
        EXPECT_EQ(m.GetText(), antes) << mascara;
        Digita(m, "e");
        EXPECT_NE(m.GetText(), antes) << mascara;
    }
}

TEST(CQHEditMascara, TextOutsideTheMaskIsClearedByTheNextKey) {
    ModeloEditData d;
    d.janelaExiste = true;
    d.SetTextTestando("abc");
    EXPECT_FALSE(d.SegueMascara());
    EXPECT_EQ(d.GetText(), "abc");
    // The key clears "abc" to the blank date first, and the 3 then takes position 0.
    Digita(d, "3");
    EXPECT_EQ(d.GetText(), "30/00/0000");
    EXPECT_EQ(d.Inicio(), 1);
    // Eight characters match the eight placeholders, so the slashes are inserted; the
    // ten-character form below is matched literal by literal.
    d.SetTextTestando("01022015");
    EXPECT_EQ(d.GetText(), "01/02/2015");
    d.SetTextTestando("01/02/2015");
    EXPECT_TRUE(d.SegueMascara());
}

TEST(CQHEditMascara, MergeAndSetTextEx) {
    std::string r;
    EXPECT_TRUE(ModeloEditMascara::TentaMesclarTexto("##/##/####", "12052015", r));
    EXPECT_EQ(r, "12/05/2015");
    // The digits end before the year, so the merge fails but leaves what it had built.
    EXPECT_FALSE(ModeloEditMascara::TentaMesclarTexto("##/##/####", "1205", r));
    EXPECT_EQ(r, "12/05");
    ModeloEditMascara m;
    m.SetMascara(0, "###.###.###-##", 0);
    m.SetTextEx("111444777");
    EXPECT_EQ(m.GetText(), "111.444.777");  // stops with the text
}

TEST(CQHEditMascara, CutWithoutTheShownMaskTakesTheWholeText) {
    ModeloEditMascara m;
    m.SetMascara(0, "###", 0);
    m.SetText("123");
    // The selection leaves out the 1 but reaches the end, which is enough for the cut to take
    // everything.
    m.SetSelecao(1, 3);
    std::string clip;
    EXPECT_TRUE(m.Recortar(clip));
    EXPECT_EQ(clip, "123");
    EXPECT_EQ(m.GetText(), "");
    ModeloEditData d = DataVisivel();
    EXPECT_FALSE(d.Recortar(clip));
}

TEST(CCriticaMascara, CpfAndCnpjCheckDigits) {
    EXPECT_TRUE(CCriticaCGC::CgcOk("11.222.333/0001-81"));
    EXPECT_FALSE(CCriticaCGC::CgcOk("11.222.333/0001-82"));
    // One check digit is missing here, where the line above has a wrong one.
    EXPECT_FALSE(CCriticaCGC::CgcOk("11.222.333/0001-8"));
    EXPECT_TRUE(CCriticaCPF::CpfOk("111.444.777-35"));
    EXPECT_FALSE(CCriticaCPF::CpfOk("111.444.777-36"));
    EXPECT_TRUE(CCriticaCPF::CpfOk("111.444.777-359"));  // past the 11th: not looked at
    EXPECT_FALSE(CCriticaCPF::CpfOk("111.444.777-3"));
}

TEST(CQHEditMascara, FocusLeaveWithAnInvalidCpf) {
    struct Caso {
        DestinoFoco destino;
        bool tab;
        bool mensagem;
    } casos[] = {
        {DestinoFoco::Outro, false, true},
        {DestinoFoco::Cancelar, false, false},
        {DestinoFoco::Cancelar, true, true},
        {DestinoFoco::Pai, false, false},
        {DestinoFoco::Nenhum, false, false},
    };
    // The last check digit is wrong in each case, 36 where 35 is right, so the destination and the
    // Tab key alone decide whether the message appears.
    for (const auto& c : casos) {
        ModeloEditMascara m;
        m.SetMascara(2, "###.###.###-##", 1);
        m.SetText("111.444.777-36");
        const ResultadoFoco r = m.PerdeFoco(c.destino, c.tab);
        EXPECT_EQ(!r.texto.empty(), c.mensagem) << static_cast<int>(c.destino);
        EXPECT_EQ(r.manterFoco, c.mensagem);
        if (c.mensagem) {
            EXPECT_EQ(r.texto, "CPF inválido.");
        }
    }
    ModeloEditMascara ok;
    ok.SetMascara(1, "##.###.###/####-##", 1);
    ok.SetText("11.222.333/0001-81");
    EXPECT_TRUE(ok.PerdeFoco(DestinoFoco::Outro, false).texto.empty());
    ok.SetText("11.222.333/0001-82");
    EXPECT_EQ(ok.PerdeFoco(DestinoFoco::Outro, false).texto, "CNPJ inválido.");
}

TEST(CQHEditMascara, FocusLeaveWithoutTheMaskDropsTrailingLiterals) {
    ModeloEditMascara m;
    m.SetMascara(0, "##/##/####", 0);
    m.SetText("12/");
    // The slash has no digit after it and goes when the focus leaves.
    m.PerdeFoco(DestinoFoco::Outro, false);
    EXPECT_EQ(m.GetText(), "12");
}

TEST(CQHEditData, PeriodBounds) {
    struct Caso {
        const char* texto;
        bool ok;
    } casos[] = {
        {"31/12/2014", false}, {"01/01/2015", true}, {"31/12/2015", true},
        {"01/01/2016", false}, {"00/00/0000", false}, {"30/02/2015", false},
    };
    // Both ends of the period are accepted, the days just outside are not. A blank date and 30
    // February fail as well, and each failure gives message 109 without notifying the parent.
    for (const auto& c : casos) {
        ModeloEditData d;
        d.SetPeriodo(20150101, 20151231);
        d.SetText(c.texto);
        EXPECT_EQ(d.DataOK(), c.ok) << c.texto;
        const ResultadoFoco r = d.PerdeFoco(DestinoFoco::Outro, false);
        EXPECT_EQ(r.mensagem, c.ok ? 0 : 109) << c.texto;
        EXPECT_EQ(r.avisaPai, c.ok);
    }
    ModeloEditData livre;
    livre.janelaExiste = true;
    livre.ApagaConteudo();
    // Without a period the blank date passes, though the same text failed above with one.
    EXPECT_TRUE(livre.DataOK());
    ModeloEditData mes;
    mes.SetTipoData(ModeloEditData::MesAno);
    // In month and year mode the bounds and the value are yyyymm numbers, so "06/2015" is 201506.
    mes.SetPeriodo(201501, 201512);
    mes.SetText("06/2015");
    EXPECT_TRUE(mes.DataOK());
    EXPECT_EQ(mes.GetDataComoNumero(), 201506u);
    mes.SetText("01/2016");
    EXPECT_FALSE(mes.DataOK());
}

TEST(CQHEditData, SetDataAndToday) {
    // The fixed clock makes the result of SetHoje predictable.
    RelogioFalso relogio({2015, 5, 12, 12, 0, 0});
    Relogio::Define(&relogio);
    ModeloEditData d;
    d.SetData(20150305);
    EXPECT_EQ(d.GetText(), "05/03/2015");
    d.SetHoje();
    EXPECT_EQ(d.GetText(), "12/05/2015");
    // Changing the kind also changes the mask, and SetData then takes 201503 instead of a full
    // date.
    d.SetTipoData(ModeloEditData::MesAno);
    d.SetData(201503);
    EXPECT_EQ(d.GetText(), "03/2015");
}

TEST(CQHEditHora, Bounds) {
    struct Caso {
        const char* texto;
        bool ok;
    } casos[] = {{"24:00:00", false}, {"12:60:00", false}, {"12:00:60", false},
                 {"00:00:00", true},  {"23:59:59", true}};
    // Hours, minutes and seconds are each tried one past their limit, then the lowest and highest
    // valid times.
    for (const auto& c : casos) {
        ModeloEditHora h;
        h.SetText(c.texto);
        EXPECT_EQ(h.HoraOK(), c.ok) << c.texto;
        EXPECT_EQ(h.PerdeFoco(DestinoFoco::Outro, false).mensagem, c.ok ? 0 : 49);
    }
    ModeloEditHora h;
    // As a number the time has no leading zero; formatting puts it back, and reading the text
    // returns the same 93005.
    h.SetHora(93005);
    EXPECT_EQ(h.GetText(), "09:30:05");
    EXPECT_EQ(h.GetHoraComoNumero(), 93005u);
}

}  // namespace
