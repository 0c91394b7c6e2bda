// A till killed at each record write of a coupon's sale, and of its
// cancellation, over the local back end: after the restart the coupon is
// given again, as the till's recovery gives it, and the branch's balances
// hold exactly what the stored coupons sold.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "plataforma/PontosFalha.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/SaldoEstoqueTeste.h"
#include "vbnucleo/local/AcessoLocalDemoTeste.h"
#include "vbnucleo/registros/QHDadosCupom.h"

namespace {

constexpr uint32_t kDia = 20261210;
constexpr int64_t kArrozPorCupom = 30000;   // two items: 2 and 1
constexpr int64_t kFeijaoPorCupom = 15000;  // one item: 1.5

// The record write the child dies at, and the writes counted so far.
size_t g_morreEm = 0;
size_t g_gravacoes = 0;

bool MorreNaGravacao(pontosfalha::Ponto ponto, const char*) {
    if (ponto != pontosfalha::Ponto::GravaRegistro) return true;
    if (g_gravacoes++ == g_morreEm) raise(SIGKILL);
    return true;
}

class EstoqueCupomMorte : public AcessoLocalDemoTeste {
protected:
    void SetUp() override {
        AcessoLocalDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        arroz_ = Chave("789123400001");
        feijao_ = Chave("789123400002");
        ASSERT_NE(arroz_, 0u);
        ASSERT_NE(feijao_, 0u);
        CQHDadosEmissorECF emissor;
        ASSERT_EQ(Fachada().LeEmissorECFFromSerial("ZV2026ECF00000000001", &emissor, 0), 0);
        ecf_ = emissor.GetPonteiroECF();
    }

    uint32_t Chave(const char* barras) {
        CQHDadosProdutoServico p;
        Fachada().ExisteProdutoServico('P', velmo_erp::CompletaEAN13(barras), &p, 0);
        return p.GetPonteiroProdutoServicoChave();
    }

    static CQHDadosCupomItem Item(uint32_t numero, uint32_t chave, int64_t quantidade) {
        CQHDadosCupomItem item;
        item.SetNumeroItem(numero);
        item.SetPonteiroProdutoServicoChave(chave);
        item.SetTipoProdutoServico('P');
        CY q;
        q.int64 = quantidade;
        item.SetQuantidade(q);
        CY preco;
        preco.int64 = 36500;
        item.SetVlrUnitario(preco);
        item.SetCodigoAliquota("T1800");
        return item;
    }

    CQHDadosCupom Cupom(uint32_t coo, uint8_t situacao) const {
        CQHDadosCupom cupom;
        cupom.SetNumeroCOO(coo);
        cupom.SetNumeroCCF(coo);
        cupom.SetPonteiroEmissorECF(ecf_);
        cupom.SetPonteiroFilial(1);
        cupom.SetDataMovimentacao(kDia);
        cupom.SetDataEmissao(kDia);
        cupom.SetHoraEmissao(101500);
        cupom.SetTipoOrigem(CQHDadosCupom::kOrigemCaixa);
        cupom.SetSituacao(situacao);
        cupom.AdicionaItem(Item(1, arroz_, 20000));
        cupom.AdicionaItem(Item(2, feijao_, 15000));
        cupom.AdicionaItem(Item(3, arroz_, 10000));
        return cupom;
    }

    // The store of a till started afresh: a facade of its own.
    static int Grava(CQHDadosCupom cupom) {
        CQHBufferDados fachada;
        if (fachada.Inicializa(Inicializacao(), true) != 0) return -1;
        return fachada.GravaCupomFiscal(&cupom);
    }

    // Stores the coupon in a child killed at record write k; false when the
    // store ended before it.
    static bool GravaMorrendo(const CQHDadosCupom& cupom, size_t k) {
        const pid_t filho = fork();
        if (filho == 0) {
            g_morreEm = k;
            g_gravacoes = 0;
            pontosfalha::DefineObservador(&MorreNaGravacao);
            Grava(cupom);
            _exit(0);
        }
        int estado = 0;
        EXPECT_EQ(waitpid(filho, &estado, 0), filho);
        return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
    }

    static int64_t Baixada(uint32_t chave) {
        return saldo_estoque_teste::Le(Inicializacao(), true, chave, saldo_estoque_teste::Baixada);
    }

    uint32_t arroz_ = 0;
    uint32_t feijao_ = 0;
    uint32_t ecf_ = 0;
};

TEST_F(EstoqueCupomMorte, StockMovedTwiceAfterAKillIsMovedOnceAtEveryWriteOfSaleAndCancellation) {
    constexpr size_t kLimite = 80;
    // Sales killed at each write, each a coupon of its own.
    int64_t vendidos = 0;
    size_t k = 0;
    for (bool morreu = true; morreu && k < kLimite; ++k) {
        const CQHDadosCupom venda =
            Cupom(100 + static_cast<uint32_t>(k), CQHDadosCupom::kSituacaoEmitido);
        morreu = GravaMorrendo(venda, k);
        ASSERT_EQ(Grava(venda), 0) << "write " << k;
        ++vendidos;
        ASSERT_EQ(Baixada(arroz_), vendidos * kArrozPorCupom) << "sale killed at write " << k;
        ASSERT_EQ(Baixada(feijao_), vendidos * kFeijaoPorCupom) << "sale killed at write " << k;
    }
    ASSERT_LT(k, kLimite);
    EXPECT_GT(k, 5u) << "too few writes to kill at";

    // Cancellations killed at each write, each of a coupon sold just before.
    k = 0;
    for (bool morreu = true; morreu && k < kLimite; ++k) {
        const uint32_t coo = 500 + static_cast<uint32_t>(k);
        ASSERT_EQ(Grava(Cupom(coo, CQHDadosCupom::kSituacaoEmitido)), 0);
        const CQHDadosCupom cancelamento = Cupom(coo, CQHDadosCupom::kSituacaoCancelado);
        morreu = GravaMorrendo(cancelamento, k);
        ASSERT_EQ(Grava(cancelamento), 0) << "write " << k;
        ASSERT_EQ(Baixada(arroz_), vendidos * kArrozPorCupom)
            << "cancellation killed at write " << k;
        ASSERT_EQ(Baixada(feijao_), vendidos * kFeijaoPorCupom)
            << "cancellation killed at write " << k;
    }
    ASSERT_LT(k, kLimite);
    EXPECT_GT(k, 2u) << "too few writes to kill at";
}

}  // namespace
