// Pre-sales and DAVs at the till over a server back end that reserves as the
// PV/DAV server does.
#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosCupomNaoFiscal.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"
#include "vbtelas/venda/PVDAVTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Stands in for the real DAV report: it keeps a copy of each document it is asked to print and
// answers with two fixed lines. A document numbered 1 gives "DAV 1" and "FIM", which lets a test
// look for the text on the printer tape.
class RelatorioDAVFalso : public CQHRelatorioDAV {
public:
    long Inicializa(CQHBufferDados*, const std::string&, uint32_t, int32_t) override { return 0; }
    bool GerarRelatorio(const CQHDadosCupomNaoFiscal& d, std::vector<std::string>& linhas) override {
        // Recorded before the result is returned, so an empty list proves that printing was
        // refused before the report was ever asked for.
        documentos.push_back(d);
        linhas = {"DAV " + std::to_string(d.GetNumeroSequencial()), "FIM"};
        return gera;
    }
    std::vector<CQHDadosCupomNaoFiscal> documentos;
    bool gera = true;
};

// Shared fixture: a test puts documents in the back end with Documento, starts the engine with
// IniciaMotor, calls the engine, then reads the coupon, the recovery file and the document's
// status. The status is a set of bits: 1 is pending, 2 is set by printing, 8 means held by a
// coupon.
class CQHControleEmissaoCupomFiscalPreVendaTest : public EmissaoCupomTeste {
protected:
    static constexpr uint64_t kChave = 0x0000000100000001ull;
    static constexpr uint32_t kUnidadeInteira = 2;
    static constexpr uint32_t kProdutoInteiro = 101;

    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        docs = InstalaPVDAVTeste(instala);
        CQHDadosUnidadeMedida inteira;
        inteira.SetCodigo("PC");
        // No decimals, so a fractional quantity of product 101 has to be cut to a whole number;
        // QuantidadesDaComposicao depends on it.
        inteira.SetCasasDecimais(0);
        dados.DefineRegistro(kUnidadeInteira, inteira);
        CQHDadosProdutoServico p = Produto(kProdutoInteiro, 'P');
        p.SetPonteiroUnidadeMedida(kUnidadeInteira);
        dados.DefineRegistro(kProdutoInteiro, p);
    }
    // Starts the engine, then connects it to the fake report and opens the separate server
    // connection that the calls receive. Documents are laid down before this call.
    void IniciaMotor() {
        Inicia();
        motor->SetRelatorioDAV(&relatorio);
        servidor.SetBaseLocal(false);
        ASSERT_EQ(servidor.Inicializa("EMP01", kUsuario, 1), 0);
    }
    // Builds a document line from a quantity in hundredths. With 300 the quantity is 3.00 and the
    // final value is 199 * 300 / 100 = 597, that is 5.97; the integer division drops any fraction
    // of a hundredth.
    static CQHDadosPVDAVItem ItemDoc(uint32_t produto = kProduto, int64_t centesimosQtd = 100) {
        CQHDadosPVDAVItem i;
        i.SetPonteiroProdutoServicoChave(produto);
        i.SetTipoProdutoServico('P');
        i.SetQuantidade(V(centesimosQtd));
        i.SetVlrUnitario(V(199));
        i.SetVlrFinalItem(V(199 * centesimosQtd / 100));
        return i;
    }
    // Stores a document holding one plain item and returns the stored object, so later edits
    // through the reference reach the back end. A test that needs other items must call
    // RemoveTodosItem first. The defaults are a pending pre-sale recorded on 14/12/2026.
    CQHDadosPVDAV& Documento(uint64_t chave = kChave, uint8_t tipo = 1, uint8_t situacao = 1,
                             uint32_t gravacao = 20261214) {
        CQHDadosPVDAV d;
        d.SetChaveCompostaPVDAV(chave);
        d.SetTipoPVDAV(tipo);
        d.SetSituacao(situacao);
        d.SetPonteiroFilial(kFilial);
        d.SetDataGravacao(gravacao);
        d.SetPonteiroCondicaoPagto(kCondicao);
        // The low 16 bits of the key become the printed number: kChave gives 1, hence "DAV 1" on
        // the tape.
        d.SetNumeroSequencial(static_cast<int64_t>(chave & 0xFFFF));
        d.AdicionaItem(ItemDoc());
        docs->documentos[chave] = d;
        return docs->documentos[chave];
    }
    uint8_t Situacao(uint64_t chave = kChave) { return docs->documentos[chave].GetSituacao(); }
    CQHBufferDados* Servidor() { return servidor.GetConexoes(); }
    // Reads the notice left on the server connection, which is the one handed to the document
    // calls. Tests of plain sales or of the pending run use Aviso() in their failure messages
    // instead.
    uint32_t AvisoServidor() { return Servidor()->GetUltimoErro()->GetCodigoErro(); }

    std::shared_ptr<CDocumentosPVDAVTeste> docs;
    RelatorioDAVFalso relatorio;
    CQHBaseParaRotinas servidor;
};

TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, PreVendaPendenteViraOCupomEmAndamento) {
    Documento().SetPonteiroVendedor(4);
    IniciaMotor();
    ASSERT_TRUE(motor->EmitirPVDAVDialogo(Servidor(), kChave)) << AvisoServidor();
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), kChave);
    EXPECT_EQ(Cupom().GetTipoOrigem(), CQHDadosCupom::kOrigemPV);
    EXPECT_EQ(Cupom().GetPonteiroVendedor(), 4u);
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 1);
    EXPECT_EQ(Cupom().GetRefItem(0).GetQuantidade().int64, V(100).int64);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeFinalizacaoVenda);
    // Exactly 8: the reservation clears the pending bit as well as setting its own.
    EXPECT_EQ(Situacao(), 8);
    EXPECT_TRUE(AbertoNaImpressora());
    ASSERT_TRUE(ExisteArquivo());
    // The file must hold both the document's key and the mark that its import finished, not just
    // the key.
    EXPECT_EQ(LeArquivo().GetEmissaoConcluidaPVDAV(), 1);
    EXPECT_EQ(LeArquivo().GetChaveCompostaPVDAV(), kChave);
}

// A refusal leaves nothing of the document in the coupon or the recovery
// file and gives back only a reservation the call made.
struct CasoRecusa {
    const char* nome;
    bool existe;
    uint8_t tipo;
    uint8_t situacao;
    // 266 is expected when the document could not be reserved or was not found, 262 when it was
    // reserved but turned out not to be pending.
    uint32_t aviso;
    uint8_t situacaoDepois;
};

class RecusaPVDAV : public CQHControleEmissaoCupomFiscalPreVendaTest,
                    public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaPVDAV, Tabela) {
    const CasoRecusa& caso = GetParam();
    if (caso.existe) Documento(kChave, caso.tipo, caso.situacao);
    IniciaMotor();
    EXPECT_FALSE(motor->EmitirPVDAVDialogo(Servidor(), kChave));
    EXPECT_EQ(AvisoServidor(), caso.aviso);
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), 0u);
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_FALSE(AbertoNaImpressora());
    // The row without a document has no status to compare, so its situacaoDepois is not used.
    if (caso.existe) {
        EXPECT_EQ(Situacao(), caso.situacaoDepois);
    }
}

// In the first row status 8 belongs to a reservation made earlier, so the refusal must leave it at
// 8; clearing it would free a document another coupon holds. In the third row the call does
// reserve the document, sees that bit 1 is missing and gives it back, which ends at 2 again.
INSTANTIATE_TEST_SUITE_P(
    CQHControleEmissaoCupomFiscalPreVenda, RecusaPVDAV,
    ::testing::Values(CasoRecusa{"ja em cupom", true, 1, 8, 266, 8},
                      CasoRecusa{"cancelado", true, 2, 16, 266, 16},
                      CasoRecusa{"pre venda nao pendente", true, 1, 2, 262, 2},
                      CasoRecusa{"leitura sem documento", false, 1, 1, 266, 0}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "ja em
        // cupom" becomes "ja_em_cupom".
        std::string n = info.param.nome;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, VendaAutomaticaDePreVendaNaoPendenteDevolve) {
    Documento(kChave, 1, 2);
    IniciaMotor();
    // In automatic mode a pre-sale that is not pending is passed over and the call still returns
    // true, whereas the dialog refuses the same document with 262.
    EXPECT_TRUE(motor->VenderPreVenda(Servidor(), kChave, true));
    EXPECT_EQ(Situacao(), 2);
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), 0u);
    EXPECT_FALSE(ExisteArquivo());
}

// Only pre-sales must be pending. A DAV with status 2 is sold, and the reservation adds bit 8
// while keeping bit 2, giving 10.
TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, DAVNaoExigePendente) {
    Documento(kChave, 2, 2);
    IniciaMotor();
    ASSERT_TRUE(motor->VenderDAV(Servidor(), kChave)) << AvisoServidor();
    EXPECT_EQ(Cupom().GetTipoOrigem(), CQHDadosCupom::kOrigemDAV);
    EXPECT_EQ(Situacao(), 2 | 8);
}

// Composition lines: item quantity times line quantity, cut to the unit's
// decimals.
TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, QuantidadesDaComposicao) {
    CQHDadosPVDAV& d = Documento();
    // Drops the default item so that the three coupon items can come only from the composition
    // lines.
    d.RemoveTodosItem();
    CQHDadosPVDAVItem item = ItemDoc(kKit, 300);
    CQHDadosPVDAVItemComposicao linha;
    linha.SetPonteiroProdutoServicoChave(kProduto);
    linha.SetTipoProdutoServico('P');
    linha.SetVlrUnitario(V(199));
    linha.SetQuantidade(V(200));
    item.AdicionaComposicao(linha);
    linha.SetQuantidade(V(50));
    item.AdicionaComposicao(linha);
    // Only the product changes; the quantity stays at 0.50, so this line differs from the previous
    // one just by its unit.
    linha.SetPonteiroProdutoServicoChave(kProdutoInteiro);
    item.AdicionaComposicao(linha);
    d.AdicionaItem(item);
    IniciaMotor();
    ASSERT_TRUE(motor->EmitirPVDAVDialogo(Servidor(), kChave)) << AvisoServidor();
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 3);
    // The document item has quantity 3.00, so the lines give 3.00 * 2.00 = 6.00 and 3.00 * 0.50 =
    // 1.50. The third also comes to 1.50, but its unit has no decimals and it is cut, not rounded,
    // to 1.00.
    EXPECT_EQ(Cupom().GetRefItem(0).GetQuantidade().int64, V(600).int64);
    EXPECT_EQ(Cupom().GetRefItem(1).GetQuantidade().int64, V(150).int64);
    EXPECT_EQ(Cupom().GetRefItem(2).GetQuantidade().int64, V(100).int64);
    EXPECT_EQ(Cupom().GetRefItem(2).GetTipoDescontoDigitado(), 1);
}

TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, ItemCanceladoNoDocumentoEVendidoECancelado) {
    CQHDadosPVDAV& d = Documento();
    CQHDadosPVDAVItem cancelado = ItemDoc();
    // Status 4 marks the line as cancelled in the document. It is not left out of the coupon: it
    // is sold and then cancelled, so the coupon still counts two items and only the second carries
    // the cancelled bit.
    cancelado.SetSituacaoItem(4);
    d.AdicionaItem(cancelado);
    IniciaMotor();
    ASSERT_TRUE(motor->EmitirPVDAVDialogo(Servidor(), kChave)) << AvisoServidor();
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 2);
    EXPECT_EQ(Cupom().GetRefItem(0).GetSituacaoItem() & CQHDadosCupomItem::kSituacaoItemCancelado, 0);
    EXPECT_NE(Cupom().GetRefItem(1).GetSituacaoItem() & CQHDadosCupomItem::kSituacaoItemCancelado, 0);
}

// The refused item is the first one, so no coupon has been opened and there is nothing to cancel.
// The import is undone by returning the reservation: the status goes back to 1 and the recovery
// file is removed.
TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, PrimeiroItemRecusadoAntesDeAbrirDevolveAReserva) {
    CQHDadosPVDAV& d = Documento();
    d.RemoveTodosItem();
    d.AdicionaItem(ItemDoc(999));  // no such product
    IniciaMotor();
    EXPECT_FALSE(motor->EmitirPVDAVDialogo(Servidor(), kChave));
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoReservaPVDAVConcluida);
    EXPECT_EQ(Situacao(), 1);
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), 0u);
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{206}));
}

// Here the first item has already opened the coupon, so undoing the import means cancelling it on
// the printer. The call returns true even though the sale ends cancelled, so callers cannot read
// true as "sold".
TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, ItemRecusadoComCupomAbertoCancelaOCupom) {
    CQHDadosPVDAV& d = Documento();
    d.AdicionaItem(ItemDoc(999));
    IniciaMotor();
    EXPECT_TRUE(motor->EmitirPVDAVDialogo(Servidor(), kChave));
    EXPECT_FALSE(AbertoNaImpressora());
    ASSERT_FALSE(Gravados().empty());
    EXPECT_EQ(Gravados().back().GetSituacao(), CQHDadosCupom::kSituacaoCancelado);
    EXPECT_EQ(Situacao(), 1);  // the cancellation gave it back
}

// The same unknown product does not stop an automatic sale: of three items the middle one is
// skipped with message 417, and the coupon stays open with the other two.
TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, ItemRecusadoNaVendaAutomaticaEPulado) {
    CQHDadosPVDAV& d = Documento();
    d.AdicionaItem(ItemDoc(999));
    d.AdicionaItem(ItemDoc());
    IniciaMotor();
    ASSERT_TRUE(motor->VenderPreVenda(Servidor(), kChave, true)) << AvisoServidor();
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 2);
    EXPECT_TRUE(AbertoNaImpressora());
    EXPECT_NE(std::find(tela.mensagens.begin(), tela.mensagens.end(), "Mensagem 417"),
              tela.mensagens.end());
}

// The item type selects which identification goes on the coupon. The test fills in both the
// Renavam and the serial number, so the expected text shows which one was chosen.
struct CasoOS {
    uint8_t tipoItem;
    const char* texto;
};

class EquipamentoDAVOS : public CQHControleEmissaoCupomFiscalPreVendaTest,
                         public ::testing::WithParamInterface<CasoOS> {};

TEST_P(EquipamentoDAVOS, Texto) {
    // Type 4 is the service-order DAV, which gives the coupon origin kOrigemDAVOS; type 2 gives
    // kOrigemDAV.
    CQHDadosPVDAV& d = Documento(kChave, 4, 1);
    CQHDadosPVDAVInfoOS os;
    os.SetTipoItemConserto(GetParam().tipoItem);
    os.SetRenavam("12345678901");
    os.SetNumeroSerie("SN-77");
    d.AdicionaInfoOS(os);
    IniciaMotor();
    ASSERT_TRUE(motor->VenderDAV(Servidor(), kChave)) << AvisoServidor();
    EXPECT_EQ(Cupom().GetTipoOrigem(), CQHDadosCupom::kOrigemDAVOS);
    EXPECT_EQ(Cupom().GetInfoEquipamento(), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(CQHControleEmissaoCupomFiscalPreVenda, EquipamentoDAVOS,
                         ::testing::Values(CasoOS{4, "Renavam : 12345678901"},
                                           CasoOS{1, "Nro. Serial : SN-77"}));

// Printing a DAV: report kind and control-log event by the document's kind.
struct CasoImpressao {
    uint8_t tipo;
    uint16_t evento;
    bool ehOS;
};

class ImpressaoDAV : public CQHControleEmissaoCupomFiscalPreVendaTest,
                     public ::testing::WithParamInterface<CasoImpressao> {};

TEST_P(ImpressaoDAV, Tabela) {
    const CasoImpressao& caso = GetParam();
    CQHDadosPVDAV& d = Documento(kChave, caso.tipo, 1);
    d.SetVlrDescontoEspecial(V(10));
    d.SetVlrDescontoCondicaoPgto(V(20));
    d.SetVlrTotalDescontoItens(V(30));
    IniciaMotor();
    // Counted after the engine has started, so log[logs] below is the first control record written
    // by the printing itself.
    const size_t logs = dados.Gravados<CQHDadosControleEmissorECF>().size();
    ASSERT_TRUE(motor->ImprimirDAV(Servidor(), kChave)) << AvisoServidor();
    ASSERT_EQ(relatorio.documentos.size(), 1u);
    EXPECT_EQ(relatorio.documentos[0].GetEhDAVOS(), caso.ehOS);
    // The three discounts are added into one: 0.10 + 0.20 + 0.30 = 0.60.
    EXPECT_EQ(relatorio.documentos[0].GetVlrDescontos().int64, V(60).int64);
    ASSERT_EQ(relatorio.documentos[0].GetQuantidadeCupomNaoFiscalItem(), 1);
    EXPECT_EQ(relatorio.documentos[0].GetRefCupomNaoFiscalItem(0).GetNome(), "ARROZ TIPO 1");
    const auto& log = dados.Gravados<CQHDadosControleEmissorECF>();
    ASSERT_GT(log.size(), logs);
    EXPECT_EQ(log[logs].GetTipoOperacao(), caso.evento);
    EXPECT_NE(Bobina().find("DAV 1"), std::string::npos);
    // Printing marks the document with bit 2 and stores the number of the printed receipt in it,
    // but does not bring it into the coupon.
    EXPECT_EQ(Situacao() & 2, 2);
    EXPECT_NE(docs->documentos[kChave].GetNumeroCOOCNF(), 0u);
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), 0u);
}

INSTANTIATE_TEST_SUITE_P(CQHControleEmissaoCupomFiscalPreVenda, ImpressaoDAV,
                         ::testing::Values(CasoImpressao{2, 28, false},
                                           CasoImpressao{4, 35, true}));

TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, ImpressaoComCupomEmAndamentoDa371) {
    Documento(kChave, 2, 1);
    IniciaMotor();
    CQHDadosCupomItem item = Item();
    // An item sold first leaves a coupon in progress, and printing must then be refused before the
    // report is generated.
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    EXPECT_FALSE(motor->ImprimirDAV(Servidor(), kChave));
    EXPECT_EQ(AvisoServidor(), 371u);
    EXPECT_TRUE(relatorio.documentos.empty());
}

TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, ImpressaoComDiaFechadoDa46) {
    Documento(kChave, 2, 1);
    // Rewrites the control record with operation 2 before the engine starts, so that it comes up
    // with the day already closed.
    CQHDadosControleEmissorECF log = dados.Armazem<CQHDadosControleEmissorECF>().porNumero[1];
    log.SetTipoOperacao(2);
    dados.DefineRegistro(1u, log);
    IniciaMotor();
    // The tape is compared with its state just before the call, so whatever startup printed does
    // not count.
    const std::string antes = Bobina();
    EXPECT_FALSE(motor->ImprimirDAV(Servidor(), kChave));
    EXPECT_EQ(AvisoServidor(), 46u);
    EXPECT_EQ(Bobina(), antes);
    EXPECT_EQ(Situacao(), 1);
}

// Simulates a stop in the middle of a reservation. The file is written before the server is asked,
// so on restart the document may already be held; recovery has to release it, taking 8 back to 1,
// and drop the file. The file must be saved before Inicia, which loads it.
TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, RecuperacaoDeReservaInterrompidaDevolve) {
    Documento(kChave, 1, 8);
    CQHDadosCupom c;
    c.SetChaveCompostaPVDAV(kChave);
    c.SetUltimaOperacaoRealizada(C::OperacaoReservaPVDAV);
    Salva(c);
    Inicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
    EXPECT_TRUE(motor->RecuperacaoCupomFiscal());
    EXPECT_EQ(Situacao(), 1);
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_EQ(Cupom().GetChaveCompostaPVDAV(), 0u);
}

// Cut-off of the pending pre-sales: the last Z's day (a day earlier at the
// opening), else the last control record's date less two (one at closing).
struct CasoCorte {
    const char* nome;
    bool comZ;
    bool abertura;
    uint32_t corte;
};

class CortePendentes : public CQHControleEmissaoCupomFiscalPreVendaTest,
                       public ::testing::WithParamInterface<CasoCorte> {};

TEST_P(CortePendentes, Tabela) {
    const CasoCorte& caso = GetParam();
    IniciaMotor();
    if (caso.comZ) {
        ASSERT_TRUE(Driver().FechamentoDoDia());
    }
    // The filter is static and outlives a test, so it is cleared to make sure the values checked
    // come from this call.
    CQHAcessoPVDAVTeste::ultimoFiltro = {};
    // No document is stored, so the run finds nothing to issue and still has to succeed.
    EXPECT_TRUE(motor->EmitirDocumentosPendentes(caso.abertura));
    EXPECT_EQ(CQHAcessoPVDAVTeste::ultimoFiltro.DataFinalGravacao, caso.corte);
    EXPECT_EQ(CQHAcessoPVDAVTeste::ultimoFiltro.SituacaoIncluida, 1);
    EXPECT_EQ(CQHAcessoPVDAVTeste::ultimoFiltro.TiposPVDAV, 1);
    EXPECT_EQ(CQHAcessoPVDAVTeste::ultimoFiltro.PonteiroFilial, kFilial);
}

// Both starting dates are 14/12/2026. With a Z the opening takes one day off (13) and the closing
// none (14); from the control record the opening takes two (12) and the closing one (13).
INSTANTIATE_TEST_SUITE_P(
    CQHControleEmissaoCupomFiscalPreVenda, CortePendentes,
    ::testing::Values(CasoCorte{"Z na abertura", true, true, 20261213},
                      CasoCorte{"Z no fechamento", true, false, 20261214},
                      CasoCorte{"log na abertura", false, true, 20261212},
                      CasoCorte{"log no fechamento", false, false, 20261213}),
    [](const auto& info) {
        std::string n = info.param.nome;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

// At closing without a Z the cut-off is 14/12 less one day, 13/12. The document of 01/12 is issued
// and cancelled, the one of 14/12 stays pending, and the operator sees a single box with the
// cut-off date.
TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, PendentesSaoEmitidasECanceladas) {
    const uint32_t cooAnterior = CupomAnterior();
    Documento(kChave, 1, 1, 20261201);
    Documento(kChave + 1, 1, 1, 20261214);  // after the cut-off
    IniciaMotor();
    ASSERT_TRUE(motor->EmitirDocumentosPendentes(false)) << Aviso();
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{415}));
    EXPECT_EQ(apresentador.caixas[0].texto, "Mensagem 415 [13/12/2026]");
    // The coupon was finished before being cancelled, so the document keeps bit 8 and does not
    // return to pending. Cancelling a coupon still being sold gives it back, as
    // ItemRecusadoComCupomAbertoCancelaOCupom shows.
    EXPECT_EQ(Situacao(), 8);
    EXPECT_EQ(Situacao(kChave + 1), 1);
    // Issued, then cancelled; the earlier sale stays as it was.
    int cancelados = 0;
    for (const auto& c : Gravados()) {
        if (c.GetNumeroCOO() == cooAnterior) {
            EXPECT_EQ(c.GetSituacao(), CQHDadosCupom::kSituacaoEmitido);
        }
        if (c.GetChaveCompostaPVDAV() == kChave &&
            c.GetSituacao() == CQHDadosCupom::kSituacaoCancelado) {
            ++cancelados;
        }
    }
    EXPECT_EQ(cancelados, 1);
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_FALSE(ExisteArquivo());
}

// The only item is refused, so no coupon of this pre-sale is ever opened. A cancellation sent at
// that point would hit the printer's last coupon, the earlier sale, so that sale must still be
// issued and the pre-sale pending again.
TEST_F(CQHControleEmissaoCupomFiscalPreVendaTest, PendenteQueFalhaSemAbrirNaoCancelaVendaAnterior) {
    const uint32_t cooAnterior = CupomAnterior();
    CQHDadosPVDAV& d = Documento(kChave, 1, 1, 20261201);
    d.RemoveTodosItem();
    d.AdicionaItem(ItemDoc(999));
    IniciaMotor();
    motor->EmitirDocumentosPendentes(false);
    for (const auto& c : Gravados()) {
        if (c.GetNumeroCOO() == cooAnterior) {
            EXPECT_EQ(c.GetSituacao(), CQHDadosCupom::kSituacaoEmitido);
        }
    }
    EXPECT_EQ(Situacao(), 1);
    EXPECT_FALSE(ExisteArquivo());
}

}  // namespace
