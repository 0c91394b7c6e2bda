/*
 * Drives the sale screen's logic with no window: a test document, a real code edit and a real
 * stock location edit stand behind it, and each test types a code, changes fields, sells, then
 * reads back the fields, the coupon and the messages shown. The usual path is text into the code
 * edit, the edit's validation, SaiuDoCodigo to fill the item, and Vender to pass it to the engine.
 * Tests steer it through flags on the document and through the master record, which has to be
 * stored and the engine's buffers refreshed before a change counts. Amounts are integers in
 * ten-thousandths, so 19900 is 1,99 and 10000 is one unit.
 */
#include "vbcaixa/logica/LogicaTelaVenda.h"

#include <gtest/gtest.h>

#include <fstream>

#include "vbcaixa/logica/DocumentoVendaTeste.h"
#include "vbtelas/cadastros/ModeloEditLocalES.h"
#include "vbtelas/kit/ModeloEditProdutoServico.h"

namespace {

// Takes ten-thousandths, the scale of CURRENCY: Cy(50000) is 5 and Cy(12345) is 1,2345.
CY Cy(int64_t decimilesimos) { return CyDe(decimilesimos); }

// Adds the two edits and the logic under test to the sale document's fixture, which supplies the
// document, engine, master record and data. The logic keeps references to the edits and the
// document, so it is built last and dropped first.
class LogicaTelaVendaTest : public DocumentoVendaTeste {
protected:
    void SetUp() override {
        DocumentoVendaTeste::SetUp();
        // The edits share the engine's connections, so the base SetUp has to run before this.
        codigo.SetConexoes(motor->GetConexoes());
        ASSERT_EQ(codigo.Inicializa("EMP01", kUsuario, 1), 0);
        codigo.SetUsaBalanca(true);
        codigo.SetPonteiroFilial(kFilial);
        local.SetConexoes(motor->GetConexoes());
        ASSERT_EQ(local.Inicializa("EMP01", kUsuario, 1), 0);
        logica = std::make_unique<LogicaTelaVenda>(documento, codigo, &local);
        logica->AtualizaTabelaPrecoEditProdutoServico();
    }
    void TearDown() override {
        // The logic borrows the document, so it goes before the base takes its own set-up down.
        logica.reset();
        DocumentoVendaTeste::TearDown();
    }
    // Scale labels: identifier "2", product code 5, information 5, check 2.
    void Balanca(uint8_t tipoInformacao, uint8_t decimais) {
        // The widths add up to a 13-digit label: 1 + 5 + 5 + 2. So 2001000125007 splits into 2,
        // 00100, 01250 and 07: product 100 with the information 1250, which three decimals turn
        // into 1,250.
        mestre.SetUtilizaBalanca(1);
        mestre.SetIdentificadorCodigoBarras("2");
        mestre.SetQtdCodProdCodigoBarras(5);
        mestre.SetQtdInformacaoCodigoBarras(5);
        mestre.SetQtdVerificadorCodigoBarras(2);
        mestre.SetQtdDecimaisCodigoBarras(decimais);
        mestre.SetTipoInformacaoCodigoBarras(tipoInformacao);
        // The record is stored first and the buffers refreshed after it; the engine keeps master
        // data between items, so the new layout would otherwise not reach it.
        dados.DefineRegistro(0u, mestre);
        motor->RefreshBuffers();
    }
    // The cashier types a code and leaves the field.
    bool Digita(const std::string& texto, bool descontoHabilitado = true) {
        // The order follows the keyboard: the text goes in, the edit is told it changed, the edit
        // validates it and finds the record, and only then does the logic read what the edit
        // found. The result is true when the item must be sold at once.
        codigo.SetTextoJanela(texto);
        codigo.TextoAlterado();
        codigo.ValidaValor();
        return logica->SaiuDoCodigo(descontoHabilitado);
    }

    ModeloEditProdutoServico codigo;
    ModeloEditLocalES local;
    // Held by pointer because the logic has no default constructor and can only be built once
    // SetUp has made the edits ready.
    std::unique_ptr<LogicaTelaVenda> logica;
};

TEST_F(LogicaTelaVendaTest, LimpaItemRestoresDefaultsAndSuggestsPercentFromMaster) {
    // Only the value 1 ticks "%"; both 0 and 2 leave it clear.
    for (uint8_t sugerir : {0, 1, 2}) {
        mestre.SetSugerirDescontoPorcentagem(sugerir);
        dados.DefineRegistro(0u, mestre);
        motor->RefreshBuffers();
        // The fields are filled with a product, a discount of 3 and a quantity of 5, so that the
        // defaults checked below come from LimpaItem and not from a fresh screen.
        Digita("100");
        logica->SetDescontoUnitario(Cy(30000));
        logica->SetQuantidade(Cy(50000));
        logica->LimpaItem();
        EXPECT_EQ(logica->GetQuantidade().int64, 10000);
        EXPECT_EQ(logica->GetCasasQuantidade(), 3);
        EXPECT_EQ(logica->GetValorUnitario().int64, 0);
        EXPECT_EQ(logica->GetDescontoUnitario().int64, 0);
        EXPECT_EQ(logica->GetNome(), "");
        EXPECT_EQ(logica->GetUnidade(), "");
        // A position of 0 means that the code edit holds no record.
        EXPECT_EQ(codigo.GetPosicao(nullptr), 0u);
        EXPECT_EQ(logica->GetPercentual(), sugerir == 1) << int(sugerir);
    }
}

TEST_F(LogicaTelaVendaTest, LeavingTheCodeFillsNamePriceUnitAndSuggestedDiscount) {
    // False because the sell-on-code option is off here: the item is filled but waits for
    // "Vender".
    EXPECT_FALSE(Digita("100"));
    EXPECT_EQ(logica->GetNome(), "ARROZ TIPO 1 = R$ 1,99");
    EXPECT_EQ(logica->GetUnidade(), "UN");
    EXPECT_EQ(logica->GetValorUnitario().int64, 19900);
    // 50000 together with the ticked "%" is a suggested discount of 5 per cent.
    EXPECT_EQ(logica->GetDescontoUnitario().int64, 50000);
    EXPECT_TRUE(logica->GetPercentual());
    EXPECT_EQ(logica->GetQuantidade().int64, 10000);
}

TEST_F(LogicaTelaVendaTest, DisabledDiscountKeepsItEmpty) {
    // The same product suggests 5 per cent when discounts are enabled, so the zero here comes from
    // the flag alone.
    Digita("100", false);
    EXPECT_EQ(logica->GetDescontoUnitario().int64, 0);
    EXPECT_FALSE(logica->GetPercentual());
}

TEST_F(LogicaTelaVendaTest, UnknownOrEmptyCodeClearsTheItem) {
    // A code that names no record is left unvalidated by the edit.
    for (const char* texto : {"", "999"}) {
        // A quantity of 3 is left over on purpose: a code that finds nothing must bring it back to
        // 1 along with the other fields.
        logica->SetQuantidade(Cy(30000));
        codigo.SetTextoJanela(texto);
        codigo.TextoAlterado();
        // SaiuDoCodigo is called directly instead of through Digita, since the edit's validation
        // step is skipped for these texts.
        EXPECT_FALSE(logica->SaiuDoCodigo(true)) << texto;
        EXPECT_EQ(logica->GetQuantidade().int64, 10000) << texto;
        EXPECT_EQ(logica->GetNome(), "") << texto;
    }
}

TEST_F(LogicaTelaVendaTest, ScaleLabelGivesWeightOrPriceOverTablePrice) {
    struct Caso {
        uint8_t tipo;
        uint8_t decimais;
        const char* etiqueta;
        int64_t quantidade;
    };
    // Type 0 carries a weight: 01250 with three decimals is 1,250. Type 1 carries a price: 00398
    // with two decimals is 3,98, and dividing by the table price of 1,99 gives a quantity of 2.
    const Caso casos[] = {
        {0, 3, "2001000125007", 12500},  // 1,250 kg
        {1, 2, "2001000039807", 20000},  // R$ 3,98 / R$ 1,99
    };
    for (const Caso& c : casos) {
        Balanca(c.tipo, c.decimais);
        Digita(c.etiqueta);
        EXPECT_EQ(logica->GetQuantidade().int64, c.quantidade) << c.etiqueta;
        // The unit value stays at the table price for both kinds of label; only the quantity is
        // worked out from the label.
        EXPECT_EQ(logica->GetValorUnitario().int64, 19900) << c.etiqueta;
    }
}

TEST_F(LogicaTelaVendaTest, SellOnCodeSellsTheItemThroughTheEngine) {
    documento.venderAoInformar = true;
    // The discount is disabled so that the 5 per cent suggestion stays out and the subtotal below
    // is exactly 1 x 1,99.
    ASSERT_TRUE(Digita("100", false));
    EXPECT_EQ(logica->Vender(), LogicaTelaVenda::ResultadoVenda::Vendido) << Aviso();
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 1);
    EXPECT_EQ(Cupom().GetRefItem(0).GetPonteiroProdutoServicoChave(), kProduto);
    EXPECT_EQ(Cupom().GetRefItem(0).GetQuantidade().int64, 10000);
    EXPECT_EQ(logica->GetSubtotal().int64, 19900);
    EXPECT_FALSE(logica->StatusOcioso());
    EXPECT_NE(logica->GetLinhaStatus().find("COO: "), std::string::npos);
    EXPECT_NE(logica->GetLinhaStatus().find("14/12/2026 - "), std::string::npos);
    // The fields are ready for the next item.
    EXPECT_EQ(codigo.GetPosicao(nullptr), 0u);
    EXPECT_EQ(logica->GetNome(), "");
    EXPECT_NE(Bobina().find("ARROZ TIPO 1"), std::string::npos);
    // Passing false clears the fields and the status line without loading the engine's start-up
    // data again.
    logica->LimpaCampos(false);
    EXPECT_TRUE(logica->StatusOcioso());
    EXPECT_EQ(logica->GetSubtotal().int64, 0);
}

// The master records change only through the base's update: a coupon's
// items read each of them once at most, whatever the till does per item.
TEST_F(LogicaTelaVendaTest, ItemsOfACouponReadTheMasterRecordsOnceAtMost) {
    documento.venderAoInformar = true;
    // SetUp may already have read the master records, so the counts are taken as differences from
    // here. A difference of 0 passes too, when the records were already in memory.
    const int mestre0 = dados.Chamadas("LeMestre");
    const int filial0 = dados.Chamadas("LeMestreFilial");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Digita("100", false));
        ASSERT_EQ(logica->Vender(), LogicaTelaVenda::ResultadoVenda::Vendido) << Aviso();
    }
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 3);
    EXPECT_LE(dados.Chamadas("LeMestre") - mestre0, 1);
    EXPECT_LE(dados.Chamadas("LeMestreFilial") - filial0, 1);
}

TEST_F(LogicaTelaVendaTest, ItemCarriesDiscountKindAndProductOrService) {
    struct Caso {
        uint8_t tipo;
        const char* codigo;
        bool percentual;
        uint8_t tipoDesconto;
    };
    for (const Caso& c : {Caso{'P', "100", true, 2}, Caso{'P', "100", false, 1},
                          Caso{'S', "200", false, 1}}) {
        // The kind is chosen before the code is typed, because 200 has to be found as a service
        // and 100 as a product.
        logica->AlteraTipoProduto(c.tipo);
        Digita(c.codigo);
        // Set after Digita, since leaving the code writes the suggested discount over these
        // fields. The typed 10 reaches the item unchanged in each case; the discount type alone
        // tells 10 per cent (2) from an amount of 10 (1).
        logica->SetDescontoUnitario(Cy(100000));
        logica->SetPercentual(c.percentual);
        const CQHDadosCupomItem item = logica->MontaItem();
        EXPECT_EQ(item.GetTipoDescontoDigitado(), c.tipoDesconto);
        EXPECT_EQ(item.GetDescontoUnitarioDigitado().int64, 100000);
        EXPECT_EQ(item.GetTipoProdutoServico(), c.tipo);
        EXPECT_EQ(item.GetPonteiroProdutoServicoChave(), c.tipo == 'S' ? kServico : kProduto);
        EXPECT_EQ(item.GetVlrUnitario().int64, 19900);
    }
}

TEST_F(LogicaTelaVendaTest, RefusedItemShowsTheErrorAndClearsTheFields) {
    Digita("100");
    // A zero quantity fits the field, so it gets past the size check and it is the engine that
    // refuses it. Unlike a quantity that is too large, this refusal clears the item fields.
    logica->SetQuantidade(CY{});
    EXPECT_EQ(logica->Vender(), LogicaTelaVenda::ResultadoVenda::Recusado);
    EXPECT_EQ(documento.errosApresentados, 1);
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 0);
    EXPECT_EQ(logica->GetQuantidade().int64, 10000);
    EXPECT_TRUE(logica->StatusOcioso());
}

// 99999 typed in the quantity reached the engine as 9.999,9 and was refused
// for its decimals; more than the field holds is refused as too large.
TEST_F(LogicaTelaVendaTest, QuantityTooLargeForTheFieldIsRefusedAsSuch) {
    {
        // Adds the text for message 738 at the end of the message file, keeping what is there;
        // binary mode writes the line ending exactly as given.
        std::ofstream f(pasta.Arquivo("zvqhmens.txt"), std::ios::binary | std::ios::app);
        f << "000738 Mensagem 738\r\n";
    }
    struct Caso {
        int64_t quantidade;
        LogicaTelaVenda::ResultadoVenda resultado;
    } casos[] = {
        {LogicaTelaVenda::kQuantidadeMaxima + 10, LogicaTelaVenda::ResultadoVenda::QuantidadeRecusada},
        {999990000, LogicaTelaVenda::ResultadoVenda::QuantidadeRecusada},
        {99990000, LogicaTelaVenda::ResultadoVenda::Vendido},  // 9.999 units
    };
    for (const Caso& c : casos) {
        // Emptied for each case, so that the single box expected below belongs to this sale. The
        // item count is taken afresh as well, because the coupon carries over from case to case.
        apresentador.caixas.clear();
        const int itens = Cupom().GetQuantidadeItem();
        Digita("100");
        logica->SetQuantidade(Cy(c.quantidade));
        EXPECT_EQ(logica->Vender(), c.resultado) << c.quantidade << " " << Aviso();
        if (c.resultado == LogicaTelaVenda::ResultadoVenda::QuantidadeRecusada) {
            ASSERT_EQ(apresentador.caixas.size(), 1u);
            EXPECT_EQ(apresentador.caixas[0].numero, LogicaTelaVenda::kMensagemQuantidadeMaior);
            EXPECT_EQ(Cupom().GetQuantidadeItem(), itens);
            // The item stays; the refused quantity is cleared, so that the
            // next scan is not refused again for it.
            EXPECT_EQ(logica->GetQuantidade().int64, 10000);
            // The code edit still holds its product, so the cashier only has to correct the
            // quantity.
            EXPECT_NE(codigo.GetPosicao(nullptr), 0u);
        } else {
            EXPECT_EQ(Cupom().GetQuantidadeItem(), itens + 1);
        }
    }
}

// Letters typed in the quantity were dropped without a word, so a code
// typed there became a quantity; digits, the comma, the point and the keys
// that edit pass.
TEST_F(LogicaTelaVendaTest, LettersInTheQuantityAreRefusedWithAWord) {
    {
        std::ofstream f(pasta.Arquivo("zvqhmens.txt"), std::ios::binary | std::ios::app);
        f << "000741 Mensagem 741\r\n";
    }
    // 8 is backspace and 127 is delete, the keys that edit. 0xE7 checks that a letter outside
    // ASCII is refused as well.
    const struct {
        int caractere;
        bool aceito;
    } casos[] = {
        {'7', true}, {',', true}, {'.', true}, {8, true}, {127, true},
        {'A', false}, {'z', false}, {0xE7, false},  // ç
    };
    for (const auto& c : casos) {
        apresentador.caixas.clear();
        EXPECT_EQ(logica->AceitaCaractereQuantidade(c.caractere), c.aceito) << c.caractere;
        if (c.aceito) {
            EXPECT_TRUE(apresentador.caixas.empty()) << c.caractere;
        } else {
            ASSERT_EQ(apresentador.caixas.size(), 1u) << c.caractere;
            EXPECT_EQ(apresentador.caixas[0].numero, LogicaTelaVenda::kMensagemQuantidadeLetra);
        }
    }
    // Starts from 9.999 so that the return to 1 is visible.
    logica->SetQuantidade(Cy(99990000));
    logica->LimpaQuantidade();
    EXPECT_EQ(logica->GetQuantidade().int64, 10000);
}

TEST_F(LogicaTelaVendaTest, FocusFollowsTheFieldOfTheLastError) {
    const std::pair<uint16_t, int> casos[] = {
        {6, LogicaTelaVenda::IDC_RAD_PRODUTO},
        {8, LogicaTelaVenda::IDC_EDT_QUANTIDADE},
        {10, LogicaTelaVenda::IDC_EDT_DESCONTO},
        {0, LogicaTelaVenda::IDC_EDT_CODIGO},
        {7, LogicaTelaVenda::IDC_EDT_CODIGO},
    };
    for (const auto& [campo, controle] : casos) {
        // The error field is written straight into the shared last error, so no sale has to fail
        // first. Fields 0 and 7 have no control of their own and fall back to the code.
        motor->GetConexoes()->GetUltimoErro()->SetCampoErro(campo);
        EXPECT_EQ(logica->ControleFocoAposConsistencia(), controle) << campo;
    }
    EXPECT_EQ(logica->ControleFocoAlvo(), LogicaTelaVenda::IDC_EDT_CODIGO);
    // With no error involved, the document's option alone decides between the quantity and the
    // code.
    documento.focoQuantidade = true;
    EXPECT_EQ(logica->ControleFocoAlvo(), LogicaTelaVenda::IDC_EDT_QUANTIDADE);
}

TEST_F(LogicaTelaVendaTest, EnablingTable) {
    using L = LogicaTelaVenda;
    EXPECT_TRUE(logica->Habilitado(L::IDC_BTN_VENDER));
    EXPECT_TRUE(logica->Habilitado(L::IDC_EDT_DESCONTO));
    // A coupon taken from a PV/DAV keeps "Vender" disabled.
    Cupom().SetChaveCompostaPVDAV(77);
    EXPECT_FALSE(logica->Habilitado(L::IDC_BTN_VENDER));
    // The key is put back to 0 so that the checks after it do not depend on the PV/DAV coupon.
    Cupom().SetChaveCompostaPVDAV(0);
    // Services without permission for service discounts.
    logica->AlteraTipoProduto('S');
    EXPECT_FALSE(logica->Habilitado(L::IDC_EDT_DESCONTO));
    EXPECT_FALSE(logica->Habilitado(L::IDC_CHK_PERCENTUAL));
    EXPECT_TRUE(logica->Habilitado(L::IDC_EDT_CODIGO));
    documento.servicos = false;
    EXPECT_FALSE(logica->Habilitado(L::IDC_RAD_SERVICO));
    // No permission to emit: only the panel stays.
    Permissoes(false, true);
    // The changed permissions are picked up only after the refresh.
    motor->RefreshBuffers();
    EXPECT_FALSE(logica->Habilitado(L::IDC_EDT_CODIGO));
    EXPECT_FALSE(logica->Habilitado(L::IDC_BTN_VENDER));
    EXPECT_TRUE(logica->Habilitado(L::IDC_BTN_PAINEL_CONTROLE));
    documento.podeEmitir = false;
    EXPECT_FALSE(logica->Habilitado(L::IDC_BTN_PAINEL_CONTROLE));
    // The fiscal menu is not among the controls the table decides, so it stays enabled even when
    // the document does not allow emission.
    EXPECT_TRUE(logica->Habilitado(L::IDC_BTN_MENU_FISCAL));
}

// The sale screen worked out its whole enabling table again for each of its
// controls at every idle update, the cashier's permissions read each time.
TEST_F(LogicaTelaVendaTest, OneUpdateWorksOutTheEnablingTableOnce) {
    using L = LogicaTelaVenda;
    logica->NovaAtualizacao();
    documento.leiturasPodeEmitir = 0;
    for (int controle : L::kControlesDecididos)
        EXPECT_EQ(logica->HabilitadoNaAtualizacao(controle), logica->Habilitado(controle))
            << controle;
    // Habilitado works the table out afresh at each call in the loop above, so the count restarts
    // here to measure HabilitadoNaAtualizacao by itself.
    documento.leiturasPodeEmitir = 0;
    logica->NovaAtualizacao();
    for (int controle : L::kControlesDecididos) logica->HabilitadoNaAtualizacao(controle);
    // Eight controls are asked for and the permission is read once: the first ask fills the kept
    // states and the other seven reuse them.
    EXPECT_EQ(documento.leiturasPodeEmitir, 1);
    // A change shows at the next update, not within this one.
    documento.podeEmitir = false;
    // Still true, because the states kept since the last NovaAtualizacao are answered without
    // looking at the document.
    EXPECT_TRUE(logica->HabilitadoNaAtualizacao(L::IDC_BTN_VENDER));
    logica->NovaAtualizacao();
    for (int controle : L::kControlesDecididos)
        EXPECT_FALSE(logica->HabilitadoNaAtualizacao(controle)) << controle;
    // The count was not restarted, so this is one read for each of the two updates.
    EXPECT_EQ(documento.leiturasPodeEmitir, 2);
}

TEST_F(LogicaTelaVendaTest, SwappingKindWithoutServicesStaysOnProducts) {
    // With services allowed each call flips the kind, from P to S and back to P. With services not
    // allowed, a screen on S goes to P.
    logica->TrocaRadioBox(true);
    EXPECT_TRUE(logica->Servico());
    logica->TrocaRadioBox(true);
    EXPECT_FALSE(logica->Servico());
    logica->AlteraTipoProduto('S');
    logica->TrocaRadioBox(false);
    EXPECT_FALSE(logica->Servico());
}

TEST_F(LogicaTelaVendaTest, RecoveryBannerInTheNameField) {
    logica->MostraRecuperacao();
    EXPECT_EQ(logica->GetNome(), LogicaTelaVenda::kTextoRecuperacao);
}

// The location and batch controls stay hidden until a start of the
// document finds the option on, and take products only.
TEST_F(LogicaTelaVendaTest, LocationControlsFollowTheOptionAndTheKind) {
    EXPECT_FALSE(logica->LocalLoteVisivel());
    EXPECT_FALSE(logica->LocalHabilitado());
    // The return value is the option as just read. Changing the document's flag shows nothing by
    // itself; a new call to IniciaLocalLote has to pick it up.
    EXPECT_FALSE(logica->IniciaLocalLote());
    EXPECT_FALSE(logica->LocalLoteVisivel());
    documento.localLote = true;
    EXPECT_TRUE(logica->IniciaLocalLote());
    EXPECT_TRUE(logica->LocalLoteVisivel());
    EXPECT_TRUE(logica->LocalHabilitado());
    logica->AlteraTipoProduto('S');
    // Visibility follows the option alone, while enabling also needs the kind to be product.
    // Choosing a service therefore disables the controls without hiding them.
    EXPECT_TRUE(logica->LocalLoteVisivel());
    EXPECT_FALSE(logica->LocalHabilitado());
    logica->AlteraTipoProduto('P');
    EXPECT_TRUE(logica->LocalHabilitado());
    documento.localLote = false;
    EXPECT_FALSE(logica->IniciaLocalLote());
    EXPECT_FALSE(logica->LocalHabilitado());
}

TEST_F(LogicaTelaVendaTest, ChosenBatchGoesWithTheItemOnlyWithTheOption) {
    // Each field gets a different value, so that two fields swapped on the way to the coupon item
    // would show.
    CQHDadosSaldoLoteEstoque lote;
    lote.SetPonteiroVelmoLocal(4);
    lote.SetPonteiroVelmoLote(5);
    lote.SetPonteiroVelmoVolume(6);
    lote.SetPonteiroVelmoForLote(7);
    lote.SetPonteiroVelmoControleFCI(8);
    lote.SetTipoProducao(1);
    lote.SetConteudoImportado(40);
    lote.SetPIUnitario(Cy(12345));
    for (bool opcao : {false, true}) {
        documento.localLote = opcao;
        // Reads the option again for this pass, as a start of the document would.
        logica->IniciaLocalLote();
        Digita("100", false);
        // The batch is chosen in both passes. With the option off the edit still holds it, yet the
        // item must go out without a batch.
        local.SetPosicao(&lote);
        const int antes = Cupom().GetQuantidadeItem();
        EXPECT_EQ(logica->Vender(), LogicaTelaVenda::ResultadoVenda::Vendido) << Aviso();
        ASSERT_EQ(Cupom().GetQuantidadeItem(), antes + 1);
        // The coupon keeps the item of the first pass, so the count taken before the sale is also
        // the index of the new item.
        const CQHDadosCupomItem& item = Cupom().GetRefItem(antes);
        if (!opcao) {
            EXPECT_EQ(item.GetQuantidadeLote(), 0);
            continue;
        }
        ASSERT_EQ(item.GetQuantidadeLote(), 1);
        const CQHDadosCupomItemLote& l = item.GetRefLote(0);
        EXPECT_EQ(l.GetPonteiroLocalArmazenagem(), 4u);
        EXPECT_EQ(l.GetPonteiroLoteES(), 5u);
        EXPECT_EQ(l.GetPonteiroVolumeES(), 6u);
        EXPECT_EQ(l.GetPonteiroForLote(), 7u);
        EXPECT_EQ(l.GetPonteiroVelmoControleFCI(), 8u);
        EXPECT_EQ(l.GetTipoProducao(), 1);
        EXPECT_EQ(l.GetConteudoImportado(), 40);
        EXPECT_EQ(l.GetPIUnitario().int64, 12345);
        // The next item starts without a location.
        EXPECT_FALSE(local.GetPosicao(nullptr));
    }
}

}  // namespace
