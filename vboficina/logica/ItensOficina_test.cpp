// The service order's items and list loader are the pre-sale/DAV code with
// this program's table: no stock retry, its own fatal numbers, and the
// faults fixed there stay fixed here.

#include <gtest/gtest.h>

#include <vector>

#include "davcomum/logica/HabilitacaoFormPVDAV.h"
#include "davcomum/logica/LogicaItemPVDAV.h"
#include "davcomum/logica/ProgramaPVDAV.h"
#include "davcomum/logica/RegistroQHDadosPVDAV.h"
#include "plataforma/TiposWin.h"
#include "test/support/AcessoTeste.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/regras/QHTrataDadosDAVOS.h"
#include "vboficina/logica/MensagensTeste.h"

namespace {

// Holds an order with one service item and an error record that the tests fill by hand, as a
// refusing rule would leave it. The functions under test receive that same record.
class ItensOficinaTest : public ::testing::Test {
protected:
    void SetUp() override {
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(100);
        // The kind 'S' makes the service price table the one that a confirmed price question has
        // to switch.
        item.SetTipoProdutoServico('S');
        // Quantities are scaled by 10000, so 10000 is one unit and the 30000 used below is three.
        item.SetQuantidade(CyDe(10000));
        // Table 5 differs from table 1, which lets a switch to 1 be seen.
        documento.SetPonteiroTabelaPrecoServico(5);
        documento.AdicionaItem(item);
    }
    void Recusa(uint8_t tipo, uint32_t mensagem, uint16_t campo) {
        erro.SetTipoErro(tipo);
        erro.SetCodigoErro(mensagem);
        erro.SetCampoErro(campo);
        erro.SetHr(-2147467259);
    }

    MensagensOficinaTeste m;
    CQHDadosErro erro;
    CQHDadosPVDAV documento;
};

}  // namespace

TEST_F(ItensOficinaTest, StockQuestionIsNeverRetriedWithoutTheCheck) {
    Recusa(CQHDadosErro::kQuestionamento, 132, 10);
    m.apresentador.respostas = {IDYES};
    // Yes to the stock question 132 would mean a retry where stock is checked. This program's
    // table has verificaEstoque off, so the answer only sends the focus back to the quantity.
    const RespostaItem r = TrataRecusaItem(kProgramaOficina, erro, kProgramaOficina.insereItem);
    EXPECT_EQ(r.acao, AcaoItem::Nada);
    EXPECT_EQ(r.foco, FocoItem::Quantidade);
    // The answer is queued again for the second question. Here Yes does have an effect: 133 asks
    // the caller to move to price table one.
    m.apresentador.respostas = {IDYES};
    Recusa(CQHDadosErro::kQuestionamento, 133, 11);
    EXPECT_EQ(TrataRecusaItem(kProgramaOficina, erro, kProgramaOficina.insereItem).acao,
              AcaoItem::TrocaTabelaUm);
}

// A confirmed price-table question on "Alterar Item" switches the order's
// table of the item's kind to 1 and repeats the change; no second item.
TEST_F(ItensOficinaTest, PriceTableQuestionOnAlterRepeatsTheChangeOnTableOne) {
    Recusa(CQHDadosErro::kQuestionamento, 133, 11);
    m.apresentador.respostas = {IDYES};
    std::vector<uint32_t> tabelas;
    // The scripted rule records the table it sees and accepts only table 1. The first call sees 5
    // and refuses, the question is confirmed, and the second call sees 1 and succeeds.
    const AlteraItemRegras regras = [&](CQHDadosPVDAV* d, CQHDadosPVDAVItem*, CQHDadosPVDAVItem*) {
        tabelas.push_back(d->GetPonteiroTabelaPrecoServico());
        return d->GetPonteiroTabelaPrecoServico() == 1;
    };
    std::vector<uint8_t> trocas;
    FocoItem foco = FocoItem::Nenhum;
    // The callback receives the item's kind, so the caller can bring its own display in line with
    // the switched table.
    EXPECT_TRUE(AlteraItemPVDAV(
        kProgramaOficina, regras, erro, &documento, 0, CyDe(30000),
        [&](uint8_t tipo) { trocas.push_back(tipo); }, &foco));
    // Exactly two calls: one refusal and one repeat, with no further loop.
    EXPECT_EQ(tabelas, (std::vector<uint32_t>{5, 1}));
    EXPECT_EQ(trocas, std::vector<uint8_t>{'S'});
    // The repeat has to change the existing item; adding a new one would give a count of 2.
    ASSERT_EQ(documento.GetQuantidadeItem(), 1);
    EXPECT_EQ(documento.GetRefItem(0).GetQuantidade().int64, 30000);
    EXPECT_EQ(documento.GetPonteiroTabelaPrecoServico(), 1u);
}

TEST_F(ItensOficinaTest, AlterErrorIsThisProgramsFatal) {
    // The same message number 133 as in the question tests, but with the error type: the type
    // alone decides that this is fatal.
    Recusa(CQHDadosErro::kErro, 133, 0);
    const AlteraItemRegras regras = [](CQHDadosPVDAV*, CQHDadosPVDAVItem*, CQHDadosPVDAVItem*) {
        return false;
    };
    FocoItem foco = FocoItem::Nenhum;
    // The table-switch callback is left empty because the fatal error leaves before any switch.
    EXPECT_THROW(
        AlteraItemPVDAV(kProgramaOficina, regras, erro, &documento, 0, CyDe(30000), {}, &foco),
        SaidaDoProcesso);
    ASSERT_EQ(m.apresentador.fatais.size(), 1u);
    EXPECT_NE(m.apresentador.fatais[0].texto.find("404543"), std::string::npos);
}

// Item buttons by the order's situation and the selected item's bits 2 and 4.
TEST(ItensOficina, EnablingByOrderAndItemSituation) {
    using C = ControleFormPVDAV;
    // A row of -1 means that no item is selected. Quantity and discount are then open for a new
    // item, whereas selecting row 0 closes the code and the discount and leaves the quantity to be
    // altered. Item bit 2 or 4 blocks a change, yet an item with bit 2 can still be removed.
    const struct {
        uint8_t situacao;
        int linha;
        uint8_t item;
        C controle;
        bool habilitado;
    } casos[] = {
        {1, -1, 0, C::AdicionarItem, true},   {4, -1, 0, C::AdicionarItem, true},
        {0, -1, 0, C::AdicionarItem, true},   {2, -1, 0, C::AdicionarItem, false},
        {32, -1, 0, C::AdicionarItem, false}, {128, -1, 0, C::AdicionarItem, false},
        {1, 0, 0, C::AlterarItem, true},      {1, 0, 2, C::AlterarItem, false},
        {1, 0, 4, C::CancelarItem, false},    {1, 0, 1, C::CancelarItem, true},
        {1, -1, 0, C::AlterarItem, false},    {1, 0, 2, C::RemoverItem, true},
        {1, 0, 0, C::Quantidade, true},       {1, 0, 4, C::Quantidade, false},
        {1, -1, 0, C::Quantidade, true},      {1, 0, 0, C::Codigo, false},
        {1, 0, 0, C::Desconto, false},        {1, -1, 0, C::Desconto, true},
        {1, -1, 0, C::LocalEstoque, false},
    };
    for (const auto& c : casos) {
        // Each case starts from a new state with both rights granted, so a false result comes from
        // the situation, the selection or the control itself.
        EstadoFormPVDAV e;
        e.empresaAberta = true;
        e.permissoes.manter = true;
        e.permissoes.descontoItem = true;
        e.situacao = c.situacao;
        e.linhaSelecionada = c.linha;
        e.situacaoItemSelecionado = c.item;
        EXPECT_EQ(HabilitaControlePVDAV(kProgramaOficina, c.controle, e), c.habilitado)
            << int(c.situacao) << "/" << c.linha << "/" << int(c.item) << "/"
            << static_cast<int>(c.controle);
    }
}

namespace {

constexpr uint64_t kA = 0x0102030400000001ull;

// Runs the list loader against in-memory data instead of a real database.
class RegistroOficinaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The connections handed to the loader below come from the rules object, so it has to be
        // initialised first.
        ASSERT_EQ(regras.Inicializa("EMP01", 9, 1), 0);
        registro.SetConexao(regras.GetConexoes());
    }
    // Storing again under the same number gives the later reads a changed record; a key of 0 makes
    // one that exists but has no key.
    void Guarda(uint32_t numero, uint64_t chave, const char* mensagem) {
        CQHDadosPVDAV d;
        d.SetChaveCompostaPVDAV(chave);
        d.SetMensagem(mensagem);
        d.SetTipoPVDAV(CQHDadosPVDAV::kTipoDAVOS);
        dados.DefineRegistro(numero, d);
    }

    // Members are built in this order: the test access must be installed before the rules object
    // is made, and it is removed only after the rules and the loader are gone.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CQHTrataDadosDAVOS regras;
    CRegistroQHDadosPVDAV registro{kProgramaOficina};
};

}  // namespace

// No record, or one without key, keeps the cached copy.
TEST_F(RegistroOficinaTest, ReloadWithoutTheRecordKeepsTheCache) {
    Guarda(1, kA, "lista");
    const uint64_t chaves[] = {kA};
    registro.AlocaRegistros(1, chaves);
    // This first read loads the record into the cache, which the failed reloads below must leave
    // alone.
    ASSERT_EQ(registro.GetRegistro(0)->GetMensagem(), "lista");
    dados.RemoveRegistros<CQHDadosPVDAV>();
    EXPECT_FALSE(registro.RecarregaRegistro(0));
    // A record is found this time, but its key is 0, so it must not replace the cached one.
    Guarda(1, 0, "sem chave");
    EXPECT_FALSE(registro.RecarregaRegistro(0));
    EXPECT_EQ(registro.GetRegistro(0)->GetMensagem(), "lista");
    Guarda(1, kA, "inteiro");
    EXPECT_TRUE(registro.RecarregaRegistro(0));
    EXPECT_EQ(registro.GetRegistro(0)->GetMensagem(), "inteiro");
}

TEST_F(RegistroOficinaTest, FailedReadsAreThisProgramsFatals) {
    // The first read and the reload report different fatal numbers, so each path has its own case.
    const struct {
        bool recarrega;
        const char* numero;
    } casos[] = {{false, "387045"}, {true, "387037"}};
    for (const auto& c : casos) {
        // A new presenter for each case, so the count of one fatal error is not disturbed by the
        // case before.
        ApresentadorFalso apresentador;
        CRegistroQHDadosPVDAV r{kProgramaOficina};
        r.SetConexao(regras.GetConexoes());
        Guarda(1, kA, "lista");
        const uint64_t chaves[] = {kA};
        r.AlocaRegistros(1, chaves);
        if (c.recarrega) {
            // The reload case needs a cached record, so this read must succeed before the failure
            // is set up.
            ASSERT_NE(r.GetRegistro(0), nullptr);
        }
        dados.DefineFalha("LePonteirosPVDAV", -2147467259);
        // Both branches are cast to void because the two calls return different types.
        EXPECT_THROW(c.recarrega ? (void)r.RecarregaRegistro(0) : (void)r.GetRegistro(0),
                     SaidaDoProcesso);
        ASSERT_EQ(apresentador.fatais.size(), 1u);
        EXPECT_NE(apresentador.fatais[0].texto.find(c.numero), std::string::npos);
        EXPECT_NE(apresentador.fatais[0].texto.find("VbOficinaRegistro"), std::string::npos);
        // Removes the scripted failure; otherwise the next case could not load its record.
        dados.LimpaRoteiro();
    }
}
