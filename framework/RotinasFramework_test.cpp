/*
 * Tests the help description reader against a small XML file written to a temporary folder, then
 * the fixed texts, the opening of a missing book and the step back by one day of CQHDataEx. The
 * fixture writes a fresh description before each of its tests and keeps the two output strings, so
 * a test can check what a failed read left in them.
 */
#include "framework/RotinasFramework.h"

#include <gtest/gtest.h>

#include <fstream>

#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/QHDataEx.h"

namespace {

// Holds the awkward cases on purpose: two elements whose names differ in case, id 1001 twice in
// one form, a form found by formName, and a book name that leaves the help folder.
constexpr const char* kDescricao = R"(<?xml version="1.0"?>
<ajuda>
  <qh helpFile="minusculo.htb" conteudoIndice="nao.htm"/>
  <QH helpFile="modulo.htb" conteudoIndice="indice.htm">
    <item idHelp="1001" link="edit.htm"/>
    <item idHelp="1002" link="outro.htm"/>
    <item idHelp="1001" link="segundo.htm"/>
  </QH>
  <form formName="vq" helpFile="vq.htb" conteudoIndice="vq.htm">
    <item idHelp="7" link="sete.htm"/>
  </form>
  <form formName="FORA" helpFile="../fora.htb" conteudoIndice="x.htm"/>
</ajuda>
)";

class DescricaoAjuda : public ::testing::Test {
protected:
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test reads it.
    void SetUp() override { std::ofstream(arquivo) << kDescricao; }
    bool Le(const std::string& chave, const uint32_t* id) {
        return LeDescricaoAjuda(arquivo, pasta.Caminho(), chave, id, livro, topico);
    }
    // Must stay declared before arquivo, whose initializer uses it; members are built in
    // declaration order.
    PastaTemporaria pasta;
    std::string arquivo = pasta.Arquivo("programa.ContextHelp");
    std::string livro, topico;
};

TEST_F(DescricaoAjuda, ControlPageOfTheFirstMatchingItem) {
    const uint32_t id = 1001;
    ASSERT_TRUE(Le("QH", &id));
    EXPECT_EQ(livro, pasta.Arquivo("modulo.htb"));
    EXPECT_EQ(topico, "edit.htm");
}

TEST_F(DescricaoAjuda, IndexTopic) {
    ASSERT_TRUE(Le("QH", nullptr));
    EXPECT_EQ(topico, "indice.htm");
}

TEST_F(DescricaoAjuda, ElementNameIsExactFormNameAttributeAnyCase) {
    const uint32_t id = 7;
    ASSERT_TRUE(Le("VQ", &id));
    EXPECT_EQ(topico, "sete.htm");
    // "qh" is an element named in lower case: only the exact "QH" matches it.
    ASSERT_TRUE(Le("qh", nullptr));
    EXPECT_EQ(topico, "nao.htm");
    // Matches neither element name exactly, and no formName equals it in any case.
    EXPECT_FALSE(Le("Qh", nullptr));
}

TEST_F(DescricaoAjuda, NothingForAnUnknownControlOrFile) {
    const uint32_t id = 9999;
    EXPECT_FALSE(Le("QH", &id));
    EXPECT_TRUE(livro.empty());
    EXPECT_TRUE(topico.empty());
    EXPECT_FALSE(LeDescricaoAjuda(pasta.Arquivo("falta.ContextHelp"), pasta.Caminho(), "QH", &id,
                                  livro, topico));
}

// This form has an index topic, so the folder part in its helpFile is what makes the read fail.
TEST_F(DescricaoAjuda, BookOutsideTheHelpFolderIsRefused) {
    EXPECT_FALSE(Le("FORA", nullptr));
    EXPECT_TRUE(livro.empty());
}

TEST(RotinasFramework, SmallRoutines) {
    EXPECT_EQ(GetNomeAplicacao(), "RE RUR");
    EXPECT_EQ(GetSiglaProjeto(), "QH");
    EXPECT_EQ(FormataSimNao(true), "S");
    EXPECT_EQ(FormataSimNao(false), "N");
}

TEST(RotinasFramework, MissingProductBookOpensNothing) {
    PastaTemporaria pasta;
    // The last argument replaces a value already set in the environment.
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    EXPECT_FALSE(AbreAjuda("ZV_ECF"));
    unsetenv("VB_REGISTRY");
}

TEST(CQHDataEx, SubtraiUmDia) {
    // Covers month and year ends and the leap rule: 2000 and 2024 have a February 29, while 2100
    // does not. The time starts at 123456 and must end at 0.
    const std::vector<std::pair<uint32_t, uint32_t>> casos = {
        {20230301, 20230228}, {20240301, 20240229}, {20260101, 20251231},
        {21000301, 21000228}, {20000301, 20000229}, {20261215, 20261214}};
    for (const auto& [data, esperada] : casos) {
        CQHDataEx d(data, 123456);
        d.SubtraiUmDia();
        EXPECT_EQ(d.GetData(), esperada) << data;
        EXPECT_EQ(d.GetHora(), 0u);
    }
}

}  // namespace
