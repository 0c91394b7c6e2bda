/*
 * Runs the reader over small in-memory frames and checks both the values read and what a refused
 * read leaves behind. Integers and counts come first, then a table of free-length texts feeds one
 * parameterised test. A reader that has failed stays failed, so a case that must succeed starts
 * from a new one.
 */
#include "vbnucleo/registros/LeitorEntrada.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCondicaoPagto.h"

namespace {

TEST(CLeitorEntrada, ReadsLittleEndianIntegers) {
    // 34 12 gives 0x1234, four FF bytes give -1 as a signed 32-bit number and 07 gives 7; 2 + 4 +
    // 1 bytes use up all seven.
    const unsigned char bytes[] = {0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x07};
    CLeitorEntrada leitor(bytes, sizeof bytes);
    uint16_t a = 0;
    int32_t b = 0;
    uint8_t c = 0;
    ASSERT_TRUE(leitor.LeInteiro(a));
    ASSERT_TRUE(leitor.LeInteiro(b));
    ASSERT_TRUE(leitor.LeInteiro(c));
    EXPECT_EQ(a, 0x1234);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(leitor.GetRestante(), 0u);
}

TEST(CLeitorEntrada, ShortBufferFailsAndStaysFailed) {
    const unsigned char bytes[] = {1, 2, 3};
    CLeitorEntrada leitor(bytes, sizeof bytes);
    // 99 is a marker: four bytes are asked of three, so LeInteiro returns before it assigns.
    uint32_t valor = 99;
    EXPECT_FALSE(leitor.LeInteiro(valor));
    EXPECT_EQ(valor, 99u);
    EXPECT_TRUE(leitor.Falhou());
    // One byte would still fit, so only the latched failure can refuse this read.
    uint8_t um = 0;
    EXPECT_FALSE(leitor.LeInteiro(um));  // the bytes left are not trusted either
}

TEST(CLeitorEntrada, CountIsCheckedAgainstTheBytesThatFollow) {
    // Two 32-byte instalments announced, only one sent: the list must not be
    // sized from the announced count.
    std::vector<unsigned char> bytes = {2, 0, 0, 0};
    // After the 4-byte count, exactly one element's bytes remain, so the quotient is 1 and a count
    // of 2 is too many.
    bytes.resize(4 + sizeof(_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS));
    CLeitorEntrada leitor(bytes.data(), bytes.size());
    uint32_t qtd = 0;
    EXPECT_FALSE(leitor.LeContagem(qtd, sizeof(_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS)));
    EXPECT_EQ(qtd, 0u);

    // The buffer is reused with a count of 1, but through a new reader.
    bytes[0] = 1;
    CLeitorEntrada certo(bytes.data(), bytes.size());
    ASSERT_TRUE(certo.LeContagem(qtd, sizeof(_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS)));
    EXPECT_EQ(qtd, 1u);
}

TEST(CLeitorEntrada, HugeCountIsRefused) {
    const unsigned char bytes[] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    CLeitorEntrada leitor(bytes, sizeof bytes);
    uint32_t qtd = 0;
    EXPECT_FALSE(leitor.LeContagem(qtd, 1));
}

TEST(CLeitorEntrada, NegativeCountIsRefused) {
    // FF FF read as int16_t is -1, which the sign test refuses before the cast to size_t matters.
    const unsigned char bytes[] = {0xFF, 0xFF, 0, 0};
    CLeitorEntrada leitor(bytes, sizeof bytes);
    int16_t qtd = 0;
    EXPECT_FALSE(leitor.LeContagem(qtd, 1));
}

struct CasoTextoLivre {
    std::string bytes;
    std::size_t tamanho;
    bool aceito;
    std::string texto;
};

class TextoLivre : public testing::TestWithParam<CasoTextoLivre> {};

TEST_P(TextoLivre, LengthMustEndAtTheOnlyZeroByte) {
    const auto& caso = GetParam();
    CLeitorEntrada leitor(caso.bytes.data(), caso.bytes.size());
    std::string texto = "intacto";
    EXPECT_EQ(leitor.LeTextoLivre(caso.tamanho, texto), caso.aceito);
    EXPECT_EQ(texto, caso.aceito ? caso.texto : "intacto");
}

// The explicit lengths keep the zero bytes, at which a plain literal would end. Length 5 exceeds
// the four bytes given, "abcd" has no zero byte and "ab\0\0" has its first one too early.
INSTANTIATE_TEST_SUITE_P(CLeitorEntrada, TextoLivre,
                         testing::Values(CasoTextoLivre{"", 0, true, ""},
                                         CasoTextoLivre{std::string("\0", 1), 1, true, ""},
                                         CasoTextoLivre{std::string("abc\0", 4), 4, true, "abc"},
                                         CasoTextoLivre{std::string("abc\0", 4), 5, false, ""},
                                         CasoTextoLivre{"abcd", 4, false, ""},
                                         CasoTextoLivre{std::string("ab\0\0", 4), 4, false, ""}));

}  // namespace
