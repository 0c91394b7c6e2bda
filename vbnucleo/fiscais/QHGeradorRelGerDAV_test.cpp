/*
 * Checks the DAV report string by string against literal texts. The item line cases call the
 * static GetLinhaItem directly, while the other tests use a fixture that puts a test back end
 * behind the generator's connection. Each of those tests fills the document, the stored records
 * and the replaced DAVs first and then calls Gera, which initialises the generator and runs the
 * report.
 */
#include "vbnucleo/fiscais/QHGeradorRelGerDAV.h"

#include <gtest/gtest.h>

#include <memory>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCupomNaoFiscal.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosPVDAVInfoOS.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"

namespace {

using G = CQHGeradorRelGerDAV;

// Amounts are given in ten-thousandths, so V(15000) is 1.5.
CY V(int64_t decimilesimos) { return CyDe(decimilesimos); }

// The test back end with the replaced DAVs of a DAV-OS served from a list.
class AcessoDAVOSTeste : public CQHAcessoTeste {
public:
    using CQHAcessoTeste::CQHAcessoTeste;
    // The numbers this back end hands out, copied in by the factory when the object is made.
    std::vector<int64_t> substituidos;
    int BuscaListaDAVsSubstituidos(uint64_t chave, T_Lista<int64_t>* lista,
                                   CQHDadosErro* erro) override {
        // The base call runs first and its result is returned unchanged. The numbers are added
        // only when that result is not zero; otherwise the list stays as the base left it.
        const int r = CQHAcessoTeste::BuscaListaDAVsSubstituidos(chave, lista, erro);
        if (r != 0)
            for (int64_t n : substituidos) lista->Adiciona(n);
        return r;
    }
};

// Written out instead of taken from GetQuebraLinha, so the tests pin the actual characters.
const std::string kFim = "\r\n";
// The notice as wrapped at 48 columns. The first line has 42 characters, and " RECIBO" would make
// it 49. The last line has no line end, which is why the report adds one as the next entry.
const std::string kAviso =
    "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO\r\nRECIBO E COMO GARANTIA DE MERCADORIA - NÃO\r\n"
    "COMPROVA PAGAMENTO";
const std::string kSeparador = std::string(48, '-') + kFim;

// Holds the document, the generator and the output list, with a title, number and client that
// every test shares.
class RelGerDAV : public ::testing::Test {
protected:
    // The factory keeps a shared pointer to the stored data but a plain pointer to substituidos_.
    // A test may therefore fill that vector after SetUp, as long as it does so before the back end
    // is made.
    void SetUp() override {
        std::shared_ptr<CDadosAcessoTeste> d = dados_;
        std::vector<int64_t>* substituidos = &substituidos_;
        CQHAcesso::DefineFabricaBackEnd([d, substituidos](bool) -> std::unique_ptr<CQHAcessoBase> {
            auto a = std::make_unique<AcessoDAVOSTeste>(d);
            a->substituidos = *substituidos;
            return a;
        });
        documento_.SetTitulo("ORCAMENTO");
        documento_.SetNumeroSequencial(42);
        documento_.SetNomeCliente("Fulano de Tal");
        documento_.SetCPFCNPJCliente("123.456.789-01");
    }
    // The factory points into this fixture, so it must be taken away before the fixture is
    // destroyed.
    void TearDown() override { CQHAcesso::DefineFabricaBackEnd(nullptr); }

    // The default status 1 lacks bit 4, so an item is not cancelled unless a test says so.
    void Item(const std::string& nome, CY quantidade, CY valor, uint8_t situacao = 1) {
        CQHDadosCupomNaoFiscalItem item;
        item.SetNome(nome);
        item.SetQuantidade(quantidade);
        item.SetValorFinal(valor);
        item.SetSituacaoItem(situacao);
        documento_.AdicionaCupomNaoFiscalItem(item);
    }
    // Inicializa must come before the report, which needs the connection. EXPECT is used because
    // the ASSERT macros cannot stand in a function that returns a value.
    bool Gera() {
        EXPECT_EQ(gerador_.Inicializa("DEMO", 1, 1), 0);
        return gerador_.GerarRelatorio(documento_, linhas_);
    }

    // Must stay declared before dados_, whose initialiser calls it; members are built in
    // declaration order.
    CInstalaAcessoTeste instala_;
    std::shared_ptr<CDadosAcessoTeste> dados_ = instala_.PtrDados();
    std::vector<int64_t> substituidos_;
    CQHDadosCupomNaoFiscal documento_;
    G gerador_;
    std::vector<std::string> linhas_;
};

// Each case checks the exact text and the width, so an error in padding and an error in cutting
// both show.
TEST(CQHGeradorRelGerDAV, ItemLinesAre48ColumnsWithTheirCuts) {
    const struct {
        const char* descricao;
        int64_t quantidade, valor;
        uint8_t situacao;
        std::string esperado;
    } casos[] = {
        // A cancelled description keeps 18 characters before the suffix.
        {"ARROZ TIPO 1 PACOTE DE CINCO KGS", 15000, 123450, 4,
         "ARROZ TIPO 1 PACOT-CANCELADO   1,5000      12,34"},
        // Bit 4 among others still cancels.
        {"FEIJAO", 10000, 10000, 6, "FEIJAO-CANCELADO               1,0000       1,00"},
        // Not cancelled: 28 characters.
        {"ARROZ TIPO 1 PACOTE DE CINCO KGS", 10000, 10000, 1,
         "ARROZ TIPO 1 PACOTE DE CINCO   1,0000       1,00"},
        // Four integer digits lose the last decimal; millions keep ten
        // characters without thousands points.
        {"BALDE", 12345678, 12345678900, 1,
         "BALDE" + std::string(23, ' ') + " 1234,567 1234567,89"},
    };
    for (const auto& c : casos) {
        const std::string linha =
            G::GetLinhaItem(c.descricao, V(c.quantidade), V(c.valor), c.situacao);
        EXPECT_EQ(linha, c.esperado) << c.descricao;
        EXPECT_EQ(linha.size(), 48u);
    }
    // The text overload builds the heading: 9 characters, 19 blanks and 20 for the two columns
    // make 48.
    EXPECT_EQ(G::GetLinhaItem("DESCRIÇÃO", "QTD", "VLR TOTAL", false),
              "DESCRIÇÃO" + std::string(19, ' ') + "      QTD  VLR TOTAL");
}

// One normal and one cancelled item take a plain DAV through every section it can have.
TEST_F(RelGerDAV, ADAVGivesNoticeTitleClientItemsAndTotals) {
    Item("ARROZ", V(20000), V(100000));
    Item("FEIJAO PRETO TIPO 1 PACOTE 1KG", V(10000), V(50000), 4);
    // 1234.5678, chosen to show that the discount is cut to 1.234,56 and not rounded up to 57.
    documento_.SetVlrDescontos(V(12345678));
    documento_.SetVlrTotalAPagar(V(10000));
    ASSERT_TRUE(Gera());
    // When the dashes cannot be shared evenly the right side gets the extra one: ORCAMENTO leaves
    // 39, split 19 and 20, and ITENS leaves 43, split 21 and 22.
    const std::vector<std::string> esperado = {
        kAviso,
        kFim,
        std::string(19, '-') + "ORCAMENTO" + std::string(20, '-') + kFim,
        "Número DAV: 0000000000042\r\nCliente: Fulano de Tal\r\nCFP/CNPJ: 123.456.789-01\r\n",
        std::string(21, '-') + "ITENS" + std::string(22, '-') + kFim,
        "DESCRIÇÃO" + std::string(19, ' ') + "      QTD  VLR TOTAL",
        kSeparador,
        "ARROZ                          2,0000      10,00",
        "FEIJAO PRETO TIPO -CANCELADO   1,0000       5,00",
        kSeparador,
        "Descontos: 1.234,56\r\n",
        "Total: 1,00\r\n",
        "É VEDADA A AUTENTICAÇÃO DESSE DOCUMENTO"};
    EXPECT_EQ(linhas_, esperado);
}

// The four entries are the notice, its line end, the title and the client block. The last one
// being the client shows that no totals or closing notice follow.
TEST_F(RelGerDAV, ADAVWithoutItemsStopsAfterTheClient) {
    ASSERT_TRUE(Gera());
    ASSERT_EQ(linhas_.size(), 4u);
    EXPECT_EQ(linhas_.back().substr(0, 12), "Número DAV: ");
}

// A vehicle order without items, so the replaced DAVs close the report.
TEST_F(RelGerDAV, AnAutomobileServiceOrderListsItsObjectAndReplacedDAVs) {
    CQHDadosMarcaModelo marca, modelo;
    marca.SetDescricao("VW");
    modelo.SetDescricao("GOL");
    // Numbers 3 and 4 must match the brand and model pointers set in the order below.
    dados_->DefineRegistro(3u, marca);
    dados_->DefineRegistro(4u, modelo);
    CQHDadosPVDAVInfoOS info;
    info.SetTipoItemConserto(CQHDadosPVDAVInfoOS::kConsertoVeiculo);
    info.SetPonteiroMarca(3);
    info.SetPonteiroModelo(4);
    info.SetPlaca("ABC1D23");
    info.SetAno(2019);
    info.SetRenavam("123456789");
    // A key other than zero is what opens the section of replaced DAVs.
    info.SetChaveCompostaSubstituido(77);
    documento_.SetEhDAVOS(true);
    documento_.SetInfoOS(info);
    substituidos_ = {7, 9};
    ASSERT_TRUE(Gera());
    const std::vector<std::string> esperado = {
        kAviso,
        kFim,
        std::string(19, '-') + "ORCAMENTO" + std::string(20, '-') + kFim,
        "Número DAV-OS: 0000000000042\r\nCliente: Fulano de Tal\r\nCFP/CNPJ: 123.456.789-01\r\n",
        std::string(15, '-') + "OBJETO DO CONSERTO" + std::string(15, '-') + kFim,
        "Placa: ABC1D23\r\nAno: 2019\r\nMarca: VW\r\nModelo: GOL\r\nRenavam: 123456789\r\n",
        std::string(17, '-') + "DAV ANTERIORES" + std::string(17, '-') + kFim,
        "0000000000007",
        kFim,
        "0000000000009",
        kFim};
    EXPECT_EQ(linhas_, esperado);
}

// The type says equipment but the equipment number stays zero, which sends the generator to
// product 5. Brand and model are zero too, so their labels print with nothing after them.
TEST_F(RelGerDAV, AnEquipmentOrderWithoutEquipmentShowsTheProductAndEmptyBrand) {
    CQHDadosProdutoServico produto;
    produto.SetNomeProdutoServico("FURADEIRA");
    dados_->DefineRegistro(5u, produto);
    CQHDadosPVDAVInfoOS info;
    info.SetTipoItemConserto(CQHDadosPVDAVInfoOS::kConsertoEquipamento);
    info.SetPonteiroProdutoChave(5);
    info.SetNumeroSerie("S-1");
    documento_.SetEhDAVOS(true);
    documento_.SetInfoOS(info);
    ASSERT_TRUE(Gera());
    // Four opening entries, the object heading and the object block; the block is therefore at
    // index 5.
    ASSERT_EQ(linhas_.size(), 6u);
    EXPECT_EQ(linhas_[5], "Descrição: FURADEIRA\r\nMarca: \r\nModelo: \r\nNro. Serial: S-1\r\n");
}

// No brand is stored under number 8, so its read fails. The call count shows that the failure came
// from that one attempt and not from an earlier step.
TEST_F(RelGerDAV, AnUnreadableBrandFailsTheReport) {
    CQHDadosPVDAVInfoOS info;
    info.SetTipoItemConserto(CQHDadosPVDAVInfoOS::kConsertoEquipamento);
    info.SetPonteiroMarca(8);
    documento_.SetEhDAVOS(true);
    documento_.SetInfoOS(info);
    EXPECT_FALSE(Gera());
    EXPECT_EQ(dados_->Chamadas("LeMarcaModelo"), 1);
}

}  // namespace
