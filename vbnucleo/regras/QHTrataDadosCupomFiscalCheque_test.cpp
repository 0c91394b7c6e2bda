/*
 * Exercises cheque payments and card transaction cancellations on a coupon of 150 split into three
 * instalments of 50. The fixture builds the coupon and a cheque that passes every check, and each
 * test departs from that pair. Tests keep a copy of the coupon and compare it whole, which shows
 * that a refusal or a validation changed nothing at all. The cancellation test works on a line
 * placed straight into the payment, so no amounts are involved.
 */
#include <functional>

#include "vbnucleo/regras/CupomFiscalTeste.h"

namespace cupom_teste {
namespace {

class CQHTrataDadosCupomFiscalCheque : public CupomFiscalTeste {
public:
    // The total is set before the condition because the instalments are split from it. EXPECT is
    // used since the fatal ASSERT macros work only in functions that return void.
    CQHDadosCupom CupomCom(double total, uint32_t condicao) {
        CQHDadosCupom c = Cupom();
        c.SetVlrTotalItens(V(total));
        EXPECT_TRUE(regra.AlterarCondicaoPagamento(&c, condicao));
        return c;
    }
    // The amount goes both into the cheque and into the line that carries it. The rules check the
    // two separately, so a case can spoil one and leave the other right.
    static CQHDadosCupomFormaPagamento Cheque(double valor) {
        CQHDadosCupomCheque cheque;
        cheque.SetCodigoBanco("001");
        cheque.SetNumeroAgencia("1234");
        cheque.SetNumeroConta("5678");
        cheque.SetNumeroCheque("000123");
        cheque.SetDataEmissao(20260105);
        cheque.SetDataVencimento(20260205);
        cheque.SetVlrRecebido(V(valor));
        CQHDadosCupomFormaPagamento linha;
        linha.SetPonteiroFormaPagamento(kFormaCheque);
        linha.SetVlrPago(V(valor));
        linha.AdicionaDadosCheque(cheque);
        return linha;
    }
};

TEST_F(CQHTrataDadosCupomFiscalCheque, AcceptedChequePaysItsInstalment) {
    CQHDadosCupom cupom = CupomCom(150, kCondicaoTres);
    CQHDadosCupomFormaPagamento linha = Cheque(50);
    const CQHDadosCupom antes = cupom;
    // Validation leaves the coupon as it was but still fills in the caller's line, and the same
    // line is then recorded by the second call.
    ASSERT_TRUE(regra.EfetuaPagamentoChequeAdicionar(&cupom, 0, 1, &linha, true));
    EXPECT_TRUE(cupom == antes);
    EXPECT_EQ(linha.GetTipoPagamento(), 2);
    EXPECT_EQ(linha.GetFlagModuloTef(), 1);
    EXPECT_EQ(linha.GetIndicadorEntrada(), 0);
    ASSERT_TRUE(regra.EfetuaPagamentoChequeAdicionar(&cupom, 0, 1, &linha, false));
    // Instalments count from zero, so this is the second of the three.
    EXPECT_EQ(cupom.GetRefPagamento(0).GetRefParcela(1).GetVlrRecebido().int64, V(50).int64);
    EXPECT_EQ(cupom.GetVlrTotalRecebido().int64, V(50).int64);
}

struct CasoCheque {
    const char* nome;
    std::function<void(CQHDadosCupomFormaPagamento&)> altera;
    uint32_t mensagem;
    uint16_t campo;
};
// GoogleTest finds this by argument-dependent lookup and shows the case name when a test fails, in
// place of the raw bytes of the struct.
void PrintTo(const CasoCheque& c, std::ostream* os) { *os << c.nome; }

class CQHTrataDadosCupomFiscalChequeRecusa : public CQHTrataDadosCupomFiscalCheque,
                                             public ::testing::WithParamInterface<CasoCheque> {};

TEST_P(CQHTrataDadosCupomFiscalChequeRecusa, RefusedChequeChangesNothing) {
    CQHDadosCupom cupom = CupomCom(150, kCondicaoTres);
    const CQHDadosCupom antes = cupom;
    CQHDadosCupomFormaPagamento linha = Cheque(50);
    GetParam().altera(linha);
    // The call would really record the cheque, so the comparison at the end proves that the
    // refusal came before any change.
    EXPECT_FALSE(regra.EfetuaPagamentoChequeAdicionar(&cupom, 0, 0, &linha, false));
    EsperaAviso(GetParam().mensagem, GetParam().campo);
    EXPECT_TRUE(cupom == antes);
}

// Returns a reference, so the cases below change the cheque inside the line.
CQHDadosCupomCheque& Dados(CQHDadosCupomFormaPagamento& l) { return l.GetRefDadosCheque(0); }

INSTANTIATE_TEST_SUITE_P(
    Casos, CQHTrataDadosCupomFiscalChequeRecusa,
    ::testing::Values(
        CasoCheque{"NoBank", [](auto& l) { Dados(l).SetCodigoBanco(""); }, 232, 18},
        CasoCheque{"NoAgency", [](auto& l) { Dados(l).SetNumeroAgencia(""); }, 233, 19},
        CasoCheque{"NoAccount", [](auto& l) { Dados(l).SetNumeroConta(""); }, 234, 20},
        CasoCheque{"NoNumber", [](auto& l) { Dados(l).SetNumeroCheque(""); }, 235, 21},
        CasoCheque{"NoIssueDate", [](auto& l) { Dados(l).SetDataEmissao(0); }, 236, 22},
        CasoCheque{"IssuedAfterTheCoupon", [](auto& l) { Dados(l).SetDataEmissao(20260106); }, 237, 22},
        CasoCheque{"NoDueDate", [](auto& l) { Dados(l).SetDataVencimento(0); }, 238, 23},
        CasoCheque{"DueBeforeIssue", [](auto& l) { Dados(l).SetDataVencimento(20260104); }, 239, 22},
        CasoCheque{"NoValue", [](auto& l) { Dados(l).SetVlrRecebido(V(0)); }, 240, 24},
        CasoCheque{"ValueAboveOpen", [](auto& l) { Dados(l).SetVlrRecebido(V(50.01)); }, 138, 24},
        CasoCheque{"LineAboveOpen", [](auto& l) { l.SetVlrPago(V(50.01)); }, 218, 24},
        CasoCheque{"NothingPaid", [](auto& l) { l.SetVlrPago(V(0)); }, 216, 0},
        CasoCheque{"NoForm", [](auto& l) { l.SetPonteiroFormaPagamento(0); }, 215, 24},
        CasoCheque{"NotAChequeForm", [](auto& l) { l.SetPonteiroFormaPagamento(kFormaCartao); }, 230, 0},
        CasoCheque{"TwoCheques", [](auto& l) { l.AdicionaDadosCheque(l.GetDadosCheque(0)); }, 231, 0}));

TEST_F(CQHTrataDadosCupomFiscalCheque, RefusedChangeKeepsTheChequeRecordedBefore) {
    CQHDadosCupom cupom = CupomCom(150, kCondicaoTres);
    CQHDadosCupomFormaPagamento linha = Cheque(30);
    ASSERT_TRUE(regra.EfetuaPagamentoChequeAdicionar(&cupom, 0, 2, &linha, false));
    const CQHDadosCupom antes = cupom;
    CQHDadosCupomFormaPagamento nova = Cheque(60);
    // 60 is more than the whole instalment of 50. The cheque of 30 must still be there after the
    // refusal.
    EXPECT_FALSE(regra.EfetuaPagamentoChequeAlterar(&cupom, 0, 0, &nova, false));
    EsperaAviso(218, 24);
    EXPECT_TRUE(cupom == antes);

    // 45 fits only if the old cheque's 30 is released first; otherwise just 20 would be open.
    nova = Cheque(45);
    ASSERT_TRUE(regra.EfetuaPagamentoChequeAlterar(&cupom, 0, 0, &nova, true));
    EXPECT_TRUE(cupom == antes);
    ASSERT_TRUE(regra.EfetuaPagamentoChequeAlterar(&cupom, 0, 0, &nova, false));
    EXPECT_EQ(cupom.GetRefPagamento(0).GetRefParcela(2).GetVlrRecebido().int64, V(45).int64);
    // One line shows that the new cheque took the place of the old one and was not added beside
    // it.
    EXPECT_EQ(cupom.GetRefPagamento(0).GetQuantidadeFormaPagamento(), 1);
    ASSERT_TRUE(regra.EfetuaPagamentoChequeRemover(&cupom, 0, 0));
    EXPECT_EQ(cupom.GetVlrTotalRecebido().int64, 0);
    // The payment exists but has no line left, which gives 231. In the next call the payment
    // itself does not exist, which gives 214.
    EXPECT_FALSE(regra.EfetuaPagamentoChequeRemover(&cupom, 0, 0));
    EsperaAviso(231, 0);
    EXPECT_FALSE(regra.EfetuaPagamentoChequeRemover(&cupom, 1, 0));
    EsperaAviso(214, 0);
}

TEST_F(CQHTrataDadosCupomFiscalCheque, RemovingAPendingCancellationRestoresTheTransaction) {
    CQHDadosCupom cupom = CupomCom(150, kCondicaoTres);
    CQHDadosCupomFormaPagamento linha;
    for (int i = 0; i < 2; ++i) {
        CQHDadosCupomTEF tef;
        tef.SetComando(CQHDadosCupomTEF::kComandoVenda);
        tef.SetSituacaoTEF(1);
        tef.SetNSU(i == 0 ? "A" : "B");
        linha.AdicionaDadosTEF(tef);
    }
    cupom.GetRefPagamento(0).AdicionaFormaPagamento(linha);
    // The lambda returns by value and reads the coupon afresh on each call, so no reference
    // outlives the calls that add or remove transactions.
    auto tef = [&](int t) { return cupom.GetRefPagamento(0).GetRefFormaPagamento(0).GetDadosTEF(t); };
    auto quantidade = [&] { return cupom.GetRefPagamento(0).GetRefFormaPagamento(0).GetQuantidadeDadosTEF(); };

    CQHDadosCupomTEF cancelamento;
    cancelamento.SetComando(CQHDadosCupomTEF::kComandoCancelamento);
    cancelamento.SetNSU("C");
    // Cancelling B appends C as a third record and moves B to situation 3. Dropping the pending
    // cancellation removes C and puts B back to 1.
    regra.EfetuaCancelamentoTEF(&cupom, 0, 0, 1, &cancelamento);
    ASSERT_EQ(quantidade(), 3);
    EXPECT_EQ(tef(1).GetSituacaoTEF(), 3);
    regra.RemoveCancelamentoPendenteTEF(&cupom, 0, 0, -1);
    ASSERT_EQ(quantidade(), 2);
    EXPECT_EQ(tef(1).GetSituacaoTEF(), 1);

    regra.EfetuaCancelamentoTEF(&cupom, 0, 0, 1, &cancelamento);
    CQHDadosCupomTEF confirmado = cancelamento;
    confirmado.SetNSU("D");
    // Confirming overwrites the pending record, so index 2 now holds D in place of C.
    regra.ConfirmaCancelamentoTEF(&cupom, 0, 0, &confirmado);
    EXPECT_EQ(tef(2).GetNSU(), "D");
    EXPECT_EQ(tef(2).GetSituacaoTEF(), 2);

    CQHDadosCupomTEF ultimo;
    ultimo.SetNSU("E");
    // The last record is the one updated, here the confirmed cancellation at index 2.
    regra.AtualizaDadosUltimoTef(&cupom, 0, 0, &ultimo);
    EXPECT_EQ(tef(2).GetNSU(), "E");
    regra.AlteraSituacaoTEF(&cupom, 0, 0, 0, 2);
    EXPECT_EQ(tef(0).GetSituacaoTEF(), 2);
}

}  // namespace
}  // namespace cupom_teste
