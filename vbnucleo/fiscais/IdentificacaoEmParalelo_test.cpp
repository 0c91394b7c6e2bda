/*
 * Checks the background run that computes the digests of the identification file: the worker only
 * computes, while the file and the stored MD5 appear when someone concludes the run. Each test
 * fills the installation folder, calls Inicia, then concludes through Conclui or, in one test,
 * through a read of the stored identification. Tests that need the digests still running pass
 * Retidos(), which blocks the worker until libera_ is set. The run is reached through static
 * calls, so the fixture must end it before its folder and settings go away.
 */
#include "vbnucleo/fiscais/IdentificacaoEmParalelo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/PastaFiscalTeste.h"
#include "vbnucleo/fiscais/QHGeradorArquivoIdentificacao.h"

namespace {

class IdentificacaoEmParalelo : public PastaFiscalTeste {
protected:
    void TearDown() override {
        // No run left pending for the next test's folder, even after a
        // failed assertion left the digests held.
        try {
            // A promise takes one value only: where the test already released the digests this
            // second set_value throws, and the exception is swallowed. Where it did not, this
            // frees a worker blocked in Retidos, which the calls below could otherwise wait on
            // forever.
            libera_.set_value();
        } catch (const std::future_error&) {
        }
        std::string nome;
        // Both calls come before the base TearDown, which unsets VB_REGISTRY: a conclusion stores
        // the identification, and that must land in this test's settings.
        CIdentificacaoEmParalelo::Conclui(nome);
        CIdentificacaoEmParalelo::Aguarda();
        PastaFiscalTeste::TearDown();
    }

    // Digests that wait for `libera`, noting the thread they ran on.
    CIdentificacaoEmParalelo::Digests Retidos() {
        // Captures the fixture itself, so the run must end before the fixture does; TearDown sees
        // to that.
        return [this](const std::vector<std::string>& caminhos) {
            {
                std::lock_guard<std::mutex> trava(mutex_);
                threadDigests_ = std::this_thread::get_id();
                caminhos_ = caminhos;
            }
            // Waits after the lock is released, so a test that takes mutex_ is not stuck for as
            // long as the digests are held.
            liberado_.wait();
            return CQHGeradorArquivoIdentificacao::CalculaDigests(caminhos);
        };
    }

    std::string Md5(const std::string& caminho) {
        char md5[34] = {};
        CQHGeradorMD5().GerarMD5Arquivo(caminho, md5);
        return md5;
    }

    ApresentadorFalso apresentador_;
    std::promise<void> libera_;
    // Declared after libera_ because members are built in that order and this one takes its future
    // from it.
    std::shared_future<void> liberado_ = libera_.get_future().share();
    std::mutex mutex_;
    std::thread::id threadDigests_;
    std::vector<std::string> caminhos_;
};

TEST_F(IdentificacaoEmParalelo, FinishedDigestsGiveTheFileTheStartUpWroteBefore) {
    Grava(instalacao_ + "/VbCaixa.EXE", "programa do caixa");
    Grava(instalacao_ + "/VbNucleo.DLL", "biblioteca");
    CQHGeradorArquivoIdentificacao sincrono;
    ASSERT_TRUE(sincrono.GerarArquivo());
    const std::string esperado = LeTudo(sincrono.GetNomeArquivo());
    // Removed so that the file found later can only come from the parallel run.
    std::filesystem::remove(sincrono.GetNomeArquivo());

    std::promise<std::thread::id> pronto;
    CIdentificacaoEmParalelo::Inicia([&pronto] { pronto.set_value(std::this_thread::get_id()); });
    // Returns once the worker has called back, so the check below that no file exists is made
    // after the computing and not merely too early.
    const std::thread::id threadPronto = pronto.get_future().get();
    EXPECT_NE(threadPronto, std::this_thread::get_id());
    // The worker only computed: the file comes with the conclusion.
    EXPECT_FALSE(std::filesystem::exists(sincrono.GetNomeArquivo()));

    std::string nome;
    ASSERT_TRUE(CIdentificacaoEmParalelo::Conclui(nome));
    EXPECT_EQ(nome, sincrono.GetNomeArquivo());
    EXPECT_EQ(LeTudo(nome), esperado);
    EXPECT_TRUE(AssinaturaConfere(nome));
    EXPECT_EQ(CQHAcessoRegistry::GetIdentificacaoPAF(), Md5(nome));
    // Written once: a later call answers without writing again.
    std::filesystem::remove(nome);
    EXPECT_TRUE(CIdentificacaoEmParalelo::Conclui(nome));
    EXPECT_FALSE(std::filesystem::exists(nome));
    EXPECT_TRUE(apresentador_.caixas.empty());
}

TEST_F(IdentificacaoEmParalelo, ReaderOfTheStoredIdentificationWaitsForDigestsStillRunning) {
    Grava(instalacao_ + "/VbCaixa.EXE", "x");
    bool avisou = false;
    CIdentificacaoEmParalelo::Inicia([&avisou] { avisou = true; }, Retidos());

    // Read from another thread: this one alone sets libera_, so reading here would block for good.
    auto leitura = std::async(std::launch::async, [] { return CQHAcessoRegistry::GetIdentificacaoPAF(); });
    // A plain sleep, then a look: a timed wait on the future would follow a
    // moved clock (libfaketime) instead of the time that passed.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(leitura.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    libera_.set_value();
    const std::string lida = leitura.get();

    const std::string nome = CQHGeradorArquivoIdentificacao().GetNomeArquivo();
    ASSERT_TRUE(std::filesystem::exists(nome));
    EXPECT_EQ(lida, Md5(nome));
    // avisou is a plain bool written by the worker; waiting for the run's end first keeps this
    // read from racing with it.
    CIdentificacaoEmParalelo::Aguarda();
    EXPECT_TRUE(avisou);
    std::lock_guard<std::mutex> trava(mutex_);
    EXPECT_NE(threadDigests_, std::this_thread::get_id());
}

TEST_F(IdentificacaoEmParalelo, WorkerUsesTheFoldersResolvedAtTheStart) {
    Grava(instalacao_ + "/VbCaixa.EXE", "x");
    CIdentificacaoEmParalelo::Inicia({}, Retidos());
    // The settings change while the digests run: the run keeps its folder.
    const std::string outra = pasta_.Arquivo("outra");
    std::filesystem::create_directory(outra);
    ASSERT_TRUE(
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", outra));
    libera_.set_value();
    std::string nome;
    ASSERT_TRUE(CIdentificacaoEmParalelo::Conclui(nome));
    EXPECT_EQ(nome, instalacao_ + "/" + GetNomePAF() + ".TXT");
    std::lock_guard<std::mutex> trava(mutex_);
    ASSERT_FALSE(caminhos_.empty());
    // rfind from position 0 can match only at the start, so a result of 0 means the path begins
    // with the original folder.
    for (const std::string& caminho : caminhos_) EXPECT_EQ(caminho.rfind(instalacao_ + "/", 0), 0u);
}

TEST_F(IdentificacaoEmParalelo, FailedSignatureIsAnsweredWithoutAMessageAndKeepsThePreviousFile) {
    CQHGeradorArquivoIdentificacao gerador;
    ASSERT_TRUE(gerador.GerarArquivo());
    const std::string anterior = LeTudo(gerador.GetNomeArquivo());
    const std::string identificacao = CQHAcessoRegistry::GetIdentificacaoPAF();
    // The changed program would give other digests, so an unchanged file below proves that nothing
    // was replaced.
    Grava(instalacao_ + "/VbCaixa.EXE", "novo");
    SemChave();

    std::promise<void> pronto;
    CIdentificacaoEmParalelo::Inicia([&pronto] { pronto.set_value(); });
    pronto.get_future().get();
    std::string nome;
    EXPECT_FALSE(CIdentificacaoEmParalelo::Conclui(nome));
    EXPECT_EQ(nome, gerador.GetNomeArquivo());
    EXPECT_EQ(LeTudo(nome), anterior);
    EXPECT_EQ(CQHAcessoRegistry::GetIdentificacaoPAF(), identificacao);
    // The message is the start-up's to show, on its own thread.
    EXPECT_TRUE(apresentador_.caixas.empty());
}

}  // namespace
