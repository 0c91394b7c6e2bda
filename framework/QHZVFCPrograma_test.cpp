/*
 * Checks that company, user and session from a command line count only with the launcher's token,
 * what an error record does under the base and the derived program, and how the identification
 * writer's worker thread and the caller's thread work together. The program in force, the
 * registered writer, the environment variables and the channel token are process-wide, so the
 * tests and fixtures clear what they set. The writer tests hold the digests back with a promise,
 * which fixes the order of the threads without sleeps.
 */
#include "framework/QHZVFCPrograma.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/QHZVFCParametros.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/canal/CanalCliente.h"

namespace {

// The pointers are taken only after the program name is inserted, since a later insertion could
// reallocate the vector and leave them dangling. {"-U5"} reaches the parser as argc 2, with
// "programa" in argv[0].
CQHZVFCParametros Le(std::vector<std::string> argumentos) {
    argumentos.insert(argumentos.begin(), "programa");
    std::vector<const char*> argv;
    for (const std::string& a : argumentos) argv.push_back(a.c_str());
    CQHZVFCParametros parametros;
    parametros.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    return parametros;
}

// The channel token outlives a single test, so it is cleared before and after each one.
class LinhaComando : public ::testing::Test {
protected:
    void SetUp() override { CSessaoCanal::Limpa(); }
    void TearDown() override {
        unsetenv(kVariavelTokenLancador);
        CSessaoCanal::Limpa();
    }
    // Plays the launcher: writes the token file and names it in the environment. The mode is set
    // by chmod because the one a new file gets depends on the umask. The line end written after
    // the text must not become part of the token, as the comparison with plain "abc123" shows.
    std::string Token(const std::string& texto, mode_t modo = 0600) {
        const std::string arquivo = pasta.Arquivo("sessao");
        std::ofstream(arquivo) << texto << "\n";
        chmod(arquivo.c_str(), modo);
        setenv(kVariavelTokenLancador, arquivo.c_str(), 1);
        return arquivo;
    }
    PastaTemporaria pasta;
    CQHZVVelmoAppInfo info;
};

TEST_F(LinhaComando, IdentityWithLauncherTokenSkipsTheDialog) {
    const std::string arquivo = Token("abc123");
    LeParametrosLinhaComando(Le({"-EEMPRESA1", "-U5", "-L42"}), info);
    EXPECT_TRUE(info.m_linhaComando);
    EXPECT_TRUE(info.m_sessaoLancador);
    EXPECT_EQ(info.m_empresa, "EMPRESA1");
    EXPECT_EQ(info.m_usuario, 5u);
    EXPECT_EQ(info.m_sessao, 42);
    EXPECT_EQ(CSessaoCanal::Token(), "abc123");
    // One use only.
    EXPECT_FALSE(sistemaarquivos::ArquivoComum(arquivo));
    EXPECT_EQ(std::getenv(kVariavelTokenLancador), nullptr);
}

TEST_F(LinhaComando, IdentityWithoutTokenLogsNobodyIn) {
    LeParametrosLinhaComando(Le({"-EEMPRESA1", "-U1", "-L42"}), info);
    EXPECT_FALSE(info.m_linhaComando);
    EXPECT_FALSE(info.m_sessaoLancador);
    EXPECT_FALSE(info.EmpresaAberta());
    EXPECT_EQ(CSessaoCanal::Token(), "");
}

// 0644 adds read permission for group and others. The refused file is removed all the same, so it
// cannot serve a later start.
TEST_F(LinhaComando, TokenReadableByOthersIsRefusedAndRemoved) {
    const std::string arquivo = Token("abc123", 0644);
    LeParametrosLinhaComando(Le({"-EEMPRESA1", "-U5"}), info);
    EXPECT_FALSE(info.m_linhaComando);
    EXPECT_EQ(CSessaoCanal::Token(), "");
    EXPECT_FALSE(sistemaarquivos::ArquivoComum(arquivo));
}

TEST_F(LinhaComando, IncompleteOrBadIdentityStoresNothing) {
    const std::vector<std::vector<std::string>> casos = {
        {"-EEMPRESA1", "-U0", "-L42"},  // user 0
        {"-U5"},                        // no company
        {"-EEMPRESA1"},                 // no user
        {"-EEMPRESA1", "-Uabc"},        // letters read as 0
        {"-eEMPRESA1", "-U5"},          // lower-case e is another key
        {"-E../outra", "-U5"},          // not a company code
    };
    for (const auto& caso : casos) {
        // Each case gets a valid token of its own, so only the identity can be the reason that
        // nothing is stored.
        Token("abc123");
        CQHZVVelmoAppInfo vazio;
        LeParametrosLinhaComando(Le(caso), vazio);
        EXPECT_FALSE(vazio.m_linhaComando) << caso.front();
        EXPECT_FALSE(vazio.EmpresaAberta()) << caso.front();
        unsetenv(kVariavelTokenLancador);
    }
}

TEST(CQHZVVelmoPrograma, TrataErroShowsTheFatalReportAndExits3) {
    ApresentadorFalso apresentador;
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    CQHZVVelmoException erro;
    // The value does not fit a positive int32_t; the cast turns it into -2147221503, a negative
    // result.
    erro.resultado = static_cast<int32_t>(0x80040001u);
    erro.numero = 123456;
    erro.servidor = 7;
    erro.fonte = "Fonte";
    erro.linha = 10;
    // LancaErro asks the program in force first. Here the end of the process arrives as a
    // SaidaDoProcesso exception, so the test survives it and can read the exit code.
    try {
        LancaErro(erro);
        FAIL() << "no exit";
    } catch (const SaidaDoProcesso& saida) {
        EXPECT_EQ(saida.codigo, 3);
    }
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("123456"), std::string::npos);
    CQHZVFCPrograma::Define(nullptr);
}

TEST(CQHZVFCPrograma, BaseTrataErroLetsTheRecordBeThrown) {
    CQHZVFCPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    CQHZVFCException erro;
    erro.numero = 1;
    // The base TrataErro answers false, so LancaErro throws the record itself.
    EXPECT_THROW(LancaErro(erro), CQHZVFCException);
    CQHZVFCPrograma::Define(nullptr);
}

// Records the thread each box was shown on.
class ApresentadorThreads : public ApresentadorFalso {
public:
    int Mostra(const CaixaMensagem& caixa) override {
        threads.push_back(std::this_thread::get_id());
        return ApresentadorFalso::Mostra(caixa);
    }
    std::vector<std::thread::id> threads;
};

// The start-up's identification with a stand-in writer whose digests run on
// a thread of their own until the test lets them end.
class Identificacao : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the write below, so that the value lands in the temporary registry and not in
        // the user's.
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
    }
    void TearDown() override {
        // Must come first: the wait below may call `conclui` and join the worker, and both block
        // until the digests are released. The writer is dropped last because its functions hold a
        // pointer to this fixture.
        Libera();
        AguardaArquivoIdentificacao();
        DefineGeradorIdentificacao({});
        unsetenv("VB_REGISTRY");
    }

    // A writer that answers `gerado` with "/inst/RE RUR.TXT".
    void Define(bool gerado) {
        // The functions are matched by position: `inicia`, `conclui`, `aguarda`.
        DefineGeradorIdentificacao({
            [this](std::function<void()> pronto) {
                // `pronto` is captured by copy because the thread still needs it after `inicia`
                // has returned.
                linha = std::thread([this, pronto] {
                    liberado.wait();
                    pronto();
                });
            },
            [this, gerado](std::string& nome) {
                // Waits as a real writer would for running digests; the counter then shows whether
                // the file was written once, twice or not at all.
                liberado.wait();
                ++conclusoes;
                nome = "/inst/RE RUR.TXT";
                return gerado;
            },
            [this] {
                // A test may have joined the thread already, and joining it a second time would
                // throw.
                if (linha.joinable()) linha.join();
            },
        });
    }
    void Libera() {
        try {
            // A second set_value on the same promise throws. That is expected here, since TearDown
            // releases again after tests that already did.
            libera.set_value();
        } catch (const std::future_error&) {
        }
    }
    // Starts it; the message handed over is kept for the test to run.
    void Inicia() {
        IniciaArquivoIdentificacao([this](MensagemIdentificacao mostra) {
            // Runs on the worker thread while the test may be reading the count, hence the lock.
            std::lock_guard<std::mutex> trava(mutex);
            postadas.push_back(std::move(mostra));
            threadsPostagem.push_back(std::this_thread::get_id());
        });
    }
    size_t Postadas() {
        std::lock_guard<std::mutex> trava(mutex);
        return postadas.size();
    }

    PastaTemporaria pasta;
    ApresentadorThreads apresentador;
    std::promise<void> libera;
    // Initialised from `libera`, so it must stay declared after it. It is shared because the
    // worker and `conclui` both wait on the one release.
    std::shared_future<void> liberado = libera.get_future().share();
    std::thread linha;
    std::atomic<int> conclusoes{0};
    std::mutex mutex;
    std::vector<MensagemIdentificacao> postadas;
    std::vector<std::thread::id> threadsPostagem;
};

// No writer is defined here, so starting and waiting must both return without a message.
TEST_F(Identificacao, NoWriterNothingHandedOver) {
    Inicia();
    AguardaArquivoIdentificacao();
    EXPECT_EQ(Postadas(), 0u);
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(Identificacao, StartGoesOnWhileDigestsRunAndTheMessageComesOnTheCallersThread) {
    Define(true);
    Inicia();
    // The start-up is not held: nothing written, handed over or shown yet.
    EXPECT_EQ(conclusoes, 0);
    EXPECT_EQ(Postadas(), 0u);
    Libera();
    // The join guarantees that the hand-over is complete, so the vectors can be read below without
    // the lock.
    linha.join();
    ASSERT_EQ(Postadas(), 1u);
    EXPECT_NE(threadsPostagem[0], std::this_thread::get_id());
    EXPECT_TRUE(apresentador.caixas.empty());

    // The test's thread stands in for the user-interface thread: the file is written and the box
    // shown only when the message runs, not when it is posted.
    postadas[0](nullptr);
    EXPECT_EQ(conclusoes, 1);
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 480);
    EXPECT_NE(apresentador.caixas[0].texto.find("/inst/RE RUR.TXT"), std::string::npos);
    EXPECT_EQ(apresentador.threads[0], std::this_thread::get_id());
}

TEST_F(Identificacao, FailureIsShownAs469OnTheCallersThread) {
    Define(false);
    Inicia();
    Libera();
    linha.join();
    ASSERT_EQ(Postadas(), 1u);
    EXPECT_TRUE(apresentador.caixas.empty());
    postadas[0](nullptr);
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 469);
    EXPECT_EQ(apresentador.threads[0], std::this_thread::get_id());
}

// The posted message is deliberately not run. The wait at the program's end then has to write the
// file itself, and it does so without showing a box.
TEST_F(Identificacao, ProgramEndingBeforeTheMessageStillWritesTheFile) {
    Define(true);
    Inicia();
    Libera();
    AguardaArquivoIdentificacao();
    EXPECT_EQ(conclusoes, 1);
    EXPECT_TRUE(apresentador.caixas.empty());
}

}  // namespace
