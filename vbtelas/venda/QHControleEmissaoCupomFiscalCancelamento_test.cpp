// Coupon and item cancellation, and the recovery of a reloaded coupon.
#include <gtest/gtest.h>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Fixture for the cancellation and recovery cases. A case sells through Vende, cancels or restarts
// the engine, and then compares what the printer tells, what the base stored and what the recovery
// file holds. These three can differ after an interrupted step, so a check on one of them does not
// stand for the others.
class CQHControleEmissaoCupomFiscalCancelamentoTest : public EmissaoCupomTeste {
protected:
    // A coupon in progress with n items.
    void Vende(int n) {
        // The second argument of Item grows with i: three items get 100, 200 and 300, so they can
        // be told apart. A failed ASSERT leaves Vende but not the calling test, which goes on with
        // fewer items.
        for (int i = 0; i < n; ++i) {
            CQHDadosCupomItem item = Item(kProduto, 100 + i * 100, 199);
            ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
        }
    }
    // Engine B: a new engine started over what engine A left.
    void Reinicia() {
        // Engine A is destroyed before engine B is built. With the assignment alone the new engine
        // would be created while the old one still lived.
        motor.reset();
        motor = NovoMotor();
        motor->CarregarDadosInicializacao();
    }
    // COO of the stored coupons whose situation is cancelled, in stored order and with repeats
    // kept. Comparing it with a list of one number therefore proves both the coupon and that it
    // was stored cancelled once. Coupons in another situation do not show here; the size of
    // Gravados covers them.
    std::vector<uint32_t> CanceladosPorCOO() {
        std::vector<uint32_t> coo;
        for (const auto& c : Gravados()) {
            if (c.GetSituacao() == CQHDadosCupom::kSituacaoCancelado) coo.push_back(c.GetNumeroCOO());
        }
        return coo;
    }
};

// The COO open on the printer is the one the engine holds, so CancelarCupomFiscal goes straight to
// CancelaCupomEmAndamento.
TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, CupomEmAndamentoCanceladoEGravadoUmaVez) {
    Inicia();
    Vende(2);
    // Read before the cancellation, because a successful one empties the engine's coupon and the
    // COO becomes 0.
    const uint32_t coo = Cupom().GetNumeroCOO();
    ASSERT_TRUE(motor->CancelarCupomFiscal()) << Aviso();
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomCancelado);
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_EQ(Cupom().GetNumeroCOO(), 0u);
    EXPECT_EQ(CanceladosPorCOO(), (std::vector<uint32_t>{coo}));
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, GravacaoQueFalhaGuardaArquivoParaOProximoInicio) {
    Inicia();
    Vende(1);
    const uint32_t coo = Cupom().GetNumeroCOO();
    // The failure is used up by the first store, so the store tried after the restart goes
    // through.
    dados.DefineFalha("GravaCupomFiscal", -1, 0, 1);
    EXPECT_FALSE(motor->CancelarCupomFiscal());
    EXPECT_EQ(Aviso(), 223u);
    EXPECT_FALSE(AbertoNaImpressora());
    ASSERT_TRUE(ExisteArquivo());
    // The last GravarXML ran with OperacaoCupomCanceladoECF, before the store was tried, so that
    // is the step the file must name.
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 26u);
    EXPECT_TRUE(Gravados().empty());

    // The printer part is already done; the new engine has only the store left, which it takes
    // from the file.
    Reinicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    EXPECT_EQ(CanceladosPorCOO(), (std::vector<uint32_t>{coo}));
    EXPECT_FALSE(ExisteArquivo());
    // A second start finds nothing left and stores nothing again.
    Reinicia();
    EXPECT_EQ(Gravados().size(), 1u);
}

// With nothing open, CancelarCupomFiscal takes its second half: the day check, the test for later
// documents, and the printer's cancellation of the last coupon.
TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, SemCupomAbertoCancelaOUltimoEmitido) {
    const uint32_t anterior = CupomAnterior();
    Inicia();
    const uint32_t cooAntes = EstadoImpressora().coo;
    // The printer's counter must still stand at the coupon itself. If it were higher, the test for
    // documents after the coupon would come into play and could refuse with 745.
    ASSERT_EQ(cooAntes, anterior);
    ASSERT_TRUE(motor->CancelarCupomFiscal()) << Aviso();
    // The printer printed the cancellation of that coupon (a new COO) ...
    std::vector<DocumentoMFD> documentos;
    const EstadoECF estado = EstadoImpressora(&documentos);
    // The cancellation is a document of its own and takes the next COO, while ultimoCupom keeps
    // the COO of the cancelled coupon.
    EXPECT_EQ(estado.coo, cooAntes + 1);
    ASSERT_FALSE(documentos.empty());
    EXPECT_EQ(documentos.back().tipo, "CA");
    EXPECT_TRUE(estado.ultimoCupom.cancelado);
    EXPECT_EQ(estado.ultimoCupom.coo, anterior);
    // ... and the base holds it once, now cancelled.
    ASSERT_EQ(Gravados().size(), 1u);
    // Still one record with the same COO: the store replaced the issued coupon and did not add a
    // second one.
    EXPECT_EQ(Gravados()[0].GetNumeroCOO(), anterior);
    EXPECT_EQ(Gravados()[0].GetSituacao(), CQHDadosCupom::kSituacaoCancelado);
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomCancelado);
    // Nothing is left to cancel: the printer refuses the next try and the
    // base keeps what it had.
    EXPECT_FALSE(motor->CancelarCupomFiscal());
    EXPECT_EQ(EstadoImpressora().coo, cooAntes + 1);
    EXPECT_EQ(Gravados().size(), 1u);
    EXPECT_FALSE(ExisteArquivo());
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest,
       UltimoCupomCanceladoSemGravarEGravadoNoProximoInicio) {
    const uint32_t anterior = CupomAnterior();
    Inicia();
    // The store fails after the printer has cancelled, so for a while the printer says cancelled
    // and the base says issued. The file is what brings them together at the next start.
    dados.DefineFalha("GravaCupomFiscal", -1, 0, 1);
    EXPECT_FALSE(motor->CancelarCupomFiscal());
    EXPECT_EQ(Aviso(), 223u);
    EXPECT_TRUE(EstadoImpressora().ultimoCupom.cancelado);
    EXPECT_EQ(Gravados()[0].GetSituacao(), CQHDadosCupom::kSituacaoEmitido);
    ASSERT_TRUE(ExisteArquivo());
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 26u);

    Reinicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    ASSERT_EQ(Gravados().size(), 1u);
    EXPECT_EQ(Gravados()[0].GetNumeroCOO(), anterior);
    EXPECT_EQ(Gravados()[0].GetSituacao(), CQHDadosCupom::kSituacaoCancelado);
    EXPECT_FALSE(ExisteArquivo());
}

// Another document after the last coupon (here an X reading) closes the
// way to its cancellation: the refusal names why, and nothing changes.
TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, UltimoCupomSeguidoDeOutroDocumentoRecusaDizendoPorque) {
    CupomAnterior();
    Inicia();
    ASSERT_TRUE(Driver().LeituraX());
    // Taken after the X reading, so it already counts that document. The counter is then above the
    // coupon's COO, and as the reading is no card voucher of the coupon the refusal is 745.
    const uint32_t cooAntes = EstadoImpressora().coo;
    EXPECT_FALSE(motor->CancelarCupomFiscal());
    EXPECT_EQ(Aviso(), 745u);
    EXPECT_EQ(EstadoImpressora().coo, cooAntes);
    EXPECT_FALSE(EstadoImpressora().ultimoCupom.cancelado);
    ASSERT_EQ(Gravados().size(), 1u);
    EXPECT_EQ(Gravados()[0].GetSituacao(), CQHDadosCupom::kSituacaoEmitido);
    // The refusal returns before the first GravarXML of this path, so there is no step to recover.
    EXPECT_FALSE(ExisteArquivo());
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, CancelamentoLiberaAReservaDoPVDAV) {
    Inicia();
    Vende(1);
    // The key needs more than 32 bits. Cut to 32 bits it would arrive at the server as 0x02030405,
    // and the comparison of the recorded numbers below would fail.
    Cupom().SetChaveCompostaPVDAV(0x0102030405ull);
    Cupom().SetTipoOrigem(CQHDadosCupom::kOrigemPV);
    motor->GravarXML();
    const uint32_t coo = Cupom().GetNumeroCOO();
    ASSERT_TRUE(motor->CancelarCupomFiscal()) << Aviso();
    EXPECT_EQ(dados.Chamadas("AlteraSituacaoPVDAV"), 1);
    EXPECT_EQ(dados.UltimosNumeros("AlteraSituacaoPVDAV"),
              (std::vector<uint64_t>{0x0102030405ull, 8, 0}));
    EXPECT_EQ(CanceladosPorCOO(), (std::vector<uint32_t>{coo}));
    // LiberaPVDAVCancelado clears the key and resets the origin before ConcluiCupomCanceladoECF
    // stores, so the base gets a coupon that no longer points at the pre-sale.
    EXPECT_EQ(Gravados()[0].GetChaveCompostaPVDAV(), 0u);
    EXPECT_EQ(Gravados()[0].GetTipoOrigem(), CQHDadosCupom::kOrigemCaixa);
    EXPECT_FALSE(ExisteArquivo());
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, LiberacaoRecusadaGuardaOCupomCanceladoNoArquivo) {
    Inicia();
    Vende(1);
    Cupom().SetChaveCompostaPVDAV(77);
    motor->GravarXML();
    // The server refuses after the printer has cancelled. TerminaCancelamentoEmAndamento stops
    // there, ahead of the card transactions and the store, which is why the base stays empty and
    // the file is kept.
    dados.DefineFalha("AlteraSituacaoPVDAV", -1, 0, 1);
    EXPECT_FALSE(motor->CancelarCupomFiscal());
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_TRUE(Gravados().empty());
    ASSERT_TRUE(ExisteArquivo());
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 26u);
}

// Stopped before the pre-sale was freed, the cancelled coupon was stored at
// the next start with the key still set and the pre-sale never freed.
TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, RecuperacaoDoCanceladoLiberaOPVDAVAntesDeGravar) {
    Inicia();
    Vende(1);
    Cupom().SetChaveCompostaPVDAV(77);
    Cupom().SetTipoOrigem(CQHDadosCupom::kOrigemPV);
    motor->GravarXML();
    const uint32_t coo = Cupom().GetNumeroCOO();
    // Two refusals: one for the cancellation itself and one for the first restart. The second
    // restart makes the third call, which is accepted.
    dados.DefineFalha("AlteraSituacaoPVDAV", -1, 0, 2);
    EXPECT_FALSE(motor->CancelarCupomFiscal());

    // The server still refuses: the operator sees why, the file keeps it.
    Reinicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
    motor->RecuperacaoCupomFiscal();
    EXPECT_EQ(tela.erros.size(), 1u);
    EXPECT_TRUE(Gravados().empty());
    ASSERT_TRUE(ExisteArquivo());
    // The key is cleared only after the server accepted, so the file still knows what has to be
    // freed.
    EXPECT_EQ(LeArquivo().GetChaveCompostaPVDAV(), 77u);

    // It answers: freed, then stored once without the key.
    Reinicia();
    motor->RecuperacaoCupomFiscal();
    // Two refused calls and one accepted. A further call would mean that a key already freed was
    // still held.
    EXPECT_EQ(dados.Chamadas("AlteraSituacaoPVDAV"), 3);
    EXPECT_EQ(dados.UltimosNumeros("AlteraSituacaoPVDAV"), (std::vector<uint64_t>{77, 8, 0}));
    EXPECT_EQ(CanceladosPorCOO(), (std::vector<uint32_t>{coo}));
    ASSERT_EQ(Gravados().size(), 1u);
    EXPECT_EQ(Gravados()[0].GetChaveCompostaPVDAV(), 0u);
    EXPECT_EQ(Gravados()[0].GetTipoOrigem(), CQHDadosCupom::kOrigemCaixa);
    EXPECT_FALSE(ExisteArquivo());
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, RecuperacaoSemImpressoraLiberaOPVDAV) {
    Inicia();
    CQHDadosCupom salvo = Cupom();
    salvo.SetChaveCompostaPVDAV(99);
    salvo.SetTipoOrigem(CQHDadosCupom::kOrigemDAV);
    // The file is built by hand with the reservation as its last step and no item sold. The
    // printer has nothing to cancel and the base nothing to store; freeing the key is the work
    // left.
    salvo.SetUltimaOperacaoRealizada(C::OperacaoReservaPVDAV);
    Salva(salvo);
    Reinicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    EXPECT_EQ(dados.UltimosNumeros("AlteraSituacaoPVDAV"), (std::vector<uint64_t>{99, 8, 0}));
    EXPECT_TRUE(Gravados().empty());  // the earlier sale is not touched
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_FALSE(AbertoNaImpressora());
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, CupomDesconhecidoNaImpressoraEReconstruido) {
    Inicia();
    Vende(1);
    const uint32_t coo = Cupom().GetNumeroCOO();
    // The engine lost its coupon (no recovery file, nothing in memory).
    motor->RemoveXML();
    // An empty coupon has COO 0, which differs from the one open on the printer.
    // CancelarCupomFiscal then takes the numbers over from the printer's control log, and the
    // stored COO below can come only from there.
    Cupom().Limpar();
    ASSERT_TRUE(motor->CancelarCupomFiscal()) << Aviso();
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_EQ(CanceladosPorCOO(), (std::vector<uint32_t>{coo}));
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, InicioComCupomAbertoSemArquivoCancelaOCupom) {
    Inicia();
    Vende(1);
    const uint32_t coo = Cupom().GetNumeroCOO();
    motor->RemoveXML();
    // No cancellation is asked for here: the start itself finds the open coupon without a file and
    // cancels it. The engine ends at OperacaoNenhuma, ready for a new sale, and not at
    // OperacaoCupomCancelado.
    Reinicia();
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_EQ(CanceladosPorCOO(), (std::vector<uint32_t>{coo}));
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoNenhuma);
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, CancelamentoDeItem) {
    Inicia();
    Vende(3);
    ASSERT_TRUE(motor->CancelarItemCupomFiscal(2)) << Aviso();
    // The printer's subtotal and the engine's total must agree after the item is gone, as both
    // sides cancel it on their own.
    EXPECT_EQ(SubTotal().int64, Cupom().GetVlrTotalAPagar().int64);
    // Items are numbered from 1 but read from index 0, so item 2 is GetItem(1).
    EXPECT_EQ(LeArquivo().GetItem(1).GetSituacaoItem(), Cupom().GetItem(1).GetSituacaoItem());
    EXPECT_NE(Cupom().GetItem(1).GetSituacaoItem(), CQHDadosCupomItem::kSituacaoItemVendido);
    EXPECT_FALSE(motor->CancelarItemCupomFiscal(2));  // already cancelled
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, CancelamentoDeItemDesconectadoNaoGravaArquivo) {
    Inicia(false);
    // The case sets branch and printer by hand, as it starts the engine without a connected
    // printer.
    Cupom().SetPonteiroFilial(kFilial);
    Cupom().SetPonteiroEmissorECF(kEmissor);
    Vende(2);
    ASSERT_TRUE(motor->CancelarItemCupomFiscal(1)) << Aviso();
    // CancelarItemCupomFiscal calls GravarXML here too, so this shows that the disconnected till
    // leaves no file.
    EXPECT_FALSE(ExisteArquivo());
}

// ---- Recovery ----------------------------------------------------------------

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, RecuperaItensQueBatemComAImpressora) {
    Inicia();
    Vende(2);
    const uint32_t coo = Cupom().GetNumeroCOO();
    Reinicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
    // File and printer agree on two items, so the coupon stays open and in memory, nothing is
    // stored, and no next activity is asked for.
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    EXPECT_TRUE(AbertoNaImpressora());
    EXPECT_EQ(Cupom().GetNumeroCOO(), coo);
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 2);
    EXPECT_TRUE(Gravados().empty());
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    // The sale goes on.
    CQHDadosCupomItem item = Item();
    EXPECT_TRUE(motor->VenderItem(&item, true)) << Aviso();
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, ImpressoraUmItemAFrenteCancelaOCupom) {
    Inicia();
    Vende(1);
    const uint32_t coo = Cupom().GetNumeroCOO();
    // The printer registered an item the file never saw.
    CQHDadosCupomItem item = Cupom().GetItem(0);
    item.SetNumeroItem(2);
    // Sent through the printer access and not through the engine, so neither the coupon nor the
    // file counts it: the printer has two items, the file one.
    ASSERT_TRUE(motor->GetAcessoECF()->VenderItem(&item)) << Aviso();
    Reinicia();
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    EXPECT_EQ(tela.mensagens.back(), "Mensagem 735");
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_EQ(CanceladosPorCOO(), (std::vector<uint32_t>{coo}));
    EXPECT_FALSE(ExisteArquivo());
}

// The item check reads the subtotal up to five times, 500 ms apart.
TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, CincoLeiturasDoSubtotalFalhamMostra735) {
    Inicia();
    Vende(2);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(controle.FalhaNaChamada("SubTotal", 1, 5));
    // The start and the sales may have slept already, so the waits are counted as a difference.
    const int dormidas = relogio.chamadasDorme;
    EXPECT_FALSE(motor->VerificaIntegridadeItens());
    EXPECT_EQ(tela.mensagens.back(), "Mensagem 735");
    // Five waits of 500 ms, then the two seconds of the message.
    EXPECT_EQ(relogio.chamadasDorme - dormidas, 6);

    // With four failures the fifth reading answers, which is still within the limit: no message
    // and a true result. The list is cleared first because it still holds the 735 from above.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(controle.FalhaNaChamada("SubTotal", 1, 5));
    tela.mensagens.clear();
    EXPECT_TRUE(motor->VerificaIntegridadeItens());
    EXPECT_TRUE(tela.mensagens.empty());
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, NadaAbertoNaImpressoraNaoCancelaClienteAnterior) {
    Inicia();
    // A coupon interrupted before the printer opened it.
    CQHDadosCupom salvo = Cupom();
    CQHDadosCupomItem item = Item();
    item.SetVlrTotalItem(V(199));
    salvo.AdicionaItem(item);
    salvo.SetVlrTotalAPagar(V(199));
    // The last coupon the printer knows is then an earlier, finished sale. A plain
    // CancelarCupomFiscal with nothing open would take that one as the last coupon issued and
    // cancel it, which the recovery must avoid.
    salvo.SetUltimaOperacaoRealizada(C::OperacaoAbrindoCupom);
    Salva(salvo);
    Reinicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    EXPECT_TRUE(Gravados().empty());  // the earlier sale stays as it was
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 0);
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, ValorRecebidoVoltaAoPagamento) {
    Inicia();
    Vende(1);
    // An amount already received puts the interrupted coupon in the payment phase, so the recovery
    // must lead back to the payment dialog and leave the coupon open.
    Cupom().SetVlrTotalRecebido(V(100));
    motor->GravarXML();
    Reinicia();
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    // The payment dialog, through the screen.
    EXPECT_EQ(tela.dialogos, (std::vector<int>{C::AtividadeFinalizacaoVenda}));
    EXPECT_TRUE(AbertoNaImpressora());
    EXPECT_TRUE(ExisteArquivo());
    EXPECT_TRUE(Gravados().empty());
}

}  // namespace
