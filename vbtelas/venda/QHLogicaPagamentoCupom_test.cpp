/*
 * Exercises the payment and finishing logic without any window, against an engine holding one sale
 * of 10,00. Each payment test writes into `Campos` as the dialog would, calls a handler, then
 * checks the reloaded fields, the buttons and the engine's operation, next activity and window
 * stack. `Abre` comes first wherever a test needs a loaded screen, and `Efetivar` then closes the
 * payment by itself once the total is covered, unless confirmation is configured. Two tests go on
 * to the finishing dialog, whose opening stores the coupon.
 */
#include "vbtelas/venda/QHLogicaPagamentoCupom.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/venda/QHLogicaFinalizacaoCupom.h"
#include "vbtelas/venda/TelasPagamentoTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using R = CQHLogicaPagamentoCupom::Resultado;

// Adds to the base fixture a default form, the two permissions behind the special discount, one
// item of 10,00 and the logic under test. The logic is built last, once the coupon has something
// to pay, and is not opened, so a test can still change settings that `Abre` reads.
class CQHLogicaPagamentoCupomTeste : public TelasPagamentoTeste {
protected:
    void SetUp() override {
        TelasPagamentoTeste::SetUp();
        // A fatal assertion in the base `SetUp` returns only from that function, so this one must
        // stop by itself.
        if (HasFatalFailure()) return;
        mestre.SetPonteiroFormaPagto(kDinheiro);
        dados.DefineRegistro(0u, mestre);
        // Works on a copy of the user's stored record, so whatever else the base fixture granted
        // is kept when it is written back.
        CQHDadosUsuarioPermissao p = dados.Armazem<CQHDadosUsuarioPermissao>().porNumero.at(kUsuario);
        p.SetPermissao_EmitirCupomFiscal(1);
        p.SetPermissao_ConcederDescontoEspecialCF(1);
        dados.DefineRegistro(kUsuario, p);
        IniciaCartao();
        VendeItem(1000);
        logica = std::make_unique<CQHLogicaPagamentoCupom>(M(), M().GetConexoes(), kUsuario);
    }
    CQHLogicaPagamentoCupom::Campos& Campos() { return logica->GetCampos(); }
    int janela = 0;
    std::unique_ptr<CQHLogicaPagamentoCupom> logica;
};

TEST_F(CQHLogicaPagamentoCupomTeste, OpeningShowsTheCouponAndSuggestsTheForm) {
    // The value set here comes back from `Abre` as the field to focus, 3 being the amount
    // received. It goes straight into the engine's settings, so it must be there before the
    // opening.
    mestre.SetCampoInicializacaoTelaPagamentoCupom(3);
    *M().GetDadosMestre() = mestre;
    EXPECT_EQ(logica->Abre(&janela), 3);
    EXPECT_EQ(M().GetOperacaoExecutada(), C::OperacaoPagamento);
    EXPECT_EQ(M().GetWndAtual(), &janela);
    EXPECT_EQ(Campos().totalVenda.int64, V(1000).int64);
    EXPECT_EQ(Campos().subtotal.int64, V(1000).int64);
    EXPECT_EQ(Campos().totalAPagar.int64, V(1000).int64);
    EXPECT_EQ(Campos().recebido.int64, 0);
    // Received minus total would be -10,00 here; the screen shows 0.
    EXPECT_EQ(Campos().troco.int64, 0);
    EXPECT_EQ(Campos().condicao, kCondicao);
    EXPECT_EQ(Campos().forma, kDinheiro);
    EXPECT_EQ(Campos().saldo.int64, V(1000).int64);
    EXPECT_FALSE(logica->GetBotoes().finalizarVisivel);
    EXPECT_FALSE(logica->GetBotoes().finalizar);
    EXPECT_FALSE(logica->GetBotoes().remover);
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(CQHLogicaPagamentoCupomTeste, ChangeIsNeverNegative) {
    logica->Abre(&janela);
    Campos().recebimento = V(400);
    ASSERT_EQ(logica->Efetivar(), R::Feito);
    EXPECT_EQ(Campos().recebido.int64, V(400).int64);
    EXPECT_EQ(Campos().troco.int64, 0);  // 4,00 - 10,00 shows 0
    EXPECT_EQ(Campos().saldo.int64, V(600).int64);
    // Change must stay below the earlier cash payment (4,00).
    Campos().recebimento = V(900);
    // 4,00 + 9,00 = 13,00 received against 10,00 leaves 3,00 of change. The total is covered, so
    // `Efetivar` finishes without a call to `FinalizarPagamento`.
    ASSERT_EQ(logica->Efetivar(), R::Finalizado) << Erro();
    EXPECT_EQ(Campos().troco.int64, V(300).int64);
}

TEST_F(CQHLogicaPagamentoCupomTeste, SaleInTwoFormsEndsIn53Then13Then19AndIsStored) {
    logica->Abre(&janela);
    Campos().recebimento = V(400);
    ASSERT_EQ(logica->Efetivar(), R::Feito) << Erro();
    Campos().forma = kOutro;
    // The first `Efetivar` reloaded the balance as 6,00, so the second form closes the sale
    // exactly and no change is due.
    Campos().recebimento = Campos().saldo;
    ASSERT_EQ(logica->Efetivar(), R::Finalizado) << Erro();
    EXPECT_EQ(M().GetOperacaoExecutada(), C::OperacaoPromissoriasEmitidas);
    EXPECT_EQ(M().GetProximaAtividade(), C::AtividadeFinalizadoraVenda);
    EXPECT_EQ(M().GetWndAtual(), nullptr);

    CQHLogicaFinalizacaoCupom fim(M());
    int janelaFim = 0;
    const auto f = fim.Abre(&janelaFim);
    EXPECT_EQ(f.total.int64, V(1000).int64);
    EXPECT_EQ(f.recebido.int64, V(1000).int64);
    EXPECT_EQ(f.troco.int64, 0);
    // The coupon is stored by the opening of the finishing dialog, and the file is gone once that
    // has worked.
    ASSERT_EQ(Gravados().size(), 1u);
    EXPECT_EQ(Gravados()[0].GetRefPagamento(0).GetQuantidadeFormaPagamento(), 2);
    EXPECT_FALSE(ExisteArquivo());
    fim.Confirma();
    EXPECT_EQ(M().GetProximaAtividade(), C::AtividadeVerificaLimiteSangria);
    EXPECT_EQ(M().GetWndAtual(), nullptr);
}

TEST_F(CQHLogicaPagamentoCupomTeste, ConfirmedFinishingWaitsForFinalizar) {
    // Must be set before `Abre`, which decides there whether "Finalizar" is shown.
    M().GetDadosMestre()->SetCupomFiscalConfirmarFinalizacaoPagto(1);
    logica->Abre(&janela);
    EXPECT_TRUE(logica->GetBotoes().finalizarVisivel);
    Campos().recebimento = V(1000);
    // The full 10,00 is in, yet the result is `Feito`: with confirmation on, the payment stays
    // open and nothing is stored.
    ASSERT_EQ(logica->Efetivar(), R::Feito);
    EXPECT_FALSE(logica->GetBotoes().efetivar);
    EXPECT_TRUE(logica->GetBotoes().finalizar);
    EXPECT_TRUE(Gravados().empty());
    // "Remover" of the only form gives "Efetivar" back.
    logica->LinhaSelecionada(0);
    EXPECT_TRUE(logica->GetBotoes().remover);
    // The two calls count differently: `LinhaSelecionada` takes a record from 0, `Remover` a grid
    // row from 1, so both mean the first form.
    ASSERT_EQ(logica->Remover(1), R::Feito);
    EXPECT_TRUE(logica->GetBotoes().efetivar);
    EXPECT_FALSE(logica->GetBotoes().finalizar);
    EXPECT_FALSE(logica->GetBotoes().remover);
    EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
    Campos().recebimento = V(1000);
    ASSERT_EQ(logica->Efetivar(), R::Feito);
    ASSERT_EQ(logica->FinalizarPagamento(), R::Finalizado);
    EXPECT_EQ(M().GetProximaAtividade(), C::AtividadeFinalizadoraVenda);
}

TEST_F(CQHLogicaPagamentoCupomTeste, WhereFinalizarIsShown) {
    struct Caso {
        uint8_t diferenciados, filial, geral;
        bool visivel;
    };
    // The first flag chooses which setting counts: the branch's when it is 1, the general one when
    // it is 0. They are never combined: {1, 0, 1} gives false although the general setting asks
    // for confirmation.
    const Caso casos[] = {
        {0, 0, 0, false}, {0, 1, 0, false}, {0, 0, 1, true},
        {1, 1, 0, true},  {1, 0, 1, false},
    };
    for (const Caso& c : casos) {
        M().GetDadosMestreFilial()->SetCupomFiscalParametrosDiferenciados(c.diferenciados);
        M().GetDadosMestreFilial()->SetCupomFiscalConfirmarFinalizacaoPagto(c.filial);
        M().GetDadosMestre()->SetCupomFiscalConfirmarFinalizacaoPagto(c.geral);
        EXPECT_EQ(logica->ConfirmaFinalizacao(), c.visivel)
            << int(c.diferenciados) << int(c.filial) << int(c.geral);
    }
}

TEST_F(CQHLogicaPagamentoCupomTeste, RemoverWithoutARowOnlyDisablesTheButton) {
    logica->Abre(&janela);
    Campos().recebimento = V(400);
    ASSERT_EQ(logica->Efetivar(), R::Feito);
    logica->LinhaSelecionada(0);
    // Grid rows start at 1, so 0 means no row: the call succeeds and the form stays in the coupon.
    EXPECT_EQ(logica->Remover(0), R::Feito);
    EXPECT_FALSE(logica->GetBotoes().remover);
    EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 1);
    // A row past the list: the engine refuses, the error is shown.
    EXPECT_EQ(logica->Remover(5), R::Falhou);
    EXPECT_FALSE(apresentador.caixas.empty());
    EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 1);
}

TEST_F(CQHLogicaPagamentoCupomTeste, EnablingRules) {
    logica->Abre(&janela);
    auto h = logica->GetHabilitacao();
    EXPECT_TRUE(h.condicao);
    EXPECT_TRUE(h.desconto);
    EXPECT_TRUE(h.efetuar);
    EXPECT_TRUE(h.recebimento);
    EXPECT_TRUE(h.entrada);  // the condition has an entry
    // Special discount needs both permissions.
    for (int falta = 0; falta < 2; ++falta) {
        // `falta` picks the permission withheld: 0 the coupon issue, 1 the special discount. The
        // other is granted, so each is shown to be required by itself.
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_EmitirCupomFiscal(falta == 0 ? 0 : 1);
        p.SetPermissao_ConcederDescontoEspecialCF(falta == 1 ? 0 : 1);
        dados.DefineRegistro(kUsuario, p);
        // The record was replaced under a running engine, so the buffers are refreshed before the
        // rules are asked again.
        M().RefreshBuffers();
        h = logica->GetHabilitacao();
        EXPECT_TRUE(h.condicao) << falta;
        EXPECT_FALSE(h.desconto) << falta;
    }
    // A cheque takes no typed amount.
    Campos().forma = kCheque;
    EXPECT_FALSE(logica->GetHabilitacao().recebimento);
    // A condition without entry unchecks "Entrada".
    CQHDadosCondicaoPagto semEntrada;
    semEntrada.SetPonteiroCondicaoPagto(30);
    dados.DefineRegistro(30u, semEntrada);
    Campos().condicao = 30;
    Campos().entrada = true;
    // The query also writes: it clears `Campos().entrada` when the condition has no entry, so
    // calling it can change what the screen holds.
    h = logica->GetHabilitacao();
    EXPECT_FALSE(h.entrada);
    EXPECT_FALSE(Campos().entrada);
    // Once a form is in, condition and discount are closed; nothing left to
    // pay closes the entry of forms.
    Campos().condicao = kCondicao;
    Campos().forma = kDinheiro;
    Campos().entrada = true;
    Campos().recebimento = V(400);
    ASSERT_EQ(logica->Efetivar(), R::Feito) << Erro();
    h = logica->GetHabilitacao();
    EXPECT_FALSE(h.condicao);
    EXPECT_FALSE(h.desconto);
    // The rules read the balance in `Campos`, so zeroing it here is enough although the coupon
    // still has 6,00 to pay.
    Campos().saldo = CY{};
    h = logica->GetHabilitacao();
    EXPECT_FALSE(h.efetuar);
    EXPECT_FALSE(h.recebimento);
    EXPECT_FALSE(h.entrada);
}

TEST_F(CQHLogicaPagamentoCupomTeste, PercentBoxAfterAnAmountReceivedChangesNothing) {
    logica->Abre(&janela);
    Campos().recebimento = V(400);
    ASSERT_EQ(logica->Efetivar(), R::Feito);
    const uint8_t tipo = C().GetTipoDescontoDigitado();
    Campos().percentual = !Campos().percentual;
    // The handler returns true, as there is no error to show, but leaves the coupon's discount
    // kind alone once a form has been entered.
    EXPECT_TRUE(logica->PercentualAlterado());
    EXPECT_EQ(C().GetTipoDescontoDigitado(), tipo);
}

TEST_F(CQHLogicaPagamentoCupomTeste, EscGoesBackToThePanelKeepingTheForms) {
    logica->Abre(&janela);
    Campos().recebimento = V(400);
    ASSERT_EQ(logica->Efetivar(), R::Feito);
    logica->Cancela();
    EXPECT_EQ(M().GetProximaAtividade(), C::AtividadePainelControle);
    EXPECT_EQ(M().GetWndAtual(), nullptr);
    EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 1);
}

TEST_F(CQHLogicaPagamentoCupomTeste, UnreadableSettingsAreFatalReports) {
    logica->Abre(&janela);
    Campos().condicao = 77;  // no such condition
    // The fatal path reports its number and ends in `SaidaDoProcesso`, which the test can catch
    // and then carry on.
    EXPECT_THROW(logica->GetHabilitacao(), SaidaDoProcesso);
    EXPECT_TRUE(Fatal("389269"));
    dados.RemoveRegistros<CQHDadosMestre>();
    M().RefreshBuffers();
    EXPECT_THROW(logica->CarregarValores(), SaidaDoProcesso);
    EXPECT_TRUE(Fatal("386928"));
}

TEST(CQHLogicaFinalizacaoCupom, TitleCarriesTheCOOInSixDigits) {
    EXPECT_EQ(CQHLogicaFinalizacaoCupom::Titulo("Finalização", 123), "Finalização  - COO:  000123");
    EXPECT_EQ(CQHLogicaFinalizacaoCupom::Titulo("F", 7), "F  - COO:  000007");
}

// Inherits the set-up only; the payment tests are not run again. The suite needs its own name
// because googletest does not allow `TEST` and `TEST_F` under the same suite.
class CQHLogicaFinalizacaoCupomTeste : public CQHLogicaPagamentoCupomTeste {};

TEST_F(CQHLogicaFinalizacaoCupomTeste, FailedStoreIsShownAndTheDialogStillOpens) {
    logica->Abre(&janela);
    Campos().recebimento = V(2000);
    ASSERT_EQ(logica->Efetivar(), R::Finalizado) << Erro();
    // Set after the payment has closed and before `fim.Abre`, where the store happens. The boxes
    // are then cleared so that `Numeros()` holds only the opening's error.
    dados.DefineFalha("GravaCupomFiscal", -1, 0, 1);
    apresentador.caixas.clear();
    CQHLogicaFinalizacaoCupom fim(M());
    int janelaFim = 0;
    const auto f = fim.Abre(&janelaFim);
    EXPECT_EQ(M().GetOperacaoExecutada(), C::OperacaoFinalizacao);
    EXPECT_EQ(Numeros(), std::vector<int32_t>{223});
    EXPECT_GT(f.recebido.int64, f.total.int64);
    EXPECT_EQ(f.troco.int64, f.recebido.int64 - f.total.int64);
    // The file stays on disk when the store fails, unlike after a successful one.
    EXPECT_TRUE(ExisteArquivo());
    // ESC: the stack popped, no withdrawal check asked.
    M().SetProximaAtividade(C::AtividadeNenhuma);
    fim.Cancela();
    EXPECT_EQ(M().GetWndAtual(), nullptr);
    EXPECT_EQ(M().GetProximaAtividade(), C::AtividadeNenhuma);
}

}  // namespace
