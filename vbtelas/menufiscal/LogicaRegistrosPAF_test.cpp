/*
 * Checks the input rules, the bytes of the parameter record, the product list and the two ways a
 * run of the generator can fail. The first tests need no back end; the product list needs only a
 * presenter and the message files. The Gera tests use the menu fixture and reset the registered
 * server session after each test, because it is shared by the process.
 */
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"

// The first row has a missing branch and bad dates at once and expects 129, so the branch is
// checked first. The rows after it each break one date rule: 20261231 + 1 is day 32 of December,
// and 20270229 does not exist, while 20240229 does.
TEST(LogicaRegistrosPAF, CheckOrderGivesFirstMessageAndFocus) {
    using L = LogicaRegistrosPAF;
    const struct {
        const char* nome;
        uint32_t filial, inicial, final_;
        int32_t mensagem;
        int controle;
    } casos[] = {
        {"no branch, bad dates", 0, 0, 20261299, 129, L::IDC_FILIAL},
        {"no initial date", 3, 0, 20261214, 109, L::IDC_DATA_FINAL},
        {"final not a date", 3, 20261214, 20261231 + 1, 109, L::IDC_DATA_FINAL},
        {"29 February of a common year", 3, 20270228, 20270229, 109, L::IDC_DATA_FINAL},
        {"inverted", 3, 20261215, 20261214, 109, L::IDC_DATA_FINAL},
        {"one day", 3, 20261214, 20261214, 0, 0},
        {"leap day", 3, 20240229, 20240301, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const L::Recusa r = L::ValidaDados(c.filial, c.inicial, c.final_);
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(r.controle, c.controle);
    }
}

TEST(LogicaRegistrosPAF, ParameterRecordBytes) {
    static_assert(offsetof(REG_QH_PARAMETROS_REGISTROS_PAF, PonteiroFilial) == 0);
    static_assert(offsetof(REG_QH_PARAMETROS_REGISTROS_PAF, PonteiroECF) == 4);
    static_assert(offsetof(REG_QH_PARAMETROS_REGISTROS_PAF, DataInicial) == 8);
    static_assert(offsetof(REG_QH_PARAMETROS_REGISTROS_PAF, DataFinal) == 12);
    static_assert(sizeof(REG_QH_PARAMETROS_REGISTROS_PAF) == 48);
    // Four different bytes in the branch make a wrong byte order or offset visible; the date
    // 20261201 is 0x01352951, stored lowest byte first.
    const REG_QH_PARAMETROS_REGISTROS_PAF p =
        LogicaRegistrosPAF::Parametros(0x01020304, 20261201, 20261214);
    unsigned char bytes[sizeof p];
    std::memcpy(bytes, &p, sizeof p);
    // The 32 bytes after the final date stay zero.
    const unsigned char esperado[48] = {0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0,  // branch, printer 0
                                        0x51, 0x29, 0x35, 0x01,              // 20261201
                                        0x5E, 0x29, 0x35, 0x01};             // 20261214
    // Elements left out of the initializer are zero, so equal sizes make the comparison cover the
    // tail of the record as well.
    static_assert(sizeof esperado == sizeof bytes);
    EXPECT_EQ(std::memcmp(bytes, esperado, sizeof bytes), 0);
}

TEST(LogicaRegistrosPAF, ProductListAddsTwiceRemovesByRowAndTotalEmpties) {
    PastaTemporaria pasta;
    // The refusals below show numbered messages, so the registry is moved to a temporary folder
    // and pointed at the message files there.
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                     VB_SOURCE_DIR "/dados"));
    ApresentadorFalso apresentador;
    LogicaRegistrosPAF logica;
    EXPECT_FALSE(logica.Adiciona(0));
    EXPECT_TRUE(logica.Adiciona(7));
    EXPECT_TRUE(logica.Adiciona(7));
    EXPECT_TRUE(logica.Adiciona(9));
    EXPECT_EQ(logica.Produtos().GetQuantidade(), 3);
    // Rows count from 0, so with three products row 3 is already past the end.
    EXPECT_FALSE(logica.Remove(3));
    EXPECT_FALSE(logica.Remove(-1));
    // Removal goes by row and not by product: 7, 7, 9 becomes 7, 9, with the second 7 still there.
    EXPECT_TRUE(logica.Remove(0));
    EXPECT_EQ(logica.Produtos().Get(0), 7u);
    EXPECT_EQ(logica.Produtos().Get(1), 9u);
    ASSERT_EQ(apresentador.caixas.size(), 3u);
    EXPECT_EQ(apresentador.caixas[0].numero, 160);
    EXPECT_EQ(apresentador.caixas[1].numero, 161);
    EXPECT_EQ(apresentador.caixas[2].numero, 161);
    logica.Total();
    EXPECT_EQ(logica.Produtos().GetQuantidade(), 0);
    // Later tests in the same process must not inherit the temporary registry folder.
    unsetenv("VB_REGISTRY");
}

class LogicaRegistrosPAFGera : public MenuFiscalTeste {
protected:
    void TearDown() override {
        // The session test is static and outlives the fixture, so without this reset the next test
        // would still see a server.
        LogicaRegistrosPAF::DefineSessaoServidor({});
        MenuFiscalTeste::TearDown();
    }
};

// At the till without a server the local base does not offer the DAVs: the
// generator's warning is shown and no file is reported.
TEST_F(LogicaRegistrosPAFGera, LocalBaseWithoutServerShowsGeneratorWarningAndNoFile) {
    // No session is registered in this test, so the generator works on the dialog's connection and
    // meets the notice set here for the DAV search.
    dados.DefineAviso("BuscaPVDAV", kOperacoesAcesso[OperacaoAcesso_BuscaPVDAV].avisoLocal);
    LogicaRegistrosPAF logica;
    std::string nome;
    EXPECT_FALSE(logica.Gera(dono, kFilial, 20261214, 20261214, nome));
    EXPECT_TRUE(nome.empty());
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_NE(apresentador.caixas[0].numero, 0);
    EXPECT_TRUE(apresentador.fatais.empty());
}

// A server session that cannot answer (gone since the check) ends in a
// warning, never in the fatal report that would end the till.
TEST_F(LogicaRegistrosPAFGera, ServerSessionThatCannotAnswerGivesAWarning) {
    // The check says yes, but no server answers. The generator therefore fails while starting on
    // its own connection, and Gera takes the branch that shows one warning and returns.
    LogicaRegistrosPAF::DefineSessaoServidor([] { return true; });
    LogicaRegistrosPAF logica;
    std::string nome;
    EXPECT_FALSE(logica.Gera(dono, kFilial, 20261214, 20261214, nome));
    EXPECT_TRUE(nome.empty());
    EXPECT_TRUE(apresentador.fatais.empty());
    EXPECT_EQ(apresentador.caixas.size(), 1u);
}
