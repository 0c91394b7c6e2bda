/*
 * Checks the index lookup against a small XML file written to a temporary folder before each test.
 * The fixture's Le runs the lookup with that folder as the help folder and leaves the results in
 * livro and link for the tests to compare. The sample holds a form of another module, an item
 * without an id, a repeated id, an empty link, an element named after its module and a book with a
 * parent folder in its path.
 */
#include "vbtelas/kit/AjudaContexto.h"

#include <gtest/gtest.h>

#include <fstream>

#include "test/support/PastaTemporaria.h"

namespace {

class AjudaContextoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(indice) << R"(<?xml version="1.0"?>
<ajuda>
  <form formName="Outro.exe" helpFile="outro.zip">
    <item idHelp="100" link="outro.htm"/>
  </form>
  <form formName="VBCAIXA" helpFile="caixa.zip">
    <item link="geral.htm"/>
    <item idHelp="1000" link="total.htm"/>
    <item idHelp="1000" link="segundo.htm"/>
    <item idHelp="1001" link=""/>
  </form>
  <vbpivo helpFile="pivo.zip"><item idHelp="7" link="pivo.htm"/></vbpivo>
  <form formName="vbmau" helpFile="../fora.zip"><item idHelp="1" link="x.htm"/></form>
</ajuda>
)";
    }
    bool Le(const std::string& modulo, uint32_t id) {
        return LeAjudaContextoArquivo(indice, pasta.Caminho() + "/", modulo, id, livro, link);
    }
    // Must stay declared before indice, which takes its path from it when the members are
    // initialised in order.
    PastaTemporaria pasta;
    std::string indice = pasta.Arquivo("RR.ContextHelp");
    std::string livro, link;
};

TEST_F(AjudaContextoTest, FormByNameInAnyCaseAndFirstItemOfTheId) {
    ASSERT_TRUE(Le("vbcaixa", 1000));
    EXPECT_EQ(livro, pasta.Caminho() + "/caixa.zip");
    EXPECT_EQ(link, "total.htm");
}

TEST_F(AjudaContextoTest, AnItemWithoutIdMatchesOnlyIdZero) {
    ASSERT_TRUE(Le("VBCAIXA", 0));
    EXPECT_EQ(link, "geral.htm");
    EXPECT_FALSE(Le("VBCAIXA", 5));
}

TEST_F(AjudaContextoTest, ElementNamedAfterTheModuleIsAcceptedCaseExactly) {
    ASSERT_TRUE(Le("vbpivo", 7));
    EXPECT_EQ(link, "pivo.htm");
    EXPECT_FALSE(Le("VBPIVO", 7));
}

TEST_F(AjudaContextoTest, NothingForMissingPartsOrABookOutsideTheHelpFolder) {
    EXPECT_FALSE(Le("VBCAIXA", 1001));  // empty link
    EXPECT_FALSE(Le("desconhecido", 100));
    EXPECT_FALSE(Le("vbmau", 1));
    // These are the outputs of the call just above, whose item and link do exist: only the book's
    // name made it fail.
    EXPECT_TRUE(link.empty());
    EXPECT_TRUE(livro.empty());
    // This file was never written, so the index fails to load.
    indice = pasta.Arquivo("falta.ContextHelp");
    EXPECT_FALSE(Le("VBCAIXA", 1000));
}

}  // namespace
