// Screen smoke test of VbDocVenda under Xvfb: the frame with menu 128, tool bar
// and F5; the form view making the two panes (list above, entry form
// below); the start over the test back end; the start without rights; the
// main window and the filter whole at 1024x768.

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>

#include <string>

#include "davcomum/telas/MolduraPVDAVTeste.h"
#include "test/support/PrincipalWx.h"
#include "vbdocvenda/telas/VbDocVendaDoc.h"
#include "vbdocvenda/telas/VbDocVendaFormView.h"
#include "vbdocvenda/telas/VbDocVendaGridView.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/QHGridPVDAVItem.h"

namespace {

class VbDocVendaXvfb : public MolduraPVDAVTeste {
protected:
    VbDocVendaXvfb() : MolduraPVDAVTeste(kProgramaDocVenda) {}

    void DaPermissoes() {
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_ConsultarDAV(1);
        permissao.SetPermissao_ManterDAV(1);
        permissao.SetPermissao_RecusarDAV(1);
        permissao.SetPermissao_ConcederDescontoItemDAV(1);
        permissao.SetPermissao_ImpressaoPDFDAV(1);
        programa.GetUsuarioVelmo()->m_permissao = permissao;
    }
};

TEST_F(VbDocVendaXvfb, FrameMenusToolBarAndTwoPanesStartOverTheBackEnd) {
    const auto& c = kProgramaDocVenda.comandos;
    EXPECT_EQ(moldura->GetTitle().ToStdString(wxConvUTF8),
              std::string("DAV - Documentos Auxiliares de Venda"));
    wxMenuBar* menus = moldura->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->GetMenuCount(), 5u);
    for (int comando :
         {c.limpar, c.filtro, c.atualizar, c.copiar, c.menuFiscal, c.recusar, c.imprimirPDF})
        EXPECT_NE(menus->FindItem(IdMenuWx(comando)), nullptr) << comando;
    ASSERT_NE(moldura->GetToolBar(), nullptr);
    EXPECT_NE(moldura->GetToolBar()->FindById(IdMenuWx(c.filtro)), nullptr);

    DaPermissoes();
    CQHDadosMestre mestre;
    acesso.Dados().DefineRegistro(0u, mestre);
    auto* documento = new CVbDocVendaDoc();
    auto* formulario = new CVbDocVendaFormView();
    formulario->SetDocument(documento);
    ASSERT_TRUE(formulario->OnCreate(documento, 0));
    ASSERT_NE(moldura->GetDivisorPaineis(), nullptr);
    EXPECT_TRUE(moldura->GetDivisorPaineis()->IsSplit());
    ASSERT_NE(CGridViewPVDAV::Atual(), nullptr);
    ASSERT_NE(formulario->GetGradeItens(), nullptr);
    EXPECT_EQ(formulario->GetGradeItens()->GetId(), 1022);
    wxWindow* form = formulario->GetFormulario();
    EXPECT_NE(form->FindWindow(1060), nullptr);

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

// A user without the right to see the documents: warning 158, the company
// session closed, no search.
TEST_F(VbDocVendaXvfb, WithoutRightsWarning158AndNothingRuns) {
    auto* documento = new CVbDocVendaDoc();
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
TEST_F(VbDocVendaXvfb, MainWindowAndFilterFitTheOfficeScreen) {
    DaPermissoes();
    ConfereJanelas("vbdocvenda");
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
