/*
 * Tests the company choice and the login logic against an in-memory back end, with no windows and
 * no real server. Each fixture test starts from three company bases and two users, and a factory
 * hands the connection a recording back end built over that shared data. Tests follow the order
 * the dialogs need: Inicia, then SelecionaEmpresa, then FazLogin. Results are checked in three
 * places: the returned values, the message numbers caught by the fake presenter, and the values
 * that reached the back end.
 */
#include "vbtelas/cadastros/QHEscolhaEmpresa.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "plataforma/Registro.h"
#include "test/support/AcessoLoginTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/registros/QHDadosBaseDados.h"

namespace {

// Pins the order of the rules: a single line wins even when the previous name differs, and an
// empty list gives -1 whatever the previous name was.
TEST(CQHEscolhaEmpresa, InitialLine) {
    const std::vector<std::string> tres = {"ALFA", "BETA", "GAMA"};
    struct Caso {
        std::vector<std::string> empresas;
        std::string anterior;
        int linha;
    };
    const std::vector<Caso> casos = {
        {{"UNICA"}, "OUTRA", 0},  // one line: always it
        {tres, "", 0},            // no previous choice
        {tres, "beta", 1},        // any case
        {tres, "GAMA", 2},
        {tres, "DELTA", -1},  // not in the list: no line
        {{}, "ALFA", -1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CQHEscolhaEmpresa::LinhaInicial(c.empresas, c.anterior), c.linha) << c.anterior;
}

TEST(MaiusculasLogin, Windows1252UpperCase) {
    // Plain ASCII letters first, then accented bytes: 0xE7 and 0xE3 become 0xC7 and 0xC3, while
    // the digit stays.
    EXPECT_EQ(MaiusculasLogin("joao"), "JOAO");
    EXPECT_EQ(MaiusculasLogin("a\xe7\xe3o1"), "A\xc7\xc3O1");
    // The division sign 0xF7 has no upper case and must stay. 0xFF maps to 0x9F, so subtracting
    // 0x20 from every high byte would be wrong here.
    EXPECT_EQ(MaiusculasLogin("\xf7\xff"), "\xf7\x9f");
}

class EscolhaEmpresa : public ::testing::Test {
protected:
    // The registry variable is set before the first GravaTexto, so that this write and the later
    // "PrevEmp" go to a file in the test's temporary folder.
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        (*usuarios)["JOAO"] = {"SEGREDO", 5, false};
        (*usuarios)["SEMNUMERO"] = {"X", 0, false};
        // The lambda keeps the fixture pointer and notes whether each back end was asked for as
        // local. All back ends share the same data and users, so a failure set in a test also
        // reaches a back end created earlier.
        CQHAcesso::DefineFabricaBackEnd([this](bool local) -> std::unique_ptr<CQHAcessoBase> {
            locais.push_back(local);
            return std::make_unique<Registrador>(dados, usuarios, this);
        });
        // Stored neither sorted nor in one case, so that the list test can tell a sorted answer
        // from the stored order.
        for (const char* nome : {"GAMA", "ALFA", "beta"}) {
            CQHDadosBaseDados base;
            base.SetEmpresa(nome);
            dados->DefineRegistro(proximo++, base);
        }
    }
    // Removes the factory because it holds a pointer to this fixture, which is destroyed after the
    // test.
    void TearDown() override {
        CQHAcesso::DefineFabricaBackEnd(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // Records what reached the back end's login.
    class Registrador : public CAcessoLoginTeste {
    public:
        Registrador(std::shared_ptr<CDadosAcessoTeste> d,
                    std::shared_ptr<std::map<std::string, UsuarioTeste>> u, EscolhaEmpresa* t)
            : CAcessoLoginTeste(d, u), m_teste(t) {}
        // Copies the values before delegating, so that refused logins are recorded too and the
        // later wipe of the password can't empty the recorded copy.
        int FazLogin(const CQHDadosInicializa& inicializa, CQHDadosUsuario* usuario,
                     CQHDadosErro* erro) override {
            m_teste->apelidos.push_back(usuario->GetApelido());
            m_teste->senhas.push_back(usuario->GetSenha());
            m_teste->empresasLogin.push_back(inicializa.GetEmpresa());
            return CAcessoLoginTeste::FazLogin(inicializa, usuario, erro);
        }

    private:
        EscolhaEmpresa* m_teste;
    };

    // Numbers of the message boxes shown so far, in order; fatal reports are kept apart in
    // apresentador.fatais.
    std::vector<int32_t> Mensagens() const {
        std::vector<int32_t> numeros;
        for (const auto& c : apresentador.caixas) numeros.push_back(c.numero);
        return numeros;
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    std::shared_ptr<CDadosAcessoTeste> dados = std::make_shared<CDadosAcessoTeste>();
    std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios =
        std::make_shared<std::map<std::string, UsuarioTeste>>();
    // Key of the next base record; SetUp uses 1 to 3.
    uint32_t proximo = 1;
    std::vector<bool> locais;
    std::vector<std::string> apelidos, senhas, empresasLogin;
};

// The expected order ignores case: by byte value "beta" would come after "GAMA".
TEST_F(EscolhaEmpresa, ListsTheServersCompaniesSorted) {
    CQHEscolhaEmpresa escolha;
    escolha.Inicia();
    std::vector<std::string> empresas;
    ASSERT_TRUE(escolha.ListaEmpresas(empresas));
    EXPECT_EQ(empresas, (std::vector<std::string>{"ALFA", "beta", "GAMA"}));
    // Always the server program, never a local base.
    for (bool local : locais) EXPECT_FALSE(local);
}

TEST_F(EscolhaEmpresa, FailedListShows166) {
    // As a signed 32-bit value this status is negative, which is how failures are told apart.
    dados->DefineFalha("GetListaEmpresas", static_cast<int32_t>(0x80040010u));
    CQHEscolhaEmpresa escolha;
    escolha.Inicia();
    std::vector<std::string> empresas;
    EXPECT_FALSE(escolha.ListaEmpresas(empresas));
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{166});
}

// No login is made here, so "PrevEmp" must already be written when SelecionaEmpresa succeeds.
TEST_F(EscolhaEmpresa, ChosenCompanyIsRememberedBeforeTheLogin) {
    CQHEscolhaEmpresa escolha;
    escolha.Inicia();
    ASSERT_TRUE(escolha.SelecionaEmpresa("ALFA"));
    EXPECT_EQ(CQHEscolhaEmpresa::EmpresaAnterior(), "ALFA");
    EXPECT_EQ(dados->ultimaEmpresa, "ALFA");
}

TEST_F(EscolhaEmpresa, FailedConnectionWithoutMessageNumberIsFatal) {
    CQHEscolhaEmpresa escolha;
    escolha.Inicia();
    // Set only after Inicia, so that the first connection succeeds and the failure falls on the
    // connection for the chosen company.
    dados->statusInicializacao = static_cast<int32_t>(0x80040010u);
    // With the fake presenter the end of the process arrives as an exception, which lets the test
    // go on and look at the report.
    EXPECT_THROW(escolha.SelecionaEmpresa("ALFA"), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("366838"), std::string::npos);
}

// The back end must see "SEGREDO", while afterwards both the caller's string and the stored user
// hold an empty password. The number 5 comes from the entry for JOAO in SetUp.
TEST_F(EscolhaEmpresa, LoginGoesUpperCaseToTheServerAndWipesThePassword) {
    CQHEscolhaEmpresa escolha;
    escolha.Inicia();
    ASSERT_TRUE(escolha.SelecionaEmpresa("ALFA"));
    std::string senha = "segredo";
    ASSERT_TRUE(escolha.FazLogin("joao", senha));
    EXPECT_EQ(apelidos, std::vector<std::string>{"JOAO"});
    EXPECT_EQ(senhas, std::vector<std::string>{"SEGREDO"});
    EXPECT_EQ(empresasLogin, std::vector<std::string>{"ALFA"});
    EXPECT_TRUE(senha.empty());
    EXPECT_EQ(escolha.GetUsuario().GetPonteiroUsuario(), 5u);
    EXPECT_EQ(escolha.GetUsuario().GetSenha(), "");
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(EscolhaEmpresa, LoginTakesSixteenCharacters) {
    CQHEscolhaEmpresa escolha;
    escolha.Inicia();
    ASSERT_TRUE(escolha.SelecionaEmpresa("ALFA"));
    std::string senha = std::string(20, 'x');
    // The result is ignored on purpose: only the cut matters, from 20 characters to the 16 of
    // kMaxLogin, for both the name and the password.
    escolha.FazLogin(std::string(20, 'a'), senha);
    EXPECT_EQ(apelidos.back(), std::string(16, 'A'));
    EXPECT_EQ(senhas.back(), std::string(16, 'X'));
}

TEST_F(EscolhaEmpresa, RefusedPasswordShows12NotTheConnectionMessage9) {
    // The server answers every refusal with one status, whatever the ERP said.
    struct Caso {
        long status;
        int32_t mensagem;
    };
    // The three refusals give message 12 and the two connection failures give 9, so a user can
    // tell a rejected login from an unreachable server.
    const Caso casos[] = {{canal::kLoginRecusado, 12},
                          {canal::kContaBloqueada, 12},
                          {canal::kAguardeTentativa, 12},
                          {canal::kServidorIndisponivel, 9},
                          {canal::kPrazoEsgotado, 9}};
    for (const Caso& c : casos) {
        // Cleared for each case, since the presenter outlives the loop and Mensagens would
        // otherwise return the earlier numbers as well.
        apresentador.caixas.clear();
        CQHEscolhaEmpresa escolha;
        escolha.Inicia();
        ASSERT_TRUE(escolha.SelecionaEmpresa("ALFA"));
        dados->DefineFalha("FazLogin", c.status, 0, 1);
        // This is the right password for JOAO once upper-cased, so the failure can only come from
        // the status set above.
        std::string senha = "segredo";
        EXPECT_FALSE(escolha.FazLogin("joao", senha));
        EXPECT_EQ(Mensagens(), std::vector<int32_t>{c.mensagem}) << std::hex << c.status;
        EXPECT_EQ(escolha.GetUsuario().GetSenha(), "");
    }
}

TEST_F(EscolhaEmpresa, NoUserNumberShows12) {
    CQHEscolhaEmpresa escolha;
    escolha.Inicia();
    ASSERT_TRUE(escolha.SelecionaEmpresa("ALFA"));
    std::string senha = "x";
    // Name and password both match the entry in SetUp, but its user number is 0, which must still
    // count as a failed login.
    EXPECT_FALSE(escolha.FazLogin("semnumero", senha));
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{12});
}

}  // namespace
