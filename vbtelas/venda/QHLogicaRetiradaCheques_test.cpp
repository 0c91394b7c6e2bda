// The cheque withdrawal screen without its window: the filter, the marks and
// captions, question 297, and a sale paid by two cheques of which one is
// withdrawn, on the software printer.
#include "vbtelas/venda/QHLogicaRetiradaCheques.h"

#include <gtest/gtest.h>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbtelas/venda/ChequeTeste.h"
#include "vbtelas/venda/QHLogicaRecebimentoCheque.h"

namespace {

using Motor = CQHControleEmissaoCupomFiscal;

// Fixture with one screen logic at a time over the data and engine of ChequeTeste. Cheques go in
// through Recebido first and Logica comes after, because opening the screen is what reads the
// list.
class CQHLogicaRetiradaChequesTest : public ChequeTeste {
protected:
    void SetUp() override {
        ChequeTeste::SetUp();
        // A fatal assertion in the base only leaves the base's SetUp, so without this check
        // IniciaCheque would run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        IniciaCheque();
    }
    // Stores one received cheque under key n, which also serves as its COO and its position. The
    // value is in cents: 150000 is 1.500,00.
    void Recebido(uint32_t n, int64_t centavos) {
        CQHDadosChequeRecebido c;
        c.SetVlrRecebido(V(centavos));
        c.SetNumeroCOO(n);
        c.SetPosicaoCheque(n);
        dados.DefineRegistro(n, c);
    }
    // Replaces the logic of an earlier call, so a reference got from that call must not be used
    // any more. An exception from Abre passes through to the test.
    CQHLogicaRetiradaCheques& Logica() {
        logica = std::make_unique<CQHLogicaRetiradaCheques>(M(), M().GetConexoes());
        logica->Abre(&janela);
        return *logica;
    }
    std::vector<bool> Marcas() {
        return logica->GetMarcas();
    }
    // Only its address counts: it is the window handed to Abre and compared with GetWndAtual.
    int janela = 0;
    std::unique_ptr<CQHLogicaRetiradaCheques> logica;
};

TEST_F(CQHLogicaRetiradaChequesTest, FilterIsThisPrinterOnItsLastMovementDate) {
    Recebido(1, 150000);
    Recebido(2, 2550);
    CQHLogicaRetiradaCheques& l = Logica();
    EXPECT_EQ(M().GetOperacaoExecutada(), Motor::OperacaoRetiradaCheques);
    EXPECT_EQ(M().GetWndAtual(), &janela);
    // Opening reads the list once, and the assertion also keeps index 0 below within range.
    ASSERT_EQ(dados.filtrosCheque.size(), 1u);
    const _REG_QH_FILTRO_CHEQUE_RECEBIDOPS& f = dados.filtrosCheque[0];
    EXPECT_EQ(f.PonteiroEmissorECF, kEmissor);
    EXPECT_EQ(f.DataMovimentacaoInicial, static_cast<uint32_t>(M().GetDataMovimento()));
    // Without this check the equalities around it would also pass with both dates at zero.
    EXPECT_NE(f.DataMovimentacaoInicial, 0u);
    EXPECT_EQ(f.DataMovimentacaoFinal, f.DataMovimentacaoInicial);
    EXPECT_EQ(f.Situacao, 1);
    EXPECT_EQ(f.PagamentoCancelado, 0);
    EXPECT_EQ(f.Retirado, 2);
    // 150000 + 2550 = 152550 cents, written with a point for the thousands and a comma for the
    // decimals.
    EXPECT_EQ(l.GetTextoTotal(), "1.525,50");
    EXPECT_EQ(l.GetTextoMarcados(), "0,00");
    EXPECT_EQ(Marcas(), (std::vector<bool>{false, false}));
    l.Cancela();
    EXPECT_EQ(M().GetWndAtual(), nullptr);
}

TEST_F(CQHLogicaRetiradaChequesTest, UnreadableListIsFatal374334) {
    // Set before Logica() because the read happens inside Abre; the fatal report reaches the test
    // as the exception SaidaDoProcesso.
    dados.DefineFalha("BuscaListaChequeRecebido", -5);
    EXPECT_THROW(Logica(), SaidaDoProcesso);
    EXPECT_TRUE(Fatal("374334"));
}

TEST_F(CQHLogicaRetiradaChequesTest, MarksAndCaptions) {
    using Passo = std::function<void(CQHLogicaRetiradaCheques&)>;
    // One row of the table: the steps run in order on a freshly opened list of so many cheques,
    // then marks, both captions and the marked sum are compared.
    struct Caso {
        const char* nome;
        int cheques;
        std::vector<Passo> passos;
        std::vector<bool> marcas;
        const char* marcar;
        const char* marcarTodos;
        const char* marcados;
    };
    // The selection is captured by value, since the step runs long after this parameter is gone.
    auto marca = [](std::vector<long> r) { return [r](CQHLogicaRetiradaCheques& l) { l.Marcar(r); }; };
    auto todos = [](CQHLogicaRetiradaCheques& l) { l.MarcarTodos(); };
    // A selection with an unmarked record is marked whole, and only a fully marked one is
    // unmarked: {0} then {0, 1} leaves both marked, {0, 1} again clears both. After a press the
    // captions turn to "Desmarcar" only when every cheque of the list is marked, so two out of
    // three still read "Marcar", and so does an empty list.
    const Caso casos[] = {
        {"no cheques: mark all marks nothing", 0, {todos, marca({})}, {}, "Marcar", "Marcar Todos",
         "0,00"},
        {"one cheque, nothing selected: marked", 1, {marca({})}, {true}, "Desmarcar",
         "Desmarcar Todos", "10,00"},
        {"one cheque, pressed again: unmarked", 1, {marca({}), marca({})}, {false}, "Marcar",
         "Marcar Todos", "0,00"},
        {"two cheques, nothing selected: nothing", 2, {marca({})}, {false, false}, "Marcar",
         "Marcar Todos", "0,00"},
        {"one marked and one not selected: both marked", 3, {marca({0}), marca({0, 1})},
         {true, true, false}, "Marcar", "Marcar Todos", "30,00"},
        {"pressed again: both unmarked", 3, {marca({0}), marca({0, 1}), marca({0, 1})},
         {false, false, false}, "Marcar", "Marcar Todos", "0,00"},
        {"the last one marked turns the captions", 2, {marca({0}), marca({1})}, {true, true},
         "Desmarcar", "Desmarcar Todos", "30,00"},
        {"mark all, then unmark all", 2, {todos, todos}, {false, false}, "Marcar", "Marcar Todos",
         "0,00"},
        {"mark all", 2, {todos}, {true, true}, "Desmarcar", "Desmarcar Todos", "30,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cheques of the previous case must go, or a shorter case would still list them.
        dados.RemoveRegistros<CQHDadosChequeRecebido>();
        // Cheque i is worth 10,00 times i + 1, so marking the first two gives 10,00 + 20,00 =
        // 30,00.
        for (int i = 0; i < c.cheques; ++i) Recebido(static_cast<uint32_t>(i + 1), 1000 * (i + 1));
        CQHLogicaRetiradaCheques& l = Logica();
        for (const Passo& p : c.passos) p(l);
        EXPECT_EQ(Marcas(), c.marcas);
        EXPECT_EQ(l.GetLegendaMarcar(), c.marcar);
        EXPECT_EQ(l.GetLegendaMarcarTodos(), c.marcarTodos);
        EXPECT_EQ(l.GetTextoMarcados(), c.marcados);
        // Each Logica() pushes the window on the engine's stack; it is taken off before the next
        // case pushes it again.
        M().DesempilhaWndAtual();
    }
}

TEST_F(CQHLogicaRetiradaChequesTest, SelectionChangesOnlyTheMarkCaption) {
    Recebido(1, 1000);
    Recebido(2, 2000);
    CQHLogicaRetiradaCheques& l = Logica();
    l.Marcar({0});
    l.LinhasSelecionadas({0});
    EXPECT_EQ(l.GetLegendaMarcar(), "Desmarcar");
    // Record 1 is not marked, so the mixed selection offers marking, although record 0 alone
    // offered unmarking.
    l.LinhasSelecionadas({0, 1});
    EXPECT_EQ(l.GetLegendaMarcar(), "Marcar");
    l.LinhasSelecionadas({});
    EXPECT_EQ(l.GetLegendaMarcar(), "Marcar");
    EXPECT_EQ(l.GetLegendaMarcarTodos(), "Marcar Todos");
    EXPECT_EQ(Marcas(), (std::vector<bool>{true, false}));
    // A row outside the list throws before any mark changes.
    EXPECT_ANY_THROW(l.Marcar({1, 7}));
    // Record 1 is valid and would have been marked if the selection were applied one by one; it
    // stays unmarked because 7 is found out first.
    EXPECT_EQ(Marcas(), (std::vector<bool>{true, false}));
}

TEST_F(CQHLogicaRetiradaChequesTest, NothingMarkedOrNoAt297WritesNothing) {
    Recebido(1, 1000);
    CQHLogicaRetiradaCheques& l = Logica();
    // With no mark the method returns before question 297, so no box appears.
    EXPECT_FALSE(l.Retirar());
    EXPECT_TRUE(apresentador.caixas.empty());
    l.Marcar({0});
    apresentador.respostas = {IDNO};
    EXPECT_FALSE(l.Retirar());
    EXPECT_EQ(Numeros(), (std::vector<int32_t>{297}));
    EXPECT_EQ(dados.Chamadas("GravaListaRetiradaCheque"), 0);
    EXPECT_TRUE(dados.Gravados<CQHDadosCupomMovimentoCaixa>().empty());
    // The mark survives the No, so the cashier can press again without choosing anew.
    EXPECT_EQ(Marcas(), (std::vector<bool>{true}));
}

TEST_F(CQHLogicaRetiradaChequesTest, EndingTheDialogEndsTheActivityChain) {
    CQHLogicaRetiradaCheques& l = Logica();
    // A next activity is set first, so that finding none afterwards can only be the work of
    // Finaliza.
    M().SetProximaAtividade(Motor::AtividadePainelControle);
    l.Finaliza();
    EXPECT_EQ(M().GetProximaAtividade(), Motor::AtividadeNenhuma);
}

// A sale paid by two cheques through the receipt screen; one is withdrawn,
// the other is still listed.
TEST_F(CQHLogicaRetiradaChequesTest, SalePaidByTwoChequesOneWithdrawn) {
    using R = CQHLogicaRecebimentoCheque;
    // A sale of 10,00, which the cheques below split into 4,00 and 6,00.
    VendeItem(1000);
    std::vector<R::Resultado> resultados;
    // Runs inside Paga, when the engine asks for the cheque; the results are kept outside so that
    // they can be checked once the payment is over.
    telaCheque.aoReceberCheque = [&](Motor& m, CQHDadosCupomFormaPagamento& f) {
        int tela = 0;
        R r(m, f, m.GetConexoes());
        r.Abre(&tela);
        for (const char* numero : {"000101", "000102"}) {
            R::Campos& c = r.GetCampos();
            c.banco = "341";
            c.agencia = "1234";
            c.conta = "56789";
            c.numero = numero;
            c.emissao = 20261214;
            c.vencimento = 20261214;
            // Only the first cheque gets a value, 4,00. The second keeps the one the screen
            // proposes, the 6,00 still to pay.
            if (std::string(numero) == "000101") c.valor = V(400);
            apresentador.respostas = {IDYES};
            resultados.push_back(r.Adicionar());
        }
    };
    ASSERT_TRUE(Paga(kCheque)) << Erro();
    // The first cheque leaves a balance and the screen stays open; the second covers the sale and
    // closes it.
    EXPECT_EQ(resultados, (std::vector<R::Resultado>{R::Resultado::Feito, R::Resultado::Fechado}));
    ASSERT_TRUE(M().FinalizarPagamento(false)) << Erro();
    ASSERT_TRUE(M().FinalizaCupomFiscal()) << Erro();
    ASSERT_EQ(Gravados().size(), 1u);
    // The data layer lists the stored coupon's cheques.
    const CQHDadosCupom& cupom = Gravados().back();
    uint32_t n = 0;
    const CQHDadosCupomPagamento& p = cupom.GetRefPagamento(0);
    for (int f = 0; f < p.GetQuantidadeFormaPagamento(); ++f) {
        // Each cheque is a payment form of its own, so the cheque at index 0 of every form is the
        // one to copy.
        const CQHDadosCupomCheque& ch = p.GetRefFormaPagamento(f).GetRefDadosCheque(0);
        CQHDadosChequeRecebido r;
        r.SetVlrRecebido(ch.GetVlrRecebido());
        r.SetPonteiroEmissorECF(cupom.GetPonteiroEmissorECF());
        r.SetNumeroCOO(cupom.GetNumeroCOO());
        r.SetPosicaoCheque(n);
        r.SetNumeroCheque(ch.GetNumeroCheque());
        // The position above takes n before the increment and the key takes it after: the first
        // cheque has position 0 and key 1.
        dados.DefineRegistro(++n, r);
    }
    ASSERT_EQ(n, 2u);

    CQHLogicaRetiradaCheques& l = Logica();
    ASSERT_EQ(l.GetCheques().GetQuantidade(), 2);
    EXPECT_EQ(l.GetTextoTotal(), "10,00");
    l.Marcar({0});
    EXPECT_EQ(l.GetTextoMarcados(), "4,00");
    apresentador.respostas = {IDYES};
    ASSERT_TRUE(l.Retirar()) << Erro();
    // The first cheque stamped as withdrawn, a kind-8 movement of its value.
    ASSERT_EQ(dados.Gravados<CQHDadosChequeRecebido>().size(), 1u);
    const CQHDadosChequeRecebido& retirado = dados.Gravados<CQHDadosChequeRecebido>()[0];
    EXPECT_EQ(retirado.GetNumeroCheque(), "000101");
    EXPECT_EQ(retirado.GetRetirado(), 1);
    EXPECT_EQ(retirado.GetPonteiroUsuario(), kUsuario);
    ASSERT_EQ(dados.Gravados<CQHDadosCupomMovimentoCaixa>().size(), 1u);
    EXPECT_EQ(dados.Gravados<CQHDadosCupomMovimentoCaixa>()[0].GetTipo(), 8);
    EXPECT_EQ(dados.Gravados<CQHDadosCupomMovimentoCaixa>()[0].GetVlrAcumulado().int64,
              V(400).int64);
    // Reloaded: the other cheque is still listed, nothing marked.
    ASSERT_EQ(l.GetCheques().GetQuantidade(), 1);
    EXPECT_EQ(l.GetCheques().GetRef(0).GetNumeroCheque(), "000102");
    // 10,00 less the 4,00 withdrawn.
    EXPECT_EQ(l.GetTextoTotal(), "6,00");
    EXPECT_EQ(l.GetTextoMarcados(), "0,00");
    EXPECT_EQ(l.GetLegendaMarcar(), "Marcar");
    EXPECT_EQ(l.GetLegendaMarcarTodos(), "Marcar Todos");
    // The questions add up over the whole test: 242 once for each cheque received, then 297 for
    // the withdrawal.
    EXPECT_EQ(Numeros(), (std::vector<int32_t>{242, 242, 297}));
}

}  // namespace
