// The payment grids and combos of the till: cell texts, the rows each grid
// lists, and the combos' lists and positioning.
#include <gtest/gtest.h>

#include "vbtelas/venda/QHComboCondicaoPagto.h"
#include "vbtelas/venda/QHComboFormaPagto.h"
#include "vbtelas/venda/QHGridChequeCupomFiscal.h"
#include "vbtelas/venda/QHGridFormaPagtoRVM.h"
#include "vbtelas/venda/QHGridParcelaRVM.h"
#include "vbtelas/venda/QHGridVencimentoCupomFiscal.h"
#include "vbtelas/venda/TelasPagamentoTeste.h"

namespace {

// One coupon with a single payment of three instalments and six forms. The cases rely on the
// positions: forms 0 to 2 are plain lines, 3 to 5 are cheques.
class GradesPagamento : public TelasPagamentoTeste {
protected:
    void SetUp() override {
        TelasPagamentoTeste::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // test Inicia would run on a half-built fixture.
        if (HasFatalFailure()) return;
        Inicia();
        CQHDadosCupomPagamento p;
        // Amounts are in cents: 10000 shows as "100,00" and 5 as "0,05".
        p.AdicionaParcela(Parcela(0, 20261214, 10000));
        p.AdicionaParcela(Parcela(1, 20270114, 123450));
        p.AdicionaParcela(Parcela(2, 20270214, 5));
        // The second argument decides the first cell of the forms grid: 1 gives "E", 0 gives "P"
        // and 2 leaves it blank.
        p.AdicionaFormaPagamento(FormaLinha(kDinheiro, 1, 123450));
        p.AdicionaFormaPagamento(FormaLinha(99, 0, 5));  // a form the base lacks
        p.AdicionaFormaPagamento(FormaLinha(kDinheiro, 2, -123450));
        p.AdicionaFormaPagamento(Cheque(1, "341", "000123", 7000));
        p.AdicionaFormaPagamento(Cheque(2, "001", "000999", 8000));
        p.AdicionaFormaPagamento(Cheque(1, "237", "000124", 9000));
        cupom.AdicionaPagamento(p);
    }
    // Builds a form line that carries one cheque and the instalment it pays. The cheque grid picks
    // its rows by that instalment index, so a cheque without one would not be tied to an
    // instalment.
    static CQHDadosCupomFormaPagamento Cheque(uint32_t parcela, const char* banco,
                                              const char* numero, int64_t centavos) {
        CQHDadosCupomFormaPagamento f = FormaLinha(kCheque, 0, centavos, 2);
        CQHDadosCupomIndiceParcelaPagto i;
        i.SetIndiceParcela(parcela);
        f.AdicionaIndiceParcela(i);
        CQHDadosCupomCheque c;
        c.SetCodigoBanco(banco);
        c.SetNumeroCheque(numero);
        c.SetVlrRecebido(V(centavos));
        f.AdicionaDadosCheque(c);
        return f;
    }
    // Takes any callable that fills the cell of a column, so one helper serves grids whose Texto
    // have different parameters. The "?" seed exposes a cell that was never written.
    template <class F>
    std::vector<std::string> Linha(F texto, int colunas) {
        std::vector<std::string> t;
        for (int i = 0; i < colunas; ++i) {
            std::string s = "?";
            EXPECT_TRUE(texto(i, s));
            t.push_back(s);
        }
        return t;
    }
    CQHDadosCupom cupom;
};

using T = std::vector<std::string>;

TEST_F(GradesPagamento, FormsOfTheManualSale) {
    auto linha = [&](long r) {
        return Linha([&](int i, std::string& s) {
            return CQHGridFormaPagtoRVM::Texto(cupom, motor->GetConexoes(), r, i, s);
        }, 3);
    };
    EXPECT_EQ(CQHGridFormaPagtoRVM::Quantidade(&cupom), 6);
    EXPECT_EQ(linha(0), (T{"E", "Dinheiro", "1.234,50"}));
    // Form 99 is not in the base: its name is blank, but the line and its amount are still listed.
    EXPECT_EQ(linha(1), (T{"P", "", "0,05"}));
    EXPECT_EQ(linha(2), (T{"", "Dinheiro", "-1.234,50"}));
    // A row outside the list shows empty instead of raising.
    EXPECT_EQ(linha(6), (T{"", "", ""}));
    EXPECT_STREQ(CQHGridFormaPagtoRVM::Colunas()[2].titulo, "Vlr Recebido");
    EXPECT_EQ(CQHGridFormaPagtoRVM::Colunas()[2].largura, 150);
}

TEST_F(GradesPagamento, InstalmentsOfTheManualSale) {
    auto linha = [&](long r) {
        return Linha([&](int i, std::string& s) {
            return CQHGridParcelaRVM::Texto(cupom, r, i, s);
        }, 3);
    };
    EXPECT_EQ(CQHGridParcelaRVM::Quantidade(&cupom), 3);
    EXPECT_EQ(linha(0), (T{"Entrada", "14/12/2026", "100,00"}));
    // The instalment index is also the printed number; only index 0 is named "Entrada".
    EXPECT_EQ(linha(1), (T{"1ª Parcela", "14/01/2027", "1.234,50"}));
    EXPECT_EQ(linha(2), (T{"2ª Parcela", "14/02/2027", "0,05"}));
    // A negative row is outside the list too and gives blanks, not an access before its start.
    EXPECT_EQ(linha(-1), (T{"", "", ""}));
}

TEST_F(GradesPagamento, CouponWithoutPaymentsListsNoRows) {
    CQHDadosCupom vazio;
    EXPECT_EQ(CQHGridFormaPagtoRVM::Quantidade(&vazio), 0);
    EXPECT_EQ(CQHGridParcelaRVM::Quantidade(&vazio), 0);
    EXPECT_EQ(CQHGridFormaPagtoRVM::Quantidade(nullptr), 0);
    // Payment 0 does not exist in this coupon, so the index lists must come back empty in either
    // mode.
    EXPECT_TRUE(CQHGridVencimentoCupomFiscal::Indices(vazio, 0, true).empty());
    EXPECT_TRUE(CQHGridVencimentoCupomFiscal::Indices(vazio, 0, false).empty());
    EXPECT_TRUE(CQHGridChequeCupomFiscal::Indices(vazio, 0, 1).empty());
}

TEST_F(GradesPagamento, DueDatesShowTheEntryAloneOrNeverTheEntry) {
    using V = std::vector<int>;
    EXPECT_EQ(CQHGridVencimentoCupomFiscal::Indices(cupom, 0, true), V{0});
    const V semEntrada = CQHGridVencimentoCupomFiscal::Indices(cupom, 0, false);
    EXPECT_EQ(semEntrada, (V{1, 2}));
    // The coupon's only payment is number 0, so 1 is just past the end.
    EXPECT_TRUE(CQHGridVencimentoCupomFiscal::Indices(cupom, 1, false).empty());
    std::string s;
    // Row 1 goes through the index list: semEntrada[1] is 2, the instalment due on 14/02/2027.
    EXPECT_TRUE(CQHGridVencimentoCupomFiscal::Texto(cupom, 0, semEntrada, 1, 0, s));
    EXPECT_EQ(s, "14/02/2027");
    // Row 2 is past the two entries. The string still holds the previous date, so the empty result
    // proves that the cell is cleared.
    EXPECT_TRUE(CQHGridVencimentoCupomFiscal::Texto(cupom, 0, semEntrada, 2, 0, s));
    EXPECT_EQ(s, "");
    // An index list that names an instalment the payment lacks.
    EXPECT_TRUE(CQHGridVencimentoCupomFiscal::Texto(cupom, 0, V{7}, 0, 0, s));
    EXPECT_EQ(s, "");
}

TEST_F(GradesPagamento, ChequesOfOneInstalmentOnly) {
    using V = std::vector<int>;
    const V primeira = CQHGridChequeCupomFiscal::Indices(cupom, 0, 1);
    // These are positions in the payment's list of forms, not row numbers. Cheques 3 and 5 pay
    // instalment 1 and cheque 4 pays instalment 2.
    EXPECT_EQ(primeira, (V{3, 5}));
    EXPECT_EQ(CQHGridChequeCupomFiscal::Indices(cupom, 0, 2), V{4});
    EXPECT_TRUE(CQHGridChequeCupomFiscal::Indices(cupom, 0, 0).empty());
    auto linha = [&](long r) {
        return Linha([&](int i, std::string& s) {
            return CQHGridChequeCupomFiscal::Texto(cupom, 0, primeira, r, i, s);
        }, 3);
    };
    EXPECT_EQ(linha(0), (T{"341", "000123", "70,00"}));
    // Row 1 maps to form 5, skipping the cheque of the other instalment that lies between them.
    EXPECT_EQ(linha(1), (T{"237", "000124", "90,00"}));
    EXPECT_EQ(linha(2), (T{"", "", ""}));
}

TEST_F(GradesPagamento, ComboListsAndPositioning) {
    CQHDadosCondicaoPagto c;
    c.SetPonteiroCondicaoPagto(20);
    c.SetNome("30/60");
    dados.DefineRegistro(20u, c);
    const CQHComboCondicaoPagto::Itens condicoes =
        CQHComboCondicaoPagto::Lista(motor->GetConexoes());
    // Fatal on purpose, as the next line reads element 1.
    ASSERT_EQ(condicoes.size(), 2u);
    EXPECT_EQ(condicoes[1], (std::pair<std::string, unsigned long>{"30/60", 20}));
    const CQHComboFormaPagto::Itens formas = CQHComboFormaPagto::Lista(motor->GetConexoes());
    ASSERT_EQ(formas.size(), 7u);
    EXPECT_EQ(formas[0], (std::pair<std::string, unsigned long>{"Dinheiro", kDinheiro}));

    using P = CQHComboCondicaoPagto;
    // When a key is repeated the last position wins: 5 stands at 0 and 2, and 2 is returned. A key
    // that is absent, or an empty list, gives -1.
    EXPECT_EQ(P::Posicao({5, 7, 5, 9}, 5), 2);
    EXPECT_EQ(P::Posicao({5, 7, 5, 9}, 9), 3);
    EXPECT_EQ(P::Posicao({5, 7, 5, 9}, 8), -1);
    EXPECT_EQ(P::Posicao({}, 0), -1);
}

TEST_F(GradesPagamento, FailedListsAreFatalReports) {
    // A negative result from the search must end in a fatal report. Each combo has its own report
    // number, so the two checks tell which list failed.
    dados.DefineFalha("BuscaCondicaoPagto", -1);
    EXPECT_THROW(CQHComboCondicaoPagto::Lista(motor->GetConexoes()), SaidaDoProcesso);
    EXPECT_TRUE(Fatal("369501"));
    dados.DefineFalha("BuscaFormasPagto", -1);
    EXPECT_THROW(CQHComboFormaPagto::Lista(motor->GetConexoes()), SaidaDoProcesso);
    EXPECT_TRUE(Fatal("369519"));
}

}  // namespace
