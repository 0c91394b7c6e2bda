/*
 * Checks how card, cheque and administrative TEF transactions move together with the fiscal coupon
 * when printing fails, the manager refuses or stays silent, or the till stops halfway. A scenario
 * usually starts with IniciaCartao, sells an item, pays, arms a fault or a scripted answer, and
 * then calls the controller through M(). The outcome is read from several places that must agree:
 * the manager's ledger (Conta, NenhumPendente), the records in the coupon, the printed tape, and
 * the saved file with the number of its last operation. Restart tests let ProcessoInterrompido
 * unwind the call, run IniciaCartao again over the file left behind and, where a coupon was
 * reloaded, call RecuperacaoCupomFiscal. Faults have to be armed before the call that is meant to
 * meet them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "vbtelas/venda/PagamentoCartaoTeste.h"

namespace {

using Op = CQHControleEmissaoCupomFiscal;
using S = LivroTEF::Situacao;

// Adds two helpers to the shared fixture: one brings a coupon to the point where only
// FinalizarPagamento is left, the other simulates a crash at a chosen request.
class CQHControleEmissaoCupomFiscalCartao : public PagamentoCartaoTeste {
protected:
    // A coupon of 1.99 paid by card (and optionally a second card payment).
    void VendaComCartao(bool duasVezes = false) {
        IniciaCartao();
        VendeItem();
        if (duasVezes) {
            // The call with 100 covers part of the 1.99, so the coupon still accepts a second card
            // payment. The helper returns void because gtest's ASSERT macros can only be used in
            // functions that return void.
            ASSERT_TRUE(Paga(kCartao, 100)) << Erro();
            ASSERT_TRUE(Paga(kCartao)) << Erro();
        } else {
            ASSERT_TRUE(Paga(kCartao)) << Erro();
        }
    }
    // Stops the till at the nth request of `etapa`.
    void InterrompeEm(const std::string& etapa, int n = 1) {
        // The lambda owns copies of the stage name and limit and keeps its own counter, so it can
        // outlive this call. The counter moves only when the stage matches: with "CNF" and n = 2,
        // a CRT is not counted, the first CNF passes and the second throws. The test for equality
        // means that later matches pass again.
        M().antesTroca = [etapa, n, vezes = 0](const char* e) mutable {
            if (etapa == e && ++vezes == n) throw ProcessoInterrompido{};
        };
    }
};

// ---- Receipts and promissory notes ------------------------------------------

TEST_F(CQHControleEmissaoCupomFiscalCartao,
       ComprovanteVinculadoQueFalhaVaiParaORelatorioGerencial) {
    VendaComCartao();
    ASSERT_TRUE(controle.FalhaNaChamada("AbrirComprovanteNaoFiscalVinculado", 1, 79));
    // The scripted IDYES answers box 275, which is raised because the linked receipt could not be
    // opened. Yes sends the receipt to the managerial report, so the payment is still confirmed
    // once and the store copy is on the tape.
    apresentador.respostas = {IDYES};
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{275}));
    EXPECT_EQ(Conta(S::confirmada), 1);
    const std::string bobina = Bobina();
    EXPECT_NE(bobina.find("TEF SIMULADO - LOJA"), std::string::npos);
    EXPECT_EQ(M().GetOperacaoExecutada(), Op::OperacaoPromissoriasEmitidas);
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, ComprovanteQueFalhaENaoCancelaOsCartoes) {
    VendaComCartao(true);
    ASSERT_TRUE(controle.FalhaNaChamada("AbrirComprovanteNaoFiscalVinculado", 1, 79));
    apresentador.respostas = {IDNO};
    // Answering No reverses the cards, yet the call still returns true: giving up on the receipt
    // is a handled outcome, not an error.
    EXPECT_TRUE(M().FinalizarPagamento(false));
    // The first payment was confirmed when the second began: it is cancelled
    // (CNC), the second undone (NCN).
    EXPECT_EQ(Conta(S::desfeita), 1);
    EXPECT_EQ(Conta(S::cancelada), 1);
    EXPECT_EQ(Conta(S::confirmada, "CNC"), 1);
    EXPECT_TRUE(NenhumPendente());
    const std::vector<CQHDadosCupomTEF> r = Registros(C());
    ASSERT_EQ(r.size(), 3u);
    // Records come out form by form: the first sale, its cancellation, then the second sale. Both
    // sales end in 3, although one was cancelled and the other undone, while the confirmed
    // cancellation holds 2.
    EXPECT_EQ(r[0].GetSituacaoTEF(), 3);
    EXPECT_EQ(r[1].GetSituacaoTEF(), 2);
    EXPECT_EQ(r[2].GetSituacaoTEF(), 3);
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, SemCartaoEscreve36ENotaManualPulaTudo) {
    IniciaCartao();
    VendeItem();
    ASSERT_TRUE(Paga(kDinheiro)) << Erro();
    // With cash only there is no card receipt to print, but the step still writes its number, 36,
    // to the file.
    ASSERT_TRUE(M().EmitirComprovantes(false));
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 36u);
    // Puts the saved operation back to the closed coupon, which the file holds as 21. Reading 21
    // again after the next call shows that manual note mode left the file untouched instead of
    // writing 36.
    M().SetOperacaoExecutada(Op::OperacaoCupomFechado);
    M().GravarXML();
    M().SetModoRegistroNotaManual(true);
    ASSERT_TRUE(M().EmitirComprovantes(false));
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 21u);
    const uint32_t dormidas = relogioTEF.chamadasDorme;
    // The step for promissory notes still records 53 in this mode, and the unchanged sleep count
    // shows that it did so without pausing.
    ASSERT_TRUE(M().EmitirPromissoria());
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 53u);
    EXPECT_EQ(relogioTEF.chamadasDorme, dormidas);
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, PromissoriaQueFalhaPerguntaEDesistenciaSegue) {
    IniciaCartao();
    VendeItem();
    CQHDadosCupomDadosCliente cliente;
    cliente.SetNomeCliente("MARIA");
    cliente.SetCpfCnpj("123.456.789-09");
    C().AdicionaCliente(cliente);
    ASSERT_TRUE(Paga(kPromissoria)) << Erro();
    ASSERT_TRUE(controle.FalhaNaChamada("AbrirRelatorioGerencial", 1, 79));
    apresentador.respostas = {IDNO};
    const uint32_t antes = relogioTEF.Ticks();
    // The report cannot be opened, question 722 is answered No, and the step still succeeds and
    // records 53. Declining the reprint therefore does not hold up the sale.
    ASSERT_TRUE(M().EmitirPromissoria());
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 53u);
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{722}));
    // Measured on the fixture's own clock, so the pause can be checked exactly. The subtraction is
    // unsigned and stays right even if the tick counter wraps between the two readings.
    EXPECT_GE(relogioTEF.Ticks() - antes, Op::kPausaPromissoriaMs);
}

// ---- Cheques ------------------------------------------------------------------

TEST_F(CQHControleEmissaoCupomFiscalCartao, ChequeConsultadoAprovadoOuRecusado) {
    // This is a copy of the stored payment form, so the changed query type takes effect only once
    // DefineRegistro puts it back.
    CQHDadosFormaPagto forma = dados.Armazem<CQHDadosFormaPagto>().porNumero.at(kCheque);
    forma.SetTipoConsultaCheque(1);
    dados.DefineRegistro(kCheque, forma);
    // Each pass must leave no open coupon for the next one: the approved pass finishes its sale
    // and the refused pass cancels it.
    for (bool aprovado : {true, false}) {
        SCOPED_TRACE(aprovado);
        IniciaCartao();
        VendeItem();
        if (!aprovado) {
            ASSERT_TRUE(Controle().Recusa());
        }
        CQHDadosCupomCheque cheque;
        cheque.SetCodigoBanco("001");
        cheque.SetNumeroAgencia("1234");
        cheque.SetNumeroConta("5678");
        cheque.SetNumeroCheque("000123");
        cheque.SetDataEmissao(20261214);
        cheque.SetDataVencimento(20261214);
        cheque.SetVlrRecebido(V(199));
        CQHDadosCupomFormaPagamento linha = Linha(kCheque);
        linha.AdicionaDadosCheque(cheque);
        // The cheque is queried before its line joins the coupon. Approval leaves one form line
        // holding one TEF record and writes 12; refusal leaves no line, writes 40 and keeps the
        // manager's text as the last error.
        const bool ok = M().ReceberChequeAdicionar(0, 0, &linha);
        EXPECT_EQ(ok, aprovado) << Erro();
        if (aprovado) {
            EXPECT_EQ(M().GetOperacaoExecutada(), Op::OperacaoChequeIncluido);
            ASSERT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 1);
            EXPECT_EQ(C().GetRefPagamento(0).GetRefFormaPagamento(0).GetQuantidadeDadosTEF(), 1);
            EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 12u);
            // The query is confirmed with the sale.
            ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
            EXPECT_TRUE(NenhumPendente());
            ASSERT_TRUE(M().FinalizaCupomFiscal());
        } else {
            EXPECT_EQ(M().GetConexoes()->GetUltimoErro()->GetMensagemErro(), "TRANSACAO NEGADA");
            EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
            EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 40u);
            // The refusal setting stays in force until it is changed, so approval is restored
            // before the coupon is cancelled and the loop ends.
            ASSERT_TRUE(Controle().Aprova());
            ASSERT_TRUE(M().CancelarCupomFiscal());
        }
    }
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, ChequeImpressaoQueFalhaDeixaOperacao15) {
    IniciaCartao();
    VendeItem();
    // The coupon has an item but no cheque was added. The call fails and the operation stays at
    // the printing stage, so a failed print can be told from one that was not attempted.
    EXPECT_FALSE(M().ImprimirCheque(0, 0));
    EXPECT_EQ(M().GetOperacaoExecutada(), Op::OperacaoChequeImprimindo);
}

// ---- Administrative transactions --------------------------------------------

TEST_F(CQHControleEmissaoCupomFiscalCartao, TransacaoAdministrativaImprimeEConfirma) {
    IniciaCartao();
    // A full administrative run prints, confirms and then cleans up after itself: neither the
    // saved file nor the administrative record in the coupon remains.
    ASSERT_TRUE(M().EfetuaTransacaoAdministrativa()) << Erro();
    EXPECT_EQ(telaCartao.flagsRecebidas, 1);
    EXPECT_EQ(Conta(S::confirmada, "ADM"), 1);
    EXPECT_NE(Bobina().find("TEF SIMULADO - CLIENTE"), std::string::npos);
    EXPECT_EQ(M().GetOperacaoExecutada(), Op::OperacaoAdministrativaConcluida);
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_EQ(C().GetQuantidadeTransacaoAdministrativaTEF(), 0);
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, BlocoDoComprovanteNoRelatorioGerencial) {
    // Counts occurrences, moving one character on after each hit, so overlapping matches count
    // too: "aa" is found twice in "aaa".
    auto conta = [](const std::string& texto, const std::string& parte) {
        int n = 0;
        for (size_t i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + 1))
            ++n;
        return n;
    };
    // A single copy is printed as first and second copy.
    IniciaCartao();
    ASSERT_TRUE(Controle().DefineVias(ControleGerenciadorTEF::Vias::unica));
    std::string antes = Bobina();
    ASSERT_TRUE(M().EfetuaTransacaoAdministrativa()) << Erro();
    // The tape keeps growing, so cutting off the length it had before leaves just what this
    // transaction printed. Without the cut, the second half of the test would also count the
    // copies from the first half.
    std::string novo = Bobina().substr(antes.size());
    EXPECT_EQ(conta(novo, "COMPROVANTE TEF SIMULADO"), 2);
    // The reduced copy goes first, instead of the customer's.
    ASSERT_TRUE(Controle().DefineVias(ControleGerenciadorTEF::Vias::reduzido));
    antes = Bobina();
    ASSERT_TRUE(M().EfetuaTransacaoAdministrativa()) << Erro();
    novo = Bobina().substr(antes.size());
    EXPECT_EQ(conta(novo, "TEF SIMULADO - CLIENTE"), 0);
    EXPECT_EQ(conta(novo, "TEF SIMULADO - LOJA"), 1);
    // The reduced copy has no title to search for, so it is located by its masked card number.
    const size_t reduzido = novo.find("************1111 R$");
    ASSERT_NE(reduzido, std::string::npos);
    // The count of one store copy checked above makes this comparison meaningful: a missing copy
    // would give npos, which is greater than any position and would let the test pass.
    EXPECT_LT(reduzido, novo.find("TEF SIMULADO - LOJA"));
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, TransacaoAdministrativaSemLinhasMostraAMensagem) {
    IniciaCartao();
    // Without field 29 in the ADM answer nothing is printed, and the tape stays identical. The
    // transaction is still confirmed, and the operator gets a text on screen instead.
    ASSERT_TRUE(Controle().SemCampo(29, "ADM"));
    const std::string antes = Bobina();
    ASSERT_TRUE(M().EfetuaTransacaoAdministrativa()) << Erro();
    EXPECT_EQ(Bobina(), antes);
    EXPECT_EQ(Conta(S::confirmada, "ADM"), 1);
    EXPECT_FALSE(telaCartao.textos.empty());
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, TransacaoAdministrativaNaoImpressaECanceladaComNao) {
    IniciaCartao();
    ASSERT_TRUE(controle.FalhaNaChamada("AbrirRelatorioGerencial", 1, 79));
    apresentador.respostas = {IDNO};
    // An administrative transaction whose print fails is undone when question 301 is answered No.
    // The call returns true, and the file is removed, so nothing is left to recover at the next
    // start.
    ASSERT_TRUE(M().EfetuaTransacaoAdministrativa()) << Erro();
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{301}));
    EXPECT_EQ(Conta(S::desfeita, "ADM"), 1);
    EXPECT_FALSE(ExisteArquivo());
    ASSERT_FALSE(telaCartao.textos.empty());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and allows more text after it.
    EXPECT_EQ(telaCartao.textos.back().rfind("Última transação TEF Cancelada.", 0), 0u);
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, TransacaoAdministrativaRecusadaPelaPermissaoOuDialogo) {
    IniciaCartao();
    dados.DefineRegistro(kUsuario, CQHDadosUsuarioPermissao());
    // The return value does not tell whether a transaction took place. A missing permission, a
    // declined dialog and a disconnected printer all give true, while an open coupon gives false
    // with an error. The empty ledger is what shows, in all four cases, that no request reached
    // the manager.
    ASSERT_TRUE(M().EfetuaTransacaoAdministrativa());
    EXPECT_EQ(M().GetProximaAtividade(), Op::AtividadeNenhuma);
    EXPECT_TRUE(Livro().Lancamentos().empty());
    // The lambda is called on the spot, so the permission record can be filled in and passed as a
    // single argument.
    dados.DefineRegistro(kUsuario, [] {
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_EfetuarTransacaoAdministrativaTEF(1);
        return p;
    }());
    M().GetConexoes()->LimparBuffer();
    telaCartao.admOk = false;
    ASSERT_TRUE(M().EfetuaTransacaoAdministrativa());
    EXPECT_NE(std::find(telaCartao.chamadas.begin(), telaCartao.chamadas.end(), "dialogo:12177"),
              telaCartao.chamadas.end());
    EXPECT_TRUE(Livro().Lancamentos().empty());
    EXPECT_FALSE(ExisteArquivo());
    telaCartao.admOk = true;
    // A coupon open on the printer: refused before any request (the
    // printer's checks come first, so the reason may be theirs).
    VendeItem();
    EXPECT_FALSE(M().EfetuaTransacaoAdministrativa());
    EXPECT_NE(Erro(), 0u);
    EXPECT_TRUE(Livro().Lancamentos().empty());
    M().SetConectadoEquipamentoECF(false);
    ASSERT_TRUE(M().EfetuaTransacaoAdministrativa());
    EXPECT_TRUE(Livro().Lancamentos().empty());
}

TEST_F(CQHControleEmissaoCupomFiscalCartao,
       TransacaoAdministrativaInterrompidaEDesfeitaNoReinicio) {
    IniciaCartao();
    InterrompeEm("CNF");
    // The stop comes at the confirmation, when the transaction is approved but not settled, with
    // 46 in the file. Recovery undoes it and removes the file, unlike a card sale on a closed
    // coupon, which is confirmed.
    EXPECT_THROW(M().EfetuaTransacaoAdministrativa(), ProcessoInterrompido);
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 46u);
    IniciaCartao();
    ASSERT_EQ(M().GetOperacaoExecutada(), Op::OperacaoCupomRecarregado);
    M().RecuperacaoCupomFiscal();
    EXPECT_EQ(Conta(S::desfeita, "ADM"), 1);
    EXPECT_TRUE(NenhumPendente());
    EXPECT_FALSE(ExisteArquivo());
}

// ---- Cancellation of card transactions --------------------------------------

TEST_F(CQHControleEmissaoCupomFiscalCartao, DoisCartoesConfirmadosCanceladosComComprovante) {
    VendaComCartao(true);
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    ASSERT_EQ(Conta(S::confirmada), 2);
    {
        CQHGeradorTEF tef;
        // PreparaTEF has to succeed before the generator is handed to the cancellation.
        ASSERT_TRUE(M().PreparaTEF(tef));
        ASSERT_TRUE(M().CancelarTransacoesTEF(&tef));
    }
    EXPECT_EQ(Conta(S::cancelada), 2);
    EXPECT_EQ(Conta(S::confirmada, "CNC"), 2);
    EXPECT_TRUE(NenhumPendente());
    const std::vector<CQHDadosCupomTEF> r = Registros(C());
    // Each sale is followed by its own cancellation, which gives four records: sale, CNC, sale,
    // CNC. A sale changes to 3 and its CNC to 2 once that cancellation is confirmed.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].GetSituacaoTEF(), 3);
    EXPECT_EQ(r[1].GetComando(), 3);
    EXPECT_EQ(r[1].GetSituacaoTEF(), 2);
    EXPECT_NE(Bobina().find("CANCELAMENTO TEF SIMULADO"), std::string::npos);
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 38u);
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, CancelamentoRecusadoERepetido) {
    VendaComCartao();
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    ASSERT_TRUE(Controle().Recusa());
    int recusas = 0;
    // The manager starts approving again from inside the screen callback, at the second refusal
    // shown. CancelarTransacoesTEF must therefore keep trying after a refusal, or the count would
    // stop at one.
    telaCartao.aoTexto = [&](const std::string& texto) {
        if (texto == "TRANSACAO NEGADA" && ++recusas == 2) Controle().Aprova();
    };
    CQHGeradorTEF tef;
    ASSERT_TRUE(M().PreparaTEF(tef));
    ASSERT_TRUE(M().CancelarTransacoesTEF(&tef));
    EXPECT_EQ(recusas, 2);
    EXPECT_EQ(Conta(S::cancelada), 1);
    // Just the sale and the successful cancellation are on record: refused attempts leave nothing
    // behind.
    EXPECT_EQ(Registros(C()).size(), 2u);
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, CancelamentoPendenteNoInicioEDepoisDaVenda) {
    IniciaCartao();
    VendeItem();
    ASSERT_TRUE(Paga(kCartao, 100)) << Erro();
    ASSERT_TRUE(Paga(kCartao)) << Erro();
    // Form 0: a pending cancellation alone; form 1: a cancelled sale and its
    // pending cancellation.
    CQHDadosCupomFormaPagamento& f0 = C().GetRefPagamento(0).GetRefFormaPagamento(0);
    CQHDadosCupomFormaPagamento& f1 = C().GetRefPagamento(0).GetRefFormaPagamento(1);
    // The getter's result is copied here, so each change has to be written back with SetDadosTEF.
    CQHDadosCupomTEF cnc = f0.GetDadosTEF(0);
    cnc.SetComando(CQHDadosCupomTEF::kComandoCancelamento);
    cnc.SetSituacaoTEF(0);
    f0.SetDadosTEF(0, cnc);
    CQHDadosCupomTEF venda = f1.GetDadosTEF(0);
    venda.SetSituacaoTEF(3);
    f1.SetDadosTEF(0, venda);
    CQHDadosCupomTEF cnc1 = venda;
    cnc1.SetComando(CQHDadosCupomTEF::kComandoCancelamento);
    cnc1.SetSituacaoTEF(0);
    f1.AdicionaDadosTEF(cnc1);
    std::vector<std::pair<int, int>> ordem;
    // Takes a snapshot of the record counts of both forms at each request, which shows the order
    // of the work as well as its result.
    M().antesTroca = [&](const char*) {
        ordem.push_back({C().GetRefPagamento(0).GetRefFormaPagamento(0).GetQuantidadeDadosTEF(),
                         C().GetRefPagamento(0).GetRefFormaPagamento(1).GetQuantidadeDadosTEF()});
    };
    CQHGeradorTEF tef;
    ASSERT_TRUE(M().PreparaTEF(tef));
    int p = 0, f = 0;
    ASSERT_TRUE(M().CancelarTransacoesPendentesTEF(&tef, &p, &f));
    // Last form first.
    EXPECT_EQ(ordem, (std::vector<std::pair<int, int>>{{1, 2}, {1, 1}}));
    EXPECT_EQ(p, 0);
    EXPECT_EQ(f, 0);
    EXPECT_EQ(C().GetRefPagamento(0).GetRefFormaPagamento(0).GetQuantidadeDadosTEF(), 0);
    ASSERT_EQ(C().GetRefPagamento(0).GetRefFormaPagamento(1).GetQuantidadeDadosTEF(), 1);
    // With its pending cancellation gone, the sale goes from 3 back to 1, the value of a confirmed
    // sale.
    EXPECT_EQ(C().GetRefPagamento(0).GetRefFormaPagamento(1).GetDadosTEF(0).GetSituacaoTEF(), 1);
    // Without card records: nothing, both -1.
    CQHDadosCupom vazio;
    *M().GetDadosCupomFiscal() = vazio;
    ASSERT_TRUE(M().CancelarTransacoesPendentesTEF(&tef, &p, &f));
    EXPECT_EQ(p, -1);
    EXPECT_EQ(f, -1);
}

// ---- Manager faults ---------------------------------------------------------

TEST_F(CQHControleEmissaoCupomFiscalCartao, CNFDescartadoEsperaInterrompidaETentaDeNovo) {
    VendaComCartao();
    ASSERT_TRUE(Controle().Descarta("CNF"));
    // The operator gives up as soon as the screen allows it. The first CNF was dropped, so giving
    // up ends that wait, an error is shown, and a further attempt confirms the payment once.
    telaCartao.desiste = [](bool permitida) { return permitida; };
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    EXPECT_GE(telaCartao.desistencias, 1);
    EXPECT_EQ(Conta(S::confirmada), 1);
    EXPECT_FALSE(telaCartao.erros.empty());
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, StatusComOutroNumeroEIgnorado) {
    IniciaCartao();
    VendeItem();
    ASSERT_TRUE(Controle().IdErradoStatus("CRT"));
    // The status with a foreign number must not be taken as the answer to this request. The
    // payment still goes through and leaves a single pending entry, as expected before the sale is
    // finished.
    ASSERT_TRUE(Paga(kCartao)) << Erro();
    EXPECT_EQ(Conta(S::pendente), 1);
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, EsperaDaRespostaInterrompidaDesfazOPedido) {
    IniciaCartao();
    VendeItem();
    ASSERT_TRUE(Controle().SemResposta("CRT"));
    // The operator asks at once; the wait stops only after the delay.
    telaCartao.desiste = [](bool) { return true; };
    const uint32_t inicio = relogioTEF.Ticks();
    EXPECT_FALSE(Paga(kCartao));
    // The constant is in seconds and the clock in milliseconds, hence the factor of 1000.
    EXPECT_GE(relogioTEF.Ticks() - inicio, Op::kSegundosDesistenciaTEFPadrao * 1000u);
    EXPECT_GE(telaCartao.desistencias, 1);
    EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
    // The line must be gone from both the coupon in memory and the saved file; if it stayed in the
    // file, a restart would bring back a payment that was undone.
    EXPECT_EQ(LeArquivo().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
    EXPECT_TRUE(NenhumPendente());
}

// ---- Recovery ---------------------------------------------------------------

// The printer closed the coupon: the approval is confirmed after its
// receipt is printed again, never undone.
TEST_F(CQHControleEmissaoCupomFiscalCartao, PagamentoInterrompidoAntesDaConfirmacaoEConfirmado) {
    VendaComCartao();
    InterrompeEm("CNF");
    EXPECT_THROW(M().FinalizarPagamento(false), ProcessoInterrompido);
    // 35 is what the file holds when the stop hits the confirmation of a sale. Recovery carries on
    // from there to 53, the end of the promissory note step.
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 35u);
    IniciaCartao();
    M().RecuperacaoCupomFiscal();
    EXPECT_EQ(Conta(S::confirmada), 1);
    EXPECT_EQ(Conta(S::desfeita), 0);
    EXPECT_TRUE(NenhumPendente());
    EXPECT_EQ(Registros(C())[0].GetSituacaoTEF(), 1);
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 53u);
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, RespostaAguardadaQuandoOCaixaParouEDesfeitaNoReinicio) {
    IniciaCartao();
    VendeItem();
    // The manager acknowledges, then stops before it answers; the till
    // stops while it waits.
    ASSERT_TRUE(Controle().ParaAposStatus("CRT"));
    // The give-up callback is polled during the wait, so it also serves as the place to stop the
    // till. It lets the wait go on while the manager runs and throws once the manager has stopped.
    telaCartao.desiste = [this](bool) -> bool {
        if (!gerenciadorAtivo) throw ProcessoInterrompido{};
        return false;
    };
    EXPECT_THROW(Paga(kCartao), ProcessoInterrompido);
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 41u);
    // Removes the crashing callback before the restart, which would otherwise poll it again in its
    // own waits.
    telaCartao.desiste = {};
    // Both started again.
    NovoGerenciador();
    gerenciadorAtivo = true;
    IniciaCartao();
    ASSERT_EQ(M().GetOperacaoExecutada(), Op::OperacaoCupomRecarregado);
    M().RecuperacaoCupomFiscal();
    // No answer was read, so the till cannot know whether the card was approved. Recovery undoes
    // the request, closes the coupon on the printer and drops the file.
    EXPECT_EQ(Conta(S::desfeita), 1);
    EXPECT_TRUE(NenhumPendente());
    EXPECT_FALSE(Drv().ExisteCupomFiscalAberto());
    EXPECT_FALSE(ExisteArquivo());
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, ConfirmacaoJaAceitaNaoEDesfeitaNemCancelada) {
    VendaComCartao();
    InterrompeEm("CNF");
    EXPECT_THROW(M().FinalizarPagamento(false), ProcessoInterrompido);
    // The CNF went through just before the stop.
    {
        // A separate generator sends the CNF directly, using the record from the file. The ledger
        // then says confirmed while the file still describes the state before the CNF, which is
        // the mismatch recovery has to resolve.
        CQHGeradorTEF tef;
        tef.SetConexoes(M().GetConexoes());
        ASSERT_EQ(tef.Inicializa("EMP01", kUsuario, 1), 0);
        ASSERT_TRUE(tef.ConfirmarPagamentoTEF(LeArquivo(), Registros(LeArquivo())[0]));
    }
    ASSERT_EQ(Conta(S::confirmada), 1);
    IniciaCartao();
    M().RecuperacaoCupomFiscal();
    // Recovery must accept the confirmation that is already there: no second one, no cancellation
    // and no CNC.
    EXPECT_EQ(Conta(S::confirmada), 1);
    EXPECT_EQ(Conta(S::cancelada), 0);
    EXPECT_EQ(Conta(S::confirmada, "CNC"), 0);
    EXPECT_TRUE(NenhumPendente());
}

TEST_F(CQHControleEmissaoCupomFiscalCartao,
       ConfirmacaoDoCancelamentoJaAceitaNaoRepeteOCancelamento) {
    VendaComCartao();
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    // Armed only after FinalizarPagamento, because that call sends a CNF of its own. The first CNF
    // the hook sees is then the one for the cancellation.
    InterrompeEm("CNF");
    {
        CQHGeradorTEF tef;
        ASSERT_TRUE(M().PreparaTEF(tef));
        EXPECT_THROW(M().CancelarTransacoesTEF(&tef), ProcessoInterrompido);
    }
    ASSERT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 37u);
    // The cancellation's CNF went through just before the stop.
    {
        const std::vector<CQHDadosCupomTEF> r = Registros(LeArquivo());
        ASSERT_EQ(r.size(), 2u);
        ASSERT_EQ(r[1].GetComando(), CQHDadosCupomTEF::kComandoCancelamento);
        CQHGeradorTEF tef;
        tef.SetConexoes(M().GetConexoes());
        ASSERT_EQ(tef.Inicializa("EMP01", kUsuario, 1), 0);
        ASSERT_TRUE(tef.ConfirmarPagamentoTEF(LeArquivo(), r[1]));
    }
    ASSERT_EQ(Conta(S::cancelada), 1);
    IniciaCartao();
    M().RecuperacaoCupomFiscal();
    // Still one cancellation and one confirmed CNC: recovery updates the records to 3 and 2 and
    // moves the file from 37 to 38 without asking the manager to cancel again.
    EXPECT_EQ(Conta(S::cancelada), 1);
    EXPECT_EQ(Conta(S::confirmada, "CNC"), 1);
    EXPECT_TRUE(NenhumPendente());
    const std::vector<CQHDadosCupomTEF> r = Registros(C());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].GetSituacaoTEF(), 3);
    EXPECT_EQ(r[1].GetSituacaoTEF(), 2);
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 38u);
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, PagamentoAprovadoComCupomAbertoCancelaOCupom) {
    VendaComCartao();
    // Starting again without finishing the payment acts as the restart. The coupon is still open
    // on the printer, so the approved card is undone and the coupon is cancelled and stored as
    // such, rather than completed.
    IniciaCartao();
    ASSERT_EQ(M().GetOperacaoExecutada(), Op::OperacaoCupomRecarregado);
    M().RecuperacaoCupomFiscal();
    EXPECT_FALSE(Drv().ExisteCupomFiscalAberto());
    EXPECT_EQ(Conta(S::desfeita), 1);
    EXPECT_TRUE(NenhumPendente());
    ASSERT_EQ(Gravados().size(), 1u);
    EXPECT_EQ(Gravados()[0].GetSituacao(), CQHDadosCupom::kSituacaoCancelado);
    EXPECT_FALSE(ExisteArquivo());
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, AprovacaoSemRegistroEDesfeitaNoInicio) {
    for (bool comCupom : {false, true}) {
        SCOPED_TRACE(comCupom);
        IniciaCartao();
        if (comCupom) VendeItem();
        // An approval answered for a request no record holds (the till
        // stopped before it wrote the pending payment).
        {
            CQHGeradorTEF tef;
            tef.SetConexoes(M().GetConexoes());
            ASSERT_EQ(tef.Inicializa("EMP01", kUsuario, 1), 0);
            CQHDadosCupomFormaPagamento linha = Linha(kCartao, 50);
            // The payment line is local and is not added to the coupon, so the approval exists in
            // the manager's ledger alone.
            ASSERT_TRUE(tef.EfetivarPagamentoTEF(C(), linha));
            ASSERT_TRUE(tef.AguardaRetornoPagamentoTEF(C(), linha));
        }
        ASSERT_EQ(Conta(S::pendente), 1);
        IniciaCartao();
        // Without a coupon, starting the till is enough to clear the approval. With one, the check
        // comes after recovery has run.
        if (comCupom) {
            ASSERT_EQ(M().GetOperacaoExecutada(), Op::OperacaoCupomRecarregado);
            M().RecuperacaoCupomFiscal();
        }
        EXPECT_TRUE(NenhumPendente());
        if (comCupom) {
            // Unlike a coupon with a recorded payment, this one stays open after recovery, since
            // its own data mentions no card. Cancelling it here closes the scenario.
            EXPECT_TRUE(Drv().ExisteCupomFiscalAberto());
            ASSERT_TRUE(M().CancelarCupomFiscal());
        }
    }
}

TEST_F(CQHControleEmissaoCupomFiscalCartao, CancelamentoInterrompidoRetomadoNoReinicio) {
    VendaComCartao(true);
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    // Stopped after the first cancellation was approved, before its CNF.
    InterrompeEm("CNF");
    {
        CQHGeradorTEF tef;
        ASSERT_TRUE(M().PreparaTEF(tef));
        EXPECT_THROW(M().CancelarTransacoesTEF(&tef), ProcessoInterrompido);
    }
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 37u);
    IniciaCartao();
    M().RecuperacaoCupomFiscal();
    // The interrupted cancellation is completed, and the second sale, which had not been reached
    // before the stop, is cancelled as well. Recovery therefore resumes the whole job, not just
    // the step that was cut short.
    EXPECT_EQ(Conta(S::cancelada), 2);
    EXPECT_TRUE(NenhumPendente());
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 38u);
}

}  // namespace
