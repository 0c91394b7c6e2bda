// The invoice form pages' logic over the in-memory test back end: the
// editing rule, the header check, items, billing and receipts through the
// coupon rules, and the refresh order after each change.

#include "vbnotas/logica/PaginasNota.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnotas/logica/CabecalhoNota.h"
#include "vbnotas/logica/FaturamentoNota.h"
#include "vbnotas/logica/ItensNota.h"
#include "vbnotas/logica/LogicaNotas.h"
#include "vbnotas/logica/RecebimentosNota.h"
#include "vbnotas/logica/RegistroQHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/regras/CupomFiscalTeste.h"

namespace {

using cupom_teste::V;
using namespace cupom_teste;

constexpr uint32_t kTabela = 10;
// This table and the branch below serve as wrong choices for the header check, which must refuse
// them while the coupon keeps kTabela and kFilial.
constexpr uint32_t kOutraTabela = 11;
constexpr uint32_t kOutraFilial = 2;
constexpr uint32_t kCliente = 40;
// Two halves due 30 and 60 days after issue, registered by SetUp. With the issue date 15/12/2026
// they fall on 14/01/2027 and 13/02/2027.
constexpr uint32_t kCondicao3060 = 15;

// A CY from its decimal text ("1234.5678"), exactly.
CY Cy(const std::string& texto) {
    std::string s = texto;
    const size_t ponto = s.find('.');
    std::string casas = ponto == std::string::npos ? "" : s.substr(ponto + 1);
    s = s.substr(0, ponto);
    // A CY counts ten-thousandths in int64, so the decimals are brought to exactly four digits
    // before both parts are joined: "12.5" becomes "12" and "5000", that is 125000. No floating
    // point is involved, so the expected values carry no rounding.
    casas.resize(4, '0');
    CY c{};
    c.int64 = std::stoll(s + casas);
    return c;
}

// The fixture plays the pages itself: it implements the three refresh steps and writes their names
// into passos, where refusals and some callbacks are logged too. One list for all of them lets a
// test check not just what happened but in which order.
class PaginasNotaTeste : public CupomFiscalTeste, public IPastasNota {
public:
    void SetUp() override {
        CupomFiscalTeste::SetUp();
        // Has to come before the GravaTexto below, so that the setting is written to a file in
        // this test's own temporary folder.
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        CQHDadosEmpresa empresa;
        empresa.SetPossuiVelmoComercial(1);
        dados.DefineRegistro(0u, empresa);
        logica.InicializaEmpresa("EMP01", 3, 1);
        Permissoes(true, true);
        paginas.SetPastas(this);
        paginas.SetReporta([this](const RecusaNota& r) {
            recusas.push_back(r);
            // The log gets the error number alone, to be compared with the refresh steps around
            // it; the full record stays in recusas for tests that look at its type or owner flag.
            passos.push_back("recusa " + std::to_string(r.numero));
        });
        // Pairs of percentage and days: 50 % after 30 days and 50 % after 60.
        Condicao(kCondicao3060, {{50, 30}, {50, 60}}, false);
        CQHDadosCliente empresaCliente;
        empresaCliente.SetPonteiroCliente(kCliente);
        empresaCliente.SetNome("COMERCIAL ALFA LTDA");
        empresaCliente.SetTipoPessoa('J');
        empresaCliente.SetCnpjCpf("11222333000181");
        empresaCliente.SetEndereco("RUA UM");
        empresaCliente.SetNumero(12);
        empresaCliente.SetNomeCidade("CAMPINAS");
        empresaCliente.SetSiglaEstado("SP");
        dados.DefineRegistro(kCliente, empresaCliente);
        NovaNota();
    }
    // The variable belongs to the process and would outlive the fixture, leaving later tests with
    // a path into this test's folder.
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    void AtualizaFaturamento() override { passos.push_back("faturamento"); }
    void SugereRecebimento() override { passos.push_back("recebimento"); }
    void ConfereCabecalho() override { passos.push_back("cabecalho"); }

    void Permissoes(bool integrarFT, bool supervisor) {
        // Starts from an empty permission record, so a call replaces both rights at once; a test
        // that changes one has to pass the other again.
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_ConsultarCupomEmitido(1);
        p.SetPermissao_IntegrarFT(integrarFT ? 1 : 0);
        logica.DefineUsuario(p, supervisor);
    }
    // The working coupon as the form clears it, with branch and price table
    // chosen on the header page.
    CQHDadosCupom& NovaNota(uint32_t tabela = kTabela) {
        CQHDadosCupom& c = logica.GetCupomTrabalho();
        // The assignment replaces the contents of the coupon the logic object owns, so references
        // already taken from GetCupomTrabalho see the new invoice.
        c = CQHDadosCupom();
        // Billing and receipts work on payment 0, so a new invoice needs an empty one. Without it
        // Sugere returns false and both lists have no rows.
        c.AdicionaPagamento(CQHDadosCupomPagamento());
        c.SetPonteiroFilial(kFilial);
        c.SetPonteiroTabelaPrecoProduto(tabela);
        // Due dates are counted from this day, so changing it changes the instalment dates the
        // billing test expects.
        c.SetDataEmissao(20261215);
        return c;
    }
    // The default price of 1.99 is the base of the amounts below: 3 pieces give 5.97 and 10 give
    // 19.90.
    EntradaItem Entrada(uint32_t produto, double quantidade, double unitario = 1.99) {
        EntradaItem e;
        e.produto = produto;
        e.quantidade = V(quantidade);
        e.vlrUnitario = V(unitario);
        return e;
    }
    std::vector<std::string> Passos() {
        // Returns the log and empties it, so the next check sees just the steps made since. Tests
        // also call it without using the result, to drop the steps of their preparation.
        auto p = passos;
        passos.clear();
        return p;
    }
    CQHDadosCupom& Cupom() { return logica.GetCupomTrabalho(); }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    // Members are built in the order they are declared and destroyed in reverse. The logic object
    // takes this record, paginas keeps a reference to the logic object and the four page objects
    // take paginas, so this order must stay.
    CRegistroQHDadosCupom registro;
    CLogicaNotas logica{registro};
    CPaginasNota paginas{logica};
    CCabecalhoNota cabecalho{paginas};
    CItensNota itens{paginas};
    CFaturamentoNota faturamento{paginas};
    CRecebimentosNota recebimentos{paginas};
    std::vector<std::string> passos;
    std::vector<RecusaNota> recusas;
    // The order AtualizaPastas keeps: billing, suggested receipt, header check. Tests compare the
    // log with the whole list, so a missing, repeated or swapped step fails.
    const std::vector<std::string> kAtualizaPastas{"faturamento", "recebimento", "cabecalho"};
};

// --- shared rules ----------------------------------------------------------

TEST(PaginasNota, EhNotaEmDigitacaoOnlyWithAllFourConditions) {
    // The four low bits of m run through all 16 combinations of the conditions. Only 15, with all
    // bits set, may allow editing; 7, for example, has company, right and supervisor but the
    // stored key 77.
    for (int m = 0; m < 16; ++m) {
        const bool empresa = m & 1, ft = m & 2, supervisor = m & 4, semChave = m & 8;
        EXPECT_EQ(CPaginasNota::EhNotaEmDigitacao(empresa, ft, supervisor, semChave ? 0 : 77),
                  m == 15)
            << m;
    }
}

TEST_F(PaginasNotaTeste, CustomerFieldOpensForAStoredCouponInSituation1WithoutCustomer) {
    struct Caso {
        const char* nome;
        bool empresa, ft, supervisor, guardado;
        uint8_t situacao;
        uint32_t cliente;
        bool esperado;
    };
    // The first two rows have key 0 and depend on the supervisor flag. The next two show that the
    // flag makes no difference once the coupon is stored in situation 1 without a customer. The
    // last four each break one condition of that second way in: customer, situation, right,
    // company.
    const Caso casos[] = {
        {"new invoice by a supervisor", true, true, true, false, 0, 0, true},
        {"new invoice, no supervisor", true, true, false, false, 0, 0, false},
        {"stored, situation 1, no customer, no supervisor", true, true, false, true, 1, 0, true},
        {"stored, situation 1, no customer, supervisor", true, true, true, true, 1, 0, true},
        {"stored with a customer", true, true, false, true, 1, 5, false},
        {"stored, situation 4", true, true, false, true, 4, 0, false},
        {"stored, no IntegrarFT", true, false, true, true, 1, 0, false},
        {"stored, no company", false, true, true, true, 1, 0, false},
    };
    for (const Caso& c : casos) {
        // The rule reads the rights from the logic object, not from its arguments, so they are set
        // again for each row.
        Permissoes(c.ft, c.supervisor);
        CQHDadosCupom original;
        original.SetSituacao(c.situacao);
        original.SetPonteiroCliente(c.cliente);
        if (c.guardado) {
            // Movement date and position are what give this coupon a non-zero key; a row that is
            // not stored leaves both unset. The assertion below checks this premise before the
            // rule itself is tested.
            original.SetDataMovimentacao(20261214);
            original.SetPosicao(3);
        }
        ASSERT_EQ(CRegistroQHDadosCupom::GetChaveCupom(original) != 0, c.guardado) << c.nome;
        EXPECT_EQ(paginas.PodeEditarCliente(c.empresa, original), c.esperado) << c.nome;
        // The same coupon goes through the stricter rule, which must stay closed for stored
        // coupons even where the customer field opens.
        EXPECT_EQ(paginas.EhNotaEmDigitacao(c.empresa, original),
                  c.empresa && c.ft && c.supervisor && !c.guardado)
            << c.nome;
    }
}

TEST(PaginasNota, CellTextsTwoDecimalsQuantityByUnitDateWithSlashes) {
    // The extra decimals are cut, not rounded: 1234.5678 shows as 1.234,56 and not as 1.234,57.
    EXPECT_EQ(CPaginasNota::TextoValor(Cy("1234.5678")), "1.234,56");
    // The same quantity with the decimals of two units: none gives a bare 3, three give 3,000.
    EXPECT_EQ(CPaginasNota::TextoQuantidade(V(3), 0), "3");
    EXPECT_EQ(CPaginasNota::TextoQuantidade(V(3), 3), "3,000");
    EXPECT_EQ(CPaginasNota::TextoData(20270114), "14/01/2027");
    EXPECT_EQ(CPaginasNota::TextoData(0), "");
}

// --- header ----------------------------------------------------------------

TEST_F(PaginasNotaTeste, HeaderStoresBranchTableAndCompanyCustomerWithCnpjLabel) {
    CQHDadosCupom& c = Cupom();
    // SetUp already filled branch and table, so they are cleared here; otherwise the checks below
    // would pass even if Confere stored nothing.
    c.SetPonteiroFilial(0);
    c.SetPonteiroTabelaPrecoProduto(0);
    bool novo = false;
    ClienteTela tela;
    EXPECT_EQ(cabecalho.Confere({kFilial, kTabela, kCliente}, &novo, &tela),
              CCabecalhoNota::Resultado::Gravado);
    EXPECT_EQ(c.GetPonteiroFilial(), kFilial);
    EXPECT_EQ(c.GetPonteiroTabelaPrecoProduto(), kTabela);
    EXPECT_EQ(c.GetPonteiroCliente(), kCliente);
    // The flag tells the page that the customer differs from the one on the coupon and its data
    // must be shown again. Here it goes from none to kCliente.
    ASSERT_TRUE(novo);
    EXPECT_EQ(tela.nome, "COMERCIAL ALFA LTDA");
    EXPECT_EQ(tela.rotuloDocumento, "CNPJ:");
    EXPECT_EQ(tela.cpfCnpj, "11222333000181");
    EXPECT_EQ(tela.numero, 12u);
    // The same customer again shows nothing new; clearing it empties the data.
    EXPECT_EQ(cabecalho.Confere({kFilial, kTabela, kCliente}, &novo, &tela),
              CCabecalhoNota::Resultado::Gravado);
    EXPECT_FALSE(novo);
    cabecalho.Confere({kFilial, kTabela, 0}, &novo, &tela);
    EXPECT_TRUE(novo);
    EXPECT_EQ(tela.nome, "");
    // Without a customer the label goes back to CPF:, although the one shown before was a company
    // with CNPJ:.
    EXPECT_EQ(tela.rotuloDocumento, "CPF:");
    EXPECT_EQ(c.GetPonteiroCliente(), 0u);
}

TEST_F(PaginasNotaTeste, HeaderRefusesAnotherBranchOrTableAndStoresNothing) {
    struct Caso {
        CabecalhoDigitado digitado;
        CCabecalhoNota::Resultado resultado;
    };
    // The second row is wrong in both branch and table and must name the branch, which fixes the
    // order of the two checks. The last row shows that an empty branch is refused like a wrong
    // one.
    const Caso casos[] = {
        {{kOutraFilial, kTabela, kCliente}, CCabecalhoNota::Resultado::FilialRecusada},
        {{kOutraFilial, kOutraTabela, kCliente}, CCabecalhoNota::Resultado::FilialRecusada},
        {{kFilial, kOutraTabela, kCliente}, CCabecalhoNota::Resultado::TabelaRecusada},
        {{0, kTabela, kCliente}, CCabecalhoNota::Resultado::FilialRecusada},
    };
    for (const Caso& caso : casos) {
        NovaNota();
        // Starts as true so that the false expected below can come only from Confere, which has to
        // set the flag on a refusal too.
        bool novo = true;
        EXPECT_EQ(cabecalho.Confere(caso.digitado, &novo, nullptr), caso.resultado);
        EXPECT_FALSE(novo);
        EXPECT_EQ(Cupom().GetPonteiroFilial(), kFilial);
        EXPECT_EQ(Cupom().GetPonteiroTabelaPrecoProduto(), kTabela);
        // The customer is valid in all four rows and still must not reach the coupon: a refused
        // header is not stored in part.
        EXPECT_EQ(Cupom().GetPonteiroCliente(), 0u);
    }
}

TEST_F(PaginasNotaTeste, StoredCouponShowsCustomerDataTypedAtTheTill) {
    CQHDadosCupom cupom;
    // Customer data kept inside the coupon itself, with no pointer to a registered customer. The
    // person type F is what should give the CPF: label.
    CQHDadosCupomDadosCliente d;
    d.SetNomeCliente("JOSE DA SILVA");
    d.SetTipoPessoa('F');
    d.SetCpfCnpj("12345678909");
    d.SetEnderecoCliente("AV BRASIL");
    d.SetNumero(100);
    d.SetComplementoCliente("AP 3");
    d.SetBairroCliente("CENTRO");
    d.SetMunicipioCliente("SANTOS");
    d.SetUF("SP");
    cupom.AdicionaCliente(d);
    const ClienteTela t = cabecalho.ClienteDoCupom(cupom);
    EXPECT_EQ(t.nome, "JOSE DA SILVA");
    EXPECT_EQ(t.rotuloDocumento, "CPF:");
    EXPECT_EQ(t.cpfCnpj, "12345678909");
    EXPECT_EQ(t.endereco, "AV BRASIL");
    EXPECT_EQ(t.numero, 100u);
    EXPECT_EQ(t.complemento, "AP 3");
    EXPECT_EQ(t.bairro, "CENTRO");
    EXPECT_EQ(t.municipio, "SANTOS");
    EXPECT_EQ(t.uf, "SP");
    // A registered customer wins over typed data.
    cupom.SetPonteiroCliente(kCliente);
    // The typed data is still in the coupon at this point, so the name shows which source comes
    // first. The next line covers a coupon with neither source.
    EXPECT_EQ(cabecalho.ClienteDoCupom(cupom).nome, "COMERCIAL ALFA LTDA");
    EXPECT_EQ(cabecalho.ClienteDoCupom(CQHDadosCupom()).nome, "");
}

// --- items -----------------------------------------------------------------

TEST_F(PaginasNotaTeste, TypedProductShowsPriceAndSuggestedDiscountOnlyWithAPriceTable) {
    CQHDadosProdutoServico p = Produto(kProduto, 'P', 18, 'T', kUnidade2);
    p.SetDescontoSugerido(V(5));
    dados.DefineRegistro(kProduto, p);
    // Redefines the product's unit as KG with three decimals, so the unit text expected below
    // comes from this record.
    CQHDadosUnidadeMedida un;
    un.SetCodigo("KG");
    un.SetCasasDecimais(3);
    dados.DefineRegistro(kUnidade2, un);

    // Without a price table the unit is still filled in, but the typed price of 7 must survive and
    // no discount may be suggested.
    NovaNota(0);
    EntradaItem e;
    e.produto = kProduto;
    e.vlrUnitario = V(7);
    itens.ProdutoDigitado(e);
    EXPECT_EQ(e.unidade, "KG");
    EXPECT_FALSE(e.temPreco);
    EXPECT_FALSE(e.temDesconto);
    EXPECT_EQ(e.vlrUnitario.int64, V(7).int64);
    EXPECT_FALSE(e.percentual);

    NovaNota(kTabela);
    // The same entry is used again, so this also shows that the table price of 1.99 replaces the 7
    // typed before. The suggested 5 arrives as a percentage, hence the ticked flag.
    itens.ProdutoDigitado(e);
    EXPECT_TRUE(e.temPreco);
    EXPECT_EQ(e.vlrUnitario.int64, V(1.99).int64);
    EXPECT_TRUE(e.temDesconto);
    EXPECT_EQ(e.descontoUnitario.int64, V(5).int64);
    EXPECT_TRUE(e.percentual);
    EXPECT_EQ(e.casasVlrUnitario, 2);
}

TEST_F(PaginasNotaTeste, ItemAddedThroughTheRulesEndsWithTheRefreshInOrder) {
    bool limpou = false;
    // The callback stands for the page clearing its input fields. It writes to the common log,
    // which proves that it runs after the item is accepted and before the first refresh step.
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 3), [&] {
        limpou = true;
        passos.push_back("limpa");
    }));
    EXPECT_TRUE(limpou);
    std::vector<std::string> esperado{"limpa"};
    esperado.insert(esperado.end(), kAtualizaPastas.begin(), kAtualizaPastas.end());
    EXPECT_EQ(Passos(), esperado);
    ASSERT_EQ(itens.Quantidade(), 1);
    EXPECT_EQ(itens.Texto(0, 0), "P");
    // Three pieces at 1.99 with no discount.
    EXPECT_EQ(itens.Texto(0, 7), "5,97");
    EXPECT_EQ(itens.Texto(0, 12), "Emitido");
    // The percent box was not ticked, so the rule gets the discount as a money value even though
    // it is zero.
    EXPECT_EQ(Cupom().GetRefItem(0).GetTipoDescontoDigitado(), CQHDadosCupom::kDescontoValor);

    ASSERT_TRUE(itens.Adiciona(Entrada(kProdutoST, 2)));
    Passos();
    // Removing the first row moves the second one up, so index 0 must now hold kProdutoST.
    ASSERT_TRUE(itens.Remove(0));
    EXPECT_EQ(Passos(), kAtualizaPastas);
    ASSERT_EQ(itens.Quantidade(), 1);
    EXPECT_EQ(Cupom().GetRefItem(0).GetPonteiroProdutoServicoChave(), kProdutoST);
    // A row that does not exist returns false with neither a refusal nor a refresh, as the empty
    // log shows.
    EXPECT_FALSE(itens.Remove(5));
    EXPECT_TRUE(Passos().empty());
}

TEST_F(PaginasNotaTeste, RefusedItemIsReportedWithoutRefreshAndLeavesTheCoupon) {
    // A full copy, compared at the end to show that the refused item left no trace in the coupon.
    const CQHDadosCupom antes = Cupom();
    EXPECT_FALSE(itens.Adiciona(Entrada(kProduto, 0), [&] { passos.push_back("limpa"); }));
    // A single entry in the log means that neither the callback nor the refresh ran, so the page
    // keeps what the user typed and can let them correct it.
    EXPECT_EQ(Passos(), std::vector<std::string>{"recusa 124"});
    ASSERT_EQ(recusas.size(), 1u);
    EXPECT_EQ(recusas[0].tipo, CQHDadosErro::kAviso);
    EXPECT_FALSE(recusas[0].semDono);
    EXPECT_TRUE(Cupom() == antes);
}

TEST_F(PaginasNotaTeste, PercentDiscountTickedGoesToTheRuleAsPercent) {
    EntradaItem e = Entrada(kProduto, 3);
    e.descontoUnitario = V(10);
    e.percentual = true;
    ASSERT_TRUE(itens.Adiciona(e));
    const CQHDadosCupomItem& i = Cupom().GetRefItem(0);
    EXPECT_EQ(i.GetTipoDescontoDigitado(), CQHDadosCupom::kDescontoPercentual);
    // Ten per cent of 1.99 is 0.199, cut to 0.19 and not rounded to 0.20.
    EXPECT_EQ(i.GetVlrDescontoUnitario().int64, V(0.19).int64);
    EXPECT_EQ(itens.Texto(0, 6), "0,19");
    EntradaItem mostrado;
    ASSERT_TRUE(itens.Item(0, mostrado));
    EXPECT_EQ(mostrado.produto, kProduto);
    EXPECT_TRUE(mostrado.percentual);
    // Reading the row back gives the typed 10 with the percent flag, not the computed 0.19.
    // Otherwise entering it again would apply 0.19 per cent.
    EXPECT_EQ(mostrado.descontoUnitario.int64, V(10).int64);
    EXPECT_FALSE(itens.Item(1, mostrado));
}

TEST_F(PaginasNotaTeste, PriceTableCellShowsTheItemsTableCode) {
    CQHDadosTabelaPreco tabela;
    tabela.SetPonteiroTabelaPreco(kTabela);
    // The cell shows the code from this record, found through the table pointer the item carries,
    // and not the number 10.
    tabela.SetCodigoTabelaPreco("T10");
    dados.DefineRegistro(kTabela, tabela);
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 1)));
    EXPECT_EQ(itens.Texto(0, 11), "T10");
}

TEST_F(PaginasNotaTeste, ItemTypedWithoutPriceTableDoesNotEndTheProgramWhenDrawn) {
    NovaNota(0);
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 1)));
    // Confirms the case under test: the item really has no table pointer, so the cell has no
    // record to look up and must come out empty.
    ASSERT_EQ(Cupom().GetRefItem(0).GetPonteiroTabelaPreco(), 0u);
    EXPECT_EQ(itens.Texto(0, 11), "");
}

TEST_F(PaginasNotaTeste, QuantityCellTakesTheDecimalsOfTheProductsUnit) {
    // Both units are redefined here, one with three decimals and one with none, so that the same
    // quantity of 3 has to appear in two ways.
    CQHDadosUnidadeMedida tres;
    tres.SetCodigo("KG");
    tres.SetCasasDecimais(3);
    dados.DefineRegistro(kUnidade2, tres);
    CQHDadosUnidadeMedida zero;
    zero.SetCodigo("UN");
    zero.SetCasasDecimais(0);
    dados.DefineRegistro(kUnidade0, zero);
    ASSERT_TRUE(itens.Adiciona(Entrada(kProdutoST, 3)));  // unit with 0 decimals
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 3)));    // unit with 3 decimals
    EXPECT_EQ(itens.Texto(0, 3), "3");
    EXPECT_EQ(itens.Texto(0, 4), "UN");
    EXPECT_EQ(itens.Texto(1, 3), "3,000");
    EXPECT_EQ(itens.Texto(1, 4), "KG");
    // There are two items, so row 2 is past the end and gives an empty text.
    EXPECT_EQ(itens.Texto(2, 3), "");
}

// --- billing ---------------------------------------------------------------

TEST(FaturamentoNota, FourTotalsAsDecimalArithmeticGivesThem) {
    // itens, acréscimos, descontos itens, especial, desc. condição,
    // acrésc. condição, a pagar | total dos itens, descontos (Python decimal).
    const char* casos[][9] = {
        {"1234.5678", "12.3400", "100.0001", "5.5000", "0.0100", "2.2200", "1140.9877", "1146.9077",
         "5.5100"},
        {"0.0001", "0.0000", "0.0001", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"},
        {"99999.9999", "0.0001", "0.9999", "1000.0000", "999.9999", "10.5000", "98010.5002",
         "99999.0001", "1999.9999"},
        {"5.9700", "0.0000", "0.5700", "0.0000", "0.5400", "0.0000", "4.8600", "5.4000", "0.5400"},
    };
    // The item total is items plus surcharges minus item discounts, as in 1234.5678 + 12.3400 -
    // 100.0001 = 1146.9077. The discounts add the special one and the condition's, 5.5000 + 0.0100
    // = 5.5100. Rows with a last digit of 1 or 9 would reveal a detour through floating point.
    for (const auto& c : casos) {
        CQHDadosCupom cupom;
        cupom.SetVlrTotalItens(Cy(c[0]));
        cupom.SetVlrTotalAcrescimosItens(Cy(c[1]));
        cupom.SetVlrTotalDescontosItens(Cy(c[2]));
        cupom.SetVlrDescontoEspecial(Cy(c[3]));
        cupom.SetVlrDescontoCondicaoPgto(Cy(c[4]));
        cupom.SetVlrAcrescimosCondicaoPagto(Cy(c[5]));
        cupom.SetVlrTotalAPagar(Cy(c[6]));
        const TotaisFaturamento t = CFaturamentoNota::Totais(cupom);
        EXPECT_EQ(t.totalItens.int64, Cy(c[7]).int64) << c[0];
        EXPECT_EQ(t.descontos.int64, Cy(c[8]).int64) << c[0];
        // The condition surcharge and the amount to pay are passed on as the coupon holds them,
        // not computed from the other columns.
        EXPECT_EQ(t.acrescimos.int64, Cy(c[5]).int64) << c[0];
        EXPECT_EQ(t.totalAPagar.int64, Cy(c[6]).int64) << c[0];
        // This coupon was given no payment, so there is no condition to report and 0 stands for
        // none.
        EXPECT_EQ(t.condicao, 0u);
    }
}

TEST_F(PaginasNotaTeste, InstalmentsAreRecomputedOnlyWhenTheConditionChanges) {
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 3)));
    Passos();
    ASSERT_TRUE(faturamento.CondicaoDigitada(kCondicao3060));
    EXPECT_EQ(Passos(), kAtualizaPastas);
    EXPECT_EQ(faturamento.Totais().condicao, kCondicao3060);
    ASSERT_EQ(faturamento.Quantidade(), 2);
    // Issue on 15/12/2026 plus 30 days, and below plus 60.
    EXPECT_EQ(faturamento.Texto(0, 0), "14/01/2027");
    EXPECT_EQ(faturamento.Texto(1, 0), "13/02/2027");
    // Half of 5.97 is 2.985. The first instalment is cut to 2,98 and the last one takes the
    // remaining 2,99, so the two still add up to the total.
    EXPECT_EQ(faturamento.Texto(0, 1), "2,98");
    EXPECT_EQ(faturamento.Texto(1, 1), "2,99");

    // The same condition again: nothing touched, no refresh.
    EXPECT_FALSE(faturamento.CondicaoDigitada(kCondicao3060));
    EXPECT_TRUE(Passos().empty());

    // A new item changes the totals, not the instalments.
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 1)));
    // Four pieces now make 7.96, while the instalments still add up to the old 5.97 until the
    // condition is changed.
    EXPECT_EQ(faturamento.Totais().totalItens.int64, V(7.96).int64);
    EXPECT_EQ(faturamento.Texto(1, 1), "2,99");
    // Another condition and back recomputes them.
    ASSERT_TRUE(faturamento.CondicaoDigitada(0));
    EXPECT_EQ(faturamento.Quantidade(), 0);
    ASSERT_TRUE(faturamento.CondicaoDigitada(kCondicao3060));
    // Half of the new total of 7.96, this time with nothing left over.
    EXPECT_EQ(faturamento.Texto(0, 1), "3,98");
    EXPECT_EQ(faturamento.Texto(1, 1), "3,98");
    EXPECT_TRUE(recusas.empty());
}

TEST_F(PaginasNotaTeste, ConditionDiscountAddsToDescontos) {
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 10)));
    ASSERT_TRUE(faturamento.CondicaoDigitada(kCondicaoDesconto));  // 10 % off
    const TotaisFaturamento t = faturamento.Totais();
    EXPECT_EQ(t.totalItens.int64, V(19.90).int64);
    // Ten per cent of 19.90, which leaves 17.91 to pay. The item total above stays at 19.90
    // because this discount belongs to the condition and not to the items.
    EXPECT_EQ(t.descontos.int64, V(1.99).int64);
    EXPECT_EQ(t.totalAPagar.int64, V(17.91).int64);
}

TEST_F(PaginasNotaTeste, RefusedConditionChangeIsReportedThenThePagesRefresh) {
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 3)));
    Passos();
    // The result is true even though the rule refuses the condition: a change was tried and the
    // pages were refreshed. Whether it was accepted has to be seen from the report.
    ASSERT_TRUE(faturamento.CondicaoDigitada(999));  // no such condition
    std::vector<std::string> esperado{"recusa 211"};
    esperado.insert(esperado.end(), kAtualizaPastas.begin(), kAtualizaPastas.end());
    EXPECT_EQ(Passos(), esperado);
    ASSERT_EQ(recusas.size(), 1u);
    EXPECT_EQ(recusas[0].numero, 211);
}

TEST_F(PaginasNotaTeste, NothingRefreshesBeforeTheRulesHaveACompany) {
    CRegistroQHDadosCupom outroRegistro;
    // This logic object gets no InicializaEmpresa call, so its rules stay without a company.
    CLogicaNotas semEmpresa{outroRegistro};
    CPaginasNota outras{semEmpresa};
    // The pages are connected on purpose: the empty log must come from the missing company and not
    // from a missing receiver.
    outras.SetPastas(this);
    outras.AtualizaPastas();
    CFaturamentoNota f{outras};
    EXPECT_FALSE(f.CondicaoDigitada(kCondicao3060));
    EXPECT_TRUE(Passos().empty());
}

// --- receipts --------------------------------------------------------------

TEST_F(PaginasNotaTeste, SuggestionMarksTheDownPaymentThenTheInstalments) {
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 10)));           // 19.90
    ASSERT_TRUE(faturamento.CondicaoDigitada(kCondicaoEntrada));  // 30 % down
    EntradaRecebimento s;
    ASSERT_TRUE(recebimentos.Sugere(s));
    EXPECT_TRUE(s.entrada);
    // Thirty per cent of 19.90. The remaining 13.93 is suggested once this down payment has been
    // added.
    EXPECT_EQ(s.valor.int64, V(5.97).int64);
    // The form is chosen here as a user would choose it, over whatever the suggestion carried.
    s.formaPagamento = kFormaDinheiro;
    Passos();
    bool limpou = false;
    ASSERT_TRUE(recebimentos.Adiciona(s, [&] { limpou = true; }));
    EXPECT_TRUE(limpou);
    EXPECT_EQ(Passos(), kAtualizaPastas);
    ASSERT_TRUE(recebimentos.Sugere(s));
    EXPECT_FALSE(s.entrada);
    EXPECT_EQ(s.valor.int64, V(13.93).int64);
    s.formaPagamento = kFormaOutro;
    ASSERT_TRUE(recebimentos.Adiciona(s));
    EXPECT_EQ(recebimentos.Texto(0, 0), "E");
    EXPECT_EQ(recebimentos.Texto(0, 1), "DINHEIRO");
    EXPECT_EQ(recebimentos.Texto(0, 2), "5,97");
    EXPECT_EQ(recebimentos.Texto(1, 0), "P");
    EXPECT_EQ(recebimentos.Texto(1, 1), "OUTROS");
    EXPECT_EQ(recebimentos.Texto(1, 2), "13,93");
    // Nothing left: an empty suggestion.
    EXPECT_FALSE(recebimentos.Sugere(s));
    EXPECT_EQ(s.valor.int64, 0);
    EXPECT_EQ(s.formaPagamento, 0u);
    EXPECT_FALSE(s.entrada);
}

TEST_F(PaginasNotaTeste, CashSettlesTheFirstInstalmentOtherFormsSpreadOverThem) {
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 3)));  // 5.97 in 2.98 + 2.99
    ASSERT_TRUE(faturamento.CondicaoDigitada(kCondicao3060));
    // The invoice before any receipt. Each pass of the loop starts from this copy, otherwise the
    // second form would find the instalments already paid.
    const CQHDadosCupom inicio = Cupom();
    for (uint32_t forma : {kFormaDinheiro, kFormaOutro}) {
        Cupom() = inicio;
        EntradaRecebimento r;
        r.valor = V(5.97);
        r.formaPagamento = forma;
        ASSERT_TRUE(recebimentos.Adiciona(r));
        const CQHDadosCupomPagamento& p = Cupom().GetRefPagamento(0);
        ASSERT_EQ(p.GetQuantidadeFormaPagamento(), 1);
        // Counts the instalments this receipt was linked to: cash stays with the first one, the
        // other form reaches both.
        EXPECT_EQ(p.GetRefFormaPagamento(0).GetQuantidadeIndiceParcela(),
                  forma == kFormaDinheiro ? 1 : 2)
            << forma;
        // Cash books the whole 5.97 on the first instalment, although that one is just 2.98. The
        // other form fills it with its 2.98 and leaves 2.99 for the second.
        EXPECT_EQ(p.GetRefParcela(0).GetVlrRecebido().int64,
                  forma == kFormaDinheiro ? V(5.97).int64 : V(2.98).int64);
    }
}

TEST_F(PaginasNotaTeste, RemovedReceiptRefreshesAndRefusedOneIsReported) {
    ASSERT_TRUE(itens.Adiciona(Entrada(kProduto, 3)));
    ASSERT_TRUE(faturamento.CondicaoDigitada(kCondicao3060));
    EntradaRecebimento r;
    r.valor = V(5.97);
    r.formaPagamento = kFormaOutro;
    ASSERT_TRUE(recebimentos.Adiciona(r));
    Passos();
    ASSERT_TRUE(recebimentos.Remove(0));
    EXPECT_EQ(Passos(), kAtualizaPastas);
    EXPECT_EQ(recebimentos.Quantidade(), 0);
    // The list is empty now, so this returns before any rule is called. The log checked further
    // down holds refusal 143 alone, which shows that nothing was reported here.
    EXPECT_FALSE(recebimentos.Remove(0));

    r.formaPagamento = 0;  // no payment form
    const CQHDadosCupom antes = Cupom();
    EXPECT_FALSE(recebimentos.Adiciona(r));
    EXPECT_EQ(Passos(), std::vector<std::string>{"recusa 143"});
    // As with items, a refused receipt must leave the coupon exactly as it was.
    EXPECT_TRUE(Cupom() == antes);
}

TEST_F(PaginasNotaTeste, CouponWithoutPaymentHasNoSuggestionAndNoRows) {
    // Takes away the empty payment NovaNota added. Having no payment is a normal state and not an
    // error, so the suggestion must end without a report.
    Cupom().RemoveTodosPagamento();
    EntradaRecebimento s;
    EXPECT_FALSE(recebimentos.Sugere(s));
    EXPECT_TRUE(recusas.empty());
    EXPECT_EQ(recebimentos.Quantidade(), 0);
    EXPECT_EQ(faturamento.Quantidade(), 0);
    EXPECT_EQ(faturamento.Totais().condicao, 0u);
}

TEST_F(PaginasNotaTeste, TillCouponPaidByCardAndChequeShowsTheirData) {
    CQHDadosCupomPagamento pagamento;
    CQHDadosCupomFormaPagamento cartao;
    cartao.SetTipoPagamento(4);
    cartao.SetPonteiroFormaPagamento(kFormaCartao);
    cartao.SetVlrPago(V(10));
    CQHDadosCupomTEF tef;
    tef.SetRedeAdquirente("REDE X");
    tef.SetNomeCartaoAdministradora("VISTA");
    tef.SetNSU("000123");
    tef.SetCodigoAutorizacao("AUT77");
    cartao.AdicionaDadosTEF(tef);
    CQHDadosCupomFormaPagamento cheque;
    cheque.SetTipoPagamento(2);
    cheque.SetPonteiroFormaPagamento(kFormaCheque);
    cheque.SetVlrPago(V(5.5));
    CQHDadosCupomCheque dadosCheque;
    dadosCheque.SetCodigoBanco("341");
    dadosCheque.SetNumeroAgencia("0123");
    dadosCheque.SetNumeroConta("45678-9");
    dadosCheque.SetNumeroCheque("000981");
    cheque.AdicionaDadosCheque(dadosCheque);
    CQHDadosCupomFormaPagamento dinheiro;
    dinheiro.SetTipoPagamento(1);
    dinheiro.SetPonteiroFormaPagamento(kFormaDinheiro);
    dinheiro.SetIndicadorEntrada(1);
    pagamento.AdicionaFormaPagamento(cartao);
    pagamento.AdicionaFormaPagamento(cheque);
    pagamento.AdicionaFormaPagamento(dinheiro);
    // The receipts page reads payment 0. If the empty payment from NovaNota stayed, the one built
    // here would be at index 1 and its rows would not be found.
    Cupom().RemoveTodosPagamento();
    Cupom().AdicionaPagamento(pagamento);

    DetalheRecebimento d;
    ASSERT_TRUE(recebimentos.Detalhe(0, d));
    // The first four fields belong to the cheque and the last four to the card, so a card receipt
    // leaves the first half empty and a cheque the second.
    EXPECT_EQ(d, (DetalheRecebimento{"", "", "", "", "REDE X", "VISTA", "000123", "AUT77"}));
    ASSERT_TRUE(recebimentos.Detalhe(1, d));
    EXPECT_EQ(d, (DetalheRecebimento{"341", "0123", "45678-9", "000981", "", "", "", ""}));
    ASSERT_TRUE(recebimentos.Detalhe(2, d));
    // The same variable held the cheque's data a moment ago, so an empty result shows that it is
    // cleared on each call. Cash has no details, yet the call returns true because the row exists.
    EXPECT_EQ(d, DetalheRecebimento{});
    EXPECT_FALSE(recebimentos.Detalhe(3, d));
    EXPECT_EQ(recebimentos.Texto(0, 1), "CARTAO");
    EXPECT_EQ(recebimentos.Texto(1, 2), "5,50");
    // The down payment mark was set on the cash receipt alone, which gives E in the first column.
    EXPECT_EQ(recebimentos.Texto(2, 0), "E");
}

}  // namespace
