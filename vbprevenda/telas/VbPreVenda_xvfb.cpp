// Screen smoke test of VbPreVenda under Xvfb: the frame with menu 128, tool bar
// and F5; the form view making the two panes (list above, entry form
// below); the start over the test back end; the start without rights; the
// main window and the filter whole at 1024x768.

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <string>

#include "davcomum/telas/MolduraPVDAVTeste.h"
#include "test/support/EsperaTela.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbprevenda/telas/VbPreVendaDoc.h"
#include "vbprevenda/telas/VbPreVendaFormView.h"
#include "vbprevenda/telas/VbPreVendaGridView.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/QHGridPVDAVItem.h"

namespace {

class VbPreVendaXvfb : public MolduraPVDAVTeste {
protected:
    VbPreVendaXvfb() : MolduraPVDAVTeste(kProgramaPreVenda) {}

    void DaPermissoes() {
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_ConsultarPreVenda(1);
        permissao.SetPermissao_ManterPreVenda(1);
        permissao.SetPermissao_ConcederDescontoItemPV(1);
        programa.GetUsuarioVelmo()->m_permissao = permissao;
    }

    // The document and the form (which makes the frame's two panes) of a
    // user who may maintain pre-sales; the test deletes the document.
    void AbreFormulario(CVbPreVendaDoc*& documento, CVbPreVendaFormView*& formulario) {
        DaPermissoes();
        CQHDadosMestre mestre;
        acesso.Dados().DefineRegistro(0u, mestre);
        documento = new CVbPreVendaDoc();
        formulario = new CVbPreVendaFormView();
        formulario->SetDocument(documento);
        ASSERT_TRUE(formulario->OnCreate(documento, 0));
    }
};

TEST_F(VbPreVendaXvfb, FrameMenusToolBarAndTwoPanesStartOverTheBackEnd) {
    const auto& c = kProgramaPreVenda.comandos;
    EXPECT_EQ(moldura->GetTitle().ToStdString(wxConvUTF8), std::string("PV - Pr\xC3\xA9-Vendas"));
    wxMenuBar* menus = moldura->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->GetMenuCount(), 5u);
    for (int comando : {c.limpar, c.filtro, c.atualizar, c.copiar, c.menuFiscal, c.imprimirTicket,
                        c.configurarImpNF})
        EXPECT_NE(menus->FindItem(IdMenuWx(comando)), nullptr) << comando;
    ASSERT_NE(moldura->GetToolBar(), nullptr);
    EXPECT_NE(moldura->GetToolBar()->FindById(IdMenuWx(c.filtro)), nullptr);
    // No "Recusar" here: nine places, two of them separators, none empty.
    EXPECT_EQ(moldura->GetToolBar()->GetToolsCount(), 9u);

    CVbPreVendaDoc* documento = nullptr;
    CVbPreVendaFormView* formulario = nullptr;
    ASSERT_NO_FATAL_FAILURE(AbreFormulario(documento, formulario));
    ASSERT_NE(moldura->GetDivisorPaineis(), nullptr);
    EXPECT_TRUE(moldura->GetDivisorPaineis()->IsSplit());
    ASSERT_NE(CGridViewPVDAV::Atual(), nullptr);
    ASSERT_NE(formulario->GetGradeItens(), nullptr);
    EXPECT_EQ(formulario->GetGradeItens()->GetId(), 1009);
    wxWindow* form = formulario->GetFormulario();
    EXPECT_NE(form->FindWindow(1015), nullptr);
    EXPECT_EQ(form->FindWindow(1061), nullptr);  // no "Remover Item"

    documento->OnInicializa();
    documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
    EXPECT_GE(acesso.Dados().Chamadas("BuscaPonteirosPVDAV"), 1);
    EXPECT_EQ(CGridViewPVDAV::Atual()->GetQuantidadeRegistros(), 0);
    EXPECT_TRUE(documento->GetPermissoes().manter);
    // A new document: quantity 1 without decimals in the item row.
    EXPECT_EQ(formulario->GetQuantidade()->GetDecimais(), 0);
    EXPECT_EQ(formulario->GetQuantidade()->GetValor().int64, 10000);
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;

    delete documento;
}

// Alt with a menu title's letter opens that menu from the list, the item
// grid and the value edits: none of them keeps the key for itself.
TEST_F(VbPreVendaXvfb, AltLetterOpensTheMenuWhereverTheFocusIs) {
    CVbPreVendaDoc* documento = nullptr;
    CVbPreVendaFormView* formulario = nullptr;
    ASSERT_NO_FATAL_FAILURE(AbreFormulario(documento, formulario));
    documento->OnInicializa();
    documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
    moldura->Show();
    moldura->Raise();
    ASSERT_TRUE(EsperaTela([&] { return moldura->IsShownOnScreen(); }));
    int abertos = 0, fechados = 0;
    moldura->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& e) {
        ++abertos;
        e.Skip();
    });
    moldura->Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& e) {
        ++fechados;
        e.Skip();
    });
    ASSERT_NE(CGridViewPVDAV::Atual(), nullptr);
    const struct {
        const char* nome;
        wxWindow* janela;
    } alvos[] = {{"list", CGridViewPVDAV::Atual()->GetGrade()},
                 {"item grid", formulario->GetGradeItens()},
                 {"quantity", formulario->GetQuantidade()}};
    for (const auto& alvo : alvos) {
        alvo.janela->SetFocus();
        const bool focado = EsperaTela([&] {
            for (wxWindow* j = wxWindow::FindFocus(); j; j = j->GetParent())
                if (j == alvo.janela) return true;
            return false;
        });
        ASSERT_TRUE(focado) << alvo.nome;
        const int antes = abertos;
        wxUIActionSimulator simulador;
        simulador.Char('a', wxMOD_ALT);
        EXPECT_TRUE(EsperaTela([&] { return abertos > antes; })) << alvo.nome;
        simulador.Char(WXK_ESCAPE);
        EsperaTela([&] { return fechados >= abertos; });
    }
    moldura->Hide();
    delete documento;
}

// On a machine with a fiscal printer configured the pre-sale program is
// read-only (376); without one a user who may maintain pre-sales edits.
TEST_F(VbPreVendaXvfb, ReadOnlyWhereAFiscalPrinterIsConfigured) {
    DaPermissoes();
    CQHDadosMestre mestre;
    acesso.Dados().DefineRegistro(0u, mestre);
    {
        CVbPreVendaDoc documento;
        documento.OnInicializa();
        EXPECT_FALSE(documento.GetSomenteLeitura());
        EXPECT_TRUE(apresentador.caixas.empty());
    }
    ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\VbDriver",
                                      "Fabricante", 1));
    CVbPreVendaDoc documento;
    documento.OnInicializa();
    EXPECT_TRUE(documento.GetSomenteLeitura());
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 376);
}

// A user without the right to see the documents: warning 158, the company
// session closed, no search.
TEST_F(VbPreVendaXvfb, WithoutRightsWarning158AndNothingRuns) {
    auto* documento = new CVbPreVendaDoc();
    documento->OnInicializa();
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 158);
    EXPECT_FALSE(programa.GetAppInfo()->EmpresaAberta());
    EXPECT_EQ(acesso.Dados().Chamadas("BuscaPonteirosPVDAV"), 0);
    delete documento;
}

// At 1024x768 the list, the entry form (Gravar and Pagamento too) and the
// filter show every label, header, value and button whole, nothing to
// scroll.
TEST_F(VbPreVendaXvfb, MainWindowAndFilterFitTheOfficeScreen) {
    DaPermissoes();
    ConfereJanelas("vbprevenda");
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
