// The PV/DAV grids' cells and the item grid's fetches, on the in-memory back
// end (counted calls).
#include <gtest/gtest.h>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/ConsultaTeste.h"
#include "vbtelas/venda/ModeloGridPVDAVItem.h"
#include "vbtelas/venda/QHGridPVDAV.h"

namespace {

// CY counts ten-thousandths in its int64 member, so Cy(15000) is 1.5 and Cy(12345) is 1.2345. The
// amounts in these cases are written in that raw scale.
CY Cy(int64_t v) {
    CY c{};
    c.int64 = v;
    return c;
}

// Gives each case the same small base: a customer, a salesman, a unit, a product, a service and a
// price table. Record numbers are kept per record type, which is why the item case can use number
// 1 for both a lot and a stock balance.
class GridsPVDAVTest : public ConsultaTeste {
protected:
    void SetUp() override {
        ConsultaTeste::SetUp();
        // A fatal assertion here makes gtest skip the test body, so no case runs on connections
        // that were not initialised.
        ASSERT_EQ(rotinas.Inicializa("EMP01", 2, 5), 0);
        CQHDadosCliente cliente;
        cliente.SetNome("Ana");
        cliente.SetCnpjCpf("111.444.777-35");
        dados.DefineRegistro(3u, cliente);
        CQHDadosVendedor vendedor;
        vendedor.SetNome("Beto");
        dados.DefineRegistro(4u, vendedor);
        CQHDadosUnidadeMedida un;
        un.SetCodigo("KG");
        un.SetCasasDecimais(3);
        dados.DefineRegistro(8u, un);
        CQHDadosProdutoServico p;
        p.SetCodigoProdutoServico("P-1");
        p.SetNomeProdutoServico("Arroz");
        // The product leads to unit 8, whose three decimals shape the quantity ("1,500"). The
        // decimals set on the product itself shape the unit price and discount instead.
        p.SetPonteiroUnidadeMedida(8);
        p.SetCasasDecimaisValorUnitario(3);
        p.SetCodigoProdutoServicoVelmo("V-1");
        dados.DefineRegistro(100u, p);
        CQHDadosProdutoServico s;
        s.SetCodigoProdutoServico("S-1");
        s.SetNomeProdutoServico("Frete");
        dados.DefineRegistro(200u, s);
        CQHDadosTabelaPreco t;
        t.SetCodigoTabelaPreco("T1");
        dados.DefineRegistro(10u, t);
    }
    // Collects one document's row by asking for each column in turn, so a case can compare the
    // whole row with a single list.
    std::vector<std::string> TextosPVDAV(const CQHDadosPVDAV& d) {
        std::vector<std::string> t;
        for (size_t i = 0; i < CQHGridPVDAV::Colunas().size(); ++i) {
            // Seeded with a text no case expects: a column that returned true without writing its
            // cell would show up as "x".
            std::string s = "x";
            EXPECT_TRUE(CQHGridPVDAV::TextoColuna(d, static_cast<int>(i), Conexoes(), s));
            t.push_back(s);
        }
        return t;
    }
    // Same idea for an item row, but the cell comes from the loaded model, so CopiaLista has to
    // run first.
    std::vector<std::string> TextosItem(const ModeloGridPVDAVItem& m, long registro) {
        std::vector<std::string> t;
        for (size_t i = 0; i < ModeloGridPVDAVItem::Colunas().size(); ++i) {
            std::string s = "x";
            EXPECT_TRUE(m.Texto(registro, static_cast<int>(i), Conexoes(), s));
            t.push_back(s);
        }
        return t;
    }
    // An item worth 1.5 x 1.2345 with 0.05 off and a stored total of 17.775. The total is given,
    // not computed, so the cells can be checked one by one. The default situation 1 counts as not
    // cancelled.
    static CQHDadosPVDAVItem Item(uint32_t produto, uint8_t tipo, uint8_t situacao = 1) {
        CQHDadosPVDAVItem i;
        i.SetPonteiroProdutoServicoChave(produto);
        i.SetTipoProdutoServico(tipo);
        i.SetSituacaoItem(situacao);
        i.SetQuantidade(Cy(15000));
        i.SetVlrUnitario(Cy(12345));
        i.SetVlrDescontoUnitario(Cy(500));
        i.SetVlrFinalItem(Cy(177750));
        i.SetPonteiroTabelaPreco(10);
        i.SetComplemento("tipo 1");
        return i;
    }
    CQHBufferDados* Conexoes() { return rotinas.GetConexoes(); }

    // A member, so every case starts with its own connections and no case depends on what another
    // one has read.
    CQHBaseParaRotinas rotinas;
};

TEST_F(GridsPVDAVTest, DocumentoComClienteEVendedor) {
    CQHDadosPVDAV d;
    d.SetTipoPVDAV(CQHDadosPVDAV::kTipoDAV);
    // The expected cell is built from the same key with ChaveCompostaToString, so the case does
    // not fix the key's text form.
    d.SetChaveCompostaPVDAV(CQHChaveComposta::ChaveCompostaFromString("202612-000042", 1));
    d.SetDataGravacao(20261214);
    // 1234.5678 must show as "1.234,56": digits past the second decimal are cut, not rounded up to
    // 57.
    d.SetVlrTotalAPagar(Cy(12345678));
    d.SetNumeroSequencial(42);
    d.SetMensagem("Entregar");
    d.SetPonteiroCliente(3);
    d.SetPonteiroVendedor(4);
    EXPECT_EQ(TextosPVDAV(d),
              (std::vector<std::string>{
                  "DAV", CQHChaveComposta::ChaveCompostaToString(d.GetChaveCompostaPVDAV()),
                  "14/12/2026", "1.234,56", "42", "Ana", "Entregar", "111.444.777-35", "Beto"}));
    // The nine columns run from 0 to 8, so index 9 is the first one refused, with false instead of
    // an empty cell.
    std::string fora;
    EXPECT_FALSE(CQHGridPVDAV::TextoColuna(d, 9, Conexoes(), fora));
    EXPECT_STREQ(CQHGridPVDAV::Colunas()[3].titulo, "Total a Pagar");
    EXPECT_EQ(CQHGridPVDAV::Colunas()[3].alinhamento, 2);
}

// With both pointers left unset the name and document cells are blank, and the zero call counts
// prove that no lookup was tried.
TEST_F(GridsPVDAVTest, DocumentoSemClienteNemVendedorNaoLeNada) {
    CQHDadosPVDAV d;
    d.SetTipoPVDAV(CQHDadosPVDAV::kTipoPV);
    const auto t = TextosPVDAV(d);
    EXPECT_EQ(t[0], "PV");
    EXPECT_EQ(t[5], "");
    EXPECT_EQ(t[7], "");
    EXPECT_EQ(t[8], "");
    EXPECT_EQ(dados.Chamadas("LeCliente"), 0);
    EXPECT_EQ(dados.Chamadas("LeVendedor"), 0);
}

TEST_F(GridsPVDAVTest, ClienteLidoSoParaAsSuasColunas) {
    CQHDadosPVDAV d;
    d.SetPonteiroCliente(3);
    std::string s;
    // These are the columns that need no customer; 5 (name) and 7 (document number) are left out
    // and asked for afterwards.
    for (int i : {0, 1, 2, 3, 4, 6, 8}) CQHGridPVDAV::TextoColuna(d, i, Conexoes(), s);
    EXPECT_EQ(dados.Chamadas("LeCliente"), 0);
    CQHGridPVDAV::TextoColuna(d, 5, Conexoes(), s);
    CQHGridPVDAV::TextoColuna(d, 7, Conexoes(), s);
    // Buffered: the second column finds the customer in the cache.
    EXPECT_EQ(dados.Chamadas("LeCliente"), 1);
}

TEST_F(GridsPVDAVTest, ItensComLotesSaldoCanceladoEServico) {
    CQHDadosLoteEstoque lote;
    lote.SetNumeroLote("L7");
    lote.SetLoteDataValidade(20270131);
    lote.SetLoteDataFabricacao(20261101);
    lote.SetNomeLocal("Deposito");
    lote.SetNomeForLote("Fornecedor");
    lote.SetNumeroVolume("V9");
    lote.SetNumeroFCI("FCI1");
    dados.DefineRegistro(1u, lote);
    dados.DefineRegistro(2u, CQHDadosLoteEstoque());
    dados.DefineRegistro(3u, CQHDadosLoteEstoque());
    CQHDadosSaldoEstoque saldo;
    saldo.SetQuantidadeAtual(Cy(73000));
    dados.DefineRegistro(1u, saldo);

    CQHDadosPVDAV d;
    CQHDadosPVDAVItem comLote = Item(100, 'P');
    // The lot columns have two sources. Columns 18 and 19 (imported flag and a unit amount) come
    // from this lot in the document, while 11 to 17 come from the lot record in the base.
    CQHDadosPVDAVItemLote il;
    il.SetConteudoImportado(1);
    il.SetPIUnitario(Cy(12340));
    comLote.AdicionaLote(il);
    d.AdicionaItem(comLote);
    d.AdicionaItem(Item(100, 'P', CQHDadosPVDAVItem::kSituacaoItemGravadoCancelado));
    d.AdicionaItem(Item(200, 'S', CQHDadosPVDAVItem::kSituacaoItemCancelado));

    ModeloGridPVDAVItem m;
    // CopiaLista does the balance and lot fetches up front. The counts are checked before any cell
    // is asked for, so they belong to the load alone.
    m.CopiaLista(&d, Conexoes());
    ASSERT_EQ(m.GetQuantidade(), 3);
    EXPECT_EQ(dados.Chamadas("BuscaSaldoEstoque"), 3);
    EXPECT_EQ(dados.Chamadas("BuscaLoteEstoque"), 1);

    // Worked from the raw values: 15000 gives "1,500" with the unit's three decimals, 12345 gives
    // "1,234" and 500 gives "0,050" with the product's three, and 177750 gives "17,77" with two.
    // The balance of 73000 shows as a plain "7".
    EXPECT_EQ(TextosItem(m, 0),
              (std::vector<std::string>{
                  "P",          "P-1",        "Arroz",    "1,500",      "KG", "1,234",
                  "0,050",      "17,77",      "tipo 1",   "Não",        "T1", "L7",
                  "31/01/2027", "01/11/2026", "Deposito", "Fornecedor", "V9", "FCI1",
                  "Importado",  "1,234",      "V-1",      "7"}));
    EXPECT_EQ(ModeloGridPVDAVItem::Cor(*m.Item(0)), ModeloGridPVDAVItem::kCorNormal);
    // This item has no lot, so its lot cells stay blank although row 0 filled the same columns.
    // Both cancelled situations, here and in row 2, must give "Sim" and the cancelled colour.
    const auto cancelado = TextosItem(m, 1);
    EXPECT_EQ(cancelado[9], "Sim");
    EXPECT_EQ(cancelado[11], "");
    EXPECT_EQ(cancelado[18], "");
    EXPECT_EQ(cancelado[19], "");
    EXPECT_EQ(ModeloGridPVDAVItem::Cor(*m.Item(1)), ModeloGridPVDAVItem::kCorCancelado);
    const auto servico = TextosItem(m, 2);
    EXPECT_EQ(servico[0], "S");
    EXPECT_EQ(servico[9], "Sim");
    // A service shows a dash in the balance column, not a zero.
    EXPECT_EQ(servico[21], "-");
    EXPECT_EQ(ModeloGridPVDAVItem::Cor(*m.Item(2)), ModeloGridPVDAVItem::kCorCancelado);

    // Repaints read through the buffered reads only: the product, unit and
    // price table reached the back end once each.
    TextosItem(m, 0);
    TextosItem(m, 1);
    // Rows 0 and 1 share product 100 and row 2 uses 200, hence two product reads for five painted
    // rows.
    EXPECT_EQ(dados.Chamadas("LeProdutoServico"), 2);
    EXPECT_EQ(dados.Chamadas("LeUnidadeMedida"), 1);
    EXPECT_EQ(dados.Chamadas("LeTabelaPreco"), 1);
    // Still the three calls of the load: painting a row must not fetch its balance again.
    EXPECT_EQ(dados.Chamadas("BuscaSaldoEstoque"), 3);
}

// The unit price and discount take the product's decimals, never fewer than
// the two the form takes them with: a product without its decimals set
// showed 1.999,99 as "1.999".
TEST_F(GridsPVDAVTest, PrecoUnitarioComAsCasasDoProdutoNuncaMenosDeDuas) {
    struct Caso {
        uint8_t casas;
        const char* unitario;
        const char* desconto;
    };
    for (const Caso& c :
         {Caso{0, "1.999,99", "99,99"}, Caso{1, "1.999,99", "99,99"}, Caso{2, "1.999,99", "99,99"},
          Caso{3, "1.999,990", "99,990"}, Caso{4, "1.999,9900", "99,9900"}}) {
        CQHDadosProdutoServico p;
        p.SetCodigoProdutoServico("P-9");
        p.SetCasasDecimaisValorUnitario(c.casas);
        // A separate record for each case (300 to 304). With one shared number, the buffered read
        // could hand back the product of the previous round.
        const uint32_t ponteiro = 300u + c.casas;
        dados.DefineRegistro(ponteiro, p);
        CQHDadosPVDAV d;
        CQHDadosPVDAVItem item = Item(ponteiro, 'P');
        // 1999.99 and 99.99, so extra decimals appear as added zeros and a missing one would drop
        // a visible digit.
        item.SetVlrUnitario(Cy(19999900));
        item.SetVlrDescontoUnitario(Cy(999900));
        d.AdicionaItem(item);
        ModeloGridPVDAVItem m;
        m.CopiaLista(&d, Conexoes());
        const auto textos = TextosItem(m, 0);
        // The cast makes a failure print the number; a uint8_t would be streamed as a character.
        EXPECT_EQ(textos[5], c.unitario) << int(c.casas);
        EXPECT_EQ(textos[6], c.desconto) << int(c.casas);
    }
}

TEST_F(GridsPVDAVTest, SemLotesAsColunasDeLoteFicamVaziasEOcultas) {
    CQHDadosPVDAV d;
    d.AdicionaItem(Item(100, 'P'));
    ModeloGridPVDAVItem m;
    m.CopiaLista(&d, Conexoes());
    const auto t = TextosItem(m, 0);
    // 11 to 19 is the whole lot block. Columns 10 and 20 are checked below as its neighbours, to
    // catch a range that is off by one.
    for (int i = 11; i <= 19; ++i) EXPECT_EQ(t[static_cast<size_t>(i)], "") << i;
    for (int i = 11; i <= 19; ++i) EXPECT_FALSE(m.ColunaVisivel(i)) << i;
    EXPECT_TRUE(m.ColunaVisivel(10));
    EXPECT_TRUE(m.ColunaVisivel(20));
    // The switch alone shows the lot columns, even though the document has no lots.
    m.SetMostrarInformacaoLote(true);
    EXPECT_TRUE(m.ColunaVisivel(15));
}

TEST_F(GridsPVDAVTest, DocumentoSemItensELimparEsvaziam) {
    CQHDadosPVDAV d;
    d.AdicionaItem(Item(100, 'P'));
    ModeloGridPVDAVItem m;
    m.CopiaLista(&d, Conexoes());
    EXPECT_EQ(m.GetQuantidade(), 1);
    m.Limpar();
    EXPECT_EQ(m.GetQuantidade(), 0);
    EXPECT_EQ(m.GetListaLote().GetQuantidade(), 0);
    // Filled again on purpose: loading the empty document must then replace the rows, which an
    // already empty model could not show.
    m.CopiaLista(&d, Conexoes());
    const CQHDadosPVDAV vazio;
    m.CopiaLista(&vazio, Conexoes());
    EXPECT_EQ(m.GetQuantidade(), 0);
    EXPECT_EQ(m.Item(0), nullptr);
    // A row that no longer exists still answers true with an empty cell, so a late repaint gets a
    // blank instead of old text.
    std::string s = "x";
    EXPECT_TRUE(m.Texto(0, 2, Conexoes(), s));
    EXPECT_EQ(s, "");
}

// Two item grids shown at once keep their own balances.
TEST_F(GridsPVDAVTest, SaldoPorGradeNaoCompartilhado) {
    CQHDadosSaldoEstoque saldo;
    saldo.SetQuantidadeAtual(Cy(50000));
    dados.DefineRegistro(1u, saldo);
    CQHDadosPVDAV a;
    a.AdicionaItem(Item(100, 'P'));
    ModeloGridPVDAVItem primeira;
    primeira.CopiaLista(&a, Conexoes());
    // The stored balance changes between the two loads. The first model is read only after the
    // second has loaded, so a shared store would make both show "9".
    saldo.SetQuantidadeAtual(Cy(90000));
    dados.DefineRegistro(1u, saldo);
    ModeloGridPVDAVItem segunda;
    segunda.CopiaLista(&a, Conexoes());
    std::string s1, s2;
    primeira.Texto(0, 21, Conexoes(), s1);
    segunda.Texto(0, 21, Conexoes(), s2);
    EXPECT_EQ(s1, "5");
    EXPECT_EQ(s2, "9");
}

TEST_F(GridsPVDAVTest, LeituraDoProdutoFalhaNoRelatorioFatal) {
    CQHDadosPVDAV d;
    d.AdicionaItem(Item(100, 'P'));
    ModeloGridPVDAVItem m;
    m.CopiaLista(&d, Conexoes());
    // Set after CopiaLista, so the failure meets the product read made by Texto. The code is
    // E_FAIL, a negative result.
    dados.DefineFalha("LeProdutoServico", static_cast<int32_t>(0x80004005u));
    std::string s;
    // In the tests a fatal report ends in this exception instead of closing the process, and the
    // presenter keeps the report for the checks below.
    EXPECT_THROW(m.Texto(0, 1, Conexoes(), s), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("369675"), std::string::npos);
}

}  // namespace
