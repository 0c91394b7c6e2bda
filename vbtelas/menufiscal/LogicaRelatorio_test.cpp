/*
 * Checks the shared report logic without starting a program or depending on chance. The fixture
 * records each requested start in inicios and each message box in apresentador, so a test can
 * state both what was launched and what the user saw. Cases that must stop early check that
 * inicios stays empty as well as the message. Lists that gather results are cleared between the
 * cases of a loop, since they would otherwise add up.
 */
#include "vbtelas/menufiscal/LogicaRelatorio.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <regex>

#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbtelas/kit/ExecucaoModulo.h"
#include "vbtelas/menufiscal/RelatoriosTeste.h"

namespace {

using L = LogicaRelatorio;

// The counter belongs to the process and has no reset, so the numbers 1 and 2 hold only while
// nothing earlier in the same run has drawn a name.
TEST_F(RelatoriosTeste, TemporaryNamesAreCodeThreeCharactersAndACounterFromOne) {
    const std::string a = L::NomeArquivoTemporario("CFE");
    const std::string b = L::NomeArquivoTemporario("MAP");
    EXPECT_TRUE(std::regex_match(a, std::regex("CFE[0-9A-Z]{3}1\\.tmp"))) << a;
    EXPECT_TRUE(std::regex_match(b, std::regex("MAP[0-9A-Z]{3}2\\.tmp"))) << b;
}

// The fault: a generator seeded with the processor clock gave two programs
// started together the same names. Each name now draws from the random
// source: the same bytes give the same characters, other bytes others.
TEST_F(RelatoriosTeste, TemporaryNameCharactersComeFromTheRandomSourceNotTheClock) {
    // The source reads this variable through a reference, so changing it below changes the next
    // draw without registering a new function.
    unsigned char proximo = 0;
    L::DefineFonteAleatoria([&](void* destino, size_t n) {
        std::memset(destino, proximo, n);
        return true;
    });
    proximo = 10;  // "A"
    EXPECT_EQ(L::NomeArquivoTemporario("TOT").substr(0, 6), "TOTAAA");
    // Bytes map to characters by their remainder over 36: 71 leaves 35, the last of 0-9 and A-Z,
    // while 10 above gives the first letter.
    proximo = 35 + 36;  // "Z"
    EXPECT_EQ(L::NomeArquivoTemporario("TOT").substr(0, 6), "TOTZZZ");
    proximo = 253;  // past the even range: never used
    int chamadas = 0;
    // Seven full rounds of 36 cover the bytes 0 to 251, so 253 has to be dropped or some
    // characters would come up more often. The first two calls give only 253 and the third gives
    // 1, so the result 111 proves that the draw asks again instead of using a dropped byte.
    L::DefineFonteAleatoria([&](void* destino, size_t n) {
        std::memset(destino, ++chamadas < 3 ? 253 : 1, n);
        return true;
    });
    EXPECT_EQ(L::NomeArquivoTemporario("TOT").substr(0, 6), "TOT111");
    // This source captures nothing, so no reference to the test's local variables outlives the
    // test.
    L::DefineFonteAleatoria([](void*, size_t) { return false; });
    EXPECT_EQ(L::NomeArquivoTemporario("TOT"), "");
}

TEST_F(RelatoriosTeste, ExecutaRelatorioStatusesAndTheExactArgumentVector) {
    // A null texto marks the cases that must start the program. The others expect one box, a
    // return of 0 and no start; a negative status and a positive one other than 99 share the same
    // text.
    const struct {
        long status;
        bool flag;
        const char* texto;
        std::vector<std::string> argumentos;
    } casos[] = {
        {0, false, nullptr, {"VbListagens", "-ECFEK3Z1.tmp", "-TV"}},
        {0, true, nullptr, {"VbListagens", "-ECFEK3Z1.tmp", "-TI"}},
        {99, false, L::kTextoSemDados, {}},
        {-2147467259L, false, L::kTextoExcecao, {}},
        {1, false, L::kTextoExcecao, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        inicios.clear();
        apresentador.caixas.clear();
        const int r = L::ExecutaRelatorio(c.status, "CFEK3Z1.tmp", c.flag);
        if (c.texto) {
            EXPECT_EQ(r, 0);
            EXPECT_TRUE(inicios.empty());
            ASSERT_EQ(Textos().size(), 1u);
            EXPECT_EQ(Textos()[0], c.texto);
            continue;
        }
        EXPECT_EQ(r, EXECUCAO_SUCESSO);
        EXPECT_TRUE(apresentador.caixas.empty());
        ASSERT_EQ(inicios.size(), 1u);
        std::vector<std::string> esperado = c.argumentos;
        // The table holds the bare program name because the folder is known only when the fixture
        // runs.
        esperado[0] = pastaERP + esperado[0];
        EXPECT_EQ(inicios[0], esperado);
    }
}

// The fault: a missing ERP folder started the bare name through a path
// search, and a folder with a blank split the line into another program.
TEST_F(RelatoriosTeste, MissingOrRelativeErpFolderIsError3AndStartsNothing) {
    // None of the three begins with a slash, which is the whole test for an absolute folder here;
    // the drive-letter form therefore counts as not found too.
    for (const char* pasta : {"", "erp/", "C:\\ERP\\"}) {
        SCOPED_TRACE(pasta);
        inicios.clear();
        apresentador.caixas.clear();
        DefinePastaERP(pasta);
        EXPECT_EQ(L::ExecutaRelatorio(0, "CFEK3Z1.tmp", false), EXECUCAO_CAMINHO_NAO_ENCONTRADO);
        EXPECT_TRUE(inicios.empty());
        ASSERT_EQ(Textos().size(), 1u);
        EXPECT_EQ(Textos()[0], TextoErroExecucao(EXECUCAO_CAMINHO_NAO_ENCONTRADO));
    }
    // Removes the stored folder itself: a missing value must end like an empty one.
    Registro::ApagaValor(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\Velmo Empresarial", "Path");
    inicios.clear();
    EXPECT_EQ(L::ExecutaRelatorio(0, "CFEK3Z1.tmp", false), EXECUCAO_CAMINHO_NAO_ENCONTRADO);
    EXPECT_TRUE(inicios.empty());
}

TEST_F(RelatoriosTeste, FolderWithABlankStaysOneArgument) {
    DefinePastaERP(pasta.Caminho() + "/Velmo Empresarial/");
    EXPECT_EQ(L::ExecutaRelatorio(0, "CFEK3Z1.tmp", false), EXECUCAO_SUCESSO);
    ASSERT_EQ(inicios.size(), 1u);
    ASSERT_EQ(inicios[0].size(), 3u);
    // The blank stays inside the first of three arguments, as the program gets a vector and not a
    // command line to split.
    EXPECT_EQ(inicios[0][0], pasta.Caminho() + "/Velmo Empresarial/VbListagens");
}

TEST_F(RelatoriosTeste, FailedStartShowsTheExecutionError) {
    // The replaced start returns this errno, which must come back as an execution error code
    // together with its box.
    erroInicio = ENOENT;
    EXPECT_EQ(L::ExecutaRelatorio(0, "CFEK3Z1.tmp", false), EXECUCAO_ARQUIVO_NAO_ENCONTRADO);
    ASSERT_EQ(Textos().size(), 1u);
    EXPECT_EQ(Textos()[0], TextoErroExecucao(EXECUCAO_ARQUIVO_NAO_ENCONTRADO));
}

TEST_F(RelatoriosTeste, LegalNameOfTheBranchOrOfTheCompany) {
    CQHDadosFilial filial;
    filial.SetRazaoSocial("Filial Centro Ltda");
    dados.DefineRegistro(3u, filial);
    EXPECT_EQ(L::GetRazaoSocial(dono, 3), "Filial Centro Ltda");
    // A chosen branch must be answered from its own record, without asking for the company's name;
    // branch 0 then makes the one company call.
    EXPECT_EQ(dados.Chamadas("GetRazaoSocial"), 0);
    EXPECT_EQ(L::GetRazaoSocial(dono, 0), "Empresa Demo Ltda");
    EXPECT_EQ(dados.Chamadas("GetRazaoSocial"), 1);
}

TEST_F(RelatoriosTeste, LegalNameReadFailureIsFatal) {
    dados.DefineFalha("GetRazaoSocial", E_FAIL);
    // In the tests the fatal path ends in this exception instead of ending the process. The number
    // in the text tells the company read from the branch read, which reports 408662.
    EXPECT_THROW(L::GetRazaoSocial(dono, 0), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("408654"), std::string::npos);
}

TEST_F(RelatoriosTeste, KeepFilterValueLivesInTheProgramProfileUnderMfaAndTitle) {
    EXPECT_EQ(L::GetChaveManterFiltro("Mapa Resumo"), "MFA Mapa Resumo");
    EXPECT_EQ(L::GetChaveManterFiltro("Totalizadores de Formas de Pagamento"),
              "MFA Totalizadores de Formas de Pagamento");
    EXPECT_EQ(L::GetManterFiltroAtivado("Cupons Fiscais Emitidos"), 0);
    L::SetManterFiltroAtivado("Cupons Fiscais Emitidos", 1);
    EXPECT_EQ(L::GetManterFiltroAtivado("Cupons Fiscais Emitidos"), 1);
    EXPECT_EQ(L::GetManterFiltroAtivado("Pagamentos Efetuados por Cupom"), 0);
    // Reads the registry with the key written out in full. Reading and writing share the same key
    // builder, so a round trip alone would not notice a changed layout.
    EXPECT_EQ(
        Registro::LeNumero(Colmeia::Usuario, "Software\\ZV Revevuvo\\TesteRelatorios\\Relatorios",
                           "MFA Cupons Fiscais Emitidos"),
        1u);
}

}  // namespace
