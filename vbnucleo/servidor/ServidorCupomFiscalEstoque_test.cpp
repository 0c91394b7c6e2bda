// A coupon store killed between the write of its header and its stock
// movement: the movement is made once, by the next store under the lock.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "plataforma/PontosFalha.h"
#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/servidor/CupomTeste.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

namespace {

class EstoquePendente : public CupomTeste {
protected:
    // Stores the coupon in a child process that is killed right after the
    // header is written; its own back end, and so any movement, dies with it.
    void GravaMorrendo(const CQHDadosCupom& cupom) {
        const pid_t filho = fork();
        ASSERT_NE(filho, -1);
        if (filho == 0) {
            pontosfalha::DefineObservador([](pontosfalha::Ponto ponto, const char* nome) {
                if (ponto == pontosfalha::Ponto::GravaCupom &&
                    std::strcmp(nome, "cabecalho gravado") == 0) {
                    raise(SIGKILL);
                }
                return true;
            });
            auto servidor = Servidor(true);
            CupomPS ps(cupom);
            _REG_QH_POSICAO_CUPOMPS resultado{};
            servidor->Grava({}, ps.dados, &resultado);
            _exit(0);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "not killed";
    }

    // Kinds of the movement records received so far, one per moved item.
    std::vector<int> Tipos() {
        std::vector<int> tipos;
        for (const auto& m : Acesso().Gravados<CQHDadosMovimentacaoEstoque>()) {
            tipos.push_back(m.GetTipoMovimento());
        }
        return tipos;
    }
    int Chamadas() { return Acesso().Chamadas("MovimentaSaldoEstoque"); }
};

TEST_F(EstoquePendente, StockNotMovedAfterAKillIsMovedOnceWhenTheCouponIsGivenAgain) {
    GravaMorrendo(Cupom(801));
    ASSERT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia, true)), 1u);

    auto servidor = Servidor(true);
    EXPECT_EQ(Grava(*servidor, Cupom(801)).Posicao, 1u);
    EXPECT_EQ(Chamadas(), 1);
    EXPECT_EQ(Tipos(), (std::vector<int>{1, 1}));
    EXPECT_EQ(Grava(*servidor, Cupom(801)).Posicao, 1u);
    EXPECT_EQ(Chamadas(), 1);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia, true)), 1u);
}

TEST_F(EstoquePendente, StockNotMovedAfterAKillIsMovedByTheNextStoreOfAnotherCoupon) {
    GravaMorrendo(Cupom(801));

    auto servidor = Servidor(true);
    EXPECT_EQ(Grava(*servidor, Cupom(802)).Posicao, 2u);
    EXPECT_EQ(Chamadas(), 2);
    EXPECT_EQ(Grava(*servidor, Cupom(801)).Posicao, 1u);
    EXPECT_EQ(Chamadas(), 2);
    EXPECT_EQ(Tipos(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(EstoquePendente, StockNotMovedBackAfterAKilledCancellationIsMovedBackOnce) {
    auto servidor = Servidor(true);
    Grava(*servidor, Cupom(801));
    CQHDadosCupom cancelado = Cupom(801);
    cancelado.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    GravaMorrendo(cancelado);
    ASSERT_EQ(Cabecalho(1, kDia, true).Situacao, CQHDadosCupom::kSituacaoCancelado);

    EXPECT_EQ(Grava(*servidor, cancelado).Posicao, 1u);
    EXPECT_EQ(Grava(*servidor, cancelado).Posicao, 1u);
    EXPECT_EQ(Chamadas(), 2);
    EXPECT_EQ(Tipos(), (std::vector<int>{1, 1, 2, 2}));
}

TEST_F(EstoquePendente, AStoreKilledBeforeItsHeaderLeavesNothingToMove) {
    // The pending record of a header never written: the coupon given again
    // is stored afresh and moves its stock once.
    auto servidor = Servidor(true);
    Grava(*servidor, Cupom(801));
    const REG_QH_CUPOM_PENDENCIA_ESTOQUE pendente{kDia, 0, kECF, 900, 1, 1, {}};
    std::string registros(2 * sizeof pendente, '\0');
    std::memcpy(registros.data() + sizeof pendente, &pendente, sizeof pendente);
    Grava(Replicado("QHCXPE.DAT"), registros);

    EXPECT_EQ(Grava(*servidor, Cupom(900)).Posicao, 2u);
    EXPECT_EQ(Chamadas(), 2);
    EXPECT_EQ(Tipos(), (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
