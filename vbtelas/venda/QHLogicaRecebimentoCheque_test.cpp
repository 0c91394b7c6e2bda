// The cheque receipt screen without its window: instalment selection, the
// fields shown, the person kind, and the buttons over the engine.
#include "vbtelas/venda/QHLogicaRecebimentoCheque.h"

#include <gtest/gtest.h>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbtelas/venda/ChequeTeste.h"

namespace {

using L = CQHLogicaRecebimentoCheque;

// Starts a cheque sale with a known company name on the branch, which the tests then expect as the
// payee. The screen logic is built by Logica() on request, once a test has arranged its coupon.
class CQHLogicaRecebimentoChequeTest : public ChequeTeste {
protected:
    void SetUp() override {
        ChequeTeste::SetUp();
        // A fatal failure in the base setup only returns from that function, so it has to be
        // checked here before its data is used.
        if (HasFatalFailure()) return;
        // A copy is changed and then stored back; at() throws if the base setup did not supply the
        // branch.
        CQHDadosFilial filial = dados.Armazem<CQHDadosFilial>().porNumero.at(kFilial);
        filial.SetRazaoSocial("LOJA MODELO LTDA");
        dados.DefineRegistro(kFilial, filial);
        IniciaCheque();
    }
    // Each call replaces the previous object, so a reference from an earlier call is dead
    // afterwards. The form is a member because the logic keeps only a reference to it.
    L& Logica(uint8_t entrada = 0) {
        forma = FormaLinha(kCheque, entrada, 0, 2);
        logica = std::make_unique<L>(M(), forma, M().GetConexoes());
        return *logica;
    }
    // Declared before `logica`, so it is destroyed after the object that refers to it.
    CQHDadosCupomFormaPagamento forma;
    std::unique_ptr<L> logica;
};

// Runs the static row search over hand-made coupons, with no engine involved. The cases vary
// whether an entry exists, since that shifts the relation between index and row.
TEST(CQHLogicaRecebimentoCheque, OpenInstalmentRow) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int64_t, int64_t>> parcelas;  // value, received
        bool comEntrada;
        bool somenteEntrada;
        long linha;
    };
    // In the second case the open instalment has index 2 and, with the entry skipped, row 2. In
    // the third there is no entry, so index 1 gives the same row 2.
    const Caso casos[] = {
        {"entry form: row 1 at once", {{1000, 0}, {1000, 0}}, true, true, 1},
        {"entry received, 1 received, 2 open", {{500, 500}, {500, 500}, {500, 0}}, true, false, 2},
        {"no entry, 1 received, 2 open", {{500, 500}, {500, 0}}, false, false, 2},
        {"all received", {{500, 500}, {500, 500}}, true, false, 1},
        {"received above the value counts as received", {{500, 600}, {500, 0}}, false, false, 2},
        {"open entry has no row: instalment 1", {{500, 0}, {500, 0}}, true, false, 1},
    };
    for (const Caso& c : casos) {
        CQHDadosCupom cupom;
        CQHDadosCupomPagamento p;
        // Number 0 is what marks an instalment as the entry; without one the numbering starts at
        // 1.
        uint32_t numero = c.comEntrada ? 0 : 1;
        for (const auto& [valor, recebido] : c.parcelas) {
            CQHDadosCupomParcela parcela;
            parcela.SetNroParcela(numero++);
            // CY counts ten-thousandths, so the factor 100 makes the table values hundredths: 500
            // becomes 50000, which is 5.00.
            parcela.SetVlrParcela(CyDe(valor * 100));
            parcela.SetVlrRecebido(CyDe(recebido * 100));
            p.AdicionaParcela(parcela);
        }
        cupom.AdicionaPagamento(p);
        EXPECT_EQ(L::LinhaParcelaAberta(cupom, c.somenteEntrada), c.linha) << c.nome;
    }
    // A coupon without payment still answers row 1; it is the caller that checks whether such a
    // row exists.
    EXPECT_EQ(L::LinhaParcelaAberta(CQHDadosCupom(), false), 1);
}

TEST(CQHLogicaRecebimentoCheque, PersonKindGivesMaskAndValidator) {
    L::Mascara m;
    ASSERT_TRUE(L::MascaraCpfCnpj('F', m));
    EXPECT_EQ(m.critica, 2);
    EXPECT_STREQ(m.mascara, "###.###.###-##");
    ASSERT_TRUE(L::MascaraCpfCnpj('J', m));
    EXPECT_EQ(m.critica, 1);
    EXPECT_STREQ(m.mascara, "##.###.###/####-##");
    // The mask still holds the values of 'J' from the call before, which is what the next check
    // relies on.
    EXPECT_FALSE(L::MascaraCpfCnpj('X', m));
    EXPECT_EQ(m.critica, 1);  // unchanged
}

TEST_F(CQHLogicaRecebimentoChequeTest, OpeningClearsAndShowsTheOpenInstalment) {
    // The entry is fully received and instalment 1 is short by 500 - 200 = 300, so it is chosen
    // ahead of the wholly open instalment 2.
    CupomCom({{500, 500}, {500, 200}, {500, 0}}, true);
    L& l = Logica();
    // Both fields are set before opening to show that clearing treats them differently.
    l.GetCampos().tipoPessoa = 'J';
    l.GetCampos().cpfCnpj = "12.345.678/0001-95";
    l.Abre(nullptr);
    EXPECT_EQ(M().GetOperacaoExecutada(), CQHControleEmissaoCupomFiscal::OperacaoRecebimentoCheque);
    EXPECT_EQ(l.GetRegistroParcela(), 0);  // instalment 1 (index 1), row 1
    EXPECT_EQ(l.GetIndiceParcela(), 1);
    const L::Campos& c = l.GetCampos();
    EXPECT_EQ(c.recebido.int64, V(200).int64);
    EXPECT_EQ(c.saldo.int64, V(300).int64);
    EXPECT_EQ(c.valor.int64, V(300).int64);
    EXPECT_EQ(c.vencimento, 20261216u);
    EXPECT_EQ(c.emissao, 20261214u);
    EXPECT_EQ(c.favorecido, "LOJA MODELO LTDA");
    // The kind stays, the document is emptied.
    EXPECT_EQ(c.tipoPessoa, 'J');
    EXPECT_EQ(c.cpfCnpj, "");
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(CQHLogicaRecebimentoChequeTest, BalanceBelowZeroShowsZero) {
    CupomCom({{500, 700}}, false);
    L& l = Logica();
    l.Abre(nullptr);
    // With nothing open the row search falls back to row 1, so opening already leads here;
    // selecting it again keeps the checks below independent of that fallback.
    l.SelecionaParcela(0);
    // 500 - 700 would be -200; balance and proposed value stop at zero while the received amount
    // is shown in full.
    EXPECT_EQ(l.GetCampos().saldo.int64, 0);
    EXPECT_EQ(l.GetCampos().valor.int64, 0);
    EXPECT_EQ(l.GetCampos().recebido.int64, V(700).int64);
}

TEST_F(CQHLogicaRecebimentoChequeTest, UnreadableBranchWarns2341OnceAndGoesOn) {
    // Without any branch record the read in LimpaCampos fails, which is the path under test.
    dados.RemoveRegistros<CQHDadosFilial>();
    CupomCom({{500, 0}}, false);
    L& l = Logica();
    l.Abre(nullptr);
    // Opening clears the fields once, hence a single warning.
    EXPECT_EQ(Numeros(), (std::vector<int32_t>{2341}));
    EXPECT_EQ(l.GetCampos().favorecido, "");
    // The instalment was still selected after the warning, so the failure did not cut the opening
    // short.
    EXPECT_EQ(l.GetCampos().saldo.int64, V(500).int64);
}

TEST_F(CQHLogicaRecebimentoChequeTest, StoredLegalPersonChequeShowsItsKindThenItsDocument) {
    CupomCom({{500, 0}}, false, {EntradaCheque(0, Cheque("000777", 500, 'J', "12.345.678/0001-95"))});
    L& l = Logica();
    l.Abre(nullptr);
    l.SelecionaCheque(0);
    // The screen starts with kind 'F', so 'J' can only come from the stored cheque.
    EXPECT_EQ(l.GetCampos().tipoPessoa, 'J');
    // Finding the document here proves it is written after the mask is applied; the other way
    // round it would be empty.
    EXPECT_EQ(l.GetCampos().cpfCnpj, "12.345.678/0001-95");
    EXPECT_EQ(l.GetCampos().numero, "000777");
    // Changing the kind empties the field.
    l.GetCampos().tipoPessoa = 'F';
    l.AplicaMascaraCpfCnpj();
    EXPECT_EQ(l.GetCampos().cpfCnpj, "");
    // A row outside the list throws (the dialog reports it and stays).
    EXPECT_THROW(l.SelecionaCheque(5), std::out_of_range);
}

// Changing and removing must stop before their question when the cheque carries card-manager data.
// Otherwise they ask 243 or 244, and the No given here ends them.
TEST_F(CQHLogicaRecebimentoChequeTest, ChangeAndRemoveRefuseAChequeWithCardData) {
    struct Caso {
        bool tef;
        bool alterar;
        std::vector<int32_t> caixas;
    };
    const Caso casos[] = {
        {false, true, {243}},
        {false, false, {244}},
        {true, true, {}},
        {true, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tef ? "tef " : "") + (c.alterar ? "alterar" : "remover"));
        CupomCom({{500, 0}}, false, {EntradaCheque(0, Cheque("000123", 500), c.tef)});
        // Drops the boxes of the previous round, so that Numeros() holds only those of this case.
        apresentador.caixas.clear();
        apresentador.respostas = {IDNO};
        L& l = Logica();
        l.Abre(nullptr);
        l.SelecionaCheque(0);
        EXPECT_EQ(l.PodeAlterarRemover(), !c.tef);
        // Declining and being refused both give Nada; only the list of boxes tells the two apart.
        EXPECT_EQ(c.alterar ? l.Alterar() : l.Remover(), L::Resultado::Nada);
        EXPECT_EQ(Numeros(), c.caixas);
        // The entry is still in the coupon on every path.
        EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 1);
    }
}

TEST_F(CQHLogicaRecebimentoChequeTest, PrintWithNoChequeRowAsksNothing) {
    CupomCom({{500, 0}}, false, {EntradaCheque(0, Cheque("000123", 500))});
    L& l = Logica();
    l.Abre(nullptr);
    // Opening selects an instalment but no cheque, so the index is -1 and printing returns before
    // its question.
    EXPECT_EQ(l.Imprimir(), L::Resultado::Nada);
    EXPECT_TRUE(apresentador.caixas.empty());
    // With a row, 352 is asked; No prints nothing.
    apresentador.respostas = {IDNO};
    l.SelecionaCheque(0);
    // Taken before the declined print, so that equal text afterwards shows nothing was added.
    const std::string bobina = Bobina();
    EXPECT_EQ(l.Imprimir(), L::Resultado::Nada);
    EXPECT_EQ(Numeros(), (std::vector<int32_t>{352}));
    EXPECT_EQ(Bobina(), bobina);
}

TEST_F(CQHLogicaRecebimentoChequeTest, CmcPiecesFillTheFields) {
    CupomCom({{500, 0}}, false);
    L& l = Logica();
    l.Abre(nullptr);
    // These two are filled beforehand because the reading must empty them rather than leave old
    // values.
    l.GetCampos().digitoAgencia = "9";
    l.GetCampos().serie = 12;
    // The first group gives bank 341 and branch 1234. The second gives cheque 001234 after its
    // first three digits. The third gives account 056789 and digit 3, just before its last digit.
    l.AplicaCMC7(CortaCMC7("<34112345<0010012345>000005678931:"));
    const L::Campos& c = l.GetCampos();
    EXPECT_EQ(c.banco, "341");
    EXPECT_EQ(c.agencia, "1234");
    EXPECT_EQ(c.digitoAgencia, "");
    EXPECT_EQ(c.numero, "001234");
    EXPECT_EQ(c.conta, "056789");
    EXPECT_EQ(c.digitoConta, "3");
    EXPECT_EQ(c.serie, 0u);
}

// The sale is paid by cheque through the engine's FazPagamentoCheque: the
// cheque covering what is left is added and the screen closes itself.
TEST_F(CQHLogicaRecebimentoChequeTest, AddingTheChequeThatCoversTheSaleClosesTheScreen) {
    VendeItem(1000);
    // The result and the fields are copied out of the callback, since the logic object lives only
    // inside it.
    L::Resultado resultado = L::Resultado::Nada;
    L::Campos depois;
    // The callback stands where the dialog would run, inside the engine's payment, so it must be
    // set before Paga is called.
    telaCheque.aoReceberCheque = [&](CQHControleEmissaoCupomFiscal& m,
                                     CQHDadosCupomFormaPagamento& f) {
        L l(m, f, m.GetConexoes());
        // Only the address is used: a window other than null makes the later check for null
        // meaningful.
        int janela = 0;
        l.Abre(&janela);
        // The value is not typed: it stays at the 1000 proposed on opening, which is why this
        // cheque covers the sale.
        L::Campos& c = l.GetCampos();
        c.banco = "341";
        c.agencia = "1234";
        c.conta = "56789";
        c.numero = "000123";
        c.titular = "FULANO DE TAL";
        c.cpfCnpj = "123.456.789-09";
        c.emissao = 20261214;
        c.vencimento = 20261214;
        apresentador.respostas = {IDNO};
        // The typed fields survive the No, so the second attempt can use them as they are.
        EXPECT_EQ(l.Adicionar(), L::Resultado::Nada);  // No at 242: nothing recorded
        EXPECT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 0);
        apresentador.respostas = {IDYES};
        resultado = l.Adicionar();
        depois = l.GetCampos();
        // Null again, so the window has left the engine's stack by the time Adicionar returns.
        EXPECT_EQ(M().GetWndAtual(), nullptr);
    };
    ASSERT_TRUE(Paga(kCheque)) << Erro();
    EXPECT_EQ(resultado, L::Resultado::Fechado) << Erro();
    EXPECT_FALSE(M().ExisteValoresAReceber());
    ASSERT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 1);
    const CQHDadosCupomCheque& ch = C().GetRefPagamento(0).GetRefFormaPagamento(0).GetRefDadosCheque(0);
    EXPECT_EQ(ch.GetVlrRecebido().int64, V(1000).int64);
    EXPECT_EQ(ch.GetCpfCnpj(), "123.456.789-09");
    EXPECT_EQ(ch.GetNomeTitular(), "FULANO DE TAL");
    EXPECT_EQ(ch.GetTipoPessoa(), 'F');
    // One question for the declined attempt and one for the accepted.
    EXPECT_EQ(Numeros(), (std::vector<int32_t>{242, 242}));
    // Refreshed after the close: the typed fields are gone.
    EXPECT_EQ(depois.numero, "");
}

// A form that queries cheques through the card manager: the screen closes
// after the addition although more is still to be received.
TEST_F(CQHLogicaRecebimentoChequeTest, ChequeQueriedThroughTheCardManagerClosesTheScreen) {
    CQHDadosFormaPagto registro = dados.Armazem<CQHDadosFormaPagto>().porNumero.at(kCheque);
    // Has to be stored before the payment, as the test relies on the form itself to have the
    // cheque queried.
    registro.SetTipoConsultaCheque(1);
    dados.DefineRegistro(kCheque, registro);
    VendeItem(1000);
    L::Resultado resultado = L::Resultado::Nada;
    telaCheque.aoReceberCheque = [&](CQHControleEmissaoCupomFiscal& m,
                                     CQHDadosCupomFormaPagamento& f) {
        int janela = 0;
        L l(m, f, m.GetConexoes());
        l.Abre(&janela);
        L::Campos& c = l.GetCampos();
        c.banco = "341";
        c.agencia = "1234";
        c.conta = "56789";
        c.numero = "000321";
        c.emissao = 20261214;
        c.vencimento = 20261214;
        // 400 of 1000 leaves 600 open, so the closing cannot come from the sale being covered,
        // only from the entry's card-manager flag.
        c.valor = V(400);
        apresentador.respostas = {IDYES};
        resultado = l.Adicionar();
    };
    ASSERT_TRUE(Paga(kCheque)) << Erro();
    EXPECT_EQ(resultado, L::Resultado::Fechado) << Erro();
    EXPECT_TRUE(M().ExisteValoresAReceber());
    ASSERT_EQ(C().GetRefPagamento(0).GetQuantidadeFormaPagamento(), 1);
    // This is the data that PodeAlterarRemover looks for when it refuses a change.
    EXPECT_EQ(C().GetRefPagamento(0).GetRefFormaPagamento(0).GetQuantidadeDadosTEF(), 1);
    EXPECT_EQ(M().GetWndAtual(), nullptr);
}

}  // namespace
