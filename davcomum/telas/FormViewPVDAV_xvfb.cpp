// The entry form under Xvfb: an item added to the document shows as a row
// of the grid with its text, not only in the totals; the item rows close
// up under the code row when the optional rows are hidden; a reaction to an
// edit leaving runs on no gone view.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>

#include <algorithm>

#include "davcomum/telas/DocumentoPVDAV.h"
#include "davcomum/telas/FormViewPVDAV.h"
#include "davcomum/telas/MolduraPVDAVTeste.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/ModeloEdit.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/QHGridPVDAVItem.h"
#include "vbtelas/venda/QHPagamentoPVDAVDlg.h"
#include "vbtelas/venda/QHValorDesejadoPVDAV.h"

namespace {

// Binds the base fixture to the sale-document program. The tests here pass the same
// kProgramaDocVenda to Abre, so the surroundings and the form agree on the program. The names
// programa, acesso, apresentador and moldura that the tests use come from the base class.
class FormViewPVDAVXvfb : public MolduraPVDAVTeste {
protected:
    FormViewPVDAVXvfb() : MolduraPVDAVTeste(kProgramaDocVenda) {}
};

// A new document of the program with its entry form, started.
struct FormularioAberto {
    // Each test ends by deleting the document. The view is deleted separately only in the test of
    // the deferred reaction, which does so before the document goes.
    CDocumentoPVDAV* documento;
    CFormViewPVDAV* formulario;  // the document's view
    // False when the view's OnCreate failed. Both pointers are set even then, but the document was
    // never initialised, so a test must check this before using them.
    bool criado;
};

// Branch 1 ("001"), product table 5 ("TP01") and product 100 at that price
// (hundredths of a cent) on it.
void DefineFilialTabelaProduto(CDadosAcessoTeste& dados, const char* codigo, const char* nome,
                               int64_t preco, uint32_t unidade = 0) {
    // The branch, the table and the product are each registered twice, by number and by code, so a
    // lookup finds the same record whichever way the form asks.
    CQHDadosFilial filial;
    filial.SetPonteiroFilial(1);
    filial.SetCodigo("001");
    dados.DefineRegistro(1u, filial);
    dados.DefineRegistroCodigo("001", filial);
    CQHDadosTabelaPreco tabela;
    tabela.SetPonteiroTabelaPreco(5);
    tabela.SetCodigoTabelaPreco("TP01");
    tabela.SetTipoProdutoServico('P');
    dados.DefineRegistro(5u, tabela);
    dados.DefineRegistroCodigo("TP01", tabela);
    CQHDadosProdutoServico produto;
    produto.SetPonteiroProdutoServicoChave(100);
    produto.SetCodigoProdutoServico(codigo);
    produto.SetNomeProdutoServico(nome);
    produto.SetTipoProdutoServico('P');
    // Stays 0 unless the caller names a unit. The percent-box test passes 3 and registers unit 3
    // itself, because it goes on to add the item.
    produto.SetPonteiroUnidadeMedida(unidade);
    dados.DefineRegistro(100u, produto);
    dados.DefineRegistroCodigo(codigo, produto);
    CQHDadosTabelaPrecoValor valor;
    // The scale is four decimals: 750000 is 75.00 and 36500 is 3.65. The price is stored under key
    // 1, which the branch above also uses, so the test data has to tell records apart by type as
    // well as by number.
    valor.SetVlrUnitarioAplicado(CyDe(preco));
    dados.DefineRegistro(1u, valor);
}

// The form's branch and product-table edits and its item row.
struct LinhaItem {
    CQHEditFilial* filial;
    CQHEditTabelaPreco* tabela;
    CQHEditProdutoServico* codigo;
    CQHEditValor* valor;
    wxCheckBox* percentual;
    // One check covers two failures: the dynamic_cast in Linha gives null both when the form has
    // no control of that id and when the control is of another class. It must hold before
    // EscolheFilialTabela, which uses the pointers unchecked.
    bool Completa() const { return filial && tabela && codigo && valor && percentual; }
    // Branch 1 and table 5 of DefineFilialTabelaProduto.
    void EscolheFilialTabela() const {
        filial->SetPosicao(1);
        tabela->SetPosicao(5);
    }
};

// Finds the controls through the ids the form itself reports, so no control number is fixed here.
// The pointers are borrowed: the controls belong to the form's window and a test must not delete
// them.
LinhaItem Linha(CFormViewPVDAV& formulario) {
    wxWindow* f = formulario.GetFormulario();
    const IdsFormPVDAV& ids = formulario.Ids();
    return {dynamic_cast<CQHEditFilial*>(f->FindWindow(ids.filial)),
            dynamic_cast<CQHEditTabelaPreco*>(f->FindWindow(ids.tabProdutos)),
            dynamic_cast<CQHEditProdutoServico*>(f->FindWindow(ids.codigo)),
            dynamic_cast<CQHEditValor*>(f->FindWindow(ids.valorUnitario)),
            dynamic_cast<wxCheckBox*>(f->FindWindow(ids.percentual))};
}

// Opens the form by hand in the order the pieces depend on each other: the view gets its document,
// then creates its window, and only then is the document initialised and the view's start-up
// notification sent. Permissions and records must be defined before this call, since the start-up
// may already read them.
FormularioAberto Abre(const ProgramaPVDAV& programa) {
    auto* documento = new CDocumentoPVDAV(programa);
    auto* formulario = new CFormViewPVDAV(programa);
    formulario->SetDocument(documento);
    // Returns early without initialising, so the caller's ASSERT on criado stops the test instead
    // of a later step failing on a half-built form.
    if (!formulario->OnCreate(documento, 0)) return {documento, formulario, false};
    documento->OnInicializa();
    documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
    return {documento, formulario, true};
}

TEST_F(FormViewPVDAVXvfb, AddedItemShowsAsARowOfTheGrid) {
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_ConsultarDAV(1);
    permissao.SetPermissao_ManterDAV(1);
    programa.GetUsuarioVelmo()->m_permissao = permissao;
    acesso.Dados().DefineRegistro(0u, CQHDadosMestre());
    CQHDadosProdutoServico produto;
    produto.SetPonteiroProdutoServicoChave(100);
    produto.SetCodigoProdutoServico("ARZ1");
    produto.SetNomeProdutoServico("ARROZ TIPO 1");
    produto.SetTipoProdutoServico('P');
    // The item added below carries only the key 100, neither code nor name. The grid can show
    // "ARZ1" and "ARROZ TIPO 1" only by reading this record.
    acesso.Dados().DefineRegistro(100u, produto);

    auto [documento, formulario, criado] = Abre(kProgramaDocVenda);
    ASSERT_TRUE(criado);
    CQHGridPVDAVItem* grade = formulario->GetGradeItens();
    ASSERT_NE(grade, nullptr);
    // A grid squeezed to nothing would still hold the right cell texts, so its size is checked
    // apart from its contents.
    EXPECT_GT(grade->GetSize().GetWidth(), 0);
    EXPECT_GT(grade->GetSize().GetHeight(), 0);

    CQHDadosPVDAVItem item;
    item.SetPonteiroProdutoServicoChave(100);
    item.SetTipoProdutoServico('P');
    // Quantity and money share the four-decimal scale: 20000 is 2 units, 19900 is 1.99 each and
    // 39800 is the 3.98 they come to.
    item.SetQuantidade(CyDe(20000));
    item.SetVlrUnitario(CyDe(19900));
    item.SetVlrFinalItem(CyDe(39800));
    // The item goes straight into the document's working data, past the entry fields and their
    // rules. That is why the total is set by hand too, and why MostraCopia has to be called to
    // bring the form up to date.
    documento->GetTrabalho().AdicionaItem(item);
    documento->GetTrabalho().SetVlrTotalItens(CyDe(39800));
    formulario->MostraCopia();

    ASSERT_EQ(grade->GetNumeroLinhas(), 1);
    const int nome = grade->GetPosNaGrid("Nome");
    const int codigo = grade->GetPosNaGrid("Código");
    ASSERT_GE(nome, 0);
    ASSERT_GE(codigo, 0);
    // TextoCelula counts columns one higher than GetPosNaGrid, so position 0 is read as column 1;
    // the single item is row 1. A heading that is not found gives a negative position, which the
    // ASSERTs above stop.
    EXPECT_EQ(grade->TextoCelula(1, nome + 1), "ARROZ TIPO 1");
    EXPECT_EQ(grade->TextoCelula(1, codigo + 1), "ARZ1");
    // No message box is expected. Each one the presenter recorded fails the test and is named by
    // its number.
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
    delete documento;
}

// The form's reaction to the key edit losing the focus is deferred; the
// view closed before it runs, or before the focus leaves (as when the
// program's window closes), takes it along: nothing runs on the gone view.
TEST_F(FormViewPVDAVXvfb, DeferredReactionToTheKeyDoesNotOutliveTheView) {
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_ConsultarDAV(1);
    permissao.SetPermissao_ManterDAV(1);
    programa.GetUsuarioVelmo()->m_permissao = permissao;
    acesso.Dados().DefineRegistro(0u, CQHDadosMestre());
    auto [documento, formulario, criado] = Abre(kProgramaDocVenda);
    ASSERT_TRUE(criado);
    wxWindow* chave = formulario->GetFormulario()->FindWindow(formulario->Ids().chave);
    ASSERT_NE(chave, nullptr);
    // Hands the edit a made-up focus loss, so the test does not depend on the display giving or
    // taking real focus. ProcessEvent runs the handlers at once; only what they defer is left for
    // ProcessPendingEvents.
    auto saiDaChave = [chave] {
        wxFocusEvent saida(wxEVT_KILL_FOCUS, chave->GetId());
        saida.SetEventObject(chave);
        chave->GetEventHandler()->ProcessEvent(saida);
    };
    // First case: the reaction is already queued when the view is deleted, and the pending events
    // are run only afterwards.
    saiDaChave();
    delete formulario;
    wxTheApp->ProcessPendingEvents();
    // Second case: the focus leaves when the view is already gone. The key edit is used again
    // here, so it has to outlive the view object, and no handler tied to the view may still answer
    // it.
    saiDaChave();
    wxTheApp->ProcessPendingEvents();
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
    delete documento;
}

// VbOficina: a service picked with the F4 look-up got no price ("Adicionar
// Item" then refused a zero unit value), while the same code typed and left
// loaded it: the pick waited for a focus loss the display never reported.
// The pick runs the typed code's path itself.
TEST_F(FormViewPVDAVXvfb, ALookupsPickLoadsThePriceAsATypedCodeDoes) {
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_ConsultarDAV(1);
    permissao.SetPermissao_ManterDAV(1);
    programa.GetUsuarioVelmo()->m_permissao = permissao;
    acesso.Dados().DefineRegistro(0u, CQHDadosMestre());
    acesso.Dados().DefineRegistro(1u, CQHDadosMestreFilial());
    DefineFilialTabelaProduto(acesso.Dados(), "S0001", "TROCA DE OLEO", 750000);
    int aberturas = 0;
    // Stands in for the look-up screen: it shows nothing, writes product 100 as the chosen key and
    // returns IDOK as if the user had confirmed. The counter shows that the look-up was opened
    // exactly once.
    CFabricaTelas::Registra(IDD_CONSULTA_PRODUTO_SERVICO, [&](const ContextoTela& c) {
        ++aberturas;
        if (c.consulta) c.consulta->ponteiroEscolhido = 100;
        return IDOK;
    });

    auto [documento, formulario, criado] = Abre(kProgramaDocVenda);
    ASSERT_TRUE(criado);
    const LinhaItem linha = Linha(*formulario);
    auto* codigo = linha.codigo;
    auto* valor = linha.valor;
    ASSERT_TRUE(linha.Completa());
    linha.EscolheFilialTabela();
    // Confirms that branch and table were taken. Otherwise a price that stays at zero could be
    // blamed on the pick when the row was simply not ready.
    ASSERT_EQ(linha.filial->GetPosicao(nullptr), 1u);
    ASSERT_EQ(linha.tabela->GetPosicao(nullptr), 5u);
    // The value starts at zero, so the 750000 seen later can only have been loaded by the pick.
    ASSERT_EQ(valor->GetValor().int64, 0);

    codigo->FazConsulta();
    EXPECT_EQ(aberturas, 1);
    ASSERT_EQ(codigo->GetPosicao(nullptr), 100u);
    // No focus change needed: the pick itself loaded the price.
    EXPECT_EQ(valor->GetValor().int64, 750000);
    // Handling one event may queue another, so both queues are emptied several times. The price
    // must still stand after that: no late reaction may clear or replace it.
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
    }
    EXPECT_EQ(valor->GetValor().int64, 750000);
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
    // The registration is static and would outlive this test, while the lambda holds a reference
    // to the local counter. An empty entry takes its place before the counter goes out of scope.
    CFabricaTelas::Registra(IDD_CONSULTA_PRODUTO_SERVICO, {});
    delete documento;
}

// "%" ticked itself on the row after the first item: the product's code
// ticks it for its own row, and the next row kept it. Each new row starts
// from the settings' "Sugerir desconto como porcentagem".
TEST_F(FormViewPVDAVXvfb, PercentBoxOfTheNextRowFollowsTheSettingsNotThePreviousItem) {
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_ConsultarDAV(1);
    permissao.SetPermissao_ManterDAV(1);
    permissao.SetPermissao_ConcederDescontoItemDAV(1);
    programa.GetUsuarioVelmo()->m_permissao = permissao;
    CQHDadosMestreFilial mestreFilial;
    mestreFilial.SetConfiguracaoPAF_EmiteDAV(1);
    acesso.Dados().DefineRegistro(1u, mestreFilial);
    // A unit of its own: the rules refuse an item whose unit is not read.
    CQHDadosUnidadeMedida unidade;
    unidade.SetPonteiroUnidadeMedida(3);
    acesso.Dados().DefineRegistro(3u, unidade);
    DefineFilialTabelaProduto(acesso.Dados(), "P0001", "ARROZ TIPO 1", 36500, 3);

    // Both settings are needed. With true the box is ticked at every check, so a tick kept from
    // the previous row would not be noticed; only the false pass shows it. The true pass in turn
    // shows that the box is not simply cleared for each row.
    for (const bool sugere : {false, true}) {
        SCOPED_TRACE(sugere ? "percent suggested" : "value suggested");
        CQHDadosMestre mestre;
        mestre.SetSugerirDescontoPorcentagem(sugere ? 1 : 0);
        // Replaces the master record of the previous pass. It has to be in place before Abre,
        // because the first row is already expected to follow it.
        acesso.Dados().DefineRegistro(0u, mestre);
        auto [documento, formulario, criado] = Abre(kProgramaDocVenda);
        ASSERT_TRUE(criado);
        const LinhaItem linha = Linha(*formulario);
        auto* codigo = linha.codigo;
        auto* percentual = linha.percentual;
        ASSERT_TRUE(linha.Completa());
        linha.EscolheFilialTabela();
        EXPECT_EQ(percentual->GetValue(), sugere) << "the first row";
        codigo->SetPosicao(100);
        // Setting the position alone is not the user leaving the field, so the handler for that is
        // called directly.
        formulario->OnKillFocusCodigo();
        // A product's code ticks it: its suggested discount is a percentage.
        EXPECT_TRUE(percentual->GetValue());
        formulario->OnAdicionarItem();
        // Proves that the rules accepted the item. Had it been refused, the row would still be the
        // old one and the checks below would say nothing about the next row.
        ASSERT_EQ(documento->GetTrabalho().GetQuantidadeItem(), 1);
        // An empty code means the row was reset, so the percent box read next belongs to the new
        // row.
        EXPECT_EQ(codigo->GetPosicao(nullptr), 0u);
        EXPECT_EQ(percentual->GetValue(), sugere) << "the row after the first item";
        for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
        // Emptied so that a box from the first pass is not reported again under the second one.
        apresentador.caixas.clear();
        delete documento;
    }
}

// The payment plan and the desired value the entry form opens, over a
// document of the widest amounts with a three-instalment plan under long
// condition and form names: each fits the office screen whole.
TEST_F(FormViewPVDAVXvfb, PaymentAndDesiredValueDialogsFitTheOfficeScreen) {
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_ConsultarDAV(1);
    permissao.SetPermissao_ManterDAV(1);
    permissao.SetPermissao_ConcederDescontoItemDAV(1);
    programa.GetUsuarioVelmo()->m_permissao = permissao;
    CQHDadosCondicaoPagto condicao;
    condicao.SetPonteiroCondicaoPagto(14);
    condicao.SetCodigo("14");
    condicao.SetNome("30/60/90 DIAS SEM ENTRADA CARTEIRA");
    for (uint32_t dias : {30u, 60u, 90u}) {
        CQHDadosCondicaoPagtoParcela parcela;
        // Percentages use four decimals as well: 1000000 is 100 percent and the integer division
        // gives 333333, that is 33.3333. The three instalments add up to 99.9999.
        parcela.SetPercentualParcela(CyDe(1000000 / 3));
        parcela.SetQtdDias(dias);
        condicao.AdicionaParcela(parcela);
    }
    acesso.Dados().DefineRegistro(14u, condicao);
    CQHDadosFormaPagto forma;
    forma.SetPonteiroFormaPagto(31);
    forma.SetCodigo("31");
    forma.SetDescricao("BOLETO BANCARIO REGISTRADO");
    acesso.Dados().DefineRegistro(31u, forma);
    CQHDadosMestre mestre;
    // The test never gives the document a plan. Condition 14 and form 31 are named only in the
    // master record, and the three instalments counted later show that they reached the document
    // from there.
    mestre.SetPonteiroCondicaoPagto(14);
    mestre.SetPonteiroFormaPagto(31);
    acesso.Dados().DefineRegistro(0u, mestre);
    acesso.Dados().DefineRegistro(0u, CQHDadosMestreFilial());
    DefineProdutoLongo(acesso.Dados());

    auto [documento, formulario, criado] = Abre(kProgramaDocVenda);
    ASSERT_TRUE(criado);
    documento->GetTrabalho().AdicionaItem(ItemMaiorValor());
    // 189981000000 is 18,998,100.00. It is set by hand because the item is added without passing
    // through the form.
    documento->GetTrabalho().SetVlrTotalItens(CyDe(189981000000));
    formulario->MostraCopia();
    moldura->SetSize(kTelaEscritorio);
    moldura->Show();
    AssentaJanela();

    // The starting values make a dialog that never opens fail: the checks expect an empty text and
    // 3 instalments, and "not opened" and -1 are neither.
    std::string pagamento = "not opened";
    int parcelas = -1;
    AcaoDialogoTeste<CQHPagamentoPVDAVDlg> acaoPagamento;
    // The action must be in place before OnPagamento, which opens the dialog. It works on the open
    // dialog and copies its findings to locals, which are checked once the call has returned.
    acaoPagamento.Ao([&](CQHPagamentoPVDAVDlg& d) {
        parcelas = d.GetDadosPVDAV()->GetQuantidadeParcela();
        pagamento = ConfereTela(&d, kTelaEscritorio, "pvdav_pagamento");
        // The combos show any name they list whole once chosen (the layout
        // check measures only the name chosen now).
        for (int id : {ModeloPagamentoPVDAV::IDC_CONDICAO, ModeloPagamentoPVDAV::IDC_FORMA}) {
            auto* combo = dynamic_cast<wxComboBox*>(d.FindWindow(id));
            if (!combo) {
                // Problems are added to the text instead of stopping the check, so one run reports
                // both combos along with the layout findings.
                pagamento += "no combo " + std::to_string(id) + "\n";
                continue;
            }
            // wxWidgets caches the best size. Dropping the cached value makes the next call
            // measure the combo with the names it lists now.
            combo->InvalidateBestSize();
            if (combo->GetBestSize().x > combo->GetSize().x)
                pagamento += "combo cut: " + std::string(combo->GetValue().utf8_str()) + "\n";
        }
    });
    formulario->OnPagamento();
    EXPECT_EQ(parcelas, 3);
    EXPECT_EQ(pagamento, "");

    wxWindow* f = formulario->GetFormulario();
    auto* codigo = dynamic_cast<CQHEditProdutoServico*>(f->FindWindow(formulario->Ids().codigo));
    auto* valor = dynamic_cast<CQHEditValor*>(f->FindWindow(formulario->Ids().valorUnitario));
    ASSERT_TRUE(codigo && valor);
    codigo->SetPosicao(kProdutoLongo);
    // Set after the product, so 1999.99 is the last word on the row even if choosing the code
    // fills in a value.
    valor->SetValor(CyDe(19999900));
    std::string desejado = "not opened";
    AcaoDialogoTeste<CQHValorDesejadoPVDAV> acaoDesejado;
    acaoDesejado.Ao([&](CQHValorDesejadoPVDAV& d) {
        desejado = ConfereTela(&d, kTelaEscritorio, "pvdav_valor_desejado");
    });
    formulario->OnValorDesejado();
    EXPECT_EQ(desejado, "");
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
    moldura->Hide();
    delete documento;
}

class CancelarItemXvfb : public MolduraPVDAVTeste,
                         public testing::WithParamInterface<const ProgramaPVDAV*> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can already be used
    // to choose the program for the base class.
    CancelarItemXvfb() : MolduraPVDAVTeste(*GetParam()) {}
};

// "Cancelar Item" stayed disabled in the pre-sale program whatever row was
// chosen: the form gave the enabling rule no selected row there.
TEST_P(CancelarItemXvfb, CancelarItemFollowsTheSelectedRow) {
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_ConsultarDAV(1);
    permissao.SetPermissao_ManterDAV(1);
    permissao.SetPermissao_ConsultarPreVenda(1);
    permissao.SetPermissao_ManterPreVenda(1);
    programa.GetUsuarioVelmo()->m_permissao = permissao;
    acesso.Dados().DefineRegistro(0u, CQHDadosMestre());
    acesso.Dados().DefineRegistro(0u, CQHDadosMestreFilial());
    auto [documento, formulario, criado] = Abre(*GetParam());
    ASSERT_TRUE(criado);
    // Makes the document editable, so that the button's state depends on the chosen row and not on
    // a read-only document.
    documento->SetSomenteLeitura(false);
    // The order fixes the rows checked below: situation 0, the live item, becomes row 0 and
    // situation 2, the cancelled one, becomes row 1.
    for (uint8_t situacao : {uint8_t{0}, uint8_t{2}}) {
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(100);
        item.SetTipoProdutoServico('P');
        item.SetQuantidade(CyDe(10000));
        item.SetVlrUnitario(CyDe(10000));
        item.SetSituacaoItem(situacao);
        documento->GetTrabalho().AdicionaItem(item);
    }
    formulario->MostraCopia();
    wxWindow* f = formulario->GetFormulario();
    wxWindow* cancelar = f->FindWindow(formulario->Ids().cancelar);
    ASSERT_NE(cancelar, nullptr);
    auto habilitado = [&] {
        // The button is enabled through update-UI events, which wxWidgets normally sends when
        // idle. Forcing them here makes IsEnabled answer for the row chosen just now.
        f->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return cancelar->IsEnabled();
    };
    CQHGridPVDAVItem* grade = formulario->GetGradeItens();
    // The cancelled item is drawn red (it looked like a live row), the live
    // one in the grid's own colour.
    EXPECT_EQ(grade->GetCellTextColour(1, 0), wxColour(255, 0, 0));
    EXPECT_NE(grade->GetCellTextColour(0, 0), wxColour(255, 0, 0));
    EXPECT_FALSE(habilitado()) << "no row chosen";
    // The key goes straight to the grid's handler, so no keyboard focus is needed. With nothing
    // chosen the first Down selects row 0, and the next one moves to row 1.
    grade->QHGridProcessKeys(VK_DOWN, false, false);
    ASSERT_EQ(grade->GetPosicaoRegistroSelecionado(), 0);
    EXPECT_TRUE(habilitado()) << "a plain item";
    grade->QHGridProcessKeys(VK_DOWN, false, false);
    ASSERT_EQ(grade->GetPosicaoRegistroSelecionado(), 1);
    EXPECT_FALSE(habilitado()) << "an item already cancelled";
    delete documento;
}

// Runs the test once for each program. The parameters are addresses of the program constants, so
// the name function can tell them apart by comparing pointers.
INSTANTIATE_TEST_SUITE_P(Programas, CancelarItemXvfb,
                         testing::Values(&kProgramaPreVenda, &kProgramaDocVenda),
                         [](const testing::TestParamInfo<const ProgramaPVDAV*>& i) {
                             return std::string(i.param == &kProgramaPreVenda ? "PreVenda"
                                                                              : "DocVenda");
                         });

// One layout to check: the program, which optional rows its settings switch on, and the id of the
// box drawn around the items, which differs between the two programs.
struct CasoLinhas {
    const char* nome;
    const ProgramaPVDAV* programa;
    bool multiplasTabelas;
    bool local;
    int caixaItens;
};

// Lets GoogleTest print the case by name in its messages; without it the struct would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoLinhas& c) { return os << c.nome; }

class LinhasItemXvfb : public MolduraPVDAVTeste, public testing::WithParamInterface<CasoLinhas> {
protected:
    LinhasItemXvfb() : MolduraPVDAVTeste(*GetParam().programa) {}
};

// The first pixel below the rectangle, one more than wxRect::GetBottom. With y 10 and height 24 it
// gives 34, so a control placed at y 34 touches without overlapping.
int Base(const wxRect& r) { return r.y + r.height; }
// A row stands two pixels under the one above: a look-up's button stands
// a pixel above and below its edit.
int Proxima(const wxRect& r) { return r.y + std::max(26, r.height + 2); }

TEST_P(LinhasItemXvfb, RowsFollowTheReferenceAndTheFormFitsGravar) {
    const CasoLinhas& c = GetParam();
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_ConsultarDAV(1);
    permissao.SetPermissao_ManterDAV(1);
    permissao.SetPermissao_ConsultarPreVenda(1);
    permissao.SetPermissao_ManterPreVenda(1);
    programa.GetUsuarioVelmo()->m_permissao = permissao;
    CQHDadosMestre mestre;
    mestre.SetPermiteMultiplasTabelasPreco(c.multiplasTabelas ? 1 : 0);
    mestre.SetPreVendaHabilitarUsoLocalEstoque(c.local ? 1 : 0);
    acesso.Dados().DefineRegistro(0u, mestre);
    acesso.Dados().DefineRegistro(0u, CQHDadosMestreFilial());

    auto [documento, formulario, criado] = Abre(*c.programa);
    ASSERT_TRUE(criado);
    wxScrolledWindow* f = formulario->GetFormulario();
    ASSERT_NE(f, nullptr);
    // Child positions in a scrolled window shift with the scrolling. At the origin they can be
    // compared with the virtual height at the end.
    f->Scroll(0, 0);
    const IdsFormPVDAV& ids = formulario->Ids();
    // A missing control is reported with its id and comes back as null. ASSERT cannot be used
    // here, because it returns no value and the lambda must return one.
    auto janela = [f](int id) {
        wxWindow* w = f->FindWindow(id);
        EXPECT_NE(w, nullptr) << id;
        return w;
    };
    // Gives an empty rectangle for a missing control, so the remaining checks still run after the
    // failure has been recorded.
    auto ret = [&janela](int id) {
        wxWindow* w = janela(id);
        return w ? w->GetRect() : wxRect();
    };

    EXPECT_EQ(janela(ids.tabelaItem)->IsShown(), c.multiplasTabelas);
    const wxRect codigo = ret(ids.codigo);
    // The row the quantity must follow: the item's price table when that row is shown, otherwise
    // the code row. A hidden table row that kept its space would push the quantity lower than
    // Proxima allows.
    const wxRect referencia = c.multiplasTabelas ? ret(ids.tabelaItem) : codigo;
    if (c.multiplasTabelas) {
        EXPECT_GE(referencia.y, Base(codigo));
    }
    const wxRect quantidade = ret(ids.quantidade);
    EXPECT_EQ(quantidade.y, Proxima(referencia));
    EXPECT_GE(quantidade.y, Base(referencia));
    EXPECT_EQ(ret(ids.valorUnitario).y, quantidade.y);
    EXPECT_EQ(ret(ids.desconto).y, quantidade.y);
    // Compared by the lower edge, because a check box need not be as high as the edits beside it.
    EXPECT_EQ(Base(ret(ids.percentual)), Base(quantidade));
    const wxRect complemento = ret(ids.complemento);
    // The complement ends the quantity row.
    EXPECT_EQ(complemento.y, quantidade.y);
    EXPECT_GE(complemento.x, ret(ids.percentual).GetRight());
    // Tracks the lowest visible row above the add button. It moves on to the stock-location row
    // only when that row is shown, so a hidden one must leave no gap.
    wxRect ultima = quantidade;
    // An id of 0 means the program's form has no such control, and looking it up would record a
    // failure.
    if (ids.local) {
        EXPECT_EQ(janela(ids.local)->IsShown(), c.local);
        if (c.local) {
            const wxRect local = ret(ids.local);
            EXPECT_EQ(local.y, Proxima(quantidade));
            EXPECT_EQ(Base(ret(1048)), Base(local));
            ultima = local;
        }
    }
    const wxRect adicionar = ret(ids.adicionar);
    EXPECT_EQ(adicionar.y, Proxima(ultima));
    if (ids.valorDesejado) {
        EXPECT_EQ(ret(ids.valorDesejado).y, adicionar.y);
    }
    // The grid's own rectangle is relative to its parent, so the parent's is taken: that one can
    // be compared with the form's other controls.
    const wxRect grade = formulario->GetGradeItens()->GetParent()->GetRect();
    EXPECT_EQ(grade.y, Base(adicionar) + 5);
    const wxRect caixa = ret(c.caixaItens);
    // From here each position hangs on the one before. If the grid ends at 400, the box ends at
    // 410 and the save button starts at 415; with a button 25 high it ends at 440, and the form's
    // virtual height must be 445.
    EXPECT_EQ(Base(caixa), Base(grade) + 10);
    const wxRect gravar = ret(IDOK);
    EXPECT_EQ(gravar.y, Base(caixa) + 5);
    EXPECT_EQ(ret(ids.pagamento).y, gravar.y);
    EXPECT_EQ(ret(IDCANCEL).y, gravar.y);
    // The scrollable height ends just under the save button, so closing up the rows above must
    // shorten the form too and not leave an empty strip below.
    EXPECT_EQ(f->GetVirtualSize().GetHeight(), Base(gravar) + 5);
    for (const auto& caixaMensagem : apresentador.caixas) ADD_FAILURE() << caixaMensagem.numero;
    delete documento;
}

// Each program runs with the item's price table both shown and hidden. The stock-location row is
// switched on in just one pre-sale case, the one without the table row.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhasItemXvfb,
    testing::Values(CasoLinhas{"DavSemTabelaItem", &kProgramaDocVenda, false, false, 1043},
                    CasoLinhas{"DavComTabelaItem", &kProgramaDocVenda, true, false, 1043},
                    CasoLinhas{"PreVendaComLocal", &kProgramaPreVenda, false, true, 1035},
                    CasoLinhas{"PreVendaComTabelaSemLocal", &kProgramaPreVenda, true, false, 1035}),
    [](const testing::TestParamInfo<CasoLinhas>& i) { return std::string(i.param.nome); });

}  // namespace

// The tests use wxTheApp and real windows, so they are started through the wx helper and not by
// GoogleTest's stock main.
int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
