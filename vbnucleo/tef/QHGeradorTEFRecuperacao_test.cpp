/*
 * Tests how coupon records are brought back in line with the files left on disk after an
 * interruption. Response, status and backup files are written first, then a coupon with matching
 * or deliberately different records is passed to the generator, and the records and the remaining
 * files are checked. The last two tests cover the undoing without a printer, with a simulated
 * manager, a recording presenter and a clock whose waits trigger the manager. Command codes and
 * file texts must agree: 1 goes with CRT, 2 with ADM, 3 with CNC and 4 with CHQ.
 */
#include <gtest/gtest.h>

#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/tef/GeradorTEFTeste.h"

namespace {

class CQHGeradorTEFRecuperacao : public TrocaTEFTeste {
protected:
    // The base set-up has to run first, because the backup folder is created below the
    // installation folder it prepares.
    void SetUp() override {
        TrocaTEFTeste::SetUp();
        ::mkdir((instalacao_ + "/BkpTEF").c_str(), 0700);
    }
    // A response file of the command and number with the given lines.
    static std::string Texto(const std::string& comando, int64_t numero,
                             const std::vector<std::string>& meio) {
        // Identification lines come first and 999 closes the file, so the middle lines alone
        // decide whether a response is approved, refused or inconsistent.
        std::vector<std::string> linhas = {"000-000 = " + comando, "001-000 = " + Id(numero)};
        linhas.insert(linhas.end(), meio.begin(), meio.end());
        linhas.push_back("999-999 = 0");
        return Arquivo(linhas);
    }
    static CQHDadosCupomTEF Registro(uint8_t comando, int64_t numero, uint8_t situacao = 1) {
        CQHDadosCupomTEF r;
        r.SetComando(comando);
        r.SetNumeroIdentificacao(numero);
        r.SetSituacaoTEF(situacao);
        // A marker for old data: the approved responses carry 123456, so the value found
        // afterwards tells whether the record was refilled.
        r.SetNSU("antigo");
        return r;
    }
    // A coupon with one payment whose one line holds these records.
    static CQHDadosCupom Cupom(const std::vector<CQHDadosCupomTEF>& registros, bool comCheque) {
        CQHDadosCupomFormaPagamento forma;
        for (const auto& r : registros) forma.AdicionaDadosTEF(r);
        if (comCheque) {
            CQHDadosCupomCheque cheque;
            // The response has no cheque number, so 55 must survive a refill.
            cheque.SetNumeroCheque("55");
            forma.AdicionaDadosCheque(cheque);
        }
        CQHDadosCupomPagamento pagamento;
        pagamento.AdicionaFormaPagamento(forma);
        CQHDadosCupom cupom;
        cupom.AdicionaPagamento(pagamento);
        return cupom;
    }
    static CQHDadosCupomTEF Primeiro(const CQHDadosCupom& cupom, int i = 0) {
        return cupom.GetPagamento(0).GetFormaPagamento(0).GetDadosTEF(i);
    }

    GeradorTEFTeste tef_;
};

TEST_F(CQHGeradorTEFRecuperacao, RecordsWithoutFilesComeBackUnchanged) {
    CQHDadosCupom cupom = Cupom({Registro(1, 10), Registro(3, 11)}, false);
    // A full copy for comparison, so that a change in any compared part of the coupon is noticed
    // and not just one in the record.
    const CQHDadosCupom antes = cupom;
    EXPECT_TRUE(tef_.RecuperacaoPagamentoTEF(cupom));
    EXPECT_TRUE(cupom == antes);
    CQHDadosCupom vazio;
    EXPECT_TRUE(tef_.RecuperacaoPagamentoTEF(vazio));
}

TEST_F(CQHGeradorTEFRecuperacao, PaymentRefilledFromItsBackupKeepsItsState) {
    // Same number 20 but another command. The search has to go by both, otherwise this earlier
    // backup would be taken for the payment.
    Grava(Backup("intpos.001"), Texto("ADM", 20, Aprovada()));
    Grava(Backup("intpos.002"), Texto("CRT", 20, Aprovada()));
    // Situation 2 differs from the default 1 and is not in the file, so finding it later proves
    // that it was carried over.
    CQHDadosCupom cupom = Cupom({Registro(1, 20, 2)}, false);
    EXPECT_TRUE(tef_.RecuperacaoPagamentoTEF(cupom));
    const CQHDadosCupomTEF r = Primeiro(cupom);
    EXPECT_EQ(r.GetNSU(), "123456");
    EXPECT_EQ(r.GetSituacaoTEF(), 2);
    EXPECT_EQ(r.GetQuantidadeViaCliente(), 1);
    // Nothing removed: the backups stay until the coupon is settled.
    EXPECT_TRUE(Existe(Backup("intpos.002")));
}

TEST_F(CQHGeradorTEFRecuperacao, RefusedResponseMarksTheRecordCancelled) {
    Grava(Resposta(), Texto("CRT", 30, Negada()));
    // The status file is there so that its removal can be checked together with that of the
    // response.
    Grava(Status(), TextoStatus("CRT", 30));
    CQHDadosCupom cupom = Cupom({Registro(1, 30, 0)}, false);
    EXPECT_TRUE(tef_.RecuperacaoPagamentoTEF(cupom));
    // The record started with situation 0. The refusal replaces it, while the network name is
    // still filled in from the refused response.
    EXPECT_EQ(Primeiro(cupom).GetSituacaoTEF(), CQHDadosCupomTEF::kSituacaoDesfeita);
    EXPECT_EQ(Primeiro(cupom).GetRedeAdquirente(), "REDE");
    EXPECT_FALSE(Existe(Resposta()));
    EXPECT_FALSE(Existe(Status()));
}

TEST_F(CQHGeradorTEFRecuperacao, ChequeQueryRefillsTheFirstCheque) {
    Grava(Backup("intpos.001"), Texto("CHQ", 40, {"006-000 = TITULAR"}));
    CQHDadosCupom cupom = Cupom({Registro(4, 40)}, true);
    EXPECT_TRUE(tef_.RecuperacaoPagamentoTEF(cupom));
    const CQHDadosCupomCheque cheque = cupom.GetPagamento(0).GetFormaPagamento(0).GetDadosCheque(0);
    EXPECT_EQ(cheque.GetNomeTitular(), "TITULAR");
    EXPECT_EQ(cheque.GetNumeroCheque(), "55");
}

// Two reasons for leaving a record alone: a cheque query whose line has no cheque, and a command
// code outside those that are checked.
TEST_F(CQHGeradorTEFRecuperacao, ChequeQueryWithoutChequeAndOtherCommandsStayUnchanged) {
    Grava(Backup("intpos.001"), Texto("CHQ", 41, {"009-000 = 5"}));
    Grava(Backup("intpos.002"), Texto("ADM", 42, {}));
    Grava(Resposta(), Texto("CHQ", 41, {"009-000 = 5"}));
    CQHDadosCupom cupom = Cupom({Registro(4, 41), Registro(0, 42)}, false);
    const CQHDadosCupom antes = cupom;
    EXPECT_TRUE(tef_.RecuperacaoPagamentoTEF(cupom));
    EXPECT_TRUE(cupom == antes);
    EXPECT_TRUE(Existe(Resposta()));
}

TEST_F(CQHGeradorTEFRecuperacao, FailedCheckEndsTheRecoveryAndKeepsThePayment) {
    Grava(Backup("intpos.001"), Texto("CNC", 50, {"004-000 = 1"}));
    CQHDadosCupom cupom = Cupom({Registro(3, 50)}, false);
    const CQHDadosCupom antes = cupom;
    EXPECT_FALSE(tef_.RecuperacaoPagamentoTEF(cupom));
    EXPECT_TRUE(cupom == antes);
}

TEST_F(CQHGeradorTEFRecuperacao, AdministrativeTransactionRefreshed) {
    CQHDadosCupom cupom;
    EXPECT_FALSE(tef_.RecuperacaoTransacaoAdministrativa(cupom));
    cupom.AdicionaTransacaoAdministrativaTEF(Registro(2, 60));
    // Number 61 does not match the record's 60, so the refresh is turned down and the old NSU
    // stays.
    Grava(Backup("intpos.001"), Texto("ADM", 61, Aprovada()));
    EXPECT_FALSE(tef_.RecuperacaoTransacaoAdministrativa(cupom));
    EXPECT_EQ(cupom.GetTransacaoAdministrativaTEF(0).GetNSU(), "antigo");

    // The response file is looked for before the backup, so this matching one wins over the backup
    // of number 61 that is still there.
    Grava(Resposta(), Texto("ADM", 60, Aprovada()));
    EXPECT_TRUE(tef_.RecuperacaoTransacaoAdministrativa(cupom));
    EXPECT_EQ(cupom.GetTransacaoAdministrativaTEF(0).GetNSU(), "123456");
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());

    // Refused: every backup goes.
    Grava(Resposta(), Texto("ADM", 60, Negada()));
    EXPECT_TRUE(tef_.RecuperacaoTransacaoAdministrativa(cupom));
    EXPECT_FALSE(Existe(Resposta()));
    EXPECT_EQ(QuantidadeBackups(), 0);
}

// The manager is installed and would record commands, so the empty list shows that no exchange was
// tried and not that nobody was listening.
TEST_F(CQHGeradorTEFRecuperacao, WithoutPrinterNothingPendingMeansNoExchange) {
    ApresentadorFalso apresentador;
    InstalaGerenciador();
    EXPECT_TRUE(tef_.TrataCancelamentoSemECF());
    EXPECT_TRUE(comandos.empty());
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(CQHGeradorTEFRecuperacao, WithoutPrinterThePendingTransactionIsUndoneUntilItWorks) {
    ApresentadorFalso apresentador;
    Grava(Backup("intpos.001"), Texto("CRT", 70, Aprovada()));
    // The manager is down until the operator has seen two failures.
    relogio_.aoDormir = [&] {
        if (apresentador.caixas.size() >= 2) Atende();
    };
    EXPECT_TRUE(tef_.TrataCancelamentoSemECF());
    // Two failure messages, one per failed round, and then the closing text of the undone
    // transaction.
    ASSERT_EQ(apresentador.caixas.size(), 3u);
    EXPECT_EQ(apresentador.caixas[0].numero, 271);
    EXPECT_EQ(apresentador.caixas[1].numero, 271);
    EXPECT_EQ(apresentador.caixas[2].texto,
              "Última transação TEF Cancelada.\nRede: REDE.\nNSU: 123456.\nValor: 10,00.");
    // Just the successful round is recorded: the manager check first, then the undoing.
    EXPECT_EQ(comandos, (std::vector<std::string>{"ATV", "NCN"}));
    EXPECT_EQ(QuantidadeBackups(), 0);
}

}  // namespace
