// The till against the vbtef program started as a child process. These
// tests run on the real clock: the program polls its folders; every wait of
// the till is bounded by a deadline through its continue function.

#include <gtest/gtest.h>

#include <chrono>

#include "simuladores/tef/ControleGerenciadorTEF.h"
#include "simuladores/tef/LivroTEF.h"
#include "simuladores/tef/ProcessoVbTefTeste.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/tef/GeradorTEFTeste.h"

namespace {

using Relogio_ = std::chrono::steady_clock;

// Fixture that joins the till's generator in this process with a vbtef child through shared
// request, response and state folders. Tests steer the child with Controle and check its effect
// with Situacao, both working on the state folder.
class VbTef : public TrocaTEFTeste {
protected:
    void SetUp() override {
        TrocaTEFTeste::SetUp();
        // A real program answers in real time.
        Relogio::Define(nullptr);
        estado_ = pasta_.Arquivo("estado");
        cupom_.SetNumeroCOO(900);
        pagamento_.SetVlrPago(CyDe(500000));
        Prazo(std::chrono::seconds(20));
    }
    // Every wait of the till without limit ends at the deadline.
    void Prazo(std::chrono::milliseconds prazo) {
        // The end time is fixed here and captured by value, so all waits after this call share one
        // deadline instead of each getting the full time. A test that needs fresh time calls Prazo
        // again.
        const auto fim = Relogio_::now() + prazo;
        tef_.SetFuncaoContinuar([fim] { return Relogio_::now() < fim; });
    }
    // Started and ready to answer.
    std::unique_ptr<ProcessoVbTef> Inicia() {
        auto p = ProcessoVbTef::Inicia(requisicao_, resposta_, estado_);
        // A fatal ASSERT cannot be used in a function that returns a value, so a program that is
        // not ready marks the test as failed but lets it run on.
        EXPECT_TRUE(p->Pronto());
        return p;
    }
    ControleGerenciadorTEF Controle() { return ControleGerenciadorTEF(estado_); }
    LivroTEF::Situacao Situacao(const std::string& nsu) {
        // The ledger is loaded from the file on each call, because the entries are changed by
        // another process and an object kept here would go stale.
        LivroTEF livro(estado_);
        livro.Carrega();
        const LivroTEF::Lancamento* l = livro.Busca(nsu);
        EXPECT_NE(l, nullptr) << nsu;
        // An unknown NSU has already failed the test above; desfeita only avoids reading through
        // null, and no test here expects that state.
        return l ? l->situacao : LivroTEF::Situacao::desfeita;
    }
    // Runs one payment up to its answer, without confirming it, and returns the last TEF record.
    // Old records are cleared first so that they don't mix with the new one. A true wait means
    // that an answer came, not that it was an approval: Decline passes through here too, and
    // GetTransacaoRealizadaComSucesso tells the two apart.
    CQHDadosCupomTEF Paga() {
        pagamento_.RemoveTodosDadosTEF();
        EXPECT_TRUE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
        EXPECT_TRUE(tef_.AguardaRetornoPagamentoTEF(cupom_, pagamento_));
        return pagamento_.GetDadosTEF(pagamento_.GetQuantidadeDadosTEF() - 1);
    }
    // In the tests that read it, the expected 271 follows a wait that the continue function ended.
    uint32_t Aviso() { return tef_.GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    std::string estado_;
    GeradorTEFTeste tef_;
    CQHDadosCupom cupom_;
    CQHDadosCupomFormaPagamento pagamento_;
};

TEST_F(VbTef, ApproveAndConfirm) {
    auto vbtef = Inicia();
    const CQHDadosCupomTEF r = Paga();
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    // The approval must already be in the ledger file, still pending, before the till confirms it.
    EXPECT_EQ(Situacao(r.GetNSU()), LivroTEF::Situacao::pendente);
    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, r));
    EXPECT_EQ(Situacao(r.GetNSU()), LivroTEF::Situacao::confirmada);
    EXPECT_FALSE(Existe(Status()));
    EXPECT_FALSE(Existe(Resposta()));
    EXPECT_EQ(QuantidadeBackups(), 0);
    // Para sends SIGTERM and reports -1 for a process killed by a signal, so 0 shows that the
    // program caught it and ended normally.
    EXPECT_EQ(vbtef->Para(), 0);
}

TEST_F(VbTef, Decline) {
    ASSERT_TRUE(Controle().Recusa());
    auto vbtef = Inicia();
    Paga();
    EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(tef_.GetMensagemOperador(), "TRANSACAO NEGADA");
    EXPECT_FALSE(Existe(Status()));
    EXPECT_FALSE(Existe(Resposta()));
}

TEST_F(VbTef, CancellationAndItsConfirmation) {
    auto vbtef = Inicia();
    const CQHDadosCupomTEF venda = Paga();
    // The sale has to be confirmed first, since the ledger's PodeCancelar accepts only a CRT entry
    // in the state confirmada.
    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, venda));
    CQHDadosCupomTEF cancelamento;
    ASSERT_TRUE(tef_.CancelarPagamentoTEF(cupom_, venda, cancelamento));
    ASSERT_TRUE(tef_.AguardaRetornoCancelamentoTEF(cupom_, cancelamento));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(Situacao(cancelamento.GetNSU()), LivroTEF::Situacao::pendente);
    // This one confirmation changes two entries: the cancellation becomes confirmada, and the sale
    // it names as its original becomes cancelada.
    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, cancelamento));
    EXPECT_EQ(Situacao(venda.GetNSU()), LivroTEF::Situacao::cancelada);
    EXPECT_EQ(Situacao(cancelamento.GetNSU()), LivroTEF::Situacao::confirmada);
}

TEST_F(VbTef, AdministrativeTransaction) {
    auto vbtef = Inicia();
    CQHDadosCupomTEF adm;
    ASSERT_TRUE(tef_.IniciarTransacaoAdministrativa(1, adm));
    ASSERT_TRUE(tef_.AguardarRetornoTransacaoAdministrativa(1, adm));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    ASSERT_TRUE(tef_.ConfirmarTransacaoAdministrativa(adm));
    EXPECT_EQ(Situacao(adm.GetNSU()), LivroTEF::Situacao::confirmada);
}

TEST_F(VbTef, ChequeQuery) {
    auto vbtef = Inicia();
    CQHDadosCupomCheque cheque;
    cheque.SetNumeroCheque("321");
    pagamento_.AdicionaDadosCheque(cheque);
    ASSERT_TRUE(tef_.EfetuaConsultaCheque(cupom_, pagamento_));
    ASSERT_TRUE(tef_.AguardaConsultaCheque(cupom_, pagamento_));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    // No payment ran before, so the answer to the query is the payment's record 0.
    EXPECT_EQ(pagamento_.GetDadosTEF(0).GetComando(), CQHDadosCupomTEF::kComandoConsultaCheque);
}

TEST_F(VbTef, DroppedConfirmationStoppedAndSentAgain) {
    auto vbtef = Inicia();
    const CQHDadosCupomTEF r = Paga();
    // Set only after Paga, while the program is already running, so the sale is approved as usual
    // and just its confirmation gets lost.
    ASSERT_TRUE(Controle().Descarta("CNF"));
    // The operator stops the wait for the lost acknowledgement.
    tef_.SetFuncaoContinuar([] { return false; });
    EXPECT_FALSE(tef_.ConfirmarPagamentoTEF(cupom_, r));
    EXPECT_EQ(Aviso(), 271u);
    EXPECT_EQ(Situacao(r.GetNSU()), LivroTEF::Situacao::pendente);
    // Replaces the function that always says stop; with that one still in place the second attempt
    // would be cut short as well.
    Prazo(std::chrono::seconds(20));
    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, r));
    EXPECT_EQ(Situacao(r.GetNSU()), LivroTEF::Situacao::confirmada);
}

TEST_F(VbTef, WrongNumberIsRemovedAndTheRightAnswerTaken) {
    ASSERT_TRUE(Controle().IdErradoResposta());
    // Both faults are set before the start, so one run covers a wrong number in the payment's
    // response and another in the status that answers the CNF.
    ASSERT_TRUE(Controle().IdErradoStatus("CNF"));
    auto vbtef = Inicia();
    const CQHDadosCupomTEF r = Paga();
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(r.GetNumeroIdentificacao(), pagamento_.GetDadosTEF(0).GetNumeroIdentificacao());
    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, r));
    EXPECT_EQ(Situacao(r.GetNSU()), LivroTEF::Situacao::confirmada);
}

TEST_F(VbTef, StopAfterTheStatusRecoveredFromTheBackup) {
    ASSERT_TRUE(Controle().ParaAposStatus());
    auto vbtef = Inicia();
    ASSERT_TRUE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
    // Waiting for the exit ensures that nobody can answer the next wait. It also collects the
    // child and clears its pid, so replacing the pointer later sends no signal.
    EXPECT_EQ(vbtef->AguardaFim(std::chrono::seconds(10)), 0);
    // No answer can come from a stopped program, so a short deadline is enough to see the wait
    // fail.
    Prazo(std::chrono::milliseconds(600));
    EXPECT_FALSE(tef_.AguardaRetornoPagamentoTEF(cupom_, pagamento_));
    EXPECT_EQ(Aviso(), 271u);

    // Started again, the manager delivers what it owed; the till reads it,
    // then stops before confirming, after the response was removed.
    vbtef = Inicia();
    Prazo(std::chrono::seconds(20));
    ASSERT_TRUE(tef_.AguardaRetornoPagamentoTEF(cupom_, pagamento_));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    ::unlink(Resposta().c_str());
    // With the response deleted, this backup is the copy of the answer that the recovery below has
    // to work from.
    ASSERT_EQ(QuantidadeBackups(), 1);

    // The restarted till holds only the pending record of its coupon.
    CQHDadosCupomFormaPagamento forma;
    forma.AdicionaDadosTEF(pagamento_.GetDadosTEF(0));
    CQHDadosCupomPagamento pagamento;
    pagamento.AdicionaFormaPagamento(forma);
    CQHDadosCupom cupom = cupom_;
    cupom.AdicionaPagamento(pagamento);
    // A second generator shares no memory with tef_, as after a restart of the till.
    GeradorTEFTeste depois;
    ASSERT_TRUE(depois.RecuperacaoPagamentoTEF(cupom));
    // Recovery fills in the coupon it was given, so the record is read back from there, now with
    // an NSU and still pending.
    const CQHDadosCupomTEF r = cupom.GetPagamento(0).GetFormaPagamento(0).GetDadosTEF(0);
    EXPECT_FALSE(r.GetNSU().empty());
    EXPECT_EQ(r.GetSituacaoTEF(), CQHDadosCupomTEF::kSituacaoPendente);
    ASSERT_TRUE(depois.ConfirmarPagamentoTEF(cupom, r));
    EXPECT_EQ(Situacao(r.GetNSU()), LivroTEF::Situacao::confirmada);
    EXPECT_EQ(QuantidadeBackups(), 0);
}

TEST_F(VbTef, TruncatedResponseIsNeverTaken) {
    ASSERT_TRUE(Controle().RespostaTruncada());
    auto vbtef = Inicia();
    ASSERT_TRUE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
    Prazo(std::chrono::seconds(1));
    EXPECT_FALSE(tef_.AguardaRetornoPagamentoTEF(cupom_, pagamento_));
    EXPECT_EQ(Aviso(), 271u);
    // The incomplete file is left where it is, no backup is made of it, and the wait adds no
    // second record to the payment.
    EXPECT_TRUE(Existe(Resposta()));
    EXPECT_EQ(QuantidadeBackups(), 0);
    EXPECT_EQ(pagamento_.GetQuantidadeDadosTEF(), 1);
}

TEST_F(VbTef, OneInstancePerFolderAndTermEndsIt) {
    auto primeiro = Inicia();
    // The first holds the folder once it answers.
    EXPECT_TRUE(tef_.VerificaGerenciadorAtivo(1));
    // Built directly because ProcessoVbTef::Inicia deletes the lock file first, which would remove
    // the very lock that has to keep this second program out.
    ProcessoVbTef segundo(
        {"--requisicao", requisicao_, "--resposta", resposta_, "--estado", estado_});
    ASSERT_TRUE(segundo.Iniciado());
    EXPECT_EQ(segundo.AguardaFim(std::chrono::seconds(60)), 1);
    // The refused second program must not have disturbed the first, which still ends normally on
    // SIGTERM.
    EXPECT_EQ(primeiro->Para(), 0);
}

TEST_F(VbTef, SetUpPutsBothFoldersUnderTheInstallation) {
    // This run sets up the folders and ends by itself, so the test waits for its exit rather than
    // for a lock as Inicia does.
    ProcessoVbTef configura({"--configura"});
    ASSERT_TRUE(configura.Iniciado());
    EXPECT_EQ(configura.AguardaFim(std::chrono::seconds(60)), 0);
    // Read only after the child has ended, so that its settings are already written.
    CQHAcessoRegistry registro;
    EXPECT_EQ(registro.GetDiretorioTEFPayGoRequisicao(), instalacao_ + "/PAYGO/Req");
    EXPECT_EQ(registro.GetDiretorioTEFPayGoResposta(), instalacao_ + "/PAYGO/Resp");
    EXPECT_EQ(Modo(instalacao_ + "/PAYGO/Resp"), 0700u);
}

}  // namespace
