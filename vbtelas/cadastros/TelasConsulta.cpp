/*
 * Turns a look-up request, whose list travels as std::any, into a modal dialog of the matching
 * type and writes the choice back into the opener's ConsultaTela. A maker first recovers the typed
 * list, gives it to the dialog with any extra pointers, runs it through Executa and copies the
 * result out only on IDOK. The ConsultaTela and the list belong to the opener and must outlive the
 * call.
 */
#include "vbtelas/cadastros/TelasConsulta.h"

#include <any>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/cadastros/QHConsultaListaDlg.h"
#include "vbtelas/cadastros/QHConsultaLocalESDlg.h"
#include "vbtelas/cadastros/QHConsultaProdutoServicoDlg.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

// The list the edit handed in; null (reported) when it is of another kind.
template <class L>
L* ListaDe(const ContextoTela& contexto) {
    // The pointer form of any_cast yields null on a mismatch instead of throwing. The match is
    // exact: an any holding a const T_Lista pointer does not pass for L*. A non-null return also
    // proves that contexto.consulta is set, so the makers dereference it without another check.
    L* const* lista = contexto.consulta ? std::any_cast<L*>(&contexto.consulta->lista) : nullptr;
    if (lista && *lista) return *lista;
    MostraMensagemTexto(TIPO_MENSAGEM_ERRO, "A consulta não recebeu a sua lista.", contexto.pai);
    return nullptr;
}

// The calling protocol of the look-ups: resizable, started with the
// opener's data (a failed start is fatal), the opener's connection, the
// list, then run modally.
template <class D>
int Executa(D& dialogo, const ContextoTela& contexto) {
    dialogo.InicializaDlgSemDoModal(contexto.empresa, contexto.usuario, contexto.sessao, true);
    if (contexto.conexoes) dialogo.SetConexoes(contexto.conexoes);
    // Blocks until the dialog closes, so whatever the dialog needs must have been set before this
    // call.
    return dialogo.InicializaDlg();
}

// Serves the dialogs that need nothing but a list: D::Registro fixes the element type the edit
// must have handed in, and a different one ends in ListaDe's message and IDCANCEL.
template <class D>
int AbreLista(const ContextoTela& contexto) {
    auto* lista = ListaDe<T_Lista<typename D::Registro>>(contexto);
    if (!lista) return IDCANCEL;
    D dialogo(contexto.pai);
    dialogo.SetLista(lista);
    const int r = Executa(dialogo, contexto);
    // A cancelled dialog leaves the earlier ponteiroEscolhido untouched.
    if (r == IDOK) contexto.consulta->ponteiroEscolhido = dialogo.GetPonteiro();
    return r;
}

// Has its own maker because the list holds plain uint32_t values rather than records, and the
// dialog also needs the branch and price table pointers before it runs.
int AbreProduto(const ContextoTela& contexto) {
    auto* lista = ListaDe<T_Lista<uint32_t>>(contexto);
    if (!lista) return IDCANCEL;
    CQHConsultaProdutoServicoDlg dialogo(contexto.pai);
    dialogo.SetLista(lista);
    dialogo.SetPonteiroFilial(contexto.consulta->ponteiroFilial);
    dialogo.SetPonteiroTabelaPreco(contexto.consulta->ponteiroTabelaPreco);
    const int r = Executa(dialogo, contexto);
    if (r == IDOK) contexto.consulta->ponteiroEscolhido = dialogo.GetPonteiro();
    return r;
}

int AbreLocalES(const ContextoTela& contexto) {
    auto* lista = ListaDe<T_Lista<CQHDadosSaldoLoteEstoque>>(contexto);
    if (!lista) return IDCANCEL;
    CQHConsultaLocalESDlg dialogo(contexto.pai);
    dialogo.SetLista(lista);
    dialogo.SetPonteiroProduto(contexto.consulta->ponteiroProduto);
    const int r = Executa(dialogo, contexto);
    if (r == IDOK) {
        contexto.consulta->ponteiroEscolhido = dialogo.GetPonteiro();
        // registroEscolhido may carry a pointer to a record of the opener. The batch is copied
        // through it while the dialog still exists; if it is empty, null or of another type, only
        // the pointer is answered.
        auto* const* destino =
            std::any_cast<CQHDadosSaldoLoteEstoque*>(&contexto.consulta->registroEscolhido);
        if (destino && *destino) **destino = dialogo.GetEscolhido();
    }
    return r;
}

}  // namespace

// AbreLista<D> already has the maker's signature, so a further dialog with Registro, SetLista and
// GetPonteiro needs just one line here.
void RegistraTelasConsulta() {
    CFabricaTelas::Registra(IDD_CONSULTA_CLIENTE, AbreLista<CQHConsultaClienteDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_USUARIO, AbreLista<CQHConsultaUsuarioDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_PRODUTO_SERVICO, AbreProduto);
    CFabricaTelas::Registra(IDD_CONSULTA_FORMA_PAGTO, AbreLista<CQHConsultaFormaPagtoDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_CONDICAO_PAGTO, AbreLista<CQHConsultaCondicaoPagtoDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_MENSAGEM, AbreLista<CQHConsultaMensagemDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_FILIAL, AbreLista<CQHConsultaFilialDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_VENDEDOR, AbreLista<CQHConsultaVendedorDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_TABELA_PRECO, AbreLista<CQHConsultaTabelaPrecoDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_ECF, AbreLista<CQHConsultaECFDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_EQUIPAMENTO, AbreLista<CQHConsultaEquipamentoDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_MARCA_MODELO, AbreLista<CQHConsultaMarcaModeloDlg>);
    CFabricaTelas::Registra(IDD_CONSULTA_LOCAL_ES, AbreLocalES);
}
