// One whole card sale against the vbtef program started as a child process:
// the till's pauses really sleep a little (the program polls its folders),
// and every wait for the manager ends at a real deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "simuladores/tef/ProcessoVbTefTeste.h"
#include "vbtelas/venda/PagamentoCartaoTeste.h"

namespace {

using RelogioReal = std::chrono::steady_clock;

class CQHControleEmissaoCupomFiscalVbTef : public PagamentoCartaoTeste {
protected:
    void SetUp() override {
        PagamentoCartaoTeste::SetUp();
        if (HasFatalFailure()) return;
        gerenciadorAtivo = false;
        gerenciador.reset();
        // The fake time runs on, and a little real time with it: the check
        // that the manager is active (29 pauses) outlasts a few of the
        // program's 50 ms polls on a busy machine.
        relogioTEF.aoDormir = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
        const auto prazo = RelogioReal::now() + std::chrono::seconds(30);
        telaCartao.desiste = [prazo](bool) { return RelogioReal::now() > prazo; };
    }
};

TEST_F(CQHControleEmissaoCupomFiscalVbTef, VendaComCartaoDoInicioAoFim) {
    // Ready before the sale: the till's check that the manager is active
    // waits only a few of its pauses.
    const auto vbtef = ProcessoVbTef::Inicia(requisicao, resposta, estado);
    ASSERT_TRUE(vbtef->Pronto());
    IniciaCartao();
    VendeItem();
    ASSERT_TRUE(Paga(kCartao)) << Erro();
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    ASSERT_TRUE(M().FinalizaCupomFiscal()) << Erro();
    EXPECT_EQ(vbtef->Para(), 0);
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
