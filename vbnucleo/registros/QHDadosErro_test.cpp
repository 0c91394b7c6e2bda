/*
 * Checks the error record in three respects: what the setters and comparisons touch, how a text
 * survives flattening and rebuilding, and which received frames are accepted. Quadro builds the
 * byte frames, sound or damaged, for the reading tests. The refused frames run through one
 * parameterized test that compares the record with a copy taken beforehand.
 */
#include "vbnucleo/registros/QHDadosErro.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/registros/LeitorEntrada.h"

namespace {

TEST(CQHDadosErro, NewRecordIsEmptyAndEqualsACleared) {
    CQHDadosErro novo;
    EXPECT_EQ(novo.GetHr(), 0);
    EXPECT_EQ(novo.GetCodigoErro(), 0u);
    EXPECT_EQ(novo.GetCodigoServidor(), 0u);
    EXPECT_EQ(novo.GetCampoErro(), 0);
    EXPECT_EQ(novo.GetTipoErro(), 0);
    EXPECT_EQ(novo.GetMensagemErro(), "");
    CQHDadosErro usado;
    // Sets status, server code, kind and text, so the final equality needs Limpar to reset each of
    // them.
    usado.SetErro(-2147221504, 1153);
    usado.SetMensagemErro("falha");
    usado.Limpar();
    EXPECT_TRUE(novo == usado);
}

// The setters run in turn on one record, so what each leaves alone stays visible: status -5 and
// server 1151 outlive SetAviso, and message number 12 outlives SetAvisoPersonalizado.
TEST(CQHDadosErro, KindSettersWriteOnlyTheirFields) {
    CQHDadosErro erro;
    erro.SetErro(-5, 1151);
    erro.SetAviso(321, 4);
    EXPECT_EQ(erro.GetHr(), -5);
    EXPECT_EQ(erro.GetCodigoServidor(), 1151u);
    EXPECT_EQ(erro.GetCodigoErro(), 321u);
    EXPECT_EQ(erro.GetCampoErro(), 4);
    EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kAviso);

    erro.SetQuestionamento(12, 0);
    EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kQuestionamento);
    erro.SetAvisoPersonalizado("Confira o valor", 9);
    EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kAvisoPersonalizado);
    EXPECT_EQ(erro.GetMensagemErro(), "Confira o valor");
    EXPECT_EQ(erro.GetCampoErro(), 9);
    EXPECT_EQ(erro.GetCodigoErro(), 12u);
}

TEST(CQHDadosErro, TextsDifferingInCaseAreUnequal) {
    CQHDadosErro a, b;
    a.SetMensagemErro("Erro");
    b.SetMensagemErro("erro");
    EXPECT_FALSE(a == b);
    b.SetMensagemErro("Erro");
    EXPECT_TRUE(a == b);
}

TEST(CQHDadosErro, CopiesCarryTheText) {
    CQHDadosErro a;
    a.SetAvisoPersonalizado("texto", 1);
    CQHDadosErro b(a);
    CQHDadosErro c;
    c = a;
    EXPECT_EQ(b.GetMensagemErro(), "texto");
    EXPECT_TRUE(c == a);
}

TEST(CQHDadosErro, FlattenWithoutTextWritesZeroLengthAndNull) {
    CQHDadosErro erro;
    erro.SetErro(-1, 1152);
    _REG_QH_RETORNO_ERROPS plano;
    // Filled with non-zero bytes so that a length of 0 and a null pointer prove they were written,
    // not left over.
    std::memset(&plano, 0xEE, sizeof plano);
    erro.CopiarPara(&plano);
    EXPECT_EQ(plano.TamanhoMensagem, 0);
    EXPECT_EQ(plano.Mensagem, nullptr);
    EXPECT_EQ(plano.Hr, -1);
}

TEST(CQHDadosErro, FlattenAndRebuildCarryTheText) {
    CQHDadosErro erro;
    erro.SetAvisoPersonalizado("abc", 3);
    _REG_QH_RETORNO_ERROPS plano{};
    erro.CopiarPara(&plano);
    // Three letters and the zero byte make 4; the comparison of 4 bytes below covers that zero as
    // well.
    ASSERT_EQ(plano.TamanhoMensagem, 4);
    ASSERT_NE(plano.Mensagem, nullptr);
    EXPECT_EQ(std::memcmp(plano.Mensagem, "abc", 4), 0);
    EXPECT_EQ(erro.GetDados().Mensagem, nullptr);

    CQHDadosErro reconstruido;
    // An old text shows that CopiarDe replaces what the record held.
    reconstruido.SetMensagemErro("antigo");
    reconstruido.CopiarDe(&plano);
    EXPECT_TRUE(reconstruido == erro);
    EXPECT_EQ(reconstruido.GetDados().TamanhoMensagem, 0);
    EXPECT_EQ(reconstruido.GetDados().Mensagem, nullptr);

    // Comes after the rebuild, since CopiarDe reads the buffer that this call frees.
    CQHDadosErro::LiberaCopia(plano);
    EXPECT_EQ(plano.Mensagem, nullptr);
}

TEST(CQHDadosErro, FlattenCutsATextPastTheSixteenBitLength) {
    CQHDadosErro erro;
    // 70000 characters are cut to 65534, which with the zero byte gives 65535, the largest value
    // of a uint16_t.
    erro.SetMensagemErro(std::string(70000, 'x'));
    _REG_QH_RETORNO_ERROPS plano{};
    erro.CopiarPara(&plano);
    EXPECT_EQ(plano.TamanhoMensagem, 65535);
    EXPECT_EQ(std::strlen(plano.Mensagem), 65534u);
    CQHDadosErro::LiberaCopia(plano);
}

// The wire form a peer sends: the 32 bytes of fields, then the text bytes.
std::vector<unsigned char> Quadro(uint16_t tamanho, const std::string& texto) {
    // The frame is sized by texto, while tamanho is written as given, so a case can declare a
    // length that its bytes do not hold.
    std::vector<unsigned char> bytes(32 + texto.size(), 0);
    const int32_t hr = -2147024809;
    std::memcpy(&bytes[0], &hr, 4);
    bytes[4] = 0x2A;  // CodigoErro 42
    bytes[8] = 0x81;  // CodigoServidor 1153
    // The low byte comes first: 0x04 * 256 + 0x81 = 1024 + 129 = 1153.
    bytes[9] = 0x04;
    bytes[12] = 7;  // CampoErro
    std::memcpy(&bytes[14], &tamanho, 2);
    bytes[16] = 2;  // TipoErro
    if (!texto.empty()) std::memcpy(&bytes[32], texto.data(), texto.size());
    return bytes;
}

TEST(CQHDadosErro, LeEntradaReadsAWellFormedRecord) {
    // The count 5 keeps the closing zero in the string; built from the literal alone it would stop
    // at four characters.
    const auto bytes = Quadro(5, std::string("ruim\0", 5));
    CLeitorEntrada leitor(bytes.data(), bytes.size());
    CQHDadosErro erro;
    ASSERT_TRUE(erro.LeEntrada(leitor));
    EXPECT_EQ(erro.GetHr(), -2147024809);
    EXPECT_EQ(erro.GetCodigoErro(), 42u);
    EXPECT_EQ(erro.GetCodigoServidor(), 1153u);
    EXPECT_EQ(erro.GetCampoErro(), 7);
    EXPECT_EQ(erro.GetTipoErro(), 2);
    EXPECT_EQ(erro.GetMensagemErro(), "ruim");
    EXPECT_EQ(erro.GetDados().Mensagem, nullptr);
    EXPECT_EQ(leitor.GetRestante(), 0u);
}

// One damaged frame; nome also becomes the test's name, so it must be unique within the suite.
struct CasoQuadroRuim {
    const char* nome;
    std::vector<unsigned char> bytes;
};

class LeEntradaRuim : public testing::TestWithParam<CasoQuadroRuim> {};

TEST_P(LeEntradaRuim, IsRefusedAndLeavesTheRecordUnchanged) {
    CQHDadosErro erro;
    erro.SetAvisoPersonalizado("anterior", 1);
    const CQHDadosErro antes = erro;
    CLeitorEntrada leitor(GetParam().bytes.data(), GetParam().bytes.size());
    EXPECT_FALSE(erro.LeEntrada(leitor));
    EXPECT_TRUE(leitor.Falhou());
    EXPECT_TRUE(erro == antes);
}

// Keeps the first n bytes. With n = 20 the frame ends inside the reserved bytes, which run from 17
// to 31.
std::vector<unsigned char> Cortado(std::vector<unsigned char> bytes, std::size_t n) {
    bytes.resize(n);
    return bytes;
}

// The declared lengths against the text bytes: 200 with only 6 present, 4 with four letters and no
// zero, and 4 with zeros at positions 1 and 3, where only the last may be zero.
INSTANTIATE_TEST_SUITE_P(
    CQHDadosErro, LeEntradaRuim,
    testing::Values(CasoQuadroRuim{"fields cut short", Cortado(Quadro(0, ""), 20)},
                    CasoQuadroRuim{"length past the frame", Quadro(200, std::string("curto\0", 6))},
                    CasoQuadroRuim{"text without its zero byte", Quadro(4, "abcd")},
                    CasoQuadroRuim{"zero byte inside the text",
                                   Quadro(4, std::string("a\0c\0", 4))}),
    [](const testing::TestParamInfo<CasoQuadroRuim>& info) {
        // gtest accepts no spaces in a parameter name, so they become underscores.
        std::string nome = info.param.nome;
        for (char& c : nome) {
            if (c == ' ') c = '_';
        }
        return nome;
    });

}  // namespace
