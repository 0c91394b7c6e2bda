// One whole card sale against the vbtef program started as a child process:
// the till's pauses really sleep a little (the program polls its folders),
// and every wait for the manager ends at a real deadline.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "vbtelas/venda/PagamentoCartaoTeste.h"

extern char** environ;

namespace {

using RelogioReal = std::chrono::steady_clock;

class ProgramaVbTef {
public:
    explicit ProgramaVbTef(std::vector<std::string> argumentos) {
        argumentos.insert(argumentos.begin(),
                          std::string(VB_BINARY_DIR) + "/simuladores/tef/vbtef");
        std::vector<char*> argv;
        for (std::string& a : argumentos) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    }
    ~ProgramaVbTef() { Para(); }
    ProgramaVbTef(const ProgramaVbTef&) = delete;
    ProgramaVbTef& operator=(const ProgramaVbTef&) = delete;
    bool Iniciado() const { return pid_ > 0; }
    int Para() {
        if (pid_ <= 0) return codigo_;
        ::kill(pid_, SIGTERM);
        int estado = 0;
        ::waitpid(pid_, &estado, 0);
        pid_ = -1;
        codigo_ = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        return codigo_;
    }

private:
    pid_t pid_ = -1;
    int codigo_ = -1;
};

class CQHControleEmissaoCupomFiscalVbTef : public PagamentoCartaoTeste {
protected:
    void SetUp() override {
        PagamentoCartaoTeste::SetUp();
        if (HasFatalFailure()) return;
        gerenciadorAtivo = false;
        gerenciador.reset();
        // The fake time runs on, and a little real time with it.
        relogioTEF.aoDormir = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
        const auto prazo = RelogioReal::now() + std::chrono::seconds(30);
        telaCartao.desiste = [prazo](bool) { return RelogioReal::now() > prazo; };
    }
};

TEST_F(CQHControleEmissaoCupomFiscalVbTef, VendaComCartaoDoInicioAoFim) {
    ProgramaVbTef vbtef({"--requisicao", requisicao, "--resposta", resposta, "--estado", estado});
    ASSERT_TRUE(vbtef.Iniciado());
    IniciaCartao();
    VendeItem();
    ASSERT_TRUE(Paga(kCartao)) << Erro();
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    ASSERT_TRUE(M().FinalizaCupomFiscal()) << Erro();
    EXPECT_EQ(vbtef.Para(), 0);
    EXPECT_EQ(telaCartao.desistencias, 0);
    EXPECT_EQ(Conta(LivroTEF::Situacao::confirmada), 1);
    EXPECT_TRUE(NenhumPendente());
    ASSERT_EQ(Gravados().size(), 1u);
    ASSERT_EQ(Registros(Gravados()[0]).size(), 1u);
    EXPECT_EQ(Registros(Gravados()[0])[0].GetSituacaoTEF(), 1);
    EXPECT_NE(Bobina().find("TEF SIMULADO - CLIENTE"), std::string::npos);
    EXPECT_FALSE(ExisteArquivo());
}

}  // namespace
