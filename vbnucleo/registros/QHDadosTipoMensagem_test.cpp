/*
 * Pins down how a message text is flattened, rebuilt, compared, copied and cleared. A flat copy
 * carries length + 1 and its own array, or zero and null for an empty text, whereas the record's
 * inner struct stays without either. Rebuilding goes by the terminator, not by the length
 * received.
 */
#include "vbnucleo/registros/QHDadosTipoMensagem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using registro_teste::Refeito;

// Offsets 0 and 16 here and in Texto are those of TamanhoMensagem and Mensagem; they must follow
// any change of the struct.
uint32_t Tamanho(const _REG_QH_TIPO_MENSAGEMPS& s) { return leiaute::Le<uint32_t>(s, 0); }
char* Texto(const _REG_QH_TIPO_MENSAGEMPS& s) { return leiaute::Le<char*>(s, 16); }

TEST(CQHDadosTipoMensagem, EmptyTextFlattensToZeroAndNull) {
    CQHDadosTipoMensagem mensagem;
    mensagem.SetTipoMensagem(CQHDadosTipoMensagem::kAviso);
    _REG_QH_TIPO_MENSAGEMPS copia;
    // The 0xAB fill would show up as a non-zero length or a wild pointer if CopiarPara skipped
    // either field.
    std::memset(&copia, 0xAB, sizeof copia);
    mensagem.CopiarPara(&copia);
    EXPECT_EQ(Tamanho(copia), 0u);
    EXPECT_EQ(Texto(copia), nullptr);
    EXPECT_EQ(copia.TipoMensagem, 1);
}

TEST(CQHDadosTipoMensagem, TextFlattensToLengthPlusOneAndOwnedArray) {
    CQHDadosTipoMensagem mensagem;
    mensagem.SetMensagem("abc");
    _REG_QH_TIPO_MENSAGEMPS copia{};
    mensagem.CopiarPara(&copia);
    ASSERT_EQ(Tamanho(copia), 4u);
    ASSERT_NE(Texto(copia), nullptr);
    // Comparing 4 bytes takes in the terminator, which a comparison of 3 would miss.
    EXPECT_EQ(std::memcmp(Texto(copia), "abc\0", 4), 0);
    EXPECT_EQ(Texto(mensagem.GetDados()), nullptr);
    CQHDadosTipoMensagem::LiberaCopia(copia);
    EXPECT_EQ(Texto(copia), nullptr);
    EXPECT_EQ(Tamanho(copia), 0u);
}

TEST(CQHDadosTipoMensagem, RebuildReadsTextToItsZeroByteNotItsLength) {
    char texto[] = "xyz";
    _REG_QH_TIPO_MENSAGEMPS entrada{};
    // The length says 10 but the array has 4 bytes, so a rebuild that trusted the length would
    // read past its end.
    leiaute::Grava(entrada, 0, uint32_t{10});
    leiaute::Grava(entrada, 16, static_cast<char*>(texto));
    entrada.TipoMensagem = CQHDadosTipoMensagem::kCabecalho;

    CQHDadosTipoMensagem mensagem;
    // An earlier text must be replaced, not appended to or kept.
    mensagem.SetMensagem("antiga");
    mensagem.CopiarDe(&entrada);
    EXPECT_EQ(mensagem.GetMensagem(), "xyz");
    EXPECT_EQ(mensagem.GetTipoMensagem(), 3);
    EXPECT_EQ(Tamanho(mensagem.GetDados()), 0u);
    EXPECT_EQ(Texto(mensagem.GetDados()), nullptr);
}

TEST(CQHDadosTipoMensagem, NullTextRebuildsEmpty) {
    _REG_QH_TIPO_MENSAGEMPS entrada{};
    // A length of 4 with a null pointer must give an empty text: the pointer decides.
    leiaute::Grava(entrada, 0, uint32_t{4});
    CQHDadosTipoMensagem mensagem;
    mensagem.SetMensagem("antiga");
    mensagem.CopiarDe(&entrada);
    EXPECT_EQ(mensagem.GetMensagem(), "");
}

TEST(CQHDadosTipoMensagem, RoundTripKeepsLongTextWhole) {
    CQHDadosTipoMensagem original;
    original.SetTipoMensagem(CQHDadosTipoMensagem::kErro);
    original.SetMensagem(std::string(5000, 'm'));
    const CQHDadosTipoMensagem refeito = Refeito(original);
    EXPECT_TRUE(refeito == original);
    EXPECT_EQ(refeito.GetMensagem().size(), 5000u);
}

TEST(CQHDadosTipoMensagem, TextsDifferingInCaseCompareUnequal) {
    CQHDadosTipoMensagem a, b;
    a.SetMensagem("Arquivo corrompido");
    b.SetMensagem("arquivo corrompido");
    EXPECT_TRUE(a != b);
    b.SetMensagem("Arquivo corrompido");
    EXPECT_TRUE(a == b);
    // The texts now match, so only the kind, 2 against the initial 0, makes the records differ.
    b.SetTipoMensagem(2);
    EXPECT_TRUE(a != b);
}

TEST(CQHDadosTipoMensagem, CopyAssignmentAndClearCoverTheText) {
    CQHDadosTipoMensagem original;
    original.SetTipoMensagem(2);
    original.SetMensagem("ok");
    CQHDadosTipoMensagem copia(original);
    EXPECT_EQ(copia.GetMensagem(), "ok");
    CQHDadosTipoMensagem atribuida;
    atribuida = original;
    EXPECT_TRUE(atribuida == original);
    // Limpar must reset both the struct and the string held beside it.
    atribuida.Limpar();
    EXPECT_EQ(atribuida.GetMensagem(), "");
    EXPECT_EQ(atribuida.GetTipoMensagem(), 0);
}

}  // namespace
