/*
 * Runs card-payment exchanges against a simulated manager and checks, step by step, the returned
 * data and the files left on disk. The simulated manager acts when the code under test sleeps on
 * the fake clock: it answers with the lines stored in respostas under the command and notes the
 * command in comandos. A test of a full exchange therefore fills respostas first, then calls the
 * request step, the response step and, where there is one, the confirmation or the undo on the
 * same object.
 */
#include <gtest/gtest.h>

#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/tef/GeradorTEFTeste.h"

namespace {

class CQHGeradorTEFTransacoes : public TrocaTEFTeste {
protected:
    void SetUp() override {
        TrocaTEFTeste::SetUp();
        InstalaGerenciador();
        cupom_.SetNumeroCOO(42);
        // The currency type has four implied decimals, so 100000 is 10,00.
        pagamento_.SetVlrPago(CyDe(100000));
    }

public:
    // Files left in the folders: status, response, backups.
    struct Arquivos {
        bool status, resposta;
        int backups;
        bool operator==(const Arquivos&) const = default;
    };

protected:
    // Reads the disk at each call, so it shows the folders as they are between two steps.
    Arquivos Estado() { return {Existe(Status()), Existe(Resposta()), QuantidadeBackups()}; }
    CQHDadosErro* Erro() { return tef_.GetConexoes()->GetUltimoErro(); }

    GeradorTEFTeste tef_;
    CQHDadosCupom cupom_;
    CQHDadosCupomFormaPagamento pagamento_;
};

// GoogleTest finds this overload through its argument type and calls it when a comparison fails;
// the empty body prints no field values. Arquivos is public in the fixture so that this free
// function can name it.
void PrintTo(const CQHGeradorTEFTransacoes::Arquivos&, std::ostream*) {}

TEST_F(CQHGeradorTEFTransacoes, ApprovedCardPaymentConfirmed) {
    respostas["CRT"] = Aprovada();
    ASSERT_TRUE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
    // Already true before an answer came: the manager check set it and the request step does not
    // reset it.
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(Estado(), (Arquivos{true, false, 0}));
    ASSERT_EQ(pagamento_.GetQuantidadeDadosTEF(), 1);
    const CQHDadosCupomTEF pendente = pagamento_.GetDadosTEF(0);
    EXPECT_EQ(pendente.GetComando(), CQHDadosCupomTEF::kComandoVenda);
    EXPECT_EQ(pendente.GetFlagModuloTef(), 1);
    EXPECT_EQ(pendente.GetSituacaoTEF(), CQHDadosCupomTEF::kSituacaoPendente);

    ASSERT_TRUE(tef_.AguardaRetornoPagamentoTEF(cupom_, pagamento_));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    // Approval keeps status, response and backup; the confirmation clears them.
    EXPECT_EQ(Estado(), (Arquivos{true, true, 1}));
    ASSERT_EQ(pagamento_.GetQuantidadeDadosTEF(), 2);
    const CQHDadosCupomTEF aprovado = pagamento_.GetDadosTEF(1);
    EXPECT_EQ(aprovado.GetNumeroIdentificacao(), pendente.GetNumeroIdentificacao());
    EXPECT_EQ(aprovado.GetNSU(), "123456");

    // A record of module 0 confirms through the module 1 folders.
    CQHDadosCupomTEF confirmar = aprovado;
    confirmar.SetFlagModuloTef(0);
    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, confirmar));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(Estado(), (Arquivos{false, false, 0}));
    // The request and the confirmation each start with an ATV check, while waiting for the
    // response sends no command.
    EXPECT_EQ(comandos, (std::vector<std::string>{"ATV", "CRT", "ATV", "CNF"}));
}

TEST_F(CQHGeradorTEFTransacoes, RefusedCardPaymentLeavesNothing) {
    respostas["CRT"] = Negada();
    ASSERT_TRUE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
    ASSERT_TRUE(tef_.AguardaRetornoPagamentoTEF(cupom_, pagamento_));
    // The wait returned true because an answer was read; the refusal shows in this flag and in the
    // operator message.
    EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(tef_.GetMensagemOperador(), "TRANSACAO NEGADA");
    EXPECT_EQ(pagamento_.GetQuantidadeDadosTEF(), 2);
    EXPECT_EQ(Estado(), (Arquivos{false, false, 0}));
}

TEST_F(CQHGeradorTEFTransacoes, PaymentUndoneKeepsItsBackup) {
    respostas["CRT"] = Aprovada();
    ASSERT_TRUE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
    ASSERT_TRUE(tef_.AguardaRetornoPagamentoTEF(cupom_, pagamento_));
    const CQHDadosCupomTEF aprovado = pagamento_.GetDadosTEF(1);
    CQHDadosCupomTEF desfeito;
    ASSERT_TRUE(tef_.CancelarUltimaTransacaoTEF(cupom_, aprovado, desfeito));
    // The undo removes status and response but leaves the backup of the payment, hence the 1.
    EXPECT_EQ(Estado(), (Arquivos{false, false, 1}));
    EXPECT_EQ(desfeito.GetComando(), CQHDadosCupomTEF::kComandoNaoConfirmacao);
    EXPECT_EQ(desfeito.GetSituacaoTEF(), CQHDadosCupomTEF::kSituacaoConfirmada);
    EXPECT_NE(desfeito.GetNumeroIdentificacao(), aprovado.GetNumeroIdentificacao());
    EXPECT_EQ(desfeito.GetNSU(), "123456");
    EXPECT_EQ(tef_.GetMensagemOperador(),
              "Última transação TEF Cancelada.\nRede: REDE.\nNSU: 123456.\nValor: 10,00.");
    EXPECT_EQ(comandos.back(), "NCN");
}

TEST_F(CQHGeradorTEFTransacoes, CancellationOfAnApprovedPayment) {
    respostas["CNC"] = Aprovada();
    CQHDadosCupomTEF original;
    original.SetRedeAdquirente("REDE");
    original.SetNSU("1");
    original.SetValorTotal(CyDe(100000));
    CQHDadosCupomTEF cancelamento;
    ASSERT_TRUE(tef_.CancelarPagamentoTEF(cupom_, original, cancelamento));
    EXPECT_EQ(Estado(), (Arquivos{true, false, 0}));
    EXPECT_EQ(cancelamento.GetComando(), CQHDadosCupomTEF::kComandoCancelamento);
    EXPECT_EQ(cancelamento.GetRedeAdquirente(), "REDE");
    ASSERT_TRUE(tef_.AguardaRetornoCancelamentoTEF(cupom_, cancelamento));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    // The cancellation drops its status at once.
    EXPECT_EQ(Estado(), (Arquivos{false, true, 1}));
    // A cancellation is confirmed like a payment, and its own number selects the backup to delete.
    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, cancelamento));
    EXPECT_EQ(Estado(), (Arquivos{false, false, 0}));
}

TEST_F(CQHGeradorTEFTransacoes, RefusedCancellation) {
    respostas["CNC"] = Negada();
    CQHDadosCupomTEF original, cancelamento;
    ASSERT_TRUE(tef_.CancelarPagamentoTEF(cupom_, original, cancelamento));
    // Returns true although this path removes the status twice, so a missing file must count as
    // removed.
    ASSERT_TRUE(tef_.AguardaRetornoCancelamentoTEF(cupom_, cancelamento));
    EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(Estado(), (Arquivos{false, false, 0}));
}

TEST_F(CQHGeradorTEFTransacoes, AdministrativeTransactionConfirmedRemovesEveryBackup) {
    ::mkdir((instalacao_ + "/BkpTEF").c_str(), 0700);
    // A backup of an unrelated exchange, planted to show that the confirmation removes more than
    // its own: the count goes from 1 to 2 and then to 0.
    Grava(Backup("intpos.007"), TextoStatus("CRT", 1));
    respostas["ADM"] = Aprovada();
    CQHDadosCupomTEF registro;
    ASSERT_TRUE(tef_.IniciarTransacaoAdministrativa(0, registro));
    EXPECT_EQ(registro.GetComando(), CQHDadosCupomTEF::kComandoAdministrativo);
    EXPECT_EQ(registro.GetFlagModuloTef(), 1);
    EXPECT_EQ(Estado(), (Arquivos{true, false, 1}));
    ASSERT_TRUE(tef_.AguardarRetornoTransacaoAdministrativa(0, registro));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(Estado(), (Arquivos{true, true, 2}));
    ASSERT_TRUE(tef_.ConfirmarTransacaoAdministrativa(registro));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(Estado(), (Arquivos{false, false, 0}));
    EXPECT_EQ(comandos, (std::vector<std::string>{"ATV", "ADM", "ATV", "CNF"}));
}

TEST_F(CQHGeradorTEFTransacoes, AdministrativeTransactionRefusedOrUndone) {
    respostas["ADM"] = Negada();
    CQHDadosCupomTEF registro;
    ASSERT_TRUE(tef_.IniciarTransacaoAdministrativa(1, registro));
    ASSERT_TRUE(tef_.AguardarRetornoTransacaoAdministrativa(1, registro));
    EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(Estado(), (Arquivos{false, false, 0}));

    respostas["ADM"] = Aprovada();
    // registro still holds the refused transaction; the call clears it before filling it again.
    ASSERT_TRUE(tef_.IniciarTransacaoAdministrativa(1, registro));
    ASSERT_TRUE(tef_.AguardarRetornoTransacaoAdministrativa(1, registro));
    ASSERT_TRUE(tef_.CancelarTransacaoAdministrativa(registro));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    // Unlike the undo of a payment, this one deletes the backup as well.
    EXPECT_EQ(Estado(), (Arquivos{false, false, 0}));
    EXPECT_EQ(comandos.back(), "NCN");
}

TEST_F(CQHGeradorTEFTransacoes, ChequeQueryKeepsOnlyTheAnsweredEntries) {
    respostas["CHQ"] = {"009-000 = 0", "006-000 = FULANO", "032-000 = AUT"};
    CQHDadosCupomCheque cheque;
    cheque.SetNumeroCheque("000123");
    pagamento_.AdicionaDadosCheque(cheque);
    CQHDadosCupomTEF antigo;
    antigo.SetNSU("velho");
    // The old entry takes index 0, so the query appends its pending one at index 1 and the wait
    // reads the old one.
    pagamento_.AdicionaDadosTEF(antigo);
    ASSERT_TRUE(tef_.EfetuaConsultaCheque(cupom_, pagamento_));
    EXPECT_EQ(pagamento_.GetQuantidadeDadosTEF(), 2);
    // The first TEF entry is the one answered: the old one here.
    ASSERT_TRUE(tef_.AguardaConsultaCheque(cupom_, pagamento_));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    ASSERT_EQ(pagamento_.GetQuantidadeDadosTEF(), 1);
    // The old entry had no command set, so this one comes from handling the answer.
    EXPECT_EQ(pagamento_.GetDadosTEF(0).GetComando(), CQHDadosCupomTEF::kComandoConsultaCheque);
    EXPECT_EQ(pagamento_.GetDadosTEF(0).GetCodigoAutenticacao(), "AUT");
    ASSERT_EQ(pagamento_.GetQuantidadeDadosCheque(), 1);
    EXPECT_EQ(pagamento_.GetDadosCheque(0).GetNomeTitular(), "FULANO");
    EXPECT_EQ(Estado(), (Arquivos{true, true, 1}));
}

TEST_F(CQHGeradorTEFTransacoes, DeadManagerStopsEveryStep) {
    // Without this hook nothing answers while the code sleeps, so the manager check runs out of
    // attempts.
    relogio_.aoDormir = nullptr;
    EXPECT_FALSE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
    EXPECT_EQ(Erro()->GetCodigoErro(), 271u);
    EXPECT_EQ(pagamento_.GetQuantidadeDadosTEF(), 0);
    CQHDadosCupomTEF registro;
    // Module 2 is refused with its own code, 424, where the silent manager of module 1 gives 271.
    registro.SetFlagModuloTef(2);
    EXPECT_FALSE(tef_.ConfirmarPagamentoTEF(cupom_, registro));
    EXPECT_EQ(Erro()->GetCodigoErro(), 424u);
}

TEST_F(CQHGeradorTEFTransacoes, ManagerThatNeverAcknowledgesIsStoppedByTheCaller) {
    // It answers the check, then goes quiet.
    relogio_.aoDormir = [this] {
        // comandos is empty until the ATV check has been served, so the CRT request after it stays
        // unanswered.
        if (comandos.empty()) Atende();
    };
    int perguntas = 0;
    // The callback says yes three times and no at the fourth question, which gives the 4 expected
    // below.
    tef_.SetFuncaoContinuar([&] { return ++perguntas < 4; });
    EXPECT_FALSE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
    EXPECT_EQ(Erro()->GetCodigoErro(), 271u);
    EXPECT_EQ(perguntas, 4);
}

TEST_F(CQHGeradorTEFTransacoes, MessageOfAnUndoneTransaction) {
    EXPECT_EQ(GeradorTEFTeste::GetMensagemTransacao("", "", CyDe(0)),
              "Última transação TEF Cancelada.");
    // 12345678 is 1234,5678; the last two digits are cut, not rounded up to 57.
    EXPECT_EQ(GeradorTEFTeste::GetMensagemTransacao("", "77", CyDe(12345678)),
              "Última transação TEF Cancelada.\nNSU: 77.\nValor: 1.234,56.");
}

}  // namespace
