/*
 * Runs whole sales through the coupon engine and checks after the steps that its records agree:
 * the coupon in memory, the recovery file, the simulated card ledger, the printer and the stored
 * coupons. A full sale starts with IniciaCartao, sells an item, pays through Paga, then calls
 * FinalizarPagamento, which closes the coupon on the printer, and FinalizaCupomFiscal, which
 * stores it and removes the file. The order matters, since each step builds on the state the
 * previous one left. Failures are scripted on the card simulator, the printer or the database
 * before the step that should meet them.
 */
#include <gtest/gtest.h>

#include "vbtelas/venda/PagamentoCartaoTeste.h"

namespace {

using Op = CQHControleEmissaoCupomFiscal;
using S = LivroTEF::Situacao;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class CQHControleEmissaoCupomFiscalPagamento : public PagamentoCartaoTeste {};

TEST_F(CQHControleEmissaoCupomFiscalPagamento, VendaEmDinheiroComTroco) {
    IniciaCartao();
    VendeItem(1000);
    EXPECT_TRUE(M().ExisteValoresAReceber());
    ASSERT_TRUE(Paga(kDinheiro, 2000)) << Erro();
    EXPECT_FALSE(M().ExisteValoresAReceber());
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    EXPECT_EQ(M().GetOperacaoExecutada(), Op::OperacaoPromissoriasEmitidas);
    // The printer has closed the coupon, yet the file stays at operation 53 until
    // FinalizaCupomFiscal has stored the sale, so a stop in between loses nothing.
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 53u);
    EXPECT_FALSE(Drv().ExisteCupomFiscalAberto());
    ASSERT_TRUE(M().FinalizaCupomFiscal()) << Erro();
    EXPECT_EQ(M().GetOperacaoExecutada(), Op::OperacaoCupomFinalizado);
    EXPECT_FALSE(ExisteArquivo());
    ASSERT_EQ(Gravados().size(), 1u);
    EXPECT_EQ(Gravados()[0].GetSituacao(), CQHDadosCupom::kSituacaoEmitido);
    EXPECT_TRUE(Livro().Lancamentos().empty());
}

TEST_F(CQHControleEmissaoCupomFiscalPagamento, VendaComCartaoConfirmadaAposComprovante) {
    IniciaCartao();
    VendeItem(1000);
    ASSERT_TRUE(Paga(kCartao)) << Erro();
    EXPECT_EQ(M().GetOperacaoExecutada(), Op::OperacaoPagamentoTEFEfetuado);
    ASSERT_EQ(Registros(C()).size(), 1u);
    // Until the coupon closes, the entry's TEF state is 0 and the ledger holds the transaction as
    // pending; FinalizarPagamento moves both, to 1 and to confirmed.
    EXPECT_EQ(Registros(C())[0].GetSituacaoTEF(), 0);
    EXPECT_EQ(Registros(LeArquivo()).size(), 1u);
    EXPECT_EQ(Conta(S::pendente), 1);
    EXPECT_FALSE(M().ExisteValoresAReceber());
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    // The voucher printed, then the transaction confirmed.
    EXPECT_NE(Bobina().find("TEF SIMULADO - CLIENTE"), std::string::npos);
    EXPECT_EQ(Conta(S::confirmada), 1);
    EXPECT_EQ(Registros(C())[0].GetSituacaoTEF(), 1);
    ASSERT_TRUE(M().FinalizaCupomFiscal());
    ASSERT_EQ(Gravados().size(), 1u);
    ASSERT_EQ(Registros(Gravados()[0]).size(), 1u);
    // The stored copy must carry the confirmed state too, not the 0 it had when the card was
    // accepted.
    EXPECT_EQ(Registros(Gravados()[0])[0].GetSituacaoTEF(), 1);
    EXPECT_TRUE(NenhumPendente());
    // No full card number in any file the till wrote.
    EXPECT_EQ(Bobina().find("4111111111111111"), std::string::npos);
}

TEST_F(CQHControleEmissaoCupomFiscalPagamento, CartaoEDinheiro) {
    IniciaCartao();
    VendeItem(1000);
    ASSERT_TRUE(Paga(kDinheiro, 100)) << Erro();
    EXPECT_TRUE(M().ExisteValoresAReceber());
    // Paga without an amount charges what is still owed: 100 in cash leaves 99, the value expected
    // in the ledger below.
    ASSERT_TRUE(Paga(kCartao)) << Erro();
    EXPECT_FALSE(M().ExisteValoresAReceber());
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    ASSERT_TRUE(M().FinalizaCupomFiscal());
    ASSERT_EQ(Gravados().size(), 1u);
    EXPECT_EQ(Gravados()[0].GetRefPagamento(0).GetQuantidadeFormaPagamento(), 2);
    ASSERT_EQ(Livro().Lancamentos().size(), 1u);
    EXPECT_EQ(Livro().Lancamentos()[0].valorCentavos, 99);
    EXPECT_EQ(Conta(S::confirmada), 1);
}

TEST_F(CQHControleEmissaoCupomFiscalPagamento, CartaoRecusadoDeixaCupomEArquivoSemAEntrada) {
    IniciaCartao();
    VendeItem(1000);
    ASSERT_TRUE(Controle().Recusa());
    EXPECT_FALSE(Paga(kCartao));
    EXPECT_EQ(M().GetConexoes()->GetUltimoErro()->GetMensagemErro(), "TRANSACAO NEGADA");
    // The refused entry must be gone from memory and from the file alike; if the file kept it, a
    // restart would reload a payment that was never made.
    EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
    const CQHDadosCupom arquivo = LeArquivo();
    EXPECT_EQ(arquivo.GetUltimaOperacaoRealizada(), 41u);
    EXPECT_EQ(arquivo.GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
    EXPECT_TRUE(Livro().Lancamentos().empty());
    EXPECT_TRUE(M().ExisteValoresAReceber());
}

TEST_F(CQHControleEmissaoCupomFiscalPagamento, CartaoSemModuloOuNotaManualViraOutraForma) {
    // The first pass changes the TEF flags, the second turns on the manual note. Either way the
    // card entry becomes type 8, carries no TEF data and leaves the ledger empty.
    for (bool notaManual : {false, true}) {
        SCOPED_TRACE(notaManual);
        IniciaCartao();
        VendeItem(1000);
        if (!notaManual) M().GetDadosEmissorECF()->SetFlagsTEF(2);
        M().SetModoRegistroNotaManual(notaManual);
        ASSERT_TRUE(Paga(kCartao)) << Erro();
        const CQHDadosCupomFormaPagamento f = C().GetRefPagamento(0).GetFormaPagamento(0);
        EXPECT_EQ(f.GetTipoPagamento(), 8);
        EXPECT_EQ(f.GetQuantidadeDadosTEF(), 0);
        if (notaManual) {
            EXPECT_EQ(f.GetFlagModuloTef(), 0);
        }
        EXPECT_TRUE(Livro().Lancamentos().empty());
        // Cancels the sale so that the next pass can start a new one.
        ASSERT_TRUE(M().CancelarCupomFiscal()) << Erro();
    }
}

TEST_F(CQHControleEmissaoCupomFiscalPagamento, VerificacoesDaFormaDePagamento) {
    IniciaCartao();
    VendeItem(1000);
    struct Caso {
        const char* nome;
        uint32_t forma;
        std::function<void(CQHDadosCupomFormaPagamento&)> ajuste;
        uint32_t aviso;
        uint16_t campo;
    } casos[] = {
        {"forma ilegivel", 99, {}, 213, 13},
        {"fora da impressora", kSemImpressora, {}, 63, 13},
        {"tipo invalido", kEstranho, {}, 261, 13},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CQHDadosCupomFormaPagamento l = Linha(c.forma == 99 ? kDinheiro : c.forma);
        // Form 99 stands for one that cannot be read, so the entry is built from the cash form and
        // its pointer replaced afterwards.
        if (c.forma == 99) l.SetPonteiroFormaPagamento(99);
        if (c.ajuste) c.ajuste(l);
        // Clears the last error so that the code and field checked below come from this case and
        // not from the one before.
        M().GetConexoes()->GetUltimoErro()->Limpar();
        EXPECT_FALSE(M().EfetivarFormaPagamento(0, l, false, false));
        EXPECT_EQ(Erro(), c.aviso);
        EXPECT_EQ(M().GetConexoes()->GetUltimoErro()->GetCampoErro(), c.campo);
    }
    // An instalment already due: 603, unless the caller ignores it.
    C().GetRefPagamento(0).GetRefParcela(0).SetDataVencimento(20261213);
    EXPECT_FALSE(M().EfetivarFormaPagamento(0, Linha(kDinheiro), false, false));
    EXPECT_EQ(Erro(), 603u);
    EXPECT_EQ(M().GetConexoes()->GetUltimoErro()->GetCampoErro(), 0);
    // The same entry passes once the last argument is true, which shows that the due date was the
    // sole obstacle.
    EXPECT_TRUE(M().EfetivarFormaPagamento(0, Linha(kDinheiro), false, true)) << Erro();
    EXPECT_TRUE(M().RemoveFormaPagamento(0, -1)) << Erro();
    EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
    // Card entries are removed only by the card cancellation.
    C().GetRefPagamento(0).GetRefParcela(0).SetDataVencimento(20261214);
    ASSERT_TRUE(Paga(kCartao)) << Erro();
    EXPECT_FALSE(M().RemoveFormaPagamento(0, 0));
    EXPECT_EQ(Erro(), 731u);
    EXPECT_EQ(M().GetConexoes()->GetUltimoErro()->GetCampoErro(), 13);
}

TEST_F(CQHControleEmissaoCupomFiscalPagamento, FechamentoQueFalhaSemCartaoMostraOErroETentaDeNovo) {
    IniciaCartao();
    VendeItem(1000);
    ASSERT_TRUE(Paga(kDinheiro)) << Erro();
    ASSERT_TRUE(controle.FalhaNaChamada("FecharCupom", 1, 79));
    // Drops the boxes shown so far, so that the count below covers the close alone.
    apresentador.caixas.clear();
    // The first FecharCupom fails with 79; the operator sees that code once, the close is tried
    // again and the call still ends in success.
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    ASSERT_EQ(Caixas().size(), 1u);
    EXPECT_EQ(Caixas()[0], 79);
    EXPECT_EQ(M().GetOperacaoExecutada(), Op::OperacaoPromissoriasEmitidas);
}

TEST_F(CQHControleEmissaoCupomFiscalPagamento,
       FechamentoQueFalhaComCartaoEDesistenciaDesfazOCartao) {
    IniciaCartao();
    VendeItem(1000);
    ASSERT_TRUE(Paga(kCartao)) << Erro();
    ASSERT_TRUE(controle.FalhaNaChamada("FecharCupom", 1, 79));
    // Answering no to question 275 gives up the close. The card transaction is undone and its
    // entry leaves the coupon and the file, but the coupon stays open on the printer.
    apresentador.respostas = {IDNO};
    EXPECT_FALSE(M().FinalizarPagamento(false));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{275}));
    EXPECT_EQ(Conta(S::desfeita), 1);
    EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
    EXPECT_EQ(LeArquivo().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
    EXPECT_TRUE(Drv().ExisteCupomFiscalAberto());
    EXPECT_FALSE(telaCartao.mensagemVisivel);
}

TEST_F(CQHControleEmissaoCupomFiscalPagamento, NaoConectadoFechaSemImprimir) {
    IniciaCartao();
    VendeItem(1000);
    ASSERT_TRUE(Paga(kDinheiro)) << Erro();
    const CQHDadosCupom antes = LeArquivo();
    // With the printer marked as not connected the payment step still succeeds, but it neither
    // closes the coupon nor advances the operation recorded in the file.
    M().SetConectadoEquipamentoECF(false);
    ASSERT_TRUE(M().FinalizarPagamento(false));
    EXPECT_EQ(M().GetOperacaoExecutada(), Op::OperacaoComprovantesEmitidos);
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), antes.GetUltimaOperacaoRealizada());
    EXPECT_TRUE(Drv().ExisteCupomFiscalAberto());
}

TEST_F(CQHControleEmissaoCupomFiscalPagamento, GravacaoQueFalhaGuardaOArquivoEOfereceAFinalizacao) {
    IniciaCartao();
    VendeItem(1000);
    ASSERT_TRUE(Paga(kDinheiro)) << Erro();
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    // The store fails after the printer has closed the coupon, so the file is what still holds the
    // sale and must survive, at 53.
    dados.DefineFalha("GravaCupomFiscal", -1, 0, 1);
    EXPECT_FALSE(M().FinalizaCupomFiscal());
    EXPECT_EQ(Erro(), 223u);
    ASSERT_TRUE(ExisteArquivo());
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 53u);
    EXPECT_TRUE(Gravados().empty());
    // The next start offers the finalisation, and the coupon is stored once.
    IniciaCartao();
    ASSERT_EQ(M().GetOperacaoExecutada(), Op::OperacaoCupomRecarregado);
    M().RecuperacaoCupomFiscal();
    EXPECT_FALSE(Drv().ExisteCupomFiscalAberto());
    // Recovery by itself stores nothing: the file goes away when FinalizaCupomFiscal succeeds.
    EXPECT_TRUE(ExisteArquivo());
    ASSERT_TRUE(M().FinalizaCupomFiscal()) << Erro();
    EXPECT_EQ(Gravados().size(), 1u);
    EXPECT_FALSE(ExisteArquivo());
    // A further start finds nothing to reload, and the count of stored coupons stays at 1, so the
    // sale was not stored twice.
    IniciaCartao();
    EXPECT_EQ(M().GetOperacaoExecutada(), Op::OperacaoNenhuma);
    EXPECT_EQ(Gravados().size(), 1u);
}

TEST_F(CQHControleEmissaoCupomFiscalPagamento, PadroesDaEmissaoDePreVendaPendente) {
    IniciaCartao();
    unsigned long condicao = 0, forma = 0;
    ASSERT_TRUE(M().GetCondPagtoPadrao(condicao));
    EXPECT_EQ(condicao, kCondicao);
    ASSERT_TRUE(M().GetFormaPagtoPadrao(forma));
    EXPECT_EQ(forma, kDinheiro);
    // Nothing to choose from: 211 and 213 shown.
    dados.RemoveRegistros<CQHDadosCondicaoPagto>();
    dados.RemoveRegistros<CQHDadosFormaPagto>();
    // Empties the buffer so that the lookups below do not answer from records read earlier.
    M().GetConexoes()->LimparBuffer();
    apresentador.caixas.clear();
    EXPECT_FALSE(M().GetCondPagtoPadrao(condicao));
    EXPECT_FALSE(M().GetFormaPagtoPadrao(forma));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{211, 213}));
}

}  // namespace
