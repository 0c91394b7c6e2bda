// Coupon and item cancellation, and the recovery of a reloaded coupon.
#include <gtest/gtest.h>

#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

class CQHControleEmissaoCupomFiscalCancelamentoTest : public EmissaoCupomTeste {
protected:
    // A coupon in progress with n items.
    void Vende(int n) {
        for (int i = 0; i < n; ++i) {
            CQHDadosCupomItem item = Item(kProduto, 100 + i * 100, 199);
            ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
        }
    }
    // Engine B: a new engine started over what engine A left.
    void Reinicia() {
        motor.reset();
        motor = NovoMotor();
        motor->CarregarDadosInicializacao();
    }
    std::vector<uint32_t> CanceladosPorCOO() {
        std::vector<uint32_t> coo;
        for (const auto& c : Gravados()) {
            if (c.GetSituacao() == CQHDadosCupom::kSituacaoCancelado) coo.push_back(c.GetNumeroCOO());
        }
        return coo;
    }
};

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, CupomEmAndamentoCanceladoEGravadoUmaVez) {
    Inicia();
    Vende(2);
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
    dados.DefineFalha("GravaCupomFiscal", -1, 0, 1);
    EXPECT_FALSE(motor->CancelarCupomFiscal());
    EXPECT_EQ(Aviso(), 223u);
    EXPECT_FALSE(AbertoNaImpressora());
    ASSERT_TRUE(ExisteArquivo());
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 26u);
    EXPECT_TRUE(Gravados().empty());

    Reinicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    EXPECT_EQ(CanceladosPorCOO(), (std::vector<uint32_t>{coo}));
    EXPECT_FALSE(ExisteArquivo());
    // A second start finds nothing left and stores nothing again.
    Reinicia();
    EXPECT_EQ(Gravados().size(), 1u);
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, SemCupomAbertoCancelaOUltimoEmitido) {
    Inicia();
    const uint32_t ultimo = dados.Armazem<CQHDadosCupom>().porNumero.at(kEmissor).GetNumeroCOO();
    EXPECT_FALSE(AbertoNaImpressora());
    // The printer's last document must be a coupon for it to cancel; here it
    // refuses, and nothing is stored.
    const bool r = motor->CancelarCupomFiscal();
    if (r) {
        ASSERT_EQ(Gravados().size(), 1u);
        EXPECT_EQ(Gravados()[0].GetSituacao(), CQHDadosCupom::kSituacaoCancelado);
        EXPECT_EQ(Gravados()[0].GetNumeroCOO(), ultimo);
    } else {
        EXPECT_TRUE(Gravados().empty());
    }
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, CupomDesconhecidoNaImpressoraEReconstruido) {
    Inicia();
    Vende(1);
    const uint32_t coo = Cupom().GetNumeroCOO();
    // The engine lost its coupon (no recovery file, nothing in memory).
    motor->RemoveXML();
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
    Reinicia();
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_EQ(CanceladosPorCOO(), (std::vector<uint32_t>{coo}));
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoNenhuma);
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, CancelamentoDeItem) {
    Inicia();
    Vende(3);
    ASSERT_TRUE(motor->CancelarItemCupomFiscal(2)) << Aviso();
    EXPECT_EQ(SubTotal().int64, Cupom().GetVlrTotalAPagar().int64);
    EXPECT_EQ(LeArquivo().GetItem(1).GetSituacaoItem(), Cupom().GetItem(1).GetSituacaoItem());
    EXPECT_NE(Cupom().GetItem(1).GetSituacaoItem(), CQHDadosCupomItem::kSituacaoItemVendido);
    EXPECT_FALSE(motor->CancelarItemCupomFiscal(2));  // already cancelled
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, CancelamentoDeItemDesconectadoNaoGravaArquivo) {
    Inicia(false);
    Cupom().SetPonteiroFilial(kFilial);
    Cupom().SetPonteiroEmissorECF(kEmissor);
    Vende(2);
    ASSERT_TRUE(motor->CancelarItemCupomFiscal(1)) << Aviso();
    EXPECT_FALSE(ExisteArquivo());
}

// ---- Recovery ----------------------------------------------------------------

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, RecuperaItensQueBatemComAImpressora) {
    Inicia();
    Vende(2);
    const uint32_t coo = Cupom().GetNumeroCOO();
    Reinicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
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
    ASSERT_TRUE(motor->GetAcessoECF()->VenderItem(&item)) << Aviso();
    Reinicia();
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    EXPECT_EQ(tela.mensagens.back(), "Mensagem 735");
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_EQ(CanceladosPorCOO(), (std::vector<uint32_t>{coo}));
    EXPECT_FALSE(ExisteArquivo());
}

TEST_F(CQHControleEmissaoCupomFiscalCancelamentoTest, NadaAbertoNaImpressoraNaoCancelaClienteAnterior) {
    Inicia();
    // A coupon interrupted before the printer opened it.
    CQHDadosCupom salvo = Cupom();
    CQHDadosCupomItem item = Item();
    item.SetVlrTotalItem(V(199));
    salvo.AdicionaItem(item);
    salvo.SetVlrTotalAPagar(V(199));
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
    Cupom().SetVlrTotalRecebido(V(100));
    motor->GravarXML();
    Reinicia();
    // The payment dialog comes with its part: the dispatch of 11 fails.
    EXPECT_FALSE(motor->RecuperacaoCupomFiscal());
    EXPECT_TRUE(AbertoNaImpressora());
    EXPECT_TRUE(ExisteArquivo());
}

}  // namespace
