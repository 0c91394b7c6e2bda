/*
 * Runs the operator-change report of CServidorRelatorios against a test generator and an in-memory
 * set of records. The fixture stores two branches and one user, a test may narrow that user's
 * rights, and then Inicializa and Executa are called in that order. Each refusal test checks two
 * things: the code returned together with the message kept by the server, and the generator's
 * empty diario, which shows that the refusal came before the generator was reached. The file name
 * is checked on its own as a bare name and again as part of the full path.
 */
#include "vbnucleo/fiscais/ServidorRelatorios.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/fiscais/GeradorGravadorTeste.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// Members are destroyed in reverse order, so servidor_ goes before the generator installation and
// the folder it works with.
class ServidorRelatoriosTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TMPDIR", pasta_.Caminho().c_str(), 1);
        // Both branches get a record, so a later refusal of branch 2 comes from the user's list
        // and not from a branch that does not exist.
        for (uint32_t f : {1u, 2u}) {
            CQHDadosFilial filial;
            filial.SetPonteiroFilial(f);
            instala_.Dados().DefineRegistro<CQHDadosFilial>(f, filial);
        }
        DefineUsuario({1, 2}, true);
    }
    void TearDown() override { ::unsetenv("TMPDIR"); }

    // Writes the records of user 7, the number the tests pass to Inicializa. Tests that need fewer
    // rights call it again before Inicializa, over what SetUp stored.
    void DefineUsuario(std::initializer_list<uint32_t> filiais, bool permitido) {
        CQHDadosUsuario usuario;
        for (uint32_t f : filiais) {
            CQHDadosUsuarioFilial ativa;
            ativa.SetPonteiroFilial(f);
            usuario.AdicionaFilialAtiva(ativa);
        }
        instala_.Dados().DefineRegistro<CQHDadosUsuario>(7, usuario);
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_EmitirRelatorioTrocaOperador(permitido ? 1 : 0);
        instala_.Dados().DefineRegistro<CQHDadosUsuarioPermissao>(7, permissao);
    }

    long Executa(const std::string& nome, uint32_t filial) {
        // Zeroed first, so the branch is the one criterion that differs between calls.
        _REG_QH_FILTRO_REL_TROCA_OPERADORPS filtro{};
        filtro.PonteiroFilial = filial;
        return servidor_.RelatorioTrocaOperador(nome, "Empresa", "TRO", filtro);
    }

    PastaTemporaria pasta_;
    CInstalaGeradorTeste instala_;
    CServidorRelatorios servidor_;
};

TEST_F(ServidorRelatoriosTeste, NotInitialisedAnswersAtOnce) {
    EXPECT_EQ(Executa("rel.txt", 1), QH_E_NAO_INICIALIZADO);
    EXPECT_TRUE(instala_.Gerador().diario.empty());
}

TEST_F(ServidorRelatoriosTeste, RunsForItsOwnSessionIntoItsCompanysTemporaryFolder) {
    ASSERT_EQ(servidor_.Inicializa("DEMO", 7, 42), 0);
    // 99 is the result the tests expect when a run gets through to the generator; refusals give
    // kRecusada or E_INVALIDARG instead.
    EXPECT_EQ(Executa("TRO_1.txt", 1), 99);
    const CQHVQDadosInicializaGerador& r = instala_.Gerador().inicializa;
    // Folder and name are joined with nothing between them, so the folder text has to bring its
    // own final separator.
    EXPECT_EQ(r.GetNomeArquivo(), GetDiretorioTemporarioEmpresa("DEMO") + "TRO_1.txt");
    // rfind with position 0 is a starts-with test: the path must lie under the TMPDIR set by
    // SetUp.
    EXPECT_EQ(r.GetNomeArquivo().rfind(pasta_.Caminho(), 0), 0u);
    EXPECT_EQ(r.GetNumeroSessao(), 42);
    EXPECT_EQ(r.GetEmpresa(), "DEMO");
    EXPECT_EQ(r.GetComponente(), "TRO");
    EXPECT_EQ(servidor_.GetMensagemRecusa(), 0u);
}

TEST_F(ServidorRelatoriosTeste, ReportWithoutPermissionIsRefusedBeforeTheGenerator) {
    DefineUsuario({1, 2}, false);
    ASSERT_EQ(servidor_.Inicializa("DEMO", 7, 42), 0);
    EXPECT_EQ(Executa("rel.txt", 1), CServidorRelatorios::kRecusada);
    EXPECT_EQ(servidor_.GetMensagemRecusa(), CServidorRelatorios::kMensagemSemPermissao);
    EXPECT_TRUE(instala_.Gerador().diario.empty());
}

TEST_F(ServidorRelatoriosTeste, BranchOutsideTheUsersIsRefusedBeforeTheGenerator) {
    DefineUsuario({1}, true);
    ASSERT_EQ(servidor_.Inicializa("DEMO", 7, 42), 0);
    EXPECT_EQ(Executa("rel.txt", 2), CServidorRelatorios::kRecusada);
    EXPECT_EQ(servidor_.GetMensagemRecusa(), CServidorRelatorios::kMensagemFilialNegada);
    // No branch means every branch of the company.
    EXPECT_EQ(Executa("rel.txt", 0), CServidorRelatorios::kRecusada);
    EXPECT_EQ(servidor_.GetMensagemRecusa(), CServidorRelatorios::kMensagemFilialNegada);
    // Has to stand before the next call, which is allowed and does reach the generator.
    EXPECT_TRUE(instala_.Gerador().diario.empty());
    // The earlier refusals do not block the same server object from running an allowed branch.
    EXPECT_EQ(Executa("rel.txt", 1), 99);
}

TEST_F(ServidorRelatoriosTeste, EveryBranchAllowedCoversAFilterWithoutBranch) {
    // SetUp gave the user branches 1 and 2, the whole set on record, so filial 0 is covered.
    ASSERT_EQ(servidor_.Inicializa("DEMO", 7, 42), 0);
    EXPECT_EQ(Executa("rel.txt", 0), 99);
}

class NomeArquivoRecusado : public ServidorRelatoriosTeste,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(NomeArquivoRecusado, FileNameFromTheCallerIsOnlyABareName) {
    ASSERT_EQ(servidor_.Inicializa("DEMO", 7, 42), 0);
    EXPECT_EQ(Executa(GetParam(), 1), E_INVALIDARG);
    EXPECT_EQ(servidor_.GetMensagemRecusa(), CServidorRelatorios::kMensagemNomeArquivo);
    EXPECT_TRUE(instala_.Gerador().diario.empty());
}

// 65 characters is one past the limit, and "a..b" is refused even without a slash. The last value
// needs its explicit length of 3, since a plain literal would end at the zero byte and arrive as
// the valid name "a".
INSTANTIATE_TEST_SUITE_P(CServidorRelatorios, NomeArquivoRecusado,
                         ::testing::Values("", "..", "../x.txt", "a..b", "/etc/passwd", "a/b.txt",
                                           "a b.txt", "a\\b", std::string(65, 'a'), "rel\xe9.txt",
                                           std::string("a\0b", 3)));

TEST(CServidorRelatorios, BareNamesUpToSixtyFourCharactersPass) {
    EXPECT_TRUE(CServidorRelatorios::NomeArquivoValido("CFE_20260317-01.txt"));
    EXPECT_TRUE(CServidorRelatorios::NomeArquivoValido(std::string(64, 'a')));
    EXPECT_TRUE(CServidorRelatorios::NomeArquivoValido(".a"));
}

TEST_F(ServidorRelatoriosTeste, PathLongerThanTheRecordIsRefusedNeverCut) {
    // A temporary folder so deep that folder and name pass 255 characters.
    std::string funda = pasta_.Caminho();
    while (funda.size() < 200) funda += "/" + std::string(40, 'p');
    // Each round adds 41 characters, so a start of 30 grows to 235. With at least 200 for the
    // folder and 64 for the name, the path has 264 or more.
    std::filesystem::create_directories(funda);
    ::setenv("TMPDIR", funda.c_str(), 1);
    ASSERT_EQ(servidor_.Inicializa("DEMO", 7, 42), 0);
    // 64 is the longest name NomeArquivoValido accepts, so the refusal below can only be due to
    // the whole path.
    const std::string nome(64, 'n');
    ASSERT_GT((GetDiretorioTemporarioEmpresa("DEMO") + nome).size(), 255u);
    EXPECT_EQ(Executa(nome, 1), E_INVALIDARG);
    EXPECT_EQ(servidor_.GetMensagemRecusa(), CServidorRelatorios::kMensagemNomeArquivo);
    EXPECT_TRUE(instala_.Gerador().diario.empty());
}

}  // namespace
