// The DAV print through the ERP stand-in, as the server program hosts it.
#include "vbnucleo/servidor/ServidorPVDAV.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "simuladores/erp/PaginaPDF.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/IntegracaoTeste.h"

namespace {

// The lines the printed page shows, joined by CR LF.
std::string LeArquivo(const std::string& caminho) {
    // The path comes from ImprimeDAV's answer. The file is opened in binary so that its bytes
    // reach the page parser unchanged.
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::string texto;
    // The last line gets its CR LF too, so an expected text ending in "\r\n" also proves that
    // nothing follows it on its line.
    for (const std::string& linha : velmo_erp::LinhasPaginaPDF(s.str())) texto += linha + "\r\n";
    return texto;
}

// The step through int32_t keeps the code negative where long has 64 bits; converted directly it
// would become a positive number and pass the tests for >= 0.
const long kSemMarca = static_cast<int32_t>(0x80043E95u);

// The session's facade, but brands and models cannot be read.
class CFachadaSemMarca : public CQHBufferDados {
public:
    long LeMarcaModelo(uint32_t, CQHDadosMarcaModelo*) override { return kSemMarca; }
};

// Fixture for one server object, pv_, over the integration base. SetUp lays down the control
// record and picks one client, product, payment form and payment condition; a test then builds a
// document with Documento, stores it with Grava, prints it and reads its stored state back with
// Situacao.
class CServidorPVDAVImpressao : public IntegracaoTeste {
protected:
    void SetUp() override {
        IntegracaoTeste::SetUp();
        REG_QH_PVDAV_CTRL ctrl{};
        // The next document takes 41, which the first test expects on the page as 0000000000041.
        ctrl.UltimoNumeroSequencial = 40;
        ctrl.PonteiroFilial = Filial();
        ctrl.TiposPVDAV = 0x07;
        // One block of zeros of the record's size comes first, so the control record starts at
        // offset sizeof ctrl.
        std::string bytes(sizeof ctrl, '\0');
        bytes.append(reinterpret_cast<const char*>(&ctrl), sizeof ctrl);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // pv_ starts.
        std::ofstream(Dados("QHPVDAVC.DAT"), std::ios::binary) << bytes;
        pv_.SetBaseLocal(false);
        ASSERT_EQ(pv_.Inicializa(kEmpresa, 1, 1), 0);
        T_Lista<CQHDadosCliente> clientes;
        ASSERT_GE(fachada_.BuscaClientes(_REG_QH_FILTRO_CLIENTEPS{}, &clientes), 0);
        // An empty list must stop here, before Get(0). A fatal failure in SetUp also keeps the
        // test body from running.
        ASSERT_GT(clientes.GetQuantidade(), 0);
        cliente_ = clientes.Get(0);
        T_Lista<CQHDadosProdutoServico> produtos;
        ASSERT_GE(fachada_.BuscaProdutoServico(_REG_QH_FILTRO_PRODUTO_SERVICOPS{}, &produtos, 1), 0);
        ASSERT_GT(produtos.GetQuantidade(), 0);
        produto_ = produtos.Get(0);
        T_Lista<CQHDadosFormaPagto> formas;
        ASSERT_GE(fachada_.BuscaFormasPagto(_REG_QH_FILTRO_FORMA_PAGAMENTOPS{}, &formas), 0);
        ASSERT_GT(formas.GetQuantidade(), 0);
        forma_ = formas.Get(0);
        T_Lista<CQHDadosCondicaoPagto> condicoes;
        ASSERT_GE(
            fachada_.BuscaCondicaoPagto(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS{}, &condicoes, 0), 0);
        ASSERT_GT(condicoes.GetQuantidade(), 0);
        condicao_ = condicoes.Get(0);
    }

    // The second item arrives with the situation `cancelado` (by default
    // cancelled on the screen).
    CQHDadosPVDAV Documento(uint8_t tipo, uint8_t cancelado = 2 | 1) {
        // Amounts count ten-thousandths: 80000 prints as 8,00. The header carries only the first
        // item's sums, 80000 gross less 5000 discount, which leaves 75000 to pay.
        CQHDadosPVDAV d;
        d.SetTipoPVDAV(tipo);
        d.SetPonteiroFilial(Filial());
        d.SetPonteiroCliente(cliente_.GetPonteiroCliente());
        d.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        d.SetPonteiroVendedor(1);
        d.SetVlrTotalAPagar(Moeda(75000));
        // The sums of the live item, as the server requires.
        d.SetVlrTotalItens(Moeda(80000));
        d.SetVlrTotalDescontoItens(Moeda(5000));
        d.SetPonteiroFormaPagto(forma_.GetPonteiroFormaPagto());
        d.SetPonteiroCondicaoPagto(condicao_.GetPonteiroCondicaoPagto());
        // The instalments of 50000 and 25000 add up to the 75000 to pay. The dates are year,
        // month, day: 20270115 prints as 15/01/2027.
        for (uint32_t vencimento : {20270115u, 20270215u}) {
            CQHDadosPVDAVParcela parcela;
            parcela.SetVlrParcela(Moeda(vencimento == 20270115u ? 50000 : 25000));
            parcela.SetDataVencimento(vencimento);
            d.AdicionaParcela(parcela);
        }
        // Both items have the same product and amounts and differ only in their situation, so a
        // cancelled item counted by mistake would double the total to 16,00.
        for (uint8_t situacao : {uint8_t{1}, cancelado}) {
            CQHDadosPVDAVItem item;
            item.SetPonteiroProdutoServicoChave(produto_.GetPonteiroProdutoServicoChave());
            item.SetTipoProdutoServico('P');
            // 10000 is a quantity of one, so the item's totals equal its unit amounts.
            item.SetQuantidade(Moeda(10000));
            item.SetVlrUnitario(Moeda(80000));
            item.SetVlrDescontoUnitario(Moeda(5000));
            item.SetVlrTotalItem(Moeda(80000));
            item.SetVlrTotalDesconto(Moeda(5000));
            item.SetVlrFinalItem(Moeda(75000));
            item.SetSituacaoItem(situacao);
            d.AdicionaItem(item);
        }
        return d;
    }

    // Stores the document and returns its key. CopiarPara fills a plain structure that must stay
    // whole until the server has taken it and is then released by LiberaCopia. The check is an
    // EXPECT because an ASSERT cannot stand in a function that returns a value.
    uint64_t Grava(const CQHDadosPVDAV& documento) {
        _REG_QH_PVDAVPS ps{};
        documento.CopiarPara(&ps);
        uint64_t chave = 0;
        EXPECT_EQ(pv_.Grava(0, ps, &chave), 0);
        CQHDadosPVDAV::LiberaCopia(ps);
        return chave;
    }

    // Reads the situation back through the server, so the tests judge what was stored and not what
    // the print call answered. The byte is copied out before LiberaPVDAV releases the record.
    uint8_t Situacao(uint64_t chave) {
        _REG_QH_PVDAVPS ps{};
        EXPECT_GE(pv_.LePonteiros(1, &chave, &ps, 0), 0);
        const uint8_t s = ps.Situacao;
        LiberaPVDAV(&ps, true);
        return s;
    }

    CServidorPVDAV pv_;
    // Copies of the records chosen in SetUp, whose lists end with it.
    CQHDadosCliente cliente_;
    CQHDadosProdutoServico produto_;
    CQHDadosFormaPagto forma_;
    CQHDadosCondicaoPagto condicao_;
};

TEST_F(CServidorPVDAVImpressao, PendingDavPrintsAndIsMarkedProduced) {
    const uint64_t chave = Grava(Documento(CQHDadosPVDAV::kTipoDAV));
    // The bit has to be clear before the print, or finding it set afterwards would prove nothing.
    EXPECT_EQ(Situacao(chave) & CQHDadosPVDAV::kSituacaoPDF, 0);
    std::string resposta;
    ASSERT_GE(fachada_.ImprimeDAV(chave, &resposta), 0) << fachada_.GetUltimoErro()->GetHr();
    EXPECT_EQ(Situacao(chave) & CQHDadosPVDAV::kSituacaoPDF, CQHDadosPVDAV::kSituacaoPDF);
    // Key, salesperson, client, each item with its ERP code, unit and
    // amounts, the cancelled one marked and out of the items' total, the
    // totals and the payment the DAV was handed to the ERP with.
    const std::string texto = LeArquivo(resposta);
    // The page shows at most the first 52 characters of the name.
    const std::string nome = produto_.GetNomeProdutoServico().substr(0, 52);
    // The product's id in the ERP, used to fetch the expected code and unit from the database
    // instead of fixing them here.
    const std::string velmo = std::to_string(produto_.GetPonteiroVelmoProdutoServico());
    const std::string codigo = Sql("SELECT codigo FROM produtos WHERE id = " + velmo);
    const std::string unidade = Sql(
        "SELECT u.codigo FROM produtos p JOIN unidades u ON u.id = p.unidade_id WHERE p.id = " +
        velmo);
    const int casas = std::stoi(Sql(
        "SELECT u.casas_decimais FROM produtos p JOIN unidades u ON u.id = p.unidade_id "
        "WHERE p.id = " + velmo));
    // The unit decides the decimals of the quantity: none gives "1", three give "1,000".
    const std::string um = casas == 0 ? "1" : "1," + std::string(casas, '0');
    std::string coluna = codigo;
    // The code fills a column of 14: a shorter one is padded with blanks, a longer one cut.
    coluna.resize(14, ' ');
    // Each fragment is searched for by itself, so the order of the blocks and the text between
    // them are left open.
    for (const std::string& esperado : {
             "DAV numero: 0000000000041  Chave: " + CQHChaveComposta::ChaveCompostaToString(chave) +
                 "\r\n",
             "Vendedor: " + Sql("SELECT codigo || ' - ' || nome FROM vendedores WHERE id = 1") +
                 "\r\n",
             "Cliente: " + cliente_.GetNome() + "  CNPJ/CPF: " + cliente_.GetCnpjCpf() + "\r\n",
             "001 " + coluna + " " + nome + "\r\n",
             "    Qtde " + um + " " + unidade + "  Vl. unit. 8,00  Desc. unit. 0,50  Total 7,50\r\n",
             "002 " + coluna + " " + nome + "  (CANCELADO)\r\n",
             // The items' gross, less the discounts, is the total to pay.
             std::string("Total dos itens: 8,00\r\nDescontos: 0,50\r\nTotal a pagar: 7,50\r\n"),
             "PAGAMENTO\r\nForma de pagamento: " +
                 Sql("SELECT codigo || ' - ' || descricao FROM formas_pagamento WHERE id = " +
                     std::to_string(forma_.GetPonteiroVelmoFormaPagto())) +
                 "\r\nCondicao de pagamento: " +
                 Sql("SELECT codigo || ' - ' || nome FROM condicoes_pagamento WHERE id = " +
                     std::to_string(condicao_.GetPonteiroVelmoCondicaoPagto())) +
                 "\r\nParcela 1 vencimento 15/01/2027: 5,00\r\n"
                 "Parcela 2 vencimento 15/02/2027: 2,50\r\n",
         })
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // Printed again: allowed, the situation stays.
    ASSERT_GE(fachada_.ImprimeDAV(chave, &resposta), 0);
    EXPECT_EQ(Situacao(chave) & CQHDadosPVDAV::kSituacaoPDF, CQHDadosPVDAV::kSituacaoPDF);
    // The second print adds its own row instead of replacing the first.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM arquivos_gerados WHERE tipo = 'DAV'"), "2");
}

// Either cancel bit marks an item cancelled: cancelled on the screen (the
// server then stores the cancellation too) or with only its cancellation
// stored, as another writer may hand it over. Both print marked and out of
// the items' total.
TEST_F(CServidorPVDAVImpressao, ItemWithEitherCancelBitPrintsCancelled) {
    // 2 is the cancel bit of the screen and 4 that of the stored cancellation; they are tried
    // alone, 4 also with the live bit 1, and then all together.
    for (uint8_t situacao : {2, 4, 1 | 4, 1 | 2 | 4}) {
        const uint64_t chave = Grava(Documento(CQHDadosPVDAV::kTipoDAV, situacao));
        std::string resposta;
        ASSERT_GE(fachada_.ImprimeDAV(chave, &resposta), 0) << int{situacao};
        const std::string texto = LeArquivo(resposta);
        std::size_t marcados = 0;
        // Counts the marks. Exactly one means that the cancelled item has it and the live one does
        // not.
        for (std::size_t p = texto.find("(CANCELADO)"); p != std::string::npos;
             p = texto.find("(CANCELADO)", p + 1))
            ++marcados;
        EXPECT_EQ(marcados, 1u) << int{situacao} << "\n" << texto;
        // 8,00 is the live item alone; with both items it would be 16,00.
        EXPECT_NE(texto.find("Total dos itens: 8,00\r\n"), std::string::npos)
            << int{situacao} << "\n" << texto;
    }
}

TEST_F(CServidorPVDAVImpressao, ClosedDocumentsAreNotPrinted) {
    for (uint8_t situacao : {CQHDadosPVDAV::kSituacaoImpresso, CQHDadosPVDAV::kSituacaoCupomFiscal}) {
        const uint64_t chave = Grava(Documento(CQHDadosPVDAV::kTipoDAV));
        // The document is stored as pending and closed afterwards, so the situation is the only
        // reason left for the refusal.
        ASSERT_EQ(pv_.AlteraSituacao(chave, situacao, 1), 0);
        std::string resposta;
        EXPECT_EQ(pv_.ImprimeDAV(chave, &resposta), QH_E_REGISTRO_INVALIDO);
    }
    EXPECT_EQ(pv_.ImprimeDAV(0, nullptr), E_FAIL);
    // No refused call may leave a row for a generated file.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM arquivos_gerados"), "0");
}

TEST_F(CServidorPVDAVImpressao, ServiceOrdersCarryTheirObject) {
    CQHDadosPVDAV carro = Documento(CQHDadosPVDAV::kTipoDAVOS);
    CQHDadosPVDAVInfoOS info;
    // With this type the page shows the vehicle line, built from the plate and year set below.
    info.SetTipoItemConserto(4);
    info.SetAno(2019);
    info.SetPlaca("ABC1D23");
    carro.AdicionaInfoOS(info);
    std::string resposta;
    ASSERT_EQ(pv_.ImprimeDAV(Grava(carro), &resposta), 0);
    const std::string texto = LeArquivo(resposta);
    EXPECT_NE(texto.find("DAV - Ordem de servico\r\n"), std::string::npos) << texto;
    // The Renavam was not set; its label still prints, with nothing after it.
    EXPECT_NE(texto.find("Placa: ABC1D23  Renavam:   Ano: 2019\r\n"), std::string::npos) << texto;

    // A brand that cannot be read stops the print before the library.
    CQHDadosPVDAV produto = Documento(CQHDadosPVDAV::kTipoDAVOS);
    CQHDadosPVDAVInfoOS semMarca;
    semMarca.SetTipoItemConserto(1);
    semMarca.SetPonteiroMarca(9999);
    produto.AdicionaInfoOS(semMarca);
    const uint64_t chave = Grava(produto);
    CFachadaSemMarca fachada;
    ASSERT_EQ(fachada.Inicializa(DadosInicializa(kEmpresa, 1, 1), false), 0);
    // pv_ only borrows this facade, which is local to the test, while pv_ lives on in the fixture.
    // It is therefore detached again below, and the check in between is an EXPECT so that the
    // detaching is reached.
    pv_.SetConexoes(&fachada);
    EXPECT_EQ(pv_.ImprimeDAV(chave, &resposta), kSemMarca);
    pv_.SetConexoes(nullptr);
    EXPECT_EQ(Situacao(chave) & CQHDadosPVDAV::kSituacaoPDF, 0);
    // The one row is from the vehicle printed above; the failed print added none.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM arquivos_gerados"), "1");
}

TEST_F(CServidorPVDAVImpressao, WithoutThePrintBindingTheLibraryIsMissing) {
    // Storing a document does not need the print factory, so Grava still succeeds and only the
    // print fails.
    DefineFabricaImpressaoVelmo(nullptr);
    const uint64_t chave = Grava(Documento(CQHDadosPVDAV::kTipoDAV));
    std::string resposta;
    EXPECT_EQ(pv_.ImprimeDAV(chave, &resposta), static_cast<long>(static_cast<int32_t>(0x800407C1u)));
    // The whole situation is compared, not just the PDF bit: the failed print must leave the
    // document as it was.
    EXPECT_EQ(Situacao(chave), CQHDadosPVDAV::kSituacaoPendente);
}

}  // namespace
