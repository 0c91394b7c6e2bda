// The entry form under Xvfb: an item added to the document shows as a row
// of the grid with its text, not only in the totals; the item rows close
// up under the code row when the optional rows are hidden; a reaction to an
// edit leaving runs on no gone view.

#include <gtest/gtest.h>
#include <wx/scrolwin.h>

#include "davcomum/telas/DocumentoPVDAV.h"
#include "davcomum/telas/FormViewPVDAV.h"
#include "davcomum/telas/MolduraPVDAVTeste.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/QHGridPVDAVItem.h"

namespace {

class FormViewPVDAVXvfb : public MolduraPVDAVTeste {
protected:
    FormViewPVDAVXvfb() : MolduraPVDAVTeste(kProgramaDocVenda) {}
};

// A new document of the program with its entry form, started.
struct FormularioAberto {
    CDocumentoPVDAV* documento;
    CFormViewPVDAV* formulario;  // the document's view
    bool criado;
};

FormularioAberto Abre(const ProgramaPVDAV& programa) {
    auto* documento = new CDocumentoPVDAV(programa);
    auto* formulario = new CFormViewPVDAV(programa);
    formulario->SetDocument(documento);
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
    acesso.Dados().DefineRegistro(100u, produto);

    auto [documento, formulario, criado] = Abre(kProgramaDocVenda);
    ASSERT_TRUE(criado);
    CQHGridPVDAVItem* grade = formulario->GetGradeItens();
    ASSERT_NE(grade, nullptr);
    EXPECT_GT(grade->GetSize().GetWidth(), 0);
    EXPECT_GT(grade->GetSize().GetHeight(), 0);

    CQHDadosPVDAVItem item;
    item.SetPonteiroProdutoServicoChave(100);
    item.SetTipoProdutoServico('P');
    item.SetQuantidade(CyDe(20000));
    item.SetVlrUnitario(CyDe(19900));
    item.SetVlrFinalItem(CyDe(39800));
    documento->GetTrabalho().AdicionaItem(item);
    documento->GetTrabalho().SetVlrTotalItens(CyDe(39800));
    formulario->MostraCopia();

    ASSERT_EQ(grade->GetNumeroLinhas(), 1);
    const int nome = grade->GetPosNaGrid("Nome");
    const int codigo = grade->GetPosNaGrid("Código");
    ASSERT_GE(nome, 0);
    ASSERT_GE(codigo, 0);
    EXPECT_EQ(grade->TextoCelula(1, nome + 1), "ARROZ TIPO 1");
    EXPECT_EQ(grade->TextoCelula(1, codigo + 1), "ARZ1");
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
    auto saiDaChave = [chave] {
        wxFocusEvent saida(wxEVT_KILL_FOCUS, chave->GetId());
        saida.SetEventObject(chave);
        chave->GetEventHandler()->ProcessEvent(saida);
    };
    saiDaChave();
    delete formulario;
    wxTheApp->ProcessPendingEvents();
    saiDaChave();
    wxTheApp->ProcessPendingEvents();
    for (const auto& caixa : apresentador.caixas) ADD_FAILURE() << caixa.numero;
    delete documento;
}

struct CasoLinhas {
    const char* nome;
    const ProgramaPVDAV* programa;
    bool multiplasTabelas;
    bool local;
    int caixaItens;
};

std::ostream& operator<<(std::ostream& os, const CasoLinhas& c) { return os << c.nome; }

class LinhasItemXvfb : public MolduraPVDAVTeste, public testing::WithParamInterface<CasoLinhas> {
protected:
    LinhasItemXvfb() : MolduraPVDAVTeste(*GetParam().programa) {}
};

int Base(const wxRect& r) { return r.y + r.height; }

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
    f->Scroll(0, 0);
    const IdsFormPVDAV& ids = formulario->Ids();
    auto janela = [f](int id) {
        wxWindow* w = f->FindWindow(id);
        EXPECT_NE(w, nullptr) << id;
        return w;
    };
    auto ret = [&janela](int id) {
        wxWindow* w = janela(id);
        return w ? w->GetRect() : wxRect();
    };

    EXPECT_EQ(janela(ids.tabelaItem)->IsShown(), c.multiplasTabelas);
    const wxRect codigo = ret(ids.codigo);
    const wxRect referencia = c.multiplasTabelas ? ret(ids.tabelaItem) : codigo;
    if (c.multiplasTabelas) {
        EXPECT_GE(referencia.y, Base(codigo));
    }
    const wxRect quantidade = ret(ids.quantidade);
    EXPECT_EQ(quantidade.y, referencia.y + 26);
    EXPECT_GE(quantidade.y, Base(referencia));
    EXPECT_EQ(ret(ids.valorUnitario).y, quantidade.y);
    EXPECT_EQ(ret(ids.desconto).y, quantidade.y);
    EXPECT_EQ(Base(ret(ids.percentual)), Base(quantidade));
    const wxRect complemento = ret(ids.complemento);
    EXPECT_EQ(complemento.y, quantidade.y + 26);
    wxRect ultima = complemento;
    if (ids.local) {
        EXPECT_EQ(janela(ids.local)->IsShown(), c.local);
        if (c.local) {
            const wxRect local = ret(ids.local);
            EXPECT_EQ(local.y, complemento.y + 26);
            EXPECT_EQ(Base(ret(1048)), Base(local));
            ultima = local;
        }
    }
    const wxRect adicionar = ret(ids.adicionar);
    EXPECT_EQ(adicionar.y, ultima.y + 26);
    if (ids.valorDesejado) {
        EXPECT_EQ(ret(ids.valorDesejado).y, adicionar.y);
    }
    const wxRect grade = formulario->GetGradeItens()->GetParent()->GetRect();
    EXPECT_EQ(grade.y, Base(adicionar) + 5);
    const wxRect caixa = ret(c.caixaItens);
    EXPECT_EQ(Base(caixa), Base(grade) + 10);
    const wxRect gravar = ret(IDOK);
    EXPECT_EQ(gravar.y, Base(caixa) + 5);
    EXPECT_EQ(ret(ids.pagamento).y, gravar.y);
    EXPECT_EQ(ret(IDCANCEL).y, gravar.y);
    EXPECT_EQ(f->GetVirtualSize().GetHeight(), Base(gravar) + 5);
    for (const auto& caixaMensagem : apresentador.caixas) ADD_FAILURE() << caixaMensagem.numero;
    delete documento;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LinhasItemXvfb,
    testing::Values(CasoLinhas{"DavSemTabelaItem", &kProgramaDocVenda, false, false, 1043},
                    CasoLinhas{"DavComTabelaItem", &kProgramaDocVenda, true, false, 1043},
                    CasoLinhas{"PreVendaComLocal", &kProgramaPreVenda, false, true, 1035},
                    CasoLinhas{"PreVendaComTabelaSemLocal", &kProgramaPreVenda, true, false, 1035}),
    [](const testing::TestParamInfo<CasoLinhas>& i) { return std::string(i.param.nome); });

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
