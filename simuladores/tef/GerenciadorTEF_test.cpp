/*
 * Exercises the card manager through the till class and real exchange files. SetUp hooks Processa
 * onto the till's fake clock, so a till call that pauses gets its request served on the spot. A
 * test writes controls first, then makes the till call they should affect, and checks the till's
 * verdict and message, the receipts and the ledger as saved on disk. The fixture pays 12,50:
 * 125000 on the till's side, 1250 cents in the exchange files and controls.
 */
#include "simuladores/tef/GerenciadorTEF.h"

#include <gtest/gtest.h>

#include <fstream>

#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/tef/GeradorTEFTeste.h"

namespace {

// The till (CQHGeradorTEF) against the stand-in, in one process: every pause
// of the till's fake clock runs one step of the stand-in, so nothing waits.
class GerenciadorTEFTeste : public TrocaTEFTeste {
protected:
    // The base class goes first because its folders are needed for the configuration; the hook is
    // set only after Inicia, so no step runs on an unprepared state folder.
    void SetUp() override {
        TrocaTEFTeste::SetUp();
        estado_ = pasta_.Arquivo("estado");
        gerenciador_ =
            std::make_unique<GerenciadorTEF>(ConfiguracaoTEF{requisicao_, resposta_, estado_});
        ASSERT_TRUE(gerenciador_->Inicia());
        relogio_.aoDormir = [this] { gerenciador_->Processa(); };
        cupom_.SetNumeroCOO(77);
        pagamento_.SetVlrPago(CyDe(125000));
    }
    ControleGerenciadorTEF Controle() { return ControleGerenciadorTEF(estado_); }
    // Pays with the card and returns the answered record.
    CQHDadosCupomTEF Paga() {
        // Records of earlier payments are cleared, so the last record is the one this payment
        // answered.
        pagamento_.RemoveTodosDadosTEF();
        EXPECT_TRUE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
        EXPECT_TRUE(tef_.AguardaRetornoPagamentoTEF(cupom_, pagamento_));
        return pagamento_.GetDadosTEF(pagamento_.GetQuantidadeDadosTEF() - 1);
    }
    LivroTEF::Situacao Situacao(const std::string& nsu) {
        LivroTEF livro(estado_);
        livro.Carrega();
        const LivroTEF::Lancamento* l = livro.Busca(nsu);
        EXPECT_NE(l, nullptr) << nsu;
        return l ? l->situacao : LivroTEF::Situacao::desfeita;
    }

    std::string estado_;
    std::unique_ptr<GerenciadorTEF> gerenciador_;
    GeradorTEFTeste tef_;
    CQHDadosCupom cupom_;
    CQHDadosCupomFormaPagamento pagamento_;
};

TEST_F(GerenciadorTEFTeste, ApprovalStaysPendingUntilConfirmed) {
    const CQHDadosCupomTEF r = Paga();
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(r.GetValorTotal().int64, 125000);
    EXPECT_EQ(Situacao(r.GetNSU()), LivroTEF::Situacao::pendente);
    // Two copies by default; the card number only masked.
    EXPECT_EQ(r.GetQuantidadeViaCliente(), 5);
    // Five lines per copy: title, network, card, value and NSU. The till tells the copies apart
    // although both arrive in field 029.
    EXPECT_EQ(r.GetQuantidadeViaEstabelecimento(), 5);
    // Index 2 is the third line; twelve asterisks cover the first twelve of the sixteen digits.
    EXPECT_EQ(r.GetViaCliente(2), "CARTAO: ************1111 - CLIENTE");
    EXPECT_EQ(Le(Resposta()).find("4111111111111111"), std::string::npos);

    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, r));
    EXPECT_EQ(Situacao(r.GetNSU()), LivroTEF::Situacao::confirmada);
    // An NCN after the CNF leaves it confirmed.
    CQHDadosCupomTEF desfeito;
    ASSERT_TRUE(tef_.CancelarUltimaTransacaoTEF(cupom_, r, desfeito));
    EXPECT_EQ(Situacao(r.GetNSU()), LivroTEF::Situacao::confirmada);
}

TEST_F(GerenciadorTEFTeste, UndoingAPendingApproval) {
    const CQHDadosCupomTEF r = Paga();
    CQHDadosCupomTEF desfeito;
    ASSERT_TRUE(tef_.CancelarUltimaTransacaoTEF(cupom_, r, desfeito));
    EXPECT_EQ(Situacao(r.GetNSU()), LivroTEF::Situacao::desfeita);
}

TEST_F(GerenciadorTEFTeste, Decline) {
    ASSERT_TRUE(Controle().Recusa());
    Paga();
    EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(tef_.GetMensagemOperador(), "TRANSACAO NEGADA");
    // A refusal returns from Resposta before Aprova, so no entry is made.
    EXPECT_TRUE(gerenciador_->Livro().Lancamentos().empty());
    EXPECT_FALSE(Existe(Resposta()));
}

TEST_F(GerenciadorTEFTeste, CancellationOfAConfirmedSale) {
    const CQHDadosCupomTEF venda = Paga();
    CQHDadosCupomTEF cancelamento;
    // Not yet confirmed: refused.
    ASSERT_TRUE(tef_.CancelarPagamentoTEF(cupom_, venda, cancelamento));
    ASSERT_TRUE(tef_.AguardaRetornoCancelamentoTEF(cupom_, cancelamento));
    EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(tef_.GetMensagemOperador(), "CANCELAMENTO NAO PERMITIDO");

    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, venda));
    ASSERT_TRUE(tef_.CancelarPagamentoTEF(cupom_, venda, cancelamento));
    ASSERT_TRUE(tef_.AguardaRetornoCancelamentoTEF(cupom_, cancelamento));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    // The cancellation is an entry of its own and starts pending. The sale keeps its state until
    // the cancellation's CNF, which changes both entries.
    EXPECT_EQ(Situacao(cancelamento.GetNSU()), LivroTEF::Situacao::pendente);
    EXPECT_EQ(Situacao(venda.GetNSU()), LivroTEF::Situacao::confirmada);
    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, cancelamento));
    EXPECT_EQ(Situacao(cancelamento.GetNSU()), LivroTEF::Situacao::confirmada);
    EXPECT_EQ(Situacao(venda.GetNSU()), LivroTEF::Situacao::cancelada);

    // A cancelled sale cannot be cancelled again.
    ASSERT_TRUE(tef_.CancelarPagamentoTEF(cupom_, venda, cancelamento));
    ASSERT_TRUE(tef_.AguardaRetornoCancelamentoTEF(cupom_, cancelamento));
    EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
}

// The administrative menu's cancellation: a new ADM entry of the sale's
// value, with its own receipt; its CNF cancels the sale, its NCN keeps it.
TEST_F(GerenciadorTEFTeste, AdministrativeMenuCancelsAConfirmedSale) {
    CQHDadosCupomTEF venda = Paga();
    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, venda));
    // Stays pending, so it has an NSU to name but is neither cancellable nor in the day's list.
    const CQHDadosCupomTEF pendente = Paga();
    // The day's list: the confirmed sales of the day, here only the first.
    relogio_.DefineAgora({2026, 12, 15, 9, 0, 0});
    CQHDadosCupomTEF outroDia = Paga();
    ASSERT_TRUE(tef_.ConfirmarPagamentoTEF(cupom_, outroDia));
    // Back on the 14th, Hoje() is 20261214, so the sale dated 20261215 drops out of the list and
    // only the first remains.
    relogio_.DefineAgora({2026, 12, 14, 11, 0, 0});

    // Each row makes a menu choice and names the refusal it must bring. 1249 is one cent off the
    // sale's 1250, so the value check answers; the pending sale has the right value and gets past
    // that check to the ledger's rule. With one sale in the list, choice 2 finds none.
    const struct {
        const char* nome;
        std::function<bool(ControleGerenciadorTEF&)> escolha;
        std::string mensagem;
    } recusados[] = {
        {"value differs", [&](auto& c) { return c.CancelaVenda(venda.GetNSU(), 1249); },
         "VALOR NAO CONFERE"},
        {"value 0", [&](auto& c) { return c.CancelaVenda(venda.GetNSU(), 0); },
         "VALOR NAO CONFERE"},
        {"unknown NSU", [](auto& c) { return c.CancelaVenda("999999", 1250); },
         "CANCELAMENTO NAO PERMITIDO"},
        {"sale not confirmed", [&](auto& c) { return c.CancelaVenda(pendente.GetNSU(), 1250); },
         "CANCELAMENTO NAO PERMITIDO"},
        {"past the day's list", [](auto& c) { return c.CancelaDaLista(2); },
         "CANCELAMENTO NAO PERMITIDO"},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.nome);
        ControleGerenciadorTEF controle = Controle();
        // Written before the ADM request, which uses the choice up even when it is refused, so
        // rows do not affect each other.
        ASSERT_TRUE(c.escolha(controle));
        CQHDadosCupomTEF adm;
        ASSERT_TRUE(tef_.IniciarTransacaoAdministrativa(1, adm));
        ASSERT_TRUE(tef_.AguardarRetornoTransacaoAdministrativa(1, adm));
        EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
        EXPECT_EQ(tef_.GetMensagemOperador(), c.mensagem);
    }
    EXPECT_EQ(Situacao(venda.GetNSU()), LivroTEF::Situacao::confirmada);

    // Undone at the till (its receipt did not print): the sale stays.
    ASSERT_TRUE(Controle().CancelaDaLista(1));
    CQHDadosCupomTEF adm;
    ASSERT_TRUE(tef_.IniciarTransacaoAdministrativa(1, adm));
    ASSERT_TRUE(tef_.AguardarRetornoTransacaoAdministrativa(1, adm));
    ASSERT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    ASSERT_TRUE(tef_.CancelarTransacaoAdministrativa(adm));
    // The NCN undoes only the cancellation entry; the sale stays confirmed and can be cancelled
    // again just below.
    EXPECT_EQ(Situacao(adm.GetNSU()), LivroTEF::Situacao::desfeita);
    EXPECT_EQ(Situacao(venda.GetNSU()), LivroTEF::Situacao::confirmada);

    ASSERT_TRUE(Controle().CancelaVenda(venda.GetNSU(), 1250));
    ASSERT_TRUE(tef_.IniciarTransacaoAdministrativa(1, adm));
    ASSERT_TRUE(tef_.AguardarRetornoTransacaoAdministrativa(1, adm));
    ASSERT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(tef_.GetMensagemOperador(), "CANCELAMENTO APROVADO NSU " + venda.GetNSU());
    // The value comes from the sale's ledger entry, not from the ADM request.
    EXPECT_EQ(adm.GetValorTotal().int64, 125000);
    // The usual five lines and the one that names the cancelled sale.
    ASSERT_EQ(adm.GetQuantidadeViaCliente(), 6);
    EXPECT_EQ(adm.GetViaCliente(0), "CANCELAMENTO TEF SIMULADO - CLIENTE");
    EXPECT_EQ(adm.GetViaCliente(5), "VENDA CANCELADA NSU: " + venda.GetNSU() + " - CLIENTE");
    EXPECT_EQ(Situacao(venda.GetNSU()), LivroTEF::Situacao::confirmada);
    ASSERT_TRUE(tef_.ConfirmarTransacaoAdministrativa(adm));
    EXPECT_EQ(Situacao(adm.GetNSU()), LivroTEF::Situacao::confirmada);
    EXPECT_EQ(Situacao(venda.GetNSU()), LivroTEF::Situacao::cancelada);
    EXPECT_EQ(Situacao(outroDia.GetNSU()), LivroTEF::Situacao::confirmada);

    // Cancelled, it leaves the day's list.
    ASSERT_TRUE(Controle().CancelaDaLista(1));
    // The list is empty now: one sale is cancelled, one still pending, one of another day. Choice
    // 1 is therefore out of range.
    ASSERT_TRUE(tef_.IniciarTransacaoAdministrativa(1, adm));
    ASSERT_TRUE(tef_.AguardarRetornoTransacaoAdministrativa(1, adm));
    EXPECT_FALSE(tef_.GetTransacaoRealizadaComSucesso());
}

// A ledger written before approvals kept their date still loads; its sales
// are in no day's list, and the next write keeps the date column.
TEST(LivroTEF, LedgerWithoutDatesStillLoads) {
    PastaTemporaria pasta;
    {
        // The inner block closes the stream, so the rows are in the file before the ledger reads
        // it.
        std::ofstream f(pasta.Arquivo("livro.txt"));
        // The rows end with the original NSU, empty for the sale, and have no date after it.
        f << "000001;CRT;5;1250;confirmada;\n000002;CNC;6;1250;pendente;000001\n";
    }
    LivroTEF livro(pasta.Caminho());
    ASSERT_TRUE(livro.Carrega());
    ASSERT_EQ(livro.Lancamentos().size(), 2u);
    // A missing date is read as 0, which is why the confirmed sale is in no list below.
    EXPECT_EQ(livro.Lancamentos()[0].data, 0u);
    EXPECT_EQ(livro.Lancamentos()[1].nsuOriginal, "000001");
    EXPECT_TRUE(livro.VendasDoDia(20261214).empty());
    // Numbering carries on from the loaded rows: after 000002 comes 000003.
    EXPECT_EQ(livro.Aprova("CRT", 7, 300, "", 20261214), "000003");
    ASSERT_TRUE(livro.Confirma("000003"));
    ASSERT_EQ(livro.VendasDoDia(20261214).size(), 1u);
    ASSERT_TRUE(livro.Grava());
    LivroTEF relido(pasta.Caminho());
    ASSERT_TRUE(relido.Carrega());
    EXPECT_EQ(relido.Lancamentos()[2].data, 20261214u);
    EXPECT_EQ(relido.Lancamentos()[2].situacao, LivroTEF::Situacao::confirmada);
}

TEST(ControleGerenciadorTEF, MenuChoicesOutOfBoundsAreRefused) {
    ControleGerenciadorTEF controle("/nonexistent");
    EXPECT_FALSE(controle.CancelaVenda("", 100));
    EXPECT_FALSE(controle.CancelaVenda("12a", 100));
    EXPECT_FALSE(controle.CancelaVenda("1234567890123", 100));
    EXPECT_FALSE(controle.CancelaVenda("000001", -1));
    EXPECT_FALSE(controle.CancelaDaLista(0));
    EXPECT_FALSE(controle.CancelaDaLista(-1));
}

TEST_F(GerenciadorTEFTeste, ResponseVariants) {
    // The first two rows spoil fields the till insists on, so an approved answer still fails
    // there, while broken lines do no harm. With a discount of 250 the response carries 1000 in
    // field 003, 1250 in 707 and 250 in 709, which the till shows as 10,00, 12,50 and 2,50.
    const struct {
        const char* nome;
        std::function<bool(ControleGerenciadorTEF&)> controle;
        bool sucesso;
        std::string mensagem;
    } casos[] = {
        {"011 is 99", [](auto& c) { return c.TipoTransacao99(); }, false,
         "Inconsistência no campo <011-000> do arquivo <intpos.001> gerado pelo TEF."},
        {"027 missing", [](auto& c) { return c.SemCampo(27); }, false,
         "Inconsistência no campo <027-000> do arquivo <intpos.001> gerado pelo TEF."},
        {"malformed lines", [](auto& c) { return c.LinhaMalformada(); }, true,
         "TRANSACAO APROVADA"},
        {"discount", [](auto& c) { return c.DefineDesconto(250); }, true,
         "TRANSACAO APROVADA\nDI: R$ 2,50\nValor Original: R$ 12,50\n"
         "Valor com Desconto: R$ 10,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ControleGerenciadorTEF controle = Controle();
        ASSERT_TRUE(c.controle(controle));
        Paga();
        EXPECT_EQ(tef_.GetTransacaoRealizadaComSucesso(), c.sucesso);
        EXPECT_EQ(tef_.GetMensagemOperador(), c.mensagem);
        // The discount lasts until changed, unlike the other controls here, which one request uses
        // up; without this reset a later row would inherit it.
        Controle().DefineDesconto(0);
    }
}

TEST_F(GerenciadorTEFTeste, ReceiptVariants) {
    ASSERT_TRUE(Controle().DefineVias(ControleGerenciadorTEF::Vias::unica));
    CQHDadosCupomTEF r = Paga();
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    // The single copy arrives with 028-001 = 0 and lines without a suffix.
    EXPECT_EQ(r.GetQuantidadeViaUnica(), 5);
    EXPECT_EQ(r.GetQuantidadeViaCliente(), 0);
    ASSERT_TRUE(Controle().DefineVias(ControleGerenciadorTEF::Vias::reduzido));
    r = Paga();
    EXPECT_EQ(r.GetQuantidadeViaCliente(), 5);
    // The reduced receipt is one extra line in field 711, beside the two full copies.
    ASSERT_EQ(r.GetQuantidadeCupomReduzido(), 1);
    EXPECT_EQ(r.GetCupomReduzido(0), "TEF ************1111 R$ 12,50");
}

TEST_F(GerenciadorTEFTeste, WrongNumbersAreFollowedByTheRightOnes) {
    // Neither control names a command, so the payment request takes both. The queue then holds
    // wrong status, right status, wrong response, right response, and each right one waits until
    // the till has removed the wrong one before it.
    ASSERT_TRUE(Controle().IdErradoStatus());
    ASSERT_TRUE(Controle().IdErradoResposta());
    const CQHDadosCupomTEF r = Paga();
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(r.GetNumeroIdentificacao(), pagamento_.GetDadosTEF(0).GetNumeroIdentificacao());
    EXPECT_EQ(QuantidadeBackups(), 1);
}

TEST_F(GerenciadorTEFTeste, NoStatusOrNoResponse) {
    int perguntas = 0;
    // Says to give up at every third question, so waiting for a file that does not come ends. The
    // count runs on over both waits.
    tef_.SetFuncaoContinuar([&] { return ++perguntas % 3 != 0; });
    ASSERT_TRUE(Controle().SemStatus());
    EXPECT_FALSE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
    EXPECT_EQ(tef_.GetConexoes()->GetUltimoErro()->GetCodigoErro(), 271u);
    // Here the status does arrive, so the payment starts and fails only in the wait for the
    // response.
    ASSERT_TRUE(Controle().SemResposta());
    ASSERT_TRUE(tef_.EfetivarPagamentoTEF(cupom_, pagamento_));
    EXPECT_FALSE(tef_.AguardaRetornoPagamentoTEF(cupom_, pagamento_));
    // Both controls end before Resposta runs, so no approval was recorded.
    EXPECT_TRUE(gerenciador_->Livro().Lancamentos().empty());
}

TEST_F(GerenciadorTEFTeste, TemporaryAndUnparseableRequestsGetNoAnswer) {
    Grava(Requisicao("intpos.tmp"), TextoStatus("ATV", 1));
    gerenciador_->Processa();
    EXPECT_TRUE(Existe(Requisicao("intpos.tmp")));
    EXPECT_FALSE(Existe(Status()));
    // In turn: no end line, an unknown command, a letter in the identification, and a field number
    // of one digit. Each fails at a different check in Interpreta.
    const std::string ruins[] = {
        Arquivo({"000-000 = ATV", "001-000 = 1"}),
        Arquivo({"000-000 = XYZ", "001-000 = 1", "999-999 = 0"}),
        Arquivo({"000-000 = ATV", "001-000 = 1a", "999-999 = 0"}),
        Arquivo({"000-000 = ATV", "1-000 = 1", "999-999 = 0"}),
    };
    for (const std::string& ruim : ruins) {
        Grava(Requisicao(), ruim);
        gerenciador_->Processa();
        EXPECT_FALSE(Existe(Requisicao()));
        EXPECT_FALSE(Existe(Status()));
    }
    std::vector<std::string> nomes;
    sistemaarquivos::ListaPasta(estado_ + "/rejeitados", &nomes);
    // One file per bad request; the counter in the name keeps them from replacing each other.
    EXPECT_EQ(nomes.size(), 4u);
    const std::string log = Le(estado_ + "/vbtef.log");
    EXPECT_NE(log.find("requisicao rejeitada: sem a linha final"), std::string::npos);
    EXPECT_NE(log.find("requisicao rejeitada: comando desconhecido"), std::string::npos);
}

TEST_F(GerenciadorTEFTeste, ChequeAndAdministrativeTransactions) {
    CQHDadosCupomCheque cheque;
    cheque.SetNumeroCheque("12");
    pagamento_.AdicionaDadosCheque(cheque);
    ASSERT_TRUE(tef_.EfetuaConsultaCheque(cupom_, pagamento_));
    ASSERT_TRUE(tef_.AguardaConsultaCheque(cupom_, pagamento_));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    // A cheque is approved without a ledger entry, so there is no NSU to look up or confirm.
    EXPECT_EQ(tef_.GetMensagemOperador(), "CHEQUE APROVADO");

    CQHDadosCupomTEF adm;
    // With no menu choice waiting, an ADM is approved as an ordinary entry that needs its own CNF.
    ASSERT_TRUE(tef_.IniciarTransacaoAdministrativa(1, adm));
    ASSERT_TRUE(tef_.AguardarRetornoTransacaoAdministrativa(1, adm));
    EXPECT_TRUE(tef_.GetTransacaoRealizadaComSucesso());
    ASSERT_TRUE(tef_.ConfirmarTransacaoAdministrativa(adm));
    EXPECT_EQ(Situacao(adm.GetNSU()), LivroTEF::Situacao::confirmada);
}

}  // namespace
