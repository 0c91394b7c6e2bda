/*
 * Drives CQHAcesso through a small concrete subclass against a scripted test back end. The first
 * fixture shares one CDadosAcessoTeste with that back end: a test registers records, failures or
 * warnings there, calls the facade, then compares the returned status, the facade's error record
 * and the calls the back end noted. Inicializa has to come before an operation, since it creates
 * the back end; two tests check what happens without one. The second fixture installs its own
 * factory and a fixed clock, to look at the filter the facade builds for LeNaturezaOperacao.
 */
#include "vbnucleo/acesso/QHAcesso.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test/support/AcessoTeste.h"
#include "test/support/RelogioFalso.h"

namespace {

// Makes the hook observable: a test sets the status OnInicializa will answer and reads how often
// it ran. A count is needed because a hook that answers 0 cannot be told from one that was not
// called by the status alone.
class CQHAcessoConcreto : public CQHAcesso {
public:
    long statusOnInicializa = 0;
    int chamadasOnInicializa = 0;

protected:
    long OnInicializa() override {
        ++chamadasOnInicializa;
        return statusOnInicializa;
    }
};

// The defaults 7 and 3 are arbitrary but differ from zero and from each other; tests that check
// the user or session pass their own values.
CQHDadosInicializa Dados(const std::string& empresa, uint32_t usuario = 7, int32_t sessao = 3) {
    CQHDadosInicializa dados;
    dados.SetEmpresa(empresa);
    dados.SetUsuario(usuario);
    dados.SetNumeroSessao(sessao);
    return dados;
}

class CQHAcessoTest : public ::testing::Test {
protected:
    // Declaration order matters: dados is a reference into instala, so instala must be built
    // first. Destruction runs backwards, so acesso goes while the installed test data still
    // exists.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CQHAcessoConcreto acesso;
};

TEST_F(CQHAcessoTest, ReadDoneReturnsZeroAndFillsRecord) {
    CQHDadosCliente cliente;
    cliente.SetNome("MARIA");
    dados.DefineRegistro(12u, cliente);
    ASSERT_EQ(acesso.Inicializa(Dados("EMP01"), true), 0);

    // A separate, empty record receives the answer, so the name can only have come from the back
    // end and not from the record that was registered.
    CQHDadosCliente lido;
    EXPECT_EQ(acesso.LeCliente(12, &lido), 0);
    EXPECT_EQ(lido.GetNome(), "MARIA");
    EXPECT_EQ(acesso.GetUltimoErro()->GetHr(), 0);
}

// The facade's status is the back end's error record whenever it answers 0.
TEST_F(CQHAcessoTest, StatusFollowsTheBackEndsAnswer) {
    // One row per kind of answer. The last two columns are what the error record must hold
    // afterwards: in these rows a nonzero status sets the server code to 1152 and leaves the error
    // code 0, while a warning sets the error code and leaves the status 0.
    struct Caso {
        const char* nome;
        long status;     // scripted failure status, 0 none
        uint32_t aviso;  // scripted warning, 0 none
        long esperado;
        uint32_t codigoErro;
        uint32_t servidor;
    };
    // The casts to int32_t keep the sign. 16012 is 0x3E8C, so the first failure is 0x80043E8C; as
    // int32_t it is negative, but put straight into a 64-bit long it would be a large positive
    // number and no longer count as a failure.
    const Caso casos[] = {
        {"done", 0, 0, 0, 0, 0},
        {"engine error", static_cast<int32_t>(0x80040000u | 16012u), 0,
         static_cast<int32_t>(0x80040000u | 16012u), 0, 1152},
        {"system code", static_cast<int32_t>(0x800407C6u), 0, static_cast<int32_t>(0x800407C6u), 0,
         1152},
        {"warning only", 0, 309, 0, 309, 0},
        {"positive status", 5, 0, 5, 0, 1152},
    };
    ASSERT_EQ(acesso.Inicializa(Dados("EMP01"), false), 0);
    dados.DefineRegistro(1u, CQHDadosVendedor());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Clears the previous row's script, otherwise the failure of "system code" would still
        // answer in "warning only". The vendor registered before the loop survives this, which the
        // "done" row depends on.
        dados.LimpaRoteiro();
        if (caso.status != 0) dados.DefineFalha("LeVendedor", caso.status);
        if (caso.aviso != 0) dados.DefineAviso("LeVendedor", caso.aviso);
        CQHDadosVendedor vendedor;
        EXPECT_EQ(acesso.LeVendedor(1, &vendedor), caso.esperado);
        EXPECT_EQ(acesso.GetUltimoErro()->GetCodigoErro(), caso.codigoErro);
        EXPECT_EQ(acesso.GetUltimoErro()->GetCodigoServidor(), caso.servidor);
    }
}

// A warning-only answer (an operation the back end does not offer) returns 0
// and leaves the caller's record and list as they were.
TEST_F(CQHAcessoTest, WarningOnlyLeavesTheOutputsAlone) {
    ASSERT_EQ(acesso.Inicializa(Dados("EMP01"), true), 0);
    dados.DefineAviso("GetFornecedor", 338);
    dados.DefineAviso("BuscaClientes", 502);
    CQHDadosCliente fornecedor;
    fornecedor.SetNome("ANTERIOR");
    EXPECT_EQ(acesso.GetFornecedor(10, &fornecedor), 0);
    EXPECT_EQ(fornecedor.GetNome(), "ANTERIOR");
    EXPECT_EQ(acesso.GetUltimoErro()->GetCodigoErro(), 338u);

    // One registered record against two items in the list: a list that was emptied, refilled or
    // appended to would not count 2 afterwards.
    dados.DefineRegistro(1u, CQHDadosCliente());
    T_Lista<CQHDadosCliente> clientes;
    clientes.Adiciona(CQHDadosCliente());
    clientes.Adiciona(CQHDadosCliente());
    const _REG_QH_FILTRO_CLIENTEPS filtro{};
    EXPECT_EQ(acesso.BuscaClientes(filtro, &clientes), 0);
    EXPECT_EQ(clientes.GetQuantidade(), 2);
    EXPECT_EQ(acesso.GetUltimoErro()->GetCodigoErro(), 502u);
}

TEST_F(CQHAcessoTest, MissingRecordFailsWithTheBackEndsStatus) {
    ASSERT_EQ(acesso.Inicializa(Dados("EMP01"), true), 0);
    CQHDadosFilial filial;
    EXPECT_EQ(acesso.LeFilial(4, &filial), CDadosAcessoTeste::kNaoEncontrado);
    // Being negative matters apart from the exact value, because callers such as the buffer's
    // LeCache treat only statuses below 0 as failures.
    EXPECT_LT(acesso.LeFilial(4, &filial), 0);
}

TEST_F(CQHAcessoTest, ArgumentsReachTheBackEndUnchanged) {
    ASSERT_EQ(acesso.Inicializa(Dados("EMP01"), true), 0);
    dados.DefineRegistro(77u, CQHDadosProdutoServico());
    CQHDadosProdutoServico produto;
    EXPECT_EQ(acesso.LeProdutoServico(77, &produto, 0x1234), 0);
    // The back end notes numeric arguments in call order, widened to uint64_t, so the record
    // number comes first and the detail mask second.
    EXPECT_EQ(dados.UltimosNumeros("LeProdutoServico"), (std::vector<uint64_t>{77, 0x1234}));
}

TEST_F(CQHAcessoTest, InicializaPassesCompanyUserSessionAndRunsHook) {
    // The blanks around and inside the company and the negative session show that nothing is
    // trimmed, normalised or made unsigned on the way.
    EXPECT_EQ(acesso.Inicializa(Dados(" Emp 01 ", 9, -2), true), 0);
    EXPECT_EQ(dados.ultimaEmpresa, " Emp 01 ");
    EXPECT_EQ(dados.ultimoUsuario, 9u);
    EXPECT_EQ(dados.ultimaSessao, -2);
    EXPECT_TRUE(dados.ultimoLocal);
    EXPECT_TRUE(acesso.EhConexaoLocal());
    EXPECT_EQ(acesso.chamadasOnInicializa, 1);
}

TEST_F(CQHAcessoTest, EmptyCompanyLeavesBackEndUninitialisedButUsable) {
    EXPECT_EQ(acesso.Inicializa(Dados(""), false), 0);
    EXPECT_EQ(dados.inicializacoes, 0);
    EXPECT_FALSE(acesso.EhConexaoLocal());
    CQHDadosInfVersao versao;
    // LeVersao takes no record number, so its record is registered under key 0. It carries its own
    // initialisation data, which is why it can answer although the back end was not initialised
    // before.
    dados.DefineRegistro(0u, versao);
    EXPECT_EQ(acesso.LeVersao(Dados("EMP02"), &versao), 0);
    EXPECT_EQ(dados.Chamadas("LeVersao"), 1);
}

TEST_F(CQHAcessoTest, FailedBackEndInitialisationIsReturnedWithoutTheHook) {
    dados.statusInicializacao = static_cast<int32_t>(0x800407BFu);
    // 99 would show up as the result if the hook ran after the failure. The local flag is expected
    // to stay set, so EhConexaoLocal tells which kind was asked for, not that the connection
    // works.
    acesso.statusOnInicializa = 99;
    EXPECT_EQ(acesso.Inicializa(Dados("EMP01"), true), static_cast<int32_t>(0x800407BFu));
    EXPECT_EQ(acesso.chamadasOnInicializa, 0);
    EXPECT_TRUE(acesso.EhConexaoLocal());
}

TEST_F(CQHAcessoTest, HookStatusIsTheResultOfASuccessfulInicializa) {
    acesso.statusOnInicializa = -5;
    EXPECT_EQ(acesso.Inicializa(Dados("EMP01"), true), -5);
}

// Two created and one destroyed means the second call dropped the first back end and its own is
// still alive, even though company and user did not change.
TEST_F(CQHAcessoTest, SecondInicializaReplacesTheBackEnd) {
    ASSERT_EQ(acesso.Inicializa(Dados("EMP01"), true), 0);
    ASSERT_EQ(acesso.Inicializa(Dados("EMP01"), true), 0);
    EXPECT_EQ(dados.backEndsCriados, 2);
    EXPECT_EQ(dados.backEndsDestruidos, 1);
    EXPECT_EQ(dados.inicializacoes, 2);
}

TEST_F(CQHAcessoTest, FinalizaDeletesTheBackEndAndClearsTheFlags) {
    ASSERT_EQ(acesso.Inicializa(Dados("EMP01"), true), 0);
    EXPECT_EQ(acesso.Finaliza(), 0);
    EXPECT_EQ(dados.backEndsDestruidos, 1);
    EXPECT_FALSE(acesso.EhConexaoLocal());
}

TEST_F(CQHAcessoTest, OperationsWithoutBackEndFailWithoutCrashing) {
    CQHDadosCliente cliente;
    // Inicializa was not called, so there is no back end to ask. The facade must answer by itself
    // and still fill its error record, and Finaliza with nothing to delete counts as success.
    EXPECT_EQ(acesso.LeCliente(1, &cliente), E_UNEXPECTED);
    EXPECT_EQ(acesso.GetUltimoErro()->GetHr(), E_UNEXPECTED);
    EXPECT_EQ(acesso.Finaliza(), 0);
    EXPECT_FALSE(acesso.EhConexaoLocal());
}

// A plain TEST, without the fixture, so no back end factory is installed here. It relies on
// earlier tests in the same process having removed theirs, as TearDown below does by defining a
// null factory.
TEST(CQHAcesso, NoBackEndLinkedInMakesInicializaFail) {
    CQHAcessoConcreto acesso;
    EXPECT_EQ(acesso.Inicializa(Dados("EMP01"), true), E_UNEXPECTED);
    EXPECT_FALSE(acesso.EhConexaoLocal());
}

// Catches the filter that the facade's own LeNaturezaOperacao builds.
class CQHAcessoNatureza : public CQHAcessoTeste {
public:
    using CQHAcessoTeste::CQHAcessoTeste;
    int LeNaturezaOperacao(const _REG_QH_FILTRO_NATUREZA_OPERACAOPS* filtro,
                           CQHDadosNaturezaOperacao* natureza, CQHDadosErro* erro) override {
        // Copies the whole structure, as the pointer need not stay valid once the call returns.
        std::memcpy(&ultimoFiltro, filtro, sizeof(ultimoFiltro));
        return CQHAcessoTeste::LeNaturezaOperacao(filtro, natureza, erro);
    }
    // Static because the facade owns the back end and the test has no pointer to it. The value
    // carries over from test to test, so read it only after a call in the same test.
    static inline _REG_QH_FILTRO_NATUREZA_OPERACAOPS ultimoFiltro;
};

class CQHAcessoNaturezaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures a copy of the shared_ptr and not the fixture, so the factory keeps
        // the data alive by itself.
        auto dados = dados_;
        CQHAcesso::DefineFabricaBackEnd([dados](bool) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<CQHAcessoNatureza>(dados);
        });
        Relogio::Define(&relogio);
        dados_->DefineRegistro(0u, CQHDadosNaturezaOperacao());
        ASSERT_EQ(acesso.Inicializa(Dados("EMP01"), true), 0);
    }
    void TearDown() override { CQHAcesso::DefineFabricaBackEnd(nullptr); }

    // The fixed date makes "today" predictable. The clock and the data are declared before acesso,
    // so they outlive it and the back end it owns.
    RelogioFalso relogio{DataHora{2027, 3, 9, 15, 30, 0}};
    std::shared_ptr<CDadosAcessoTeste> dados_ = std::make_shared<CDadosAcessoTeste>();
    CQHAcessoConcreto acesso;
};

TEST_F(CQHAcessoNaturezaTest, DateZeroSendsToday) {
    CQHDadosNaturezaOperacao natureza;
    EXPECT_EQ(acesso.LeNaturezaOperacao(3, 0, "5102", &natureza), 0);
    const auto& filtro = CQHAcessoNatureza::ultimoFiltro;
    EXPECT_EQ(filtro.PonteiroFilial, 3u);
    // Date 0 is replaced by the clock's date packed as year, month, day: 2027 * 10000 + 3 * 100 +
    // 9 = 20270309. The time 15:30 plays no part.
    EXPECT_EQ(filtro.Data, 20270309u);
    EXPECT_EQ(filtro.PonteiroVelmoCFOP, 0u);
    EXPECT_EQ(std::string(filtro.CodigoCFOP, 4), "5102");
    EXPECT_EQ(filtro.CodigoCFOP[4], '\0');
}

TEST_F(CQHAcessoNaturezaTest, CodeIsCutToTwentyTwoCharactersAndDateKept) {
    CQHDadosNaturezaOperacao natureza;
    const std::string longo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    EXPECT_EQ(acesso.LeNaturezaOperacao(1, 20240131, longo, &natureza), 0);
    const auto& filtro = CQHAcessoNatureza::ultimoFiltro;
    EXPECT_EQ(filtro.Data, 20240131u);
    // Of the 26 letters, A to V are kept and W to Z dropped. The length is given explicitly, so
    // the comparison does not depend on a terminator after the 22nd character.
    EXPECT_EQ(std::string(filtro.CodigoCFOP, 22), longo.substr(0, 22));
    for (unsigned char byte : filtro.Reservado32) EXPECT_EQ(byte, 0);
}

}  // namespace
