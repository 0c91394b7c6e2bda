/*
 * Runs the sale parameters dialog against an engine fed with a small set of sellers, price tables
 * and customers. The tests type keys into the model, then compare the enabled look-ups, the
 * messages, the coupon and the engine's window and next activity. SetUp only defines records; each
 * test calls Inicia itself, because the enabling table must write its branch settings before every
 * engine starts.
 */
#include "vbtelas/venda/ModeloParametroVenda.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbtelas/venda/PainelVendaTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using M = ModeloParametroVenda;

class ModeloParametroVendaTest : public PainelVendaTeste {
protected:
    void SetUp() override {
        PainelVendaTeste::SetUp();
        // Seller 5 belongs to the till's branch and 6 to another, so 6 exists and can be refused
        // only for its branch.
        Vendedor(5, kFilial, "ZECA");
        Vendedor(6, 2, "OUTRA FILIAL");
        // Tables 20 and 30 are for products, 21 and 31 for services; a key of the wrong kind is a
        // real record too.
        Tabela(20, 'P', "VAREJO");
        Tabela(21, 'S', "SERVICOS");
        Tabela(30, 'P', "ATACADO");
        Tabela(31, 'S', "SERVICOS ATACADO");
        // Customer 40 brings tables 30 and 31 as its suggestion; 41 has no tables and is blocked.
        Cliente(40, 30, 31, 0);
        Cliente(41, 0, 0, 1);
    }
    void Vendedor(uint32_t n, uint32_t filial, const char* nome) {
        CQHDadosVendedor v;
        v.SetPonteiroVendedor(n);
        v.SetPonteiroFilial(filial);
        v.SetNome(nome);
        dados.DefineRegistro(n, v);
    }
    void Tabela(uint32_t n, uint8_t tipo, const char* nome) {
        CQHDadosTabelaPreco t;
        t.SetPonteiroTabelaPreco(n);
        t.SetTipoProdutoServico(tipo);
        t.SetNomeTabelaPreco(nome);
        dados.DefineRegistro(n, t);
    }
    void Cliente(uint32_t n, uint32_t tabP, uint32_t tabS, uint8_t bloqueado) {
        CQHDadosCliente c;
        c.SetPonteiroCliente(n);
        c.SetPonteiroTabPrecoProduto(tabP);
        c.SetPonteiroTabPrecoServico(tabS);
        c.SetVendaBloqueada(bloqueado);
        c.SetNome("CLIENTE");
        dados.DefineRegistro(n, c);
    }
    // Writes both flags to the branch's own record and to record 0, so the two agree whichever one
    // the rules consult.
    void Tabelas(uint8_t trocar, uint8_t multiplas) {
        CQHDadosMestreFilial f;
        f.SetUtilizaTabPrecoDiferenciada(0);
        f.SetPermiteTrocaTabPreco(trocar);
        f.SetPermiteMultiplasTabelasPreco(multiplas);
        dados.DefineRegistro(kFilial, f);
        mestre.SetPermiteTrocaTabPreco(trocar);
        mestre.SetPermiteMultiplasTabelasPreco(multiplas);
        dados.DefineRegistro(0u, mestre);
    }
};

// The rows walk through the rules in turn: seller and customer lock once the coupon has them;
// tables depend on the swap flag, then the multiple-tables flag, then the kinds of item already
// sold.
TEST_F(ModeloParametroVendaTest, HabilitacaoDasConsultas) {
    struct Caso {
        const char* nome;
        uint8_t trocar, multiplas;
        bool vendedor, cliente, produtoNoCupom, servicoNoCupom;
        uint32_t tabelaProduto;  // in the look-up
        bool esperaVendedor, esperaCliente, esperaProduto, esperaServico;
    };
    const Caso casos[] = {
        {"nada escolhido", 0, 0, false, false, false, false, 0, true, true, true, true},
        {"vendedor e cliente ja no cupom", 1, 1, true, true, false, false, 0, false, false, true,
         true},
        {"sem troca: tabela escolhida congela", 0, 0, false, false, false, false, 20, true, true,
         false, true},
        {"troca e multiplas: sempre", 1, 1, false, false, true, true, 20, true, true, true, true},
        {"troca sem multiplas: item de produto", 1, 0, false, false, true, false, 20, true, true,
         false, true},
        {"troca sem multiplas: item de servico", 1, 0, false, false, false, true, 20, true, true,
         true, false},
    };
    for (const Caso& c : casos) {
        // The settings go in before Inicia, and each row gets an engine of its own.
        Tabelas(c.trocar, c.multiplas);
        Inicia();
        if (c.vendedor) Cupom().SetPonteiroVendedor(5);
        if (c.cliente) Cupom().SetPonteiroCliente(40);
        if (c.produtoNoCupom) Vende(1);
        if (c.servicoNoCupom) VendeServico();
        M d(*motor);
        d.Abre(Janela());
        d.SetChave(M::CampoTabelaProduto, c.tabelaProduto);
        d.SetChave(M::CampoTabelaServico, 21);
        // Without swapping, a filled look-up is locked. Emptying the service one lets a single row
        // show both sides: product table 20 frozen, service table still free.
        if (!c.trocar) d.SetChave(M::CampoTabelaServico, 0);
        EXPECT_EQ(d.Habilitado(M::CampoVendedor), c.esperaVendedor) << c.nome;
        EXPECT_EQ(d.Habilitado(M::CampoCliente), c.esperaCliente) << c.nome;
        EXPECT_EQ(d.Habilitado(M::CampoTabelaProduto), c.esperaProduto) << c.nome;
        EXPECT_EQ(d.Habilitado(M::CampoTabelaServico), c.esperaServico) << c.nome;
        if (c.produtoNoCupom || c.servicoNoCupom) {
            // A row that sold something cancels its coupon before dropping the engine, so the sale
            // does not run on into the next row.
            ASSERT_TRUE(motor->CancelarCupomFiscal());
        }
        motor.reset();
    }
}

TEST_F(ModeloParametroVendaTest, AberturaMostraAsChavesDoCupomEOFoco) {
    Inicia();
    Cupom().SetPonteiroVendedor(5);
    Cupom().SetPonteiroTabelaPrecoProduto(20);
    M d(*motor);
    // Set before Abre to show that opening the dialog does not reset the first field.
    d.SetPrimeiroCampo(1);
    d.Abre(Janela());
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoParametrosVenda);
    EXPECT_EQ(d.GetPrimeiroCampo(), M::CampoCliente);
    EXPECT_EQ(d.GetChave(M::CampoVendedor), 5u);
    EXPECT_EQ(d.GetChave(M::CampoTabelaProduto), 20u);
    EXPECT_EQ(d.Descricao(M::CampoVendedor), "ZECA");
    EXPECT_EQ(d.Descricao(M::CampoTabelaProduto), "VAREJO");
    // The coupon has no customer, so key 0 must give an empty text rather than a failed look-up.
    EXPECT_EQ(d.Descricao(M::CampoCliente), "");
}

TEST_F(ModeloParametroVendaTest, SugestaoDeTabelasAoTrocarOCliente) {
    Inicia();
    M d(*motor);
    d.Abre(Janela());
    d.SetChave(M::CampoTabelaProduto, 20);
    d.SetChave(M::CampoTabelaServico, 21);
    // Unchanged customer: nothing suggested.
    d.SaiCliente();
    EXPECT_EQ(d.GetChave(M::CampoTabelaProduto), 20u);
    // The coupon's customer is 0, so 40 counts as a change and the tables typed above give way to
    // 30 and 31.
    d.SetChave(M::CampoCliente, 40);
    d.SaiCliente();
    EXPECT_EQ(d.GetChave(M::CampoTabelaProduto), 30u);
    EXPECT_EQ(d.GetChave(M::CampoTabelaServico), 31u);
}

// Customer 41 exists, so it passes the key check and is refused by the later test for a blocked
// sale. The dialog must stay open with its window on the stack and the coupon still without a
// customer.
TEST_F(ModeloParametroVendaTest, ClienteBloqueadoRecusadoCom600) {
    Inicia();
    M d(*motor);
    d.Abre(Janela());
    d.SetChave(M::CampoCliente, 41);
    EXPECT_FALSE(d.Confirma());
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{600}));
    EXPECT_EQ(d.GetFocoRecusa(), M::CampoCliente);
    EXPECT_EQ(Cupom().GetPonteiroCliente(), 0u);
    EXPECT_EQ(motor->GetWndAtual(), Janela());
}

TEST_F(ModeloParametroVendaTest, VendedorDeOutraFilialRecusado) {
    Inicia();
    M d(*motor);
    d.Abre(Janela());
    EXPECT_FALSE(d.ChaveValida(M::CampoVendedor, 6));
    EXPECT_FALSE(d.ChaveValida(M::CampoTabelaProduto, 21));  // a service table
    // Typing a key is never refused by itself; the refusal comes on OK, with message 101 and the
    // focus on the seller.
    d.SetChave(M::CampoVendedor, 6);
    EXPECT_FALSE(d.Confirma());
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{101}));
    EXPECT_EQ(d.GetFocoRecusa(), M::CampoVendedor);
}

// Covers both directions on one coupon: first keys 5 and 20 are replaced by zeros, then all four
// look-ups are filled.
TEST_F(ModeloParametroVendaTest, OkGuardaAsQuatroChaves) {
    Inicia();
    Cupom().SetPonteiroVendedor(5);
    Cupom().SetPonteiroTabelaPrecoProduto(20);
    M d(*motor);
    d.Abre(Janela());
    // Zeros differ from the coupon's keys, so they do go through the validation, which accepts 0
    // in any field.
    d.SetChave(M::CampoVendedor, 0);
    d.SetChave(M::CampoTabelaProduto, 0);
    d.SetChave(M::CampoTabelaServico, 0);
    ASSERT_TRUE(d.Confirma());
    EXPECT_EQ(Cupom().GetPonteiroVendedor(), 0u);
    EXPECT_EQ(Cupom().GetPonteiroCliente(), 0u);
    EXPECT_EQ(Cupom().GetPonteiroTabelaPrecoProduto(), 0u);
    EXPECT_EQ(Cupom().GetPonteiroTabelaPrecoServico(), 0u);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);

    // The coupon now holds only zeros, so all four keys count as changed and each is checked
    // against its record.
    M e(*motor);
    e.Abre(Janela());
    e.SetChave(M::CampoVendedor, 5);
    e.SetChave(M::CampoCliente, 40);
    // SaiCliente is not called here, so the customer's tables are typed by hand.
    e.SetChave(M::CampoTabelaProduto, 30);
    e.SetChave(M::CampoTabelaServico, 31);
    ASSERT_TRUE(e.Confirma()) << Aviso();
    EXPECT_EQ(Cupom().GetPonteiroVendedor(), 5u);
    EXPECT_EQ(Cupom().GetPonteiroCliente(), 40u);
    EXPECT_EQ(Cupom().GetPonteiroTabelaPrecoProduto(), 30u);
    EXPECT_EQ(Cupom().GetPonteiroTabelaPrecoServico(), 31u);
}

// Key 5 lives only in the model until OK, so cancelling has nothing to undo in the coupon; it just
// drops the window and asks for the control panel.
TEST_F(ModeloParametroVendaTest, CancelarVoltaAoPainelSemMudarOCupom) {
    Inicia();
    M d(*motor);
    d.Abre(Janela());
    d.SetChave(M::CampoVendedor, 5);
    d.Cancela();
    EXPECT_EQ(Cupom().GetPonteiroVendedor(), 0u);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadePainelControle);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

}  // namespace
