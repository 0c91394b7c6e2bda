/*
 * Checks the money side of a pre-sale or DAV: special discount, instalments from a condition,
 * changing one of them, discount limits and the validation before saving. Most tests start from a
 * document with one line worth 100.00 and a condition with 10 % off, so the total to pay is 90.00.
 * Amounts are compared as the integers inside CY, which makes a difference of a fraction of a cent
 * visible. Refusals are identified by message number and field.
 */
#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

#include <gtest/gtest.h>

#include <vector>

#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/regras/PVDAVTeste.h"

namespace {

using namespace pvdav_teste;

constexpr uint32_t kCondicaoQuatro = 14;  // four of 25 %, 30 days apart, 10 % off

// Registers the condition the tests share and offers a document with an item plus a short way to
// build an instalment.
class CQHTrataDadosPVDAVPagamentoTest : public CQHTrataDadosPVDAVTest {
protected:
    void SetUp() override {
        CQHTrataDadosPVDAVTest::SetUp();
        CQHDadosCondicaoPagto c;
        c.SetPonteiroCondicaoPagto(kCondicaoQuatro);
        for (uint32_t dias : {30u, 60u, 90u, 120u}) {
            CQHDadosCondicaoPagtoParcela p;
            p.SetPercentualParcela(V(25));
            p.SetQtdDias(dias);
            c.AdicionaParcela(p);
        }
        // Together with the 10 below, type 1 gives a discount and not a surcharge, as the expected
        // 10 off 100 shows.
        c.SetTipoDescAcresc(1);
        c.SetPercentualDescAcresc(V(10));
        dados.DefineRegistro(kCondicaoQuatro, c);
    }
    // The item goes in through InsereItemPVDAV, so the document's totals are filled: 2 at 50 make
    // 100.
    CQHDadosPVDAV ComItens(uint8_t tipo = 2) {
        CQHDadosPVDAV d = Documento(tipo, 0);
        CQHDadosPVDAVItem a = Item(kProduto, 2, 50);
        EXPECT_TRUE(regra.InsereItemPVDAV(&d, &a, false, false));
        return d;
    }
    static CQHDadosPVDAVParcela Parcela(uint32_t numero, uint32_t data, double valor) {
        CQHDadosPVDAVParcela p;
        p.SetNroParcela(numero);
        p.SetDataVencimento(data);
        p.SetVlrParcela(V(valor));
        return p;
    }
};

TEST_F(CQHTrataDadosPVDAVPagamentoTest, SpecialDiscount) {
    CQHDadosPVDAV d = Documento(2, 0);
    d.SetVlrTotalItens(V(99.99));
    d.SetVlrTotalDescontoItens(V(0.99));
    d.SetTipoDescontoDigitado(2);
    d.SetDescontoEspecialDigitado(V(10));
    // The base is 99.99 - 0.99 = 99.00, not the gross 99.99, and 10 % of it is 9.90.
    regra.CalcularValorDescontoEspecial(&d);
    EXPECT_EQ(d.GetVlrDescontoEspecial().int64, V(9.90).int64);
    d.SetTipoDescontoDigitado(1);
    // Cut to 3.45; rounding would give 3.46.
    d.SetDescontoEspecialDigitado(V(3.456));
    regra.CalcularValorDescontoEspecial(&d);
    EXPECT_EQ(d.GetVlrDescontoEspecial().int64, V(3.45).int64);
    // A negative entry must leave 0, not the 3.45 of the step before.
    d.SetDescontoEspecialDigitado(V(-1));
    regra.CalcularValorDescontoEspecial(&d);
    EXPECT_EQ(d.GetVlrDescontoEspecial().int64, 0);
}

TEST_F(CQHTrataDadosPVDAVPagamentoTest, ApplyingAConditionBuildsTheInstalments) {
    CQHDadosPVDAV d = ComItens();
    regra.AtualizaCondicaoPagto(kCondicaoQuatro, &d);
    EXPECT_EQ(d.GetPonteiroCondicaoPagto(), kCondicaoQuatro);
    EXPECT_EQ(d.GetVlrDescontoCondicaoPgto().int64, V(10).int64);
    EXPECT_EQ(d.GetVlrTotalAPagar().int64, V(90).int64);
    ASSERT_EQ(d.GetQuantidadeParcela(), 4);
    // The sum is checked, not each instalment, because what matters is that nothing is lost in the
    // split.
    int64_t soma = 0;
    for (int i = 0; i < 4; ++i) soma += d.GetRefParcela(i).GetVlrParcela().int64;
    EXPECT_EQ(soma, V(90).int64);

    // Condition 0: no instalments, the old pointer kept, items less discounts.
    d.SetDescontoEspecialDigitado(V(5));
    d.SetTipoDescontoDigitado(1);
    regra.AtualizaCondicaoPagto(0, &d);
    EXPECT_EQ(d.GetQuantidadeParcela(), 0);
    EXPECT_EQ(d.GetPonteiroCondicaoPagto(), kCondicaoQuatro);
    // 100 - 5 = 95: the earlier condition's 10 off is gone.
    EXPECT_EQ(d.GetVlrTotalAPagar().int64, V(95).int64);
    // An empty list passes because the old condition pointer is still set and the total is
    // positive; setting the pointer to 0 then brings refusal 139.
    EXPECT_TRUE(regra.ValidarPagamento(&d));
    d.SetPonteiroCondicaoPagto(0);
    EsperaRecusa(regra.ValidarPagamento(&d), 139, 14);
}

TEST_F(CQHTrataDadosPVDAVPagamentoTest, ChangingAnInstalment) {
    CQHDadosPVDAV d = ComItens();
    regra.AtualizaCondicaoPagto(kCondicaoQuatro, &d);
    // Kept from before the changes, to compare the number of instalments at the end.
    const CQHDadosPVDAV antes = d;
    CQHDadosPVDAVParcela nova = d.GetParcela(2);
    // Any number below the first instalment's date will do, since dates are compared as integers.
    nova.SetDataVencimento(d.GetRefParcela(0).GetDataVencimento() - 1);
    EsperaRecusa(regra.AlteraParcela(kCondicaoQuatro, &d, 2, &nova), 137, 15);
    // Read again so that the bad date of the previous step does not hide the refusal for a zero
    // amount.
    nova = d.GetParcela(2);
    nova.SetVlrParcela(V(0));
    EsperaRecusa(regra.AlteraParcela(kCondicaoQuatro, &d, 2, &nova), 138, 16);
    nova = d.GetParcela(1);
    // An even share of 90 is 22.50, so the other instalments have to give up 7.50 for the sum to
    // stay at 90.
    nova.SetVlrParcela(V(30));
    ASSERT_TRUE(regra.AlteraParcela(kCondicaoQuatro, &d, 1, &nova));
    EXPECT_EQ(d.GetRefParcela(1).GetVlrParcela().int64, V(30).int64);
    int64_t soma = 0;
    for (int i = 0; i < d.GetQuantidadeParcela(); ++i) soma += d.GetRefParcela(i).GetVlrParcela().int64;
    EXPECT_EQ(soma, V(90).int64);
    EXPECT_EQ(antes.GetQuantidadeParcela(), d.GetQuantidadeParcela());
}

TEST_F(CQHTrataDadosPVDAVPagamentoTest, InstalmentChecksInOrder) {
    // A payment and the message and field it should end in; message 0 stands for a valid payment.
    struct Caso {
        std::vector<CQHDadosPVDAVParcela> parcelas;
        uint32_t forma;
        double total;
        uint32_t mensagem;
        uint16_t campo;
    };
    // Each faulty row gets past the checks before the one it names. In the second row the two
    // equal dates are accepted and only the third, a month earlier, is refused. The last row
    // differs from the fifth just in its total, 5 instead of 0.
    const std::vector<Caso> casos = {
        {{Parcela(1, 0, 10)}, 0, 10, 140, 15},
        {{Parcela(1, 20261001, 5), Parcela(2, 20261001, 5), Parcela(3, 20260901, 5)}, 0, 15, 141, 15},
        {{Parcela(1, 20261001, 0)}, 0, 10, 142, 16},
        {{Parcela(0, 20261001, 5), Parcela(1, 20261101, 5)}, 0, 10, 143, 17},
        {{Parcela(0, 20261001, 5)}, 3, 0, 145, 18},
        {{}, 0, 0, 145, 18},
        {{Parcela(0, 20261001, 5)}, 3, 5, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Documento has to supply a condition other than 0, or every row would stop at message
        // 139.
        CQHDadosPVDAV d = Documento(2, 0);
        d.RemoveTodosParcela();
        for (const auto& p : c.parcelas) d.AdicionaParcela(p);
        d.SetPonteiroFormaPagto(c.forma);
        d.SetVlrTotalAPagar(V(c.total));
        // Clears what the row before left behind; the valid last row would otherwise still show
        // message 145.
        Erro()->Limpar();
        EXPECT_EQ(regra.ValidarPagamento(&d), c.mensagem == 0);
        EXPECT_EQ(Erro()->GetCodigoErro(), c.mensagem);
        EXPECT_EQ(Erro()->GetCampoErro(), c.campo);
    }
}

TEST_F(CQHTrataDadosPVDAVPagamentoTest, DiscountLimitByUserBranchOrMaster) {
    CQHDadosMestre mestre;
    mestre.SetTipoLimiteDesconto(2);
    mestre.SetLimiteDesconto(V(5));
    dados.DefineRegistro(0u, mestre);
    // The branch's general limit of 3 must not take effect, as this record does not switch it on.
    // If it did, the first check with 10.00 of discount would fail.
    CQHDadosMestreFilial mf;
    CQHDadosLimiteDesconto usuario;
    usuario.SetPonteiroUsuario(4);
    usuario.SetTipoLimiteDesconto(1);
    usuario.SetLimiteDesconto(V(1));
    mf.AdicionaLimiteDesconto(usuario);
    mf.SetLimiteDesconto(V(3));
    mf.SetTipoLimiteDesconto(1);
    dados.DefineRegistro(kFilial, mf);
    CQHDadosPVDAV d = Documento(2, 0);
    d.SetVlrTotalItens(V(200));
    d.SetVlrTotalDescontoItens(V(10));
    // User 9 has no entry in the branch, so the master's percentage applies.
    EXPECT_TRUE(regra.ValidarDescontos(&d, 9));  // 5 % of 200.00 = 10.00
    // One cent over the limit, coming from the special discount, shows that both discounts are
    // added.
    d.SetVlrDescontoEspecial(V(0.01));
    EsperaRecusa(regra.ValidarDescontos(&d, 9), 156, 0);
    d.SetVlrDescontoEspecial(V(0));
    EsperaRecusa(regra.ValidarDescontos(&d, 4), 156, 0);  // the user's own 1.00
    d.SetVlrTotalDescontoItens(V(1));
    EXPECT_TRUE(regra.ValidarDescontos(&d, 4));
    // A record of another type must end as an error with E_INVALIDARG, not as a refusal on a
    // field.
    CQHDadosMestre outro;
    EXPECT_FALSE(regra.ValidarDescontos(&outro, 4));
    EXPECT_EQ(Erro()->GetHr(), static_cast<int32_t>(E_INVALIDARG));
    EXPECT_EQ(Erro()->GetTipoErro(), CQHDadosErro::kErro);
}

TEST_F(CQHTrataDadosPVDAVPagamentoTest, SaveValidationOfADav) {
    CQHDadosMestre mestre;
    mestre.SetDAVInformarVendedor(1);
    mestre.SetDescricaoCabecalhoDAV("ORCAMENTO");
    dados.DefineRegistro(0u, mestre);
    // Drops the buffered master so that the one just defined is read.
    regra.GetConexoes()->LimparBuffer();
    CQHDadosPVDAV d = ComItens();
    regra.AtualizaCondicaoPagto(kCondicaoQuatro, &d);
    // The checks run in a fixed order, so each fault is corrected before the next one is provoked.
    EsperaRecusa(regra.ValidarGravacao(&d), 131, 3);
    d.SetPonteiroVendedor(3);
    d.SetPonteiroTabelaPrecoProduto(0);
    EsperaRecusa(regra.ValidarGravacao(&d), 135, 5);
    d.SetPonteiroTabelaPrecoProduto(5);
    // Type 1 does not fit the rule object for DAVs.
    d.SetTipoPVDAV(1);
    EsperaRecusa(regra.ValidarGravacao(&d), 136, 1);
    d.SetTipoPVDAV(2);
    // A wrong item total on purpose: saving must replace it with the 100 of the line, and the
    // total to pay becomes 100 - 10 = 90.
    d.SetVlrTotalItens(V(1));
    EXPECT_TRUE(regra.ValidarGravacao(&d)) << Erro()->GetCodigoErro();
    EXPECT_EQ(d.GetTitulo(), "ORCAMENTO");
    EXPECT_EQ(d.GetVlrTotalItens().int64, V(100).int64);
    EXPECT_EQ(d.GetVlrTotalAPagar().int64, V(90).int64);
    d.SetPonteiroFilial(0);
    EsperaRecusa(regra.ValidarGravacao(&d), 129, 2);
}

TEST_F(CQHTrataDadosPVDAVPagamentoTest, PreSaleDropsTheBranchsAnonymousClient) {
    // Pre-sales have their own rule object, which needs Inicializa before use and keeps its own
    // errors.
    CQHTrataDadosPV pv;
    ASSERT_EQ(pv.Inicializa("EMP01", 9, 1), 0);
    CQHDadosFilial filial;
    filial.SetPonteiroFilial(kFilial);
    filial.SetPonteiroClienteIntegracao(40);
    dados.DefineRegistro(kFilial, filial);
    CQHDadosCliente anonimo;
    anonimo.SetCnpjCpf("000.000.000-00");
    dados.DefineRegistro(40u, anonimo);
    // Both clients carry the same all-zero CPF; only 40 is the one linked to the branch.
    dados.DefineRegistro(41u, anonimo);
    CQHDadosPVDAV d = ComItens(1);
    // Gives the document a condition and instalments, without which the payment check at the end
    // of the validation would refuse it.
    regra.AtualizaCondicaoPagto(kCondicaoQuatro, &d);
    d.SetPonteiroCliente(41);
    EXPECT_TRUE(pv.ValidarGravacao(&d));
    EXPECT_EQ(d.GetPonteiroCliente(), 41u);  // anonymous, but not the branch's
    d.SetPonteiroCliente(40);
    EXPECT_TRUE(pv.ValidarGravacao(&d));
    EXPECT_EQ(d.GetPonteiroCliente(), 0u);
    // No client 99 is registered, so reading it fails and the validation stops with 221.
    d.SetPonteiroCliente(99);
    EXPECT_FALSE(pv.ValidarGravacao(&d));
    EXPECT_EQ(pv.GetConexoes()->GetUltimoErro()->GetCodigoErro(), 221u);
}

}  // namespace
