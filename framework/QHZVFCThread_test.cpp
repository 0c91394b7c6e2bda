/*
 * Runs a document with a real worker thread and a fake frame that keeps the posted notices. The
 * document hands its records to ThreadTeste, whose Grava notes the values on the worker, and the
 * test then passes the posted notice to FinalizaNotificacao, playing the UI thread. Waiting for
 * the notice, or joining through OnFinaliza, settles the worker's part before the results are
 * checked.
 */
#include "framework/QHZVFCThread.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "framework/FrameworkTeste.h"
#include "framework/QHZVFCPrograma.h"

namespace {

// Stands in for the program's save: it notes each value and answers a result set by the test. Its
// mutex is separate from the base class's private one and guards only the noted values, which the
// worker writes and the test reads.
class ThreadTeste : public CQHZVFCThread {
public:
    std::vector<int> Gravados() {
        std::lock_guard<std::mutex> trava(m_mutex);
        return m_gravados;
    }
    // To be set before the records are handed over, since Grava reads it on the worker thread.
    int32_t resultado = 0;

protected:
    Resultado Grava(CQHZVFCDados& dados) override {
        std::lock_guard<std::mutex> trava(m_mutex);
        m_gravados.push_back(static_cast<DadosInt&>(dados).m_atual.valor);
        Resultado r;
        r.resultado = resultado;
        r.servidor = 4;
        // Only a failed save carries the server code; with a result of 0 the notice gets none.
        r.temServidor = resultado < 0;
        return r;
    }

private:
    std::mutex m_mutex;
    std::vector<int> m_gravados;
};

class DocumentoComThread : public CQHZVFCDocument {
public:
    DocumentoComThread() { SetDadosAtual(std::make_unique<DadosInt>()); }
    std::unique_ptr<CQHZVFCThread> GetClasseThread() override {
        ++criadas;
        return std::make_unique<ThreadTeste>();
    }
    void GuardaRegistro(CQHZVFCDados* d) override {
        guardados.push_back(static_cast<DadosInt*>(d)->m_atual.valor);
    }
    void Define(int valor) {
        RegistroInt r{valor};
        GetDadosAtual()->SetDados(&r);
    }
    // The cast holds because GetClasseThread creates nothing but ThreadTeste; null stays null.
    ThreadTeste* Thread() { return static_cast<ThreadTeste*>(GetThread()); }
    int criadas = 0;
    std::vector<int> guardados;
};

class Trabalhador : public ::testing::Test {
protected:
    void SetUp() override {
        CQHZVFCPrograma::Define(&programa);
        moldura.documento = &documento;
    }
    void TearDown() override {
        // The worker is stopped while the frame it posts to and the program in force still exist.
        documento.OnFinaliza();
        CQHZVFCPrograma::Define(nullptr);
    }
    CQHZVFCPrograma programa;
    MolduraFalsa moldura;
    DocumentoComThread documento;
};

TEST_F(Trabalhador, StartsOnceAndStopsCooperatively) {
    documento.OnInicializa();
    // Initialising again keeps the running worker, so the count stays at 1; only after OnFinaliza
    // is a second one created.
    documento.Reinicializa(nullptr);
    EXPECT_EQ(documento.criadas, 1);
    ASSERT_NE(documento.Thread(), nullptr);
    EXPECT_TRUE(documento.Thread()->EmExecucao());
    documento.OnFinaliza();
    EXPECT_EQ(documento.GetThread(), nullptr);
    documento.OnInicializa();
    EXPECT_EQ(documento.criadas, 2);
}

TEST_F(Trabalhador, ImmediateHandOverSavesAndPostsBackToTheFrame) {
    programa.GetUsuario()->m_entregaImediata = true;
    documento.OnInicializa();
    documento.Define(11);
    documento.EnviaRegistros();
    ASSERT_TRUE(moldura.EsperaPostados(1));
    EXPECT_EQ(documento.Thread()->Gravados(), std::vector<int>{11});
    // The UI thread finishes what the worker posted.
    documento.FinalizaNotificacao(std::move(moldura.postados[0]));
    EXPECT_EQ(documento.guardados, std::vector<int>{11});
}

TEST_F(Trabalhador, WithoutImmediateFlagNothingIsSavedBeforeARelease) {
    documento.OnInicializa();
    documento.Define(3);
    documento.EnviaRegistros();
    // Wakes the worker with no hand-over released, so its wait condition stays false. OnFinaliza
    // then ends the thread, and no late notice can slip past the check.
    documento.Thread()->Acorda();
    documento.OnFinaliza();
    EXPECT_TRUE(moldura.postados.empty());
}

TEST_F(Trabalhador, ListModeHandsOverEveryHolder) {
    programa.GetUsuario()->m_entregaImediata = true;
    documento.SetModoLista(true);
    for (int v : {1, 2}) {
        auto d = std::make_unique<DadosInt>();
        d->m_atual.valor = v;
        documento.GetListaRegistros().push_back(std::move(d));
    }
    documento.OnInicializa();
    documento.EnviaRegistros();
    // Two holders travel as one hand-over, so a single notice is expected, and they are saved in
    // list order.
    ASSERT_TRUE(moldura.EsperaPostados(1));
    EXPECT_EQ(moldura.postados[0]->tipo, AVISO_GRAVADOS);
    EXPECT_EQ(documento.Thread()->Gravados(), (std::vector<int>{1, 2}));
}

TEST_F(Trabalhador, FailedWorkerSaveIsFatalOnTheUIThread) {
    programa.GetUsuario()->m_entregaImediata = true;
    documento.OnInicializa();
    documento.Thread()->resultado = -9;
    documento.Define(1);
    documento.EnviaRegistros();
    ASSERT_TRUE(moldura.EsperaPostados(1));
    // The failure crosses the threads as data in the notice and becomes an exception only here,
    // because the base program leaves the error to be thrown.
    EXPECT_THROW(documento.FinalizaNotificacao(std::move(moldura.postados[0])), CQHZVFCException);
}

}  // namespace
