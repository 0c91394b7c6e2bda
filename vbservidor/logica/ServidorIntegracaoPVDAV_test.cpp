// The ERP's pre-sales and service orders written into the PAF base and read
// back in the ERP's form, and a pre-sale handed to the ERP stand-in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/IntegracaoTeste.h"
#include "vbservidor/logica/ServidorIntegracao.h"

namespace {

// Repeats the module number of the code under test; the round trip below compares whole keys and
// fails if the two differ.
constexpr uint16_t kModuloPVDAV = 518;

// Checks the packing in both directions, the limits of the position, and the rule that 0 maps to
// 0.
TEST(ReferenciaPVDAV, PositionAndErpMonth) {
    RelogioFalso relogio;
    Relogio::Define(&relogio);
    // The expected month numbers follow 1824 + years since 2000 times 12 + month: 07/2015 is 1824
    // + 180 + 7 = 2011, 12/2026 is 2148 and 01/2027 is 2149. With position 7 the first row gives 7
    // * 4096 + 2011 = 30683.
    struct Caso {
        uint32_t periodo;
        uint64_t posicao;
        long status;
        uint32_t referencia;
    } casos[] = {
        {201507, 7, 0, 30683},  // 2011 is 07/2015
        {202612, 1, 0, (1u << 12) | (1824 + 26 * 12 + 12)},
        {202701, 1, 0, (1u << 12) | 2149},  // the window goes on past 2026
        {201507, (1u << 20) - 1, 0, (((1u << 20) - 1) << 12) | 2011},
        {201507, 1u << 20, E_INVALIDARG, 0},  // does not fit the ERP's 20 bits
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.posicao);
        const uint64_t chave = CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, kModuloPVDAV,
                                                                     c.periodo, c.posicao);
        // Starts at 99 so that the refused row proves the method writes 0 itself.
        uint32_t referencia = 99;
        EXPECT_EQ(CServidorIntegracao::ReferenciaPVDAV(chave, &referencia), c.status);
        EXPECT_EQ(referencia, c.referencia);
        // A refused key has no reference to turn back.
        if (c.status != 0) continue;
        uint64_t volta = 0;
        ASSERT_EQ(CServidorIntegracao::ChavePVDAV(referencia, &volta), 0);
        EXPECT_EQ(volta, chave);
    }
    // Again a value other than 0 at the start, to show that key 0 really overwrites the output.
    uint32_t referencia = 5;
    EXPECT_EQ(CServidorIntegracao::ReferenciaPVDAV(0, &referencia), 0);
    EXPECT_EQ(referencia, 0u);
    uint64_t chave = 5;
    EXPECT_EQ(CServidorIntegracao::ChavePVDAV(0, &chave), 0);
    EXPECT_EQ(chave, 0u);
    // The clock is a local of this test, so its address must not stay registered after the test
    // ends.
    Relogio::Define(nullptr);
}

// Finds a branch, product, price table and condition in the test base that have ERP codes, and
// keeps each both as the PAF position and as the ERP code. The tests build records from the codes
// and compare stored documents with the positions.
class CServidorIntegracaoPVDAV : public IntegracaoTeste {
protected:
    void SetUp() override {
        IntegracaoTeste::SetUp();
        // A fatal assertion in the base class leaves just that function, so the state has to be
        // asked for before going on.
        if (HasFatalFailure()) return;
        integracao_ = Integracao();
        filial_ = Filial();
        // Status 1 is what the fixture takes as a translation found; the product search below
        // tests for it too.
        ASSERT_EQ(integracao_->GetPonteiroFilialVelmo(filial_, &codigoFilial_), 1);
        T_Lista<CQHDadosProdutoServico> produtos;
        ASSERT_GE(fachada_.BuscaProdutoServico(_REG_QH_FILTRO_PRODUTO_SERVICOPS{}, &produtos, 1),
                  0);
        // Stops at the first suitable product. codigoProduto_ is overwritten on each try, so
        // ending the loop there keeps it paired with produto_.
        for (int i = 0; i < produtos.GetQuantidade() && produto_ == 0; ++i) {
            const CQHDadosProdutoServico& p = produtos.GetRef(i);
            if (p.GetTipoProdutoServico() != 'P') continue;
            uint16_t g[3] = {};
            if (integracao_->GetPonteiroProdutoServicoVelmo(p.GetPonteiroProdutoServicoChave(),
                                                            &codigoProduto_, &g[0], &g[1],
                                                            &g[2]) == 1 &&
                g[0] == 0) {
                produto_ = p.GetPonteiroProdutoServicoChave();
            }
        }
        ASSERT_NE(produto_, 0u);
        // Restricted to product tables, because the records carry the code as
        // PonteiroVelmoTabelaPrecoProduto.
        _REG_QH_FILTRO_TABELA_PRECOPS filtro{};
        filtro.TipoProdutoServico = 'P';
        T_Lista<CQHDadosTabelaPreco> tabelas;
        ASSERT_GE(fachada_.BuscaTabelasPreco(filtro, &tabelas, 0), 0);
        ASSERT_GT(tabelas.GetQuantidade(), 0);
        tabela_ = tabelas.GetRef(0).GetPonteiroTabelaPreco();
        codigoTabela_ = tabelas.GetRef(0).GetPonteiroVelmoTabelaPreco();
        ASSERT_NE(codigoTabela_, 0u);
        T_Lista<CQHDadosCondicaoPagto> condicoes;
        ASSERT_GE(fachada_.BuscaCondicaoPagto(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS{}, &condicoes, 1),
                  0);
        // A condition without a down payment: these documents name no form.
        int sem = -1;
        for (int i = 0; i < condicoes.GetQuantidade() && sem < 0; ++i)
            if (condicoes.GetRef(i).GetPossuiEntrada() == 0) sem = i;
        ASSERT_GE(sem, 0);
        // Position and code are taken from the same entry, so the stored document can be checked
        // against condicao_.
        condicao_ = condicoes.GetRef(sem).GetPonteiroCondicaoPagto();
        codigoCondicao_ = condicoes.GetRef(sem).GetPonteiroVelmoCondicaoPagto();
    }
    void TearDown() override {
        // The buffers of the records read belong to the fixture, and freeing them here also covers
        // tests that stop at a failed assertion.
        for (auto& r : lidos_) CServidorIntegracao::Libera(&r);
        integracao_.reset();
        IntegracaoTeste::TearDown();
    }

    // An ERP pre-sale of the branch with two items of the product.
    REG_VQ_PVDAV_V04 Registro(uint32_t quemGerou = 41) {
        REG_VQ_PVDAV_V04 r;
        std::memset(&r, 0, sizeof r);
        r.PonteiroVelmoFilial = codigoFilial_;
        r.PonteiroVelmoTabelaPrecoProduto = codigoTabela_;
        r.PonteiroVelmoCondicaoPagto = codigoCondicao_;
        r.PonteiroQuemGerou = quemGerou;
        r.MesAnoQuemGerou = 2026;
        r.ModuloQuemGerou = 9;
        for (auto& item : itens_) {
            std::memset(&item, 0, sizeof item);
            // Four implied decimals make this a quantity of 2.
            item.Quantidade = 20000;
            item.VlrUnitario = 12345;  // 1,2345 -> 1,23
            item.PonteiroVelmoProdutoServico = codigoProduto_;
        }
        // One item alone has a text, which lets a test tell which of the two it is looking at.
        itens_[1].Complemento = complemento_;
        r.QuantidadeItens = 2;
        r.Itens = itens_;
        return r;
    }

    // The reference points into a vector, so a further Le or emplace_back in the same test may
    // invalidate it.
    REG_VQ_PVDAV_V04& Le(uint32_t referencia) {
        lidos_.emplace_back();
        EXPECT_EQ(integracao_->LePvDavFromChave(referencia, &lidos_.back(), 0xFFFF), 0);
        return lidos_.back();
    }

    std::unique_ptr<CServidorIntegracao> integracao_;
    uint32_t filial_ = 0;
    uint32_t codigoFilial_ = 0;
    uint32_t produto_ = 0;
    uint32_t codigoProduto_ = 0;
    uint32_t tabela_ = 0;
    uint32_t codigoTabela_ = 0;
    uint32_t condicao_ = 0;
    uint32_t codigoCondicao_ = 0;
    REG_VQ_PVDAV_ITEM_V04 itens_[2];
    char complemento_[12] = "embrulhar";
    // Copied byte by byte when the vector grows, so the buffers pass to the new elements and are
    // still freed once.
    std::vector<REG_VQ_PVDAV_V04> lidos_;
};

// Follows one pre-sale through both representations: first the stored document, with PAF
// positions, then the record read back, with ERP codes.
TEST_F(CServidorIntegracaoPVDAV, ErpPreSaleIsStoredAndReadBackInTheErpsForm) {
    REG_VQ_PVDAV_V04 r = Registro();
    uint32_t referencia = 0;
    // On failure the message shows the facade's result code in hexadecimal and its message number
    // in decimal.
    ASSERT_GE(integracao_->GravaPreVenda(&r, &referencia), 0)
        << std::hex << integracao_->GetConexoes()->GetUltimoErro()->GetHr() << " " << std::dec
        << integracao_->GetConexoes()->GetUltimoErro()->GetCodigoErro();
    ASSERT_NE(referencia, 0u);

    uint64_t chave = 0;
    // The reference alone has to lead back to the stored key; the facade is then read directly,
    // without the conversion under test.
    ASSERT_EQ(CServidorIntegracao::ChavePVDAV(referencia, &chave), 0);
    T_Lista<CQHDadosPVDAV> lista;
    ASSERT_GE(fachada_.LePonteirosPVDAV(1, &chave, &lista, 0xFFFF), 0);
    ASSERT_EQ(lista.GetQuantidade(), 1);
    const CQHDadosPVDAV& d = lista.GetRef(0);
    EXPECT_EQ(d.GetTipoPVDAV(), 1);
    EXPECT_EQ(d.GetPonteiroFilial(), filial_);
    EXPECT_EQ(d.GetPonteiroTabelaPrecoProduto(), tabela_);
    EXPECT_EQ(d.GetPonteiroCondicaoPagto(), condicao_);
    EXPECT_EQ(d.GetPonteiroQuemGerou(), 41u);
    ASSERT_EQ(d.GetQuantidadeItem(), 2);
    EXPECT_EQ(d.GetRefItem(0).GetPonteiroProdutoServicoChave(), produto_);
    // The unit price of 12345 has been rounded to two decimals on import.
    EXPECT_EQ(d.GetRefItem(0).GetVlrUnitario().int64, 12300);
    EXPECT_EQ(d.GetRefItem(1).GetComplemento(), "embrulhar");

    const REG_VQ_PVDAV_V04& lido = Le(referencia);
    EXPECT_EQ(lido.ReferenciaVelmo, referencia);
    EXPECT_EQ(lido.PonteiroVelmoFilial, codigoFilial_);
    EXPECT_EQ(lido.PonteiroVelmoTabelaPrecoProduto, codigoTabela_);
    EXPECT_EQ(lido.OrdemServico, 0);
    EXPECT_EQ(lido.ModuloQuemGerou, 9);
    ASSERT_EQ(lido.QuantidadeItens, 2u);
    EXPECT_EQ(lido.Itens[0].PonteiroVelmoProdutoServico, codigoProduto_);
    // Nine letters and the closing zero byte.
    EXPECT_EQ(lido.Itens[1].TamanhoComplemento, 10);
    EXPECT_STREQ(lido.Itens[1].Complemento, "embrulhar");
    // Compared with the stored document and not with the input, because the import works the total
    // out itself.
    EXPECT_EQ(lido.VlrTotalAPagar, d.GetVlrTotalAPagar().int64);
    EXPECT_NE(lido.DataGravacao, 0u);
}

// Covers the service-order entry in both directions, including a text field that has no terminator
// where the import stops reading.
TEST_F(CServidorIntegracaoPVDAV, ServiceOrderCarriesItsObject) {
    REG_VQ_PVDAV_V04 r = Registro();
    REG_VQ_PVDAV_INFO_OS_V04 os;
    std::memset(&os, 0, sizeof os);
    os.TipoItemConserto = 2;  // equipment: its serial number is enough
    os.Ano = 2019;
    std::memcpy(os.NumeroSerie, "SN-123", 6);
    std::memcpy(os.Placa, "ABC1D23XYZ", 10);  // no terminator: 9 characters kept
    r.OrdemServico = 1;
    // The record borrows this local, which therefore has to live until GravaOrdemServico returns.
    r.InfoOS = &os;
    uint32_t referencia = 0;
    ASSERT_GE(integracao_->GravaOrdemServico(&r, &referencia), 0)
        << std::hex << integracao_->GetConexoes()->GetUltimoErro()->GetHr() << std::dec << " "
        << integracao_->GetConexoes()->GetUltimoErro()->GetCodigoErro();
    const REG_VQ_PVDAV_V04& lido = Le(referencia);
    EXPECT_EQ(lido.OrdemServico, 1);
    // Fatal, because the lines below follow the pointer.
    ASSERT_TRUE(lido.InfoOS != nullptr);
    EXPECT_EQ(lido.InfoOS->Ano, 2019);
    EXPECT_STREQ(lido.InfoOS->Placa, "ABC1D23XY");
    EXPECT_STREQ(lido.InfoOS->NumeroSerie, "SN-123");
}

// Stores two documents under generator 77 and expects the second, which pins the choice of the
// last list entry in LePvDavFromQuemGerou.
TEST_F(CServidorIntegracaoPVDAV, ByGeneratorTheLatestDocumentAnswers) {
    uint32_t primeira = 0;
    uint32_t segunda = 0;
    REG_VQ_PVDAV_V04 r = Registro(77);
    ASSERT_GE(integracao_->GravaPreVenda(&r, &primeira), 0);
    // Rebuilds the record and its shared items, so both documents start from the same input.
    r = Registro(77);
    ASSERT_GE(integracao_->GravaPreVenda(&r, &segunda), 0);
    ASSERT_NE(primeira, segunda);
    lidos_.emplace_back();
    ASSERT_EQ(integracao_->LePvDavFromQuemGerou({77, 2026, 9}, &lidos_.back(), 0xFFFF), 0);
    EXPECT_EQ(lidos_.back().ReferenciaVelmo, segunda);
    lidos_.emplace_back();
    // No document carries generator 78. The status is still 0, and the zeroed record is the sign
    // that nothing was found.
    ASSERT_EQ(integracao_->LePvDavFromQuemGerou({78, 2026, 9}, &lidos_.back(), 0xFFFF), 0);
    EXPECT_EQ(lidos_.back().ReferenciaVelmo, 0u);
    EXPECT_EQ(lidos_.back().Itens, nullptr);
}

// Exports a document changed in memory, so the item filter of DadosToReg is tested without
// cancelling anything in the base.
TEST_F(CServidorIntegracaoPVDAV, CancelledItemsStayOutOfTheExport) {
    REG_VQ_PVDAV_V04 r = Registro();
    uint32_t referencia = 0;
    ASSERT_GE(integracao_->GravaPreVenda(&r, &referencia), 0);
    uint64_t chave = 0;
    ASSERT_EQ(CServidorIntegracao::ChavePVDAV(referencia, &chave), 0);
    T_Lista<CQHDadosPVDAV> lista;
    ASSERT_GE(fachada_.LePonteirosPVDAV(1, &chave, &lista, 0xFFFF), 0);
    ASSERT_EQ(lista.GetQuantidade(), 1);
    // Get gives an object of its own to modify here, where the other tests read through GetRef.
    CQHDadosPVDAV d = lista.Get(0);
    ASSERT_EQ(d.GetQuantidadeItem(), 2);
    // State 1 | 4 is 5, and the export keeps items whose state is exactly 1.
    d.GetRefItem(0).SetSituacaoItem(1 | 4);
    // May stay uninitialised, since DadosToReg clears the record before filling it.
    REG_VQ_PVDAV_V04 exportado;
    ASSERT_EQ(integracao_->DadosToReg(d, &exportado), 0);
    EXPECT_EQ(exportado.QuantidadeItens, 1u);
    // The text belongs to the second item, so it proves that the first one was dropped and the
    // other moved up to index 0.
    EXPECT_STREQ(exportado.Itens[0].Complemento, "embrulhar");
    // This record is not in lidos_, so TearDown would not free it.
    CServidorIntegracao::Libera(&exportado);
}

// Covers two early ends: a code that cannot be translated, and an object on which Inicializa was
// never called.
TEST_F(CServidorIntegracaoPVDAV, UnknownCodesAndAnUninitialisedObject) {
    REG_VQ_PVDAV_V04 r = Registro();
    r.PonteiroVelmoFilial = 0x7FFFFFF0;  // no such branch: nothing stored
    uint32_t referencia = 0;
    EXPECT_LT(integracao_->GravaPreVenda(&r, &referencia), 0);
    // GravaPVDAVVelmo clears the reference at its start, and the failure comes before a key
    // exists.
    EXPECT_EQ(referencia, 0u);

    CServidorIntegracao parado;
    r = Registro();
    EXPECT_EQ(parado.GravaPreVenda(&r, &referencia), QH_E_NAO_INICIALIZADO);
    EXPECT_EQ(parado.GravaOrdemServico(&r, &referencia), QH_E_NAO_INICIALIZADO);
    REG_VQ_PVDAV_V04 lido;
    // 30683 is a well-formed reference, position 7 of July 2015, so the refusal is due to the
    // state of the object and not to the argument.
    EXPECT_EQ(parado.LePvDavFromChave(30683, &lido, 0), QH_E_NAO_INICIALIZADO);
    EXPECT_EQ(parado.LePvDavFromQuemGerou({1, 1, 1}, &lido, 0), QH_E_NAO_INICIALIZADO);
}

// Through the session's facade, as the PV/DAV server calls it after a save.
TEST_F(CServidorIntegracaoPVDAV, HandOverReachesTheStandInAndARefusalIsReported) {
    REG_VQ_PVDAV_V04 r = Registro();
    uint32_t referencia = 0;
    ASSERT_GE(integracao_->GravaPreVenda(&r, &referencia), 0);
    uint64_t chave = 0;
    ASSERT_EQ(CServidorIntegracao::ChavePVDAV(referencia, &chave), 0);
    // The rows are counted beforehand, so the checks below measure the change and do not depend on
    // what the table already holds.
    const std::string antes = Sql("SELECT COUNT(*) FROM integracoes WHERE tipo = 'D'");

    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    // The first hand-over is accepted: status 0, an empty error list and one more row.
    EXPECT_EQ(integracao_->GeraIntegracaoPVDAV(chave, &erros), 0);
    EXPECT_EQ(erros.Quantidade, 0u);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM integracoes WHERE tipo = 'D'"),
              std::to_string(std::stoi(antes) + 1));

    // Prepares the ERP's answer to the next hand-over of kind D, a refusal with this message.
    Responde('D', 1, "1, 1, NULL, NULL", "'Cliente bloqueado'");
    // The same list can be passed again, because the method resets it first and the accepted call
    // left nothing in it to free.
    EXPECT_LT(integracao_->GeraIntegracaoPVDAV(chave, &erros), 0);
    ASSERT_EQ(erros.Quantidade, 1u);
    EXPECT_STREQ(erros.Lista[0].Mensagem, "Cliente bloqueado");
    // The count has not moved since the first call, so the refused hand-over added no row.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM integracoes WHERE tipo = 'D'"),
              std::to_string(std::stoi(antes) + 1));
    // The error entries belong to the caller, even when the call returned a failure.
    LiberaListaIntegracaoErro(&erros);
}

}  // namespace

namespace {

// Without a condition code the pre-sale takes the master's condition, or
// the branch's when the branch uses its own payment settings.
TEST_F(CServidorIntegracaoPVDAV, WithoutAConditionTheMasterOrTheBranchDecides) {
    T_Lista<CQHDadosCondicaoPagto> condicoes;
    ASSERT_GE(fachada_.BuscaCondicaoPagto(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS{}, &condicoes, 1), 0);
    // Two entries are needed, because with the same condition on both sides the test could not
    // tell them apart.
    ASSERT_GT(condicoes.GetQuantidade(), 1) << "the demo company has two conditions or more";
    const uint32_t doMestre = condicoes.GetRef(0).GetPonteiroCondicaoPagto();
    const uint32_t daFilial = condicoes.GetRef(1).GetPonteiroCondicaoPagto();
    CQHDadosMestre mestre;
    ASSERT_GE(fachada_.LeMestre(&mestre), 0);
    mestre.SetPonteiroCondicaoPagto(doMestre);
    ASSERT_GE(fachada_.GravaMestre(&mestre), 0) << fachada_.GetUltimoErro()->GetHr();
    // Pass 0 must yield the master's condition and pass 1 the branch's; the master is set once and
    // stays the same for both.
    for (uint8_t diferenciado : {0, 1}) {
        SCOPED_TRACE(diferenciado);
        CQHDadosMestreFilial mf;
        mf.SetPonteiroFilial(filial_);
        mf.SetPonteiroCondicaoPagto(daFilial);
        mf.SetUtilizaPagamentoDiferenciado(diferenciado);
        ASSERT_GE(fachada_.GravaMestreFilial(filial_, &mf), 0);
        CQHDadosMestreFilial lido;
        ASSERT_GE(fachada_.LeMestreFilial(filial_, &lido, 1), 0);
        // Confirms that the flag was really stored, so a wrong condition further down points at
        // the import and not at the setup.
        ASSERT_EQ(lido.GetUtilizaPagamentoDiferenciado(), diferenciado);
        // A fresh object: the master reads are cached per object.
        integracao_ = Integracao();
        REG_VQ_PVDAV_V04 r = Registro();
        // Code 0 means not given and sends RegToDados to the defaults.
        r.PonteiroVelmoCondicaoPagto = 0;
        // Cash (the ERP's form 1) for a condition with a sale-day down payment.
        r.PonteiroVelmoFormaPagto = 1;
        uint32_t referencia = 0;
        ASSERT_GE(integracao_->GravaPreVenda(&r, &referencia), 0);
        uint64_t chave = 0;
        ASSERT_EQ(CServidorIntegracao::ChavePVDAV(referencia, &chave), 0);
        T_Lista<CQHDadosPVDAV> lista;
        ASSERT_GE(fachada_.LePonteirosPVDAV(1, &chave, &lista, 0xFFFF), 0);
        ASSERT_EQ(lista.GetQuantidade(), 1);
        // The stored document is checked by PAF position, the form in which both defaults were
        // set.
        EXPECT_EQ(lista.GetRef(0).GetPonteiroCondicaoPagto(), diferenciado ? daFilial : doMestre);
    }
}

}  // namespace
