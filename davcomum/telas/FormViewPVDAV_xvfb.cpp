// The entry form's item grid under Xvfb: an item added to the document
// shows as a row with its text, not only in the totals.

#include <gtest/gtest.h>

#include "davcomum/telas/DocumentoPVDAV.h"
#include "davcomum/telas/FormViewPVDAV.h"
#include "davcomum/telas/MolduraPVDAVTeste.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/QHGridPVDAVItem.h"

namespace {

class FormViewPVDAVXvfb : public MolduraPVDAVTeste {
protected:
    FormViewPVDAVXvfb() : MolduraPVDAVTeste(kProgramaDocVenda) {}
};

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

    auto* documento = new CDocumentoPVDAV(kProgramaDocVenda);
    auto* formulario = new CFormViewPVDAV(kProgramaDocVenda);
    formulario->SetDocument(documento);
    ASSERT_TRUE(formulario->OnCreate(documento, 0));
    documento->OnInicializa();
    documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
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

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
