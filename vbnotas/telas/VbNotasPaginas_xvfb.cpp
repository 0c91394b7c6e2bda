// The invoice form's pages under Xvfb over the test back end: the four
// pages on the tab control with their dialog ids; a standalone invoice
// typed through them (header check 467 back on tab 0, an item, a payment
// condition, the suggested receipt) and saved as "NF Avulsa"; a stored
// coupon greys every control that changes an invoice.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/docview.h>

#include <cstdlib>
#include <string>

#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"
#include "vbnotas/telas/DlgFiltro.h"
#include "vbnotas/telas/MainFrame.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbnotas/telas/VbNotasFormView.h"
#include "vbnotas/telas/VbNotasGridItem.h"
#include "vbnotas/telas/VbNotasGridParcela.h"
#include "vbnotas/telas/VbNotasGridRecebimento.h"
#include "vbnotas/telas/VbNotasPastas.h"
#include "vbnotas/telas/VbNotasTabFaturamento.h"
#include "vbnotas/telas/VbNotasTabItem.h"
#include "vbnotas/telas/VbNotasTabPrincipal.h"
#include "vbnotas/telas/VbNotasTabRecebimento.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/regras/CupomFiscalTeste.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditCondicaoPagto.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditFormaPagto.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

using namespace cupom_teste;

constexpr uint32_t kTabela = 10;
constexpr uint32_t kCliente = 40;

// Fixture with a working screen: records in the test back end, a program object whose user holds
// the permissions, the main frame, and a document and form connected by hand. Tests call the
// pages' handlers directly through pastas instead of sending keystrokes.
class PaginasXvfb : public CupomFiscalTeste {
public:
    // The order matters: back-end records and the program object are in place before the frame,
    // document and form are made, and the document is initialised only once the form is attached
    // to it.
    void SetUp() override {
        CupomFiscalTeste::SetUp();
        // Points the registry at the test's own temporary folder before the first value is written
        // to it.
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        CQHDadosEmpresa empresa;
        empresa.SetPossuiVelmoComercial(1);
        dados.DefineRegistro(0u, empresa);
        CQHDadosMestre mestre;
        mestre.SetDataVisualizacaoInicial(202612);
        mestre.SetDataVisualizacaoFinal(202612);
        dados.DefineRegistro(0u, mestre);
        CQHDadosTabelaPreco tabela;
        tabela.SetPonteiroTabelaPreco(kTabela);
        tabela.SetCodigoTabelaPreco("T10");
        dados.DefineRegistro(kTabela, tabela);
        CQHDadosCliente cliente;
        cliente.SetPonteiroCliente(kCliente);
        cliente.SetNome("COMERCIAL ALFA LTDA");
        // A company customer; this is why the header page is later expected to label the document
        // field "CNPJ:".
        cliente.SetTipoPessoa('J');
        dados.DefineRegistro(kCliente, cliente);
        // Condition 15 gets two entries, so the instalment grid is later expected to show two
        // rows.
        Condicao(15, {{50, 30}, {50, 60}}, false);
        // The lookup edits find their records by code.
        ComCodigo<CQHDadosFilial>(kFilial, "1", &CQHDadosFilial::SetCodigo);
        // Branch 2 serves to try a branch other than the coupon's. It is stored directly, by
        // number and by code, because ComCodigo needs a record that already exists.
        CQHDadosFilial outra;
        outra.SetPonteiroFilial(2);
        outra.SetCodigo("2");
        dados.DefineRegistro(2u, outra);
        dados.DefineRegistroCodigo("2", outra);
        ComCodigo<CQHDadosTabelaPreco>(kTabela, "T10", &CQHDadosTabelaPreco::SetCodigoTabelaPreco);
        ComCodigo<CQHDadosCliente>(kCliente, "C40", &CQHDadosCliente::SetCodigo);
        ComCodigo<CQHDadosCondicaoPagto>(15, "3060", &CQHDadosCondicaoPagto::SetCodigo);
        ComCodigo<CQHDadosFormaPagto>(kFormaOutro, "OUT", &CQHDadosFormaPagto::SetCodigo);
        ComCodigo<CQHDadosProdutoServico>(kProduto, "P100",
                                          &CQHDadosProdutoServico::SetCodigoProdutoServico);

        // The global program pointer now refers to a fixture member, so TearDown has to withdraw
        // it before the fixture is destroyed.
        CQHZVFCPrograma::Define(&programa);
        programa.GetAppInfo()->m_empresa = "01";
        programa.GetAppInfo()->m_usuario = 1;
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_ConsultarCupomEmitido(1);
        permissao.SetPermissao_IntegrarFT(1);
        programa.GetUsuarioVelmo()->m_permissao = permissao;
        programa.GetUsuarioVelmo()->m_supervisor = true;
        gerenciador = new wxDocManager;
        moldura = new CMainFrame(gerenciador, "Documentos Emitidos");
        wxTheApp->SetTopWindow(moldura);
        documento = new CVbNotasDoc();
        formulario = new CVbNotasFormView();
        formulario->SetDocument(documento);
        // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still
        // runs.
        ASSERT_TRUE(formulario->OnCreate(documento, 0));
        documento->OnInicializa();
        documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
        pastas = formulario->GetPaginasNota();
        ASSERT_NE(pastas, nullptr);
    }
    void TearDown() override {
        delete moldura;  // at once: a shown frame still gets events after its manager is gone
        delete gerenciador;
        delete documento;
        wxTheApp->SetTopWindow(nullptr);
        CQHZVFCPrograma::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // Gives a stored record its code and stores it again under both number and code, so a lookup
    // finds it either way. The setter comes as a member pointer, which lets one helper serve
    // several record types. The record must already be stored under that number.
    template <class R>
    void ComCodigo(uint32_t numero, const std::string& codigo,
                   void (R::*define)(const std::string&)) {
        // This is a copy; the code reaches the back end only through the two calls that store it
        // again.
        R r = dados.Armazem<R>().porNumero.at(numero);
        (r.*define)(codigo);
        dados.DefineRegistro(numero, r);
        dados.DefineRegistroCodigo(codigo, r);
    }
    // Finds a control by id and class. The result is null both when the page has no such id and
    // when the control is of another class.
    template <class T>
    T* Controle(wxWindow* pagina, int id) {
        return dynamic_cast<T*>(pagina->FindWindow(id));
    }
    // Sends the page an update event for the control and returns what the handlers answered. This
    // tests the rule itself, without waiting for idle time or reading the control's present state.
    bool Habilitado(wxWindow* pagina, int id) {
        wxUpdateUIEvent evento(id);
        evento.SetEventObject(pagina->FindWindow(id));
        pagina->ProcessWindowEvent(evento);
        return evento.GetEnabled();
    }
    // A reference to the document's own working coupon, so tests can change it as well as read it.
    CQHDadosCupom& Trabalho() { return documento->GetLogica().GetCupomTrabalho(); }
    // A new invoice with its header, client and one item of 9,999 units.
    void DigitaNotaComItem() {
        formulario->OnInclusao();
        wxWindow* principal = pastas->GetPrincipal();
        // Setting the positions only fills the edits; the coupon is expected to hold them after
        // ConfereCabecalho.
        Controle<CQHEditFilial>(principal, 1029)->SetPosicao(kFilial);
        Controle<CQHEditTabelaPreco>(principal, 1087)->SetPosicao(kTabela);
        Controle<CQHEditCliente>(principal, 1037)->SetPosicao(kCliente);
        pastas->GetPrincipal()->ConfereCabecalho();
        Controle<CQHEditProdutoServico>(pastas->GetItem(), 1045)->SetPosicao(kProduto);
        // Stands for leaving the product field, the step after which the product's price is in
        // place. It has to come before the quantity and the add.
        pastas->GetItem()->OnKillfocusItem();
        Controle<CQHEditValor>(pastas->GetItem(), 1048)->SetValor(V(9999));
        pastas->GetItem()->OnAdicionar();
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CQHZVVelmoPrograma programa;
    // Null until SetUp reaches them, so TearDown can delete them even after SetUp stopped early.
    wxDocManager* gerenciador = nullptr;
    CMainFrame* moldura = nullptr;
    CVbNotasDoc* documento = nullptr;
    CVbNotasFormView* formulario = nullptr;
    CVbNotasPastas* pastas = nullptr;
};

// The tab control and the page set must agree on the page order, because the rules select pages by
// index. The dialog and grid ids are fixed here too, as other code finds controls by them.
TEST_F(PaginasXvfb, FourPagesWithTheirDialogIdsAndGrids) {
    CQHTabCtrl* tab = formulario->GetPastas();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tab->PegaWndPasta(i), pastas->Pagina(i)) << i;
    EXPECT_EQ(pastas->GetPrincipal()->GetIdDialogo(), 103u);
    EXPECT_EQ(pastas->GetItem()->GetIdDialogo(), 104u);
    EXPECT_EQ(pastas->GetFaturamento()->GetIdDialogo(), 105u);
    EXPECT_EQ(pastas->GetRecebimento()->GetIdDialogo(), 106u);
    EXPECT_EQ(pastas->GetItem()->GetGrade()->GetId(), 1025);
    EXPECT_EQ(pastas->GetFaturamento()->GetGrade()->GetId(), 1058);
    EXPECT_EQ(pastas->GetRecebimento()->GetGrade()->GetId(), 1026);
    EXPECT_EQ(pastas->GetItem()->GetGrade()->GetNumeroColunas(), 13u);
}

// Fills one invoice in the order a user would and checks the coupon and the pages after each step.
// Each part builds on the one before, so the steps cannot be reordered. The amounts run through
// it: 3 units at 1.99 make 5.97, which is billed, suggested as the receipt and down to zero once
// received.
TEST_F(PaginasXvfb, StandaloneInvoiceTypedThroughThePagesIsSavedAsNFAvulsa) {
    formulario->OnInclusao();
    wxWindow* principal = pastas->GetPrincipal();
    wxWindow* item = pastas->GetItem();
    wxWindow* faturamento = pastas->GetFaturamento();
    wxWindow* recebimento = pastas->GetRecebimento();
    for (int id : {1029, 1087, 1037}) EXPECT_TRUE(Habilitado(principal, id)) << id;
    // Control 1038 stays disabled even on a new invoice, unlike the three header fields above.
    EXPECT_FALSE(Habilitado(principal, 1038));
    EXPECT_TRUE(Habilitado(item, 1085));
    EXPECT_FALSE(Habilitado(item, 1084));  // no row selected

    // Header: branch, price table and a company customer.
    Controle<CQHEditFilial>(principal, 1029)->SetPosicao(kFilial);
    Controle<CQHEditTabelaPreco>(principal, 1087)->SetPosicao(kTabela);
    Controle<CQHEditCliente>(principal, 1037)->SetPosicao(kCliente);
    // This call carries the header into the coupon; the expectations that follow read the coupon,
    // not the edits.
    pastas->GetPrincipal()->ConfereCabecalho();
    EXPECT_EQ(Trabalho().GetPonteiroFilial(), kFilial);
    EXPECT_EQ(Trabalho().GetPonteiroTabelaPrecoProduto(), kTabela);
    EXPECT_EQ(Trabalho().GetPonteiroCliente(), kCliente);
    EXPECT_EQ(principal->FindWindow(1043)->GetLabel(), "CNPJ:");
    // A CNPJ with its mask showed cut: its field is laid out as wide as it.
    {
        // Inside this block documento is the edit with id 1022 and hides the fixture's document.
        auto* documento = dynamic_cast<CQHEdit*>(principal->FindWindow(1022));
        ASSERT_NE(documento, nullptr);
        // The width is measured with the edit's own font, so the check does not depend on the
        // fonts of the machine.
        const int texto = documento->GetTextExtent("00.000.000/0000-00").x;
        EXPECT_GE(documento->GetEffectiveMinSize().x, documento->GetSizeFromTextSize(texto).x);
    }
    // No message so far: the header was accepted.
    EXPECT_TRUE(apresentador.caixas.empty());

    // Item: the price comes with the product; added through the rules.
    Controle<CQHEditProdutoServico>(item, 1045)->SetPosicao(kProduto);
    pastas->GetItem()->OnKillfocusItem();
    // Currency values are compared by their raw integer, which counts ten-thousandths: 1.99 is
    // 19900. This avoids any rounding in the comparison.
    EXPECT_EQ(Controle<CQHEditValor>(item, 1050)->GetValor().int64, V(1.99).int64);
    Controle<CQHEditValor>(item, 1048)->SetValor(V(3));
    pastas->GetItem()->OnAdicionar();
    // Fatal, since the rest of the test needs the item; the number of message boxes is printed to
    // show whether a refusal was the cause.
    ASSERT_EQ(Trabalho().GetQuantidadeItem(), 1) << apresentador.caixas.size();
    EXPECT_EQ(pastas->GetItem()->GetGrade()->GetQuantidadeRegistros(), 1);
    // A successful add empties the product field, ready for the next item.
    EXPECT_EQ(Controle<CQHEditProdutoServico>(item, 1045)->GetPosicao(nullptr), 0u);
    // 3 x 1.99 = 5.97 is already on the billing page although nobody opened it, because a change
    // of the coupon refreshes the other pages.
    EXPECT_EQ(Controle<CQHEditValor>(faturamento, 1055)->GetValor().int64, V(5.97).int64);

    // Billing: the condition's instalments, then the suggested receipt.
    Controle<CQHEditCondicaoPagto>(faturamento, 1053)->SetPosicao(15);
    // Stands for the focus leaving the condition; setting the position alone does not pass the
    // choice to the rules.
    pastas->GetFaturamento()->OnKillfocusCondicaoPagto();
    EXPECT_EQ(pastas->GetFaturamento()->GetGrade()->GetQuantidadeRegistros(), 2);
    // The suggested receipt is the whole amount due, as nothing has been received yet.
    EXPECT_EQ(Controle<CQHEditValor>(recebimento, 1091)->GetValor().int64, V(5.97).int64);
    Controle<CQHEditFormaPagto>(recebimento, 1090)->SetPosicao(kFormaOutro);
    pastas->GetRecebimento()->OnAdicionar();
    EXPECT_EQ(pastas->GetRecebimento()->GetGrade()->GetQuantidadeRegistros(), 1);
    // The one receipt covers all 5.97, so nothing is left to suggest.
    EXPECT_EQ(Controle<CQHEditValor>(recebimento, 1091)->GetValor().int64, 0);

    // Another branch: 467, back on the first page, the coupon keeps its own.
    formulario->GetPastas()->SelecionaPasta(3);
    // The last page was brought to the front first, so finding page 0 selected afterwards shows
    // that the refusal switched to it.
    Controle<CQHEditFilial>(principal, 1029)->SetPosicao(2);
    pastas->GetPrincipal()->OnKillfocusCabecalho();
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 467);
    EXPECT_EQ(formulario->GetPastas()->PegaPastaSelecionada(), 0);
    EXPECT_EQ(Trabalho().GetPonteiroFilial(), kFilial);
    // Put back to the coupon's branch, so that the next check finds only the price table
    // different.
    Controle<CQHEditFilial>(principal, 1029)->SetPosicao(kFilial);
    // Another price table: 468, the coupon keeps its own.
    Controle<CQHEditTabelaPreco>(principal, 1087)->SetPosicao(0);
    pastas->GetPrincipal()->ConfereCabecalho();
    // The boxes add up over the test, so the second refusal is entry 1 of two.
    ASSERT_EQ(apresentador.caixas.size(), 2u);
    EXPECT_EQ(apresentador.caixas[1].numero, 468);
    EXPECT_EQ(Trabalho().GetPonteiroTabelaPrecoProduto(), kTabela);
    // Restored so that the header agrees with the coupon when the invoice is saved.
    Controle<CQHEditTabelaPreco>(principal, 1087)->SetPosicao(kTabela);

    formulario->OnOK();
    const auto& gravados = dados.Armazem<CQHDadosCupom>().gravados;
    // Exactly one entry: the invoice was written, and written once.
    ASSERT_EQ(gravados.size(), 1u) << apresentador.caixas.size();
    EXPECT_EQ(gravados[0].GetTipoOrigem(), CQHDadosCupom::kOrigemNFAvulsa);
    EXPECT_EQ(gravados[0].GetSituacao(), CQHDadosCupom::kSituacaoEmitido);
    EXPECT_EQ(gravados[0].GetQuantidadeItem(), 1);
    EXPECT_EQ(gravados[0].GetPonteiroCliente(), kCliente);
}

// At 1024x768 each page shows its labels and the names beside the
// look-ups whole, nothing drawn over another, nothing to scroll; so does
// the filter. The item grid holds an item of the widest amounts (9.999 at
// 1.999,99 less 99,99 each: its total was cut).
TEST_F(PaginasXvfb, EveryPageAndTheFilterFitTheOfficeScreen) {
    // Gives the pages a filled state to measure, since empty fields and names would fit at nearly
    // any size.
    DigitaNotaComItem();
    // Copied from the item just entered, so only the amounts differ from one the rules accepted.
    CQHDadosCupomItem maior = Trabalho().GetRefItem(0);
    maior.SetQuantidade(V(9999));
    maior.SetVlrUnitario(V(1999.99));
    maior.SetVlrDescontoUnitario(V(99.99));
    // The amounts agree with each other: 9999 x 1999.99 = 19997900.01, and with the discount 9999
    // x (1999.99 - 99.99) = 9999 x 1900.00 = 18998100.00.
    maior.SetVlrTotalItem(V(19997900.01));
    maior.SetVlrFinalItem(V(18998100.00));
    // Goes straight into the coupon, past the item page and its refresh, so the grid has to be
    // updated by hand.
    Trabalho().AdicionaItem(maior);
    Controle<CVbNotasGridItem>(pastas->GetItem(), 1025)->AtualizaGrade();
    moldura->SetSize(kTelaEscritorio);
    moldura->Show(true);
    // Runs to index 4, one beyond the last page that CVbNotasPastas holds.
    for (int i = 0; i < 5; ++i) {
        formulario->GetPastas()->SelecionaPasta(i);
        EXPECT_EQ(ConfereTela(moldura, kTelaEscritorio, "vbnotas_" + std::to_string(i)), "")
            << "page " << i;
    }
    AcaoDialogoTeste<CDlgFiltro> dialogo;
    // Starts as a failure text: if the dialog never opens, the check never replaces it and the
    // last expectation fails.
    std::string faltas = "not opened";
    // Has to be set before Filtro is called, as that call opens the dialog the check looks at.
    dialogo.Ao([&faltas](CDlgFiltro& d) {
        faltas = ConfereTela(&d, kTelaEscritorio, "vbnotas_filtro");
    });
    documento->Filtro();
    EXPECT_EQ(faltas, "");
}

// In the small frame the pages scroll in their own pane, nothing on them
// squeezed or cut, while the form's buttons stay in sight below.
TEST_F(PaginasXvfb, EveryPageScrollsWholeInTheSmallFrame) {
    DigitaNotaComItem();
    moldura->SetSize(kTelaCaixa);
    moldura->Show(true);
    wxWindow* painel = formulario->GetPastas()->GetParent();
    // Scrolling of the pages' pane is wanted here, so findings that begin with this text are
    // dropped. The pane's id is part of it, which means that any other window that scrolls is
    // still reported.
    const std::string rola = "scrolls: wxScrolledWindow " + std::to_string(painel->GetId()) + " ";
    for (int i = 0; i < 5; ++i) {
        formulario->GetPastas()->SelecionaPasta(i);
        AssentaJanela();
        // Collects the findings that are left; the page passes only when this stays empty.
        std::string resto;
        for (const std::string& linha : ConfereLayout(moldura, kTelaCaixa))
            if (linha.rfind(rola, 0) != 0) resto += linha + "\n";
        // The return value is not used; the verdict rests on resto alone.
        if (!resto.empty()) ConfereTela(moldura, kTelaCaixa, "vbnotas_800_" + std::to_string(i));
        EXPECT_EQ(resto, "") << "page " << i;
    }
    // Shows that the pane really holds more than it can display, so that the loop did not merely
    // pass over pages that fit.
    EXPECT_GT(painel->GetVirtualSize().y, painel->GetClientSize().y);
}

// The pages' scrolled pane is no stop of its own: Shift+Tab from the form's
// first button goes back to the tab control.
TEST_F(PaginasXvfb, ShiftTabFromTheFormsButtonsGoesBackToThePages) {
    DigitaNotaComItem();
    moldura->Show(true);
    formulario->GetPastas()->SelecionaPasta(4);
    wxWindow* gerar = formulario->GetFormulario()->FindWindow(1077);
    ASSERT_NE(gerar, nullptr);
    // A disabled button cannot take the focus, so it is enabled here whatever the rules say about
    // it.
    gerar->Enable();
    gerar->SetFocus();
    AssentaJanela();
    // Checked first, because the step back proves nothing unless it starts from the button.
    ASSERT_EQ(wxWindow::FindFocus(), gerar);
    // The argument true asks for the backward step, the one Shift+Tab makes.
    formulario->TrocarFoco(true);
    AssentaJanela();
    wxWindow* foco = wxWindow::FindFocus();
    ASSERT_NE(foco, nullptr);
    // This local is the tab control and hides the fixture's page set of the same name.
    CQHTabCtrl* pastas = formulario->GetPastas();
    // The focus may rest on the tab control itself or on anything inside it; both count as back on
    // the pages.
    EXPECT_TRUE(foco == pastas || pastas->IsDescendant(foco))
        << foco->GetClassInfo()->GetClassName() << " " << foco->GetId();
}

// Shows one stored coupon in two situations and asks the update handlers what may be edited. As an
// invoice it opens none of the controls tried; as issued and without a customer it opens the
// customer field and keeps the branch closed.
TEST_F(PaginasXvfb, StoredCouponGreysEveryControlThatChangesTheInvoice) {
    CQHDadosCupom guardado;
    // Date and position make this a stored coupon; an invoice counts as being typed only while its
    // current copy has no key.
    guardado.SetDataMovimentacao(20261214);
    guardado.SetPosicao(1);
    guardado.SetSituacao(CQHDadosCupom::kSituacaoNotaFiscal);
    guardado.AdicionaPagamento(CQHDadosCupomPagamento());
    CVbNotasDoc::Dados* holder = documento->GetDadosClasse();
    ASSERT_NE(holder, nullptr);
    holder->SetDados(&guardado);
    formulario->MostraRegistro(holder);
    EXPECT_FALSE(Habilitado(pastas->GetPrincipal(), 1029));
    EXPECT_FALSE(Habilitado(pastas->GetPrincipal(), 1037));
    EXPECT_FALSE(Habilitado(pastas->GetItem(), 1085));
    EXPECT_FALSE(Habilitado(pastas->GetFaturamento(), 1053));
    EXPECT_FALSE(Habilitado(pastas->GetRecebimento(), 1092));
    // Situation 1 without a customer: only the customer field opens.
    guardado.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
    // Loaded and shown again, because the pages judge the copies in the holder and not guardado
    // itself.
    holder->SetDados(&guardado);
    formulario->MostraRegistro(holder);
    EXPECT_TRUE(Habilitado(pastas->GetPrincipal(), 1037));
    EXPECT_FALSE(Habilitado(pastas->GetPrincipal(), 1029));
    // Collected, it takes only the customer; branch and table stay stored.
    Controle<CQHEditCliente>(pastas->GetPrincipal(), 1037)->SetPosicao(kCliente);
    // guardado never had a branch or a price table, so the zeros expected below show that those
    // two fields were not collected.
    pastas->GetPrincipal()->ColetaRegistro(holder);
    EXPECT_EQ(holder->m_atual.GetPonteiroCliente(), kCliente);
    EXPECT_EQ(holder->m_atual.GetPonteiroFilial(), 0u);
    EXPECT_EQ(holder->m_atual.GetPonteiroTabelaPrecoProduto(), 0u);
}

}  // namespace

// The fixture uses wxTheApp, so the tests run through the wx helper and not through a plain gtest
// main.
int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
