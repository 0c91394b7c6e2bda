/*
 * Checks the text formatters and number conversions by worked examples, an input beside the exact
 * result expected. Amounts go in through CyDe as ten-thousandths, the scale of CURRENCY, so
 * CyDe(10100) is 1,01. The conversions with a result argument are also checked for leaving it
 * untouched on failure. The last test swaps the shared clock for a fake one and puts it back.
 */
#include "vbtelas/kit/FormatacaoTelas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "test/support/RelogioFalso.h"
#include "vbnucleo/base/VarMoeda.h"

namespace {

struct CasoExtenso {
    const char* numero;
    const char* palavras;
};

class EscreveValorExtensoTest : public ::testing::TestWithParam<CasoExtenso> {};

TEST_P(EscreveValorExtensoTest, Palavras) {
    auto r = EscreveValorExtenso(GetParam().numero);
    ASSERT_TRUE(r.has_value()) << GetParam().numero;
    EXPECT_EQ(*r, GetParam().palavras) << GetParam().numero;
}

// The cases fix how the groups join: 1001 and 1100 take "e" before the last group, 1234 and 1250 a
// comma. A bare million takes "de" before "reais", but 1100000, which ends in thousands, does not.
// The last case has 18 integer digits, the longest text accepted and above the largest CURRENCY,
// so it can only come in as text.
INSTANTIATE_TEST_SUITE_P(
    Exemplos, EscreveValorExtensoTest,
    ::testing::Values(
        CasoExtenso{"1,00", "um real"}, CasoExtenso{"0,01", "um centavo"},
        CasoExtenso{"0,50", "cinquenta centavos"}, CasoExtenso{"101,00", "cento e um reais"},
        CasoExtenso{"1000,00", "um mil reais"}, CasoExtenso{"1001,00", "um mil e um reais"},
        CasoExtenso{"1100,00", "um mil e cem reais"},
        CasoExtenso{"1234,56",
                    "um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        CasoExtenso{"1000000,00", "um milhão de reais"},
        CasoExtenso{"1000250,00", "um milhão e duzentos e cinquenta reais"},
        CasoExtenso{"1001001,00", "um milhão, um mil e um reais"},
        CasoExtenso{"1100000,00", "um milhão, cem mil reais"},
        CasoExtenso{"3000000,25", "três milhões de reais e vinte e cinco centavos"},
        CasoExtenso{"-5,25", "menos cinco reais e vinte e cinco centavos"},
        CasoExtenso{"0,00", "zero"}, CasoExtenso{"1,01", "um real e um centavo"},
        CasoExtenso{"1000001000,00", "um bilhão, um mil reais"},
        CasoExtenso{"2500,00", "dois mil e quinhentos reais"},
        CasoExtenso{"1250,00", "um mil, duzentos e cinquenta reais"},
        CasoExtenso{"17,5", "dezessete reais e cinquenta centavos"},
        CasoExtenso{"999999999999999999,99",
                    "novecentos e noventa e nove quatrilhões, novecentos e noventa e nove "
                    "trilhões, novecentos e noventa e nove bilhões, novecentos e noventa e "
                    "nove milhões, novecentos e noventa e nove mil, novecentos e noventa e "
                    "nove reais e noventa e nove centavos"}));

TEST(EscreveValorExtenso, ForaDoDominioDaNada) {
    for (const char* texto :
         {"1234567890123456789,00", "12a,00", "1,234", "10,", "100", "", "1,0,0", "-"}) {
        EXPECT_FALSE(EscreveValorExtenso(texto).has_value()) << texto;
    }
}

TEST(GetValorExtenso, PrimeiraMaiusculaEDecimaisAlemDoSegundoCortados) {
    EXPECT_EQ(GetValorExtenso(CyDe(0)), "Zero");
    EXPECT_EQ(GetValorExtenso(CyDe(10100)), "Um real e um centavo");
    // 12399 is 1,2399 and reads as 1,23; rounding would have given 1,24.
    EXPECT_EQ(GetValorExtenso(CyDe(12399)), "Um real e vinte e três centavos");
    EXPECT_EQ(GetValorExtenso(CyDe(-52500)), "Menos cinco reais e vinte e cinco centavos");
    // The largest amounts still have words.
    EXPECT_FALSE(GetValorExtenso(CyDe(std::numeric_limits<int64_t>::max())).empty());
    // The lowest int64 has no positive counterpart, so its words cannot be had by plainly negating
    // the 64-bit value.
    EXPECT_FALSE(GetValorExtenso(CyDe(std::numeric_limits<int64_t>::min())).empty());
}

// Leading zeros go, but one stays before the comma ("00,50" gives "0,50"). A comma with nothing
// after it is dropped, and a "." in the input counts as the decimal sign: "1234.5" gives
// "1.234,5".
TEST(FormataNumeroMilhar, AgrupaMilhares) {
    EXPECT_EQ(FormataNumeroMilhar("1234567,5"), "1.234.567,5");
    EXPECT_EQ(FormataNumeroMilhar("0012345"), "12.345");
    EXPECT_EQ(FormataNumeroMilhar("-1234,50"), "-1.234,50");
    EXPECT_EQ(FormataNumeroMilhar("00,50"), "0,50");
    EXPECT_EQ(FormataNumeroMilhar("1000,"), "1.000");
    EXPECT_EQ(FormataNumeroMilhar("7,25"), "7,25");
    EXPECT_EQ(FormataNumeroMilhar("1234.5"), "1.234,5");
}

TEST(TabelasDeCodigos, TextosEDesconhecidos) {
    EXPECT_EQ(GetNomeTipoPVDAV(4), "DAV-OS");
    EXPECT_EQ(GetNomeTipoPVDAV(3), "");
    EXPECT_EQ(GetNomeParcela(0), "Entrada");
    EXPECT_EQ(GetNomeParcela(3), "3\xAA Parcela");
    EXPECT_EQ(GetNomeSimNao(2), "Não se aplica");
    EXPECT_EQ(GetNomeTipoImposto(1), "ISS");
    EXPECT_EQ(GetNomeTipoEquipamentoEmissor(1), "Impressora não fiscal");
    EXPECT_EQ(GetNomePerfil(4), "Z");
    EXPECT_EQ(GetNomePerfil(5), "");
    EXPECT_EQ(GetNomeTipoMensagem(3), "Cabeçalho");
    EXPECT_TRUE(EhNumeroSerieEmulador("emulador"));
    EXPECT_FALSE(EhNumeroSerieEmulador("ZV2026ECF00000000001"));
}

TEST(CamposImpressora, LarguraEPreenchimento) {
    EXPECT_EQ(MontaCampoNumerico("12.345.678/0001-95", 14, true), "12345678000195");
    EXPECT_EQ(MontaCampoNumerico("1-2", 5, true), "00012");
    EXPECT_EQ(MontaCampoNumerico("1-2", 5, false), "12");
    EXPECT_EQ(FormataNumero64(13, 1234), "0000000001234");
    EXPECT_EQ(MontaCampoData6(20261204), "041226");
    // CyDe(5000) is 0,50: without the comma it is "050", and the leading zero goes, leaving "50".
    EXPECT_EQ(MontaCampoValor(15, true, CyDe(5000)), "50");
    EXPECT_EQ(MontaCampoValor(15, true, CyDe(0)), "0");
    EXPECT_EQ(MontaCampoValor(15, false, CyDe(-12345670000)), "1234567,00");
    // The width cuts from the right: "1234567,00" in 4 places keeps "1234".
    EXPECT_EQ(MontaCampoValor(4, false, CyDe(12345670000)), "1234");
}

TEST(DivideValor, DivisaoPorZeroEEstouroSaoRecusados) {
    CY q = CyDe(99);
    EXPECT_TRUE(DivideValor(CyDe(100000), CyDe(30000), q));
    EXPECT_EQ(q.int64, 33333);
    q = CyDe(99);
    EXPECT_FALSE(DivideValor(CyDe(100000), CyDe(0), q));
    // A refused division leaves the caller's 99 as it was.
    EXPECT_EQ(q.int64, 99);
    EXPECT_FALSE(DivideValor(CyDe(std::numeric_limits<int64_t>::max()), CyDe(1), q));
    EXPECT_EQ(DivideValor(CyDe(100000), CyDe(0)).int64, 0);
    EXPECT_EQ(DivideValor(CyDe(-15000), CyDe(10000)).int64, -15000);
}

TEST(Conversoes, TextoNumeroEDatas) {
    uint16_t v = 7;
    EXPECT_TRUE(ConverteTextoParaUShort("65535", v));
    EXPECT_EQ(v, 65535);
    EXPECT_FALSE(ConverteTextoParaUShort("65536", v));
    EXPECT_EQ(v, 65535);
    EXPECT_EQ(ConverteTextoParaUShort("2,5"), 2);
    EXPECT_EQ(ConverteTextoParaUShort("3,5"), 4);
    EXPECT_EQ(ConverteTextoParaUShort("-1"), 0);
    // With 3 places "01250" becomes "01,250", or 1,25. "5" is shorter than the places and still
    // counts as 0,005.
    EXPECT_EQ(ConverteTextoCasasParaValor("01250", 3).int64, 12500);
    EXPECT_EQ(ConverteTextoCasasParaValor("5", 3).int64, 50);
    std::string t = "R$ 1.234,5x";
    EXPECT_EQ(SomenteDigitosVirgula(t), "1234,5");
    EXPECT_EQ(ValorDigitoHexa('b'), 11);
    EXPECT_EQ(ValorDigitoHexa('G'), -1);
    // The second time, 1000, is 00:10:00. By dates alone the 14th to the 16th is 2 days; with the
    // times only 24 h 10 min 1 s have passed, which is 1 whole day.
    EXPECT_EQ(GetDiferencaDias(CQHDataEx(20261214, 235959), CQHDataEx(20261216, 1000), false), 2u);
    EXPECT_EQ(GetDiferencaDias(CQHDataEx(20261214, 235959), CQHDataEx(20261216, 1000), true), 1u);
    EXPECT_EQ(GetDiferencaDias(CQHDataEx(0), CQHDataEx(20261216), false), 0u);
    EXPECT_EQ(FormataMesAnoCurto(3, 2026), "03/26");
    RelogioFalso relogio{DataHora{2027, 1, 2, 3, 4, 5}};
    // Define is handed the address of a local, so the clock is put back before relogio goes out of
    // scope; a fatal assertion in between would skip that.
    Relogio::Define(&relogio);
    EXPECT_EQ(GetDataAtualComoNumero(), 20270102u);
    Relogio::Define(nullptr);
}

}  // namespace
