/*
 * Checks the key layout, the text form, the ordering and the coupon conversion of
 * CQHChaveComposta. The tests are independent of each other and need no files or fixture, since
 * the class keeps no state. Expected keys are either computed in the test from literal shifts, so
 * that a changed layout shows, or built with CreateChaveComposta once the round trip has covered
 * it.
 */
#include "vbnucleo/arquivos/QHChaveComposta.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using C = CQHChaveComposta;

}  // namespace

TEST(CQHChaveComposta, FieldsRoundTrip) {
    // The first key is written out as a literal, the others as shifts. The last two use the
    // largest positions, 2^24 - 1 and 2^30 - 1, where one more bit would reach the period.
    struct Caso {
        ETipoChave tipo;
        uint16_t modulo;
        uint64_t periodo;
        uint64_t posicao;
        uint64_t chave;
        const char* texto;
    } casos[] = {
        {TipoChaveDiaria, 514, 20150710, 123, 0x4CDE6D80001EE020u, "20150710-000123"},
        {TipoChaveMensal, 518, 201507, 42,
         (uint64_t{201507} << 44) | (uint64_t{42} << 14) | (518u << 4) | 1u, "201507-000042"},
        {TipoChaveDiaria, 513, 20261231, 16777215,
         (uint64_t{20261231} << 38) | (uint64_t{16777215} << 14) | (513u << 4),
         "20261231-16777215"},
        {TipoChaveMensal, 515, 202612, 1073741823,
         (uint64_t{202612} << 44) | (uint64_t{1073741823} << 14) | (515u << 4) | 1u,
         "202612-1073741823"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const uint64_t chave = C::CreateChaveComposta(c.tipo, c.modulo, c.periodo, c.posicao);
        EXPECT_EQ(chave, c.chave);
        EXPECT_EQ(C::GetTipo(chave), c.tipo);
        EXPECT_EQ(C::GetModulo(chave), c.modulo);
        EXPECT_EQ(C::GetPeriodo(chave), c.periodo);
        EXPECT_EQ(C::GetPosicao(chave), c.posicao);
        ETipoChave tipo;
        uint16_t modulo;
        uint64_t periodo, posicao;
        // The combined reader must agree with the four single getters.
        C::GetChaveComposta(chave, tipo, modulo, periodo, posicao);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(modulo, c.modulo);
        EXPECT_EQ(periodo, c.periodo);
        EXPECT_EQ(posicao, c.posicao);
        EXPECT_TRUE(C::EhValida(chave));
        EXPECT_FALSE(C::EhZero(chave));
        EXPECT_EQ(C::ChaveCompostaToString(chave), c.texto);
        // The module is not part of the text, so it has to be supplied again to get the same key
        // back.
        EXPECT_EQ(C::ChaveCompostaFromString(c.texto, c.modulo), chave);
    }
}

TEST(CQHChaveComposta, EmptyAndOddKeys) {
    EXPECT_EQ(C::CreateChaveComposta(TipoChaveMensal, 518, 0, 0), 0u);
    EXPECT_EQ(C::CreateChaveComposta(TipoChaveInvalida, 518, 0, 0), 0u);
    // The sign-extended kind -1 sets all 64 bits, so module 1, period 2 and position 3 leave no
    // trace.
    EXPECT_EQ(C::CreateChaveComposta(TipoChaveInvalida, 1, 2, 3), ~uint64_t{0});

    // Only the module bits are set, so the key is not 0 as a number but still counts as zero.
    const uint64_t soModulo = uint64_t{514} << 4;
    EXPECT_TRUE(C::EhZero(soModulo));
    EXPECT_FALSE(C::EhValida(soModulo));
    EXPECT_TRUE(C::EhZero(0));
    EXPECT_FALSE(C::EhValida(0));
    // Key 0 has kind bits 0, which is the daily kind, so it prints as zeros and not as an empty
    // text.
    EXPECT_EQ(C::ChaveCompostaToString(0), "00000000-000000");

    // Period and position bits are filled in, but the kind bits hold 2, so both must read as 0.
    const uint64_t tipo2 = (uint64_t{20150710} << 38) | (uint64_t{5} << 14) | 2;
    EXPECT_EQ(C::GetTipo(tipo2), TipoChaveInvalida);
    EXPECT_EQ(C::GetPeriodo(tipo2), 0u);
    EXPECT_EQ(C::GetPosicao(tipo2), 0u);
    EXPECT_TRUE(C::EhZero(tipo2));
    EXPECT_FALSE(C::EhValida(tipo2));
    EXPECT_EQ(C::ChaveCompostaToString(tipo2), "");

    // Period without position is not a valid key.
    EXPECT_FALSE(C::EhValida(C::CreateChaveComposta(TipoChaveDiaria, 514, 20150710, 0)));
}

TEST(CQHChaveComposta, TextThatIsNoKey) {
    // Three outcomes: 0 when both parts count as 0, all ones when the period text is neither 8 nor
    // 6 long but some part is non-zero, and otherwise a key with the unreadable part as 0.
    // "2015-7" has a 4-character period and takes the second way; "--" splits at the first dash
    // into "" and "-", and takes the first.
    struct Caso {
        const char* texto;
        uint64_t chave;
    } casos[] = {
        {"", 0},
        {"2015-7", ~uint64_t{0}},
        {"20150710", ~uint64_t{0}},  // no "-": all of it is the position
        {"20150710-", C::CreateChaveComposta(TipoChaveDiaria, 514, 20150710, 0)},
        {"20150710-12a", C::CreateChaveComposta(TipoChaveDiaria, 514, 20150710, 0)},
        {"2015071a-000123", C::CreateChaveComposta(TipoChaveDiaria, 514, 0, 123)},
        // Only plain digits convert: no sign, blank or separator.
        {"20150710- 123", C::CreateChaveComposta(TipoChaveDiaria, 514, 20150710, 0)},
        {"20150710-+123", C::CreateChaveComposta(TipoChaveDiaria, 514, 20150710, 0)},
        {"201507-1.000", C::CreateChaveComposta(TipoChaveMensal, 514, 201507, 0)},
        {"201507-18446744073709551616", C::CreateChaveComposta(TipoChaveMensal, 514, 201507, 0)},
        {"--", 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(C::ChaveCompostaFromString(c.texto, 514), c.chave) << c.texto;
    }
    EXPECT_EQ(C::ChaveCompostaFromString(nullptr, 514), 0u);
}

TEST(CQHChaveComposta, ComparisonIsByPeriodThenPosition) {
    const uint64_t a = C::CreateChaveComposta(TipoChaveDiaria, 514, 20150710, 7);
    const uint64_t b = C::CreateChaveComposta(TipoChaveDiaria, 513, 20150710, 7);
    EXPECT_EQ(C::ComparaChaveComposta(a, b), 0);
    // The earlier day has the far larger position, so the result is right only if the period
    // weighs more.
    const uint64_t antes = C::CreateChaveComposta(TipoChaveDiaria, 514, 20150709, 900000);
    const uint64_t depois = C::CreateChaveComposta(TipoChaveDiaria, 514, 20150710, 1);
    EXPECT_LT(C::ComparaChaveComposta(antes, depois), 0);
    EXPECT_GT(C::ComparaChaveComposta(depois, antes), 0);
    // Module 1 is below 514, yet position 8 after 7 must decide.
    EXPECT_LT(C::ComparaChaveComposta(a, C::CreateChaveComposta(TipoChaveDiaria, 1, 20150710, 8)),
              0);
}

TEST(CQHChaveComposta, CouponPositionsBecomeCouponKeys) {
    unsigned char posicoes[3 * 24] = {};
    const uint32_t campos[3][2] = {{20150710, 5}, {0, 0}, {20150711, 1}};
    for (int i = 0; i < 3; ++i) std::memcpy(posicoes + i * 24, campos[i], 8);
    // Fills bytes 8 to 23 of the first element and stops just before the second, which stays all
    // zero.
    std::memset(posicoes + 8, 0xEE, 16);  // other fields take no part
    // The 9s show which slots get written: slot 1 must become 0, and slot 3, beyond the count of
    // 3, must keep its 9.
    uint64_t chaves[4] = {9, 9, 9, 9};
    C::GetListaChaveCompostaFromCupomFiscal(
        3, reinterpret_cast<const _REG_QH_POSICAO_CUPOMPS*>(posicoes), chaves);
    EXPECT_EQ(chaves[0], C::CreateChaveComposta(TipoChaveDiaria, 514, 20150710, 5));
    EXPECT_EQ(chaves[1], 0u);
    EXPECT_EQ(chaves[2], C::CreateChaveComposta(TipoChaveDiaria, 514, 20150711, 1));
    EXPECT_EQ(chaves[3], 9u);
}
