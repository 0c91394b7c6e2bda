/*
 * SetUp opens the rule and then stores each record in the back end under a number. A test starts
 * from Cupom, adds items through Vende or takes finished ones from ItemPronto, and checks warnings
 * with EsperaAviso. Numbers repeat across record types: 1 is a branch, a price, a unit and a
 * payment form, so a number means something only together with its type. Amounts, rates and
 * percentages go through V, so they hold four decimals.
 */
#pragma once
// Fixture of the coupon rule tests: the rule over the in-memory test back end
// with a branch, a printer with rates, products with tax entries, units, a
// sale price, payment forms and conditions, and helpers that build coupons.

#include <gtest/gtest.h>

#include <string>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/regras/QHTrataDadosCupomFiscal.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

namespace cupom_teste {

// Converts to the raw count of ten-thousandths. The cast truncates, so half a unit is added away
// from zero first: 1.99 gives 19900 even if the product lands just below it, and -1.99 gives
// -19900.
inline CY V(double valor) {
    CY c{};
    c.int64 = static_cast<int64_t>(valor * 10000.0 + (valor < 0 ? -0.5 : 0.5));
    return c;
}

// Exposes the line-value helper for its own test.
class CRegraCupom : public CQHTrataDadosCupomFiscal {
public:
    using CQHTrataDadosCupomFiscal::CalcularValorFormaPagamento;
};

constexpr uint32_t kFilial = 1;
constexpr uint32_t kEmissor = 7;
constexpr uint32_t kProduto = 100;   // 18 % 'T', unit with 2 decimals
constexpr uint32_t kProdutoST = 101;  // tax substitution 'F'
constexpr uint32_t kServico = 200;   // ISS 5 %
// SetUp stores no product under this number; a test that needs the kit has to store it.
constexpr uint32_t kKit = 300;
constexpr uint32_t kUnidade2 = 1;
constexpr uint32_t kUnidade0 = 2;
// In SetUp each form's number equals its payment type, so the two are easily confused when a test
// fails.
constexpr uint32_t kFormaDinheiro = 1, kFormaCheque = 2, kFormaCartao = 4, kFormaOutro = 8;
constexpr uint32_t kCondicaoDesconto = 11;  // 10 % off, 2 instalments
constexpr uint32_t kCondicaoEntrada = 12;   // 30 % down, 70 % at 30 days
constexpr uint32_t kCondicaoSoEntrada = 13; // one down payment
constexpr uint32_t kCondicaoTres = 14;      // three equal, no down payment

class CupomFiscalTeste : public ::testing::Test {
public:
    void SetUp() override {
        // Comes first; if it fails, SetUp ends here and the test body does not run.
        ASSERT_EQ(regra.Inicializa("EMP01", 3, 1), 0);
        Filial("SP", 0);
        CQHDadosEmissorECF emissor;
        CQHDadosEmissorECFAliquota icms, iss;
        icms.SetTipoAliquota(0);
        icms.SetAliquota(V(18));
        icms.SetCodigoAliquota("01");
        iss.SetTipoAliquota(1);
        iss.SetAliquota(V(5));
        iss.SetCodigoAliquota("02");
        // ISS goes in before ICMS, so a search that took the first rate without checking its type
        // would give 5 % to a product.
        emissor.AdicionaAliquota(iss);
        emissor.AdicionaAliquota(icms);
        dados.DefineRegistro(kEmissor, emissor);

        CQHDadosUnidadeMedida u2, u0;
        u2.SetCasasDecimais(2);
        u0.SetCasasDecimais(0);
        dados.DefineRegistro(kUnidade2, u2);
        dados.DefineRegistro(kUnidade0, u0);

        Produto(kProduto, 'P', 18, 'T', kUnidade2);
        Produto(kProdutoST, 'P', 17, 'F', kUnidade0);
        // For a service Produto ignores the rate and the situation passed here and stores its own
        // 5 % ISS entry.
        Produto(kServico, 'S', 0, 0, kUnidade2);

        CQHDadosTabelaPrecoValor preco;
        preco.SetVlrUnitarioAplicado(V(1.99));
        preco.SetVlrUnitarioIPI(V(0.05));
        // Stored under the branch number; the record names no product.
        dados.DefineRegistro(kFilial, preco);

        Forma(kFormaDinheiro, 1, 0, 0, "DINHEIRO");
        Forma(kFormaCheque, 2, 0, 1, "CHEQUE");
        Forma(kFormaCartao, 4, 1, 0, "CARTAO");
        Forma(kFormaOutro, 8, 0, 0, "OUTROS");
        // Each pair is a percentage and a number of days from the base date.
        Condicao(kCondicaoDesconto, {{50, 30}, {50, 60}}, false, 1, 10);
        Condicao(kCondicaoEntrada, {{30, 0}, {70, 30}}, true);
        Condicao(kCondicaoSoEntrada, {{100, 0}}, true);
        // The last share takes the remainder so that the three add up to 100.
        // CQHCalculoCondicaoPagto sees only one share differing from 33.33 and evens all three to
        // 33.3333.
        Condicao(kCondicaoTres, {{33.33, 30}, {33.33, 60}, {33.34, 90}}, false);
    }

    void Filial(const std::string& estado, uint8_t atacadista) {
        CQHDadosFilial filial;
        filial.SetPonteiroFilial(kFilial);
        filial.SetEstado(estado);
        filial.SetExerceComercioAtacadistaVarejista(atacadista);
        // The same municipality as in the ISS entry that Produto stores, so that a match by the
        // branch's municipality can succeed.
        filial.SetPonteiroVelmoMunicipio(55);
        // The four CFOP codes differ, and each number repeats its text, so a test can tell which
        // one the rule picked.
        filial.SetCodigoCFOPMercadoria("5102");
        filial.SetPonteiroVelmoCFOPMercadoria(5102);
        filial.SetCodigoCFOPProduto("5101");
        filial.SetPonteiroVelmoCFOPProduto(5101);
        filial.SetCodigoCFOPSubstTributaria("5405");
        filial.SetPonteiroVelmoCFOPSubstTributaria(5405);
        filial.SetCodigoCFOPServico("5933");
        filial.SetPonteiroVelmoCFOPServico(5933);
        dados.DefineRegistro(kFilial, filial);
    }

    // Stores the product and also returns it by value; a test that changes the result must store
    // it again under the same number.
    CQHDadosProdutoServico Produto(uint32_t numero, uint8_t tipo, double aliquota, uint8_t situacao,
                                   uint32_t unidade) {
        CQHDadosProdutoServico p;
        p.SetPonteiroProdutoServicoChave(numero);
        p.SetTipoProdutoServico(tipo);
        p.SetPonteiroUnidadeMedida(unidade);
        p.SetCasasDecimaisValorUnitario(2);
        if (tipo == 'P') {
            CQHDadosProdutoServicoICMS icms;
            icms.SetAliquotaICMS(V(aliquota));
            icms.SetSituacaoTributaria(situacao);
            icms.SetCodigoSituacaoTributaria("000");
            p.AdicionaICMS(icms);
            CQHDadosProdutoServicoIPI ipi;
            ipi.SetCodigoTributacaoSaidaIPI("50");
            p.AdicionaIPI(ipi);
            CQHDadosProdutoServicoPisCofins pis, cofins;
            pis.SetCST(1);
            pis.SetFatorIncidencia(V(1.65));
            // Both contribution entries start before the issue date set in Cupom, so they have
            // begun by the time of the sale.
            pis.SetDataInicioVigencia(20120101);
            cofins.SetCST(1);
            cofins.SetFatorIncidencia(V(7.6));
            cofins.SetDataInicioVigencia(20120101);
            p.AdicionaPIS(pis);
            p.AdicionaCOFINS(cofins);
        } else {
            CQHDadosProdutoServicoISS iss;
            iss.SetAliquotaISS(V(5));
            iss.SetPonteiroVelmoMunicipio(55);
            p.AdicionaISS(iss);
        }
        dados.DefineRegistro(numero, p);
        return p;
    }

    void Forma(uint32_t numero, uint8_t tipo, uint8_t tef, uint8_t consulta, const char* descricao) {
        CQHDadosFormaPagto f;
        f.SetPonteiroFormaPagto(numero);
        f.SetTipoPagamento(tipo);
        f.SetTipoTEF(tef);
        f.SetTipoConsultaCheque(consulta);
        f.SetDescricao(descricao);
        dados.DefineRegistro(numero, f);
    }

    // The entrada argument sets only the flag. The down payment itself must be the first pair,
    // with 0 days, as in the {30, 0} of kCondicaoEntrada.
    void Condicao(uint32_t numero, std::initializer_list<std::pair<double, uint32_t>> parcelas,
                  bool entrada, uint8_t descAcresc = 0, double percentual = 0) {
        CQHDadosCondicaoPagto c;
        c.SetPonteiroCondicaoPagto(numero);
        for (auto [pct, dias] : parcelas) {
            CQHDadosCondicaoPagtoParcela p;
            p.SetPercentualParcela(V(pct));
            p.SetQtdDias(dias);
            c.AdicionaParcela(p);
        }
        c.SetPossuiEntrada(entrada ? 1 : 0);
        c.SetTipoDescAcresc(descAcresc);
        c.SetPercentualDescAcresc(V(percentual));
        dados.DefineRegistro(numero, c);
    }

    static CQHDadosCupom Cupom(uint8_t origem = CQHDadosCupom::kOrigemCaixa) {
        CQHDadosCupom c;
        c.SetTipoOrigem(origem);
        c.SetPonteiroEmissorECF(kEmissor);
        c.SetPonteiroFilial(kFilial);
        // Different table numbers for products and services show which of the two a rule used.
        c.SetPonteiroTabelaPrecoProduto(10);
        c.SetPonteiroTabelaPrecoServico(20);
        c.SetDataEmissao(20260105);
        c.SetDataMovimentacao(20260105);
        return c;
    }

    // An item as entered, without total, rate or situation. The defaults make 3 x 1.99 = 5.97.
    static CQHDadosCupomItem Item(uint32_t produto = kProduto, double quantidade = 3, double unitario = 1.99,
                                  uint8_t tipo = 'P') {
        CQHDadosCupomItem i;
        i.SetTipoProdutoServico(tipo);
        i.SetPonteiroProdutoServicoChave(produto);
        i.SetQuantidade(V(quantidade));
        i.SetVlrUnitario(V(unitario));
        return i;
    }

    // Adds an item and expects it accepted.
    void Vende(CQHDadosCupom& cupom, CQHDadosCupomItem item) {
        ASSERT_TRUE(regra.AdicionaNovoItem(&cupom, &item, false, false))
            << "warning " << Erro()->GetCodigoErro();
    }

    // A sold item built directly (for the totals and apportionment).
    static CQHDadosCupomItem ItemPronto(double total, double aliquota = 18, uint8_t situacao = 'T',
                                        double quantidade = 1) {
        CQHDadosCupomItem i;
        i.SetTipoProdutoServico('P');
        i.SetPonteiroProdutoServicoChave(kProduto);
        i.SetQuantidade(V(quantidade));
        // Rounded to four decimals, so quantity times price can miss the total: 10 over 3 gives
        // 3.3333, and 3 times that is 9.9999. The quantity must not be 0.
        i.SetVlrUnitario(V(total / quantidade));
        i.SetVlrTotalItem(V(total));
        i.SetAliquota(V(aliquota));
        i.SetSituacaoTributaria(situacao);
        i.SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemVendido);
        return i;
    }

    CQHDadosErro* Erro() { return regra.GetConexoes()->GetUltimoErro(); }
    // Reads the last error of the rule's connections, so call it straight after the step under
    // test, before another call can replace the error.
    void EsperaAviso(uint32_t mensagem, uint16_t campo, uint8_t tipo = CQHDadosErro::kAviso) {
        EXPECT_EQ(Erro()->GetTipoErro(), tipo);
        EXPECT_EQ(Erro()->GetCodigoErro(), mensagem);
        EXPECT_EQ(Erro()->GetCampoErro(), campo);
    }

    // Declaration order matters: the back end is installed before the rule is built and outlives
    // it, and dados refers into instala.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CRegraCupom regra;
};

}  // namespace cupom_teste
