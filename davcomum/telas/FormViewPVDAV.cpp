/*
 * Builds and runs the entry form shared by the pre-sale and DAV programs, with control numbers and
 * rules taken from the program's table. OnCreate has the main frame make the list and the form,
 * CriaControles places the controls and LigaEventos wires them, and OnInicializa then ties them to
 * the document's connection and the open company. The header lives in the edits, while items,
 * instalments and totals live in the document's working record: OnMostraRegistro fills both from a
 * loaded record and OnColetaRegistro joins them again for saving. Leaving a header edit renews
 * what depends on it, such as the suggested price tables and the seller's branch. Methods that
 * touch controls first test m_inicializada, which is set once all of them exist.
 */
#include "davcomum/telas/FormViewPVDAV.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <functional>
#include <iterator>
#include <memory>

#include "davcomum/logica/LinhaItemPVDAV.h"
#include "davcomum/logica/LogicaDocumentoPVDAV.h"
#include "davcomum/telas/DocumentoPVDAV.h"
#include "davcomum/telas/GridViewPVDAV.h"
#include "davcomum/telas/MainFrame.h"
#include "davcomum/telas/PainelItensPVDAV.h"
#include "framework/CursorEspera.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/cadastros/QHEditLocalES.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditChavePVDAV.h"
#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHEditVendedor.h"
#include "vbtelas/kit/SaidaEdit.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHGridPVDAVItem.h"
#include "vbtelas/venda/QHPagamentoPVDAVDlg.h"

using namespace dialogo_venda;

namespace {

// Message numbers of the warnings given when the seller or the client is left empty although the
// company's master record requires it.
constexpr int32_t kInformarVendedor = 131;
constexpr int32_t kInformarCliente = 130;
// The validator's field number of the branch.
constexpr uint16_t kCampoFilial = 2;

// The numbers go by position, so their order must follow the fields of IdsFormPVDAV in all three
// tables. A 0 stands for a control the program does not have; the code that creates, binds and
// enables the optional controls tests for it.
const IdsFormPVDAV kIdsPreVenda = {
    1005, 1024, 1004, 1025, 1003, 1026, 1007, 1027, 1008, 1028, {1019, 1020, 1021, 1022, 1023},
    1009, 1018, 1041, 1042, 1010, 1037, 1060, 1062, 1011, 1012, 1013,
    1017, 1014, 1059, 1046, 1015, 0,    1016, 0,    1043, 1002, 1006};
const IdsFormPVDAV kIdsDocVenda = {
    1008, 1042, 1004, 1027, 1003, 1028, 1005, 1029, 1007, 1030, {1009, 1010, 1011, 1012, 1013},
    1022, 1023, 1014, 1015, 1016, 1037, 1062, 1064, 1017, 1019, 1020,
    1021, 1018, 0,    0,    1026, 1060, 1025, 1061, 1024, 1002, 1006};
// The service-order form's header and totals keep the numbers its refused
// fields are looked up by; the item block, on its own page, the DAV's.
const IdsFormPVDAV kIdsOficina = {
    1047, 1063, 1042, 1057, 1041, 1055, 1043, 1056, 1045, 1058, {1048, 1049, 1050, 1051, 1052},
    1022, 1003, 1014, 1015, 1016, 1037, 1062, 1070, 1017, 1019, 1020,
    1021, 1018, 0,    0,    1026, 1060, 1025, 1061, 1024, 1040, 1044};

// Places a control given in form units and hands back the same pointer with its own type, so a
// control can be created, placed and stored in one expression.
template <class C>
C* Coloca(C* controle, wxWindow* f, int x, int y, int l, int a) {
    controle->SetPosition(Pos(f, x, y));
    controle->SetSize(Tam(f, l, a));
    return controle;
}

// Null while no program object is defined, so callers test it before they read the company, user
// and session.
const CQHZVVelmoAppInfo* Info() {
    const CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo();
    return p ? p->GetAppInfo() : nullptr;
}

}  // namespace

// Any type other than the two named takes the sales DAV's numbers, so a program with a numbering
// of its own needs a case here. The tables live as long as the program, and so does the returned
// reference.
const IdsFormPVDAV& IdsFormPVDAV::De(const ProgramaPVDAV& programa) {
    switch (programa.tipo) {
        case CQHDadosPVDAV::kTipoPV:
            return kIdsPreVenda;
        case CQHDadosPVDAV::kTipoDAVOS:
            return kIdsOficina;
        default:
            return kIdsDocVenda;
    }
}

// The shortcuts are kept per program under telaAtalhos; here only their holder is made, and
// AssociaComandos fills it once a document with a connection is there.
CFormViewPVDAV::CFormViewPVDAV(const ProgramaPVDAV& programa)
    : m_programa(programa), m_ids(IdsFormPVDAV::De(programa)) {
    SetControleComandos(
        std::make_unique<CQHControleComandos<CFormViewPVDAV>>(this, programa.telaAtalhos));
}

CFormViewPVDAV::~CFormViewPVDAV() {
    // OnCreate gave the document a bare pointer to this form; it is taken back here so that the
    // document does not keep one to a destroyed view.
    if (CDocumentoPVDAV* d = Documento()) d->SetFormulario(nullptr);
}

// Null when the view has no document or one of another class, which is why the callers test the
// result.
CDocumentoPVDAV* CFormViewPVDAV::Documento() const {
    return dynamic_cast<CDocumentoPVDAV*>(GetDocument());
}

// With the main frame as top window, the frame calls the two functions below to make the list and
// the form in the parents it chooses. Without it only the form is made, and only if there is a
// parent window; the view still counts as created.
bool CFormViewPVDAV::OnCreate(wxDocument* documento, long flags) {
    if (!wxView::OnCreate(documento, flags)) return false;
    if (auto* d = dynamic_cast<CDocumentoPVDAV*>(documento)) d->SetFormulario(this);
    auto* moldura = dynamic_cast<CMainFrame*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    if (!moldura) {
        if (wxWindow* pai = GetPaiFormulario()) CriaJanela(pai);
        return true;
    }
    return moldura->OnCreateClient(
        [this, documento](wxWindow* pai) -> wxWindow* {
            CGridViewPVDAV* lista = CriaLista();
            // The list is a second view on the same document, made by hand, so its frame and
            // document are set before its OnCreate. A null result tells the frame that there is no
            // list.
            lista->SetFrame(pai);
            lista->SetDocument(documento);
            return lista->OnCreate(documento, 0) ? lista->GetGrade() : nullptr;
        },
        [this](wxWindow* pai) -> wxWindow* {
            CriaJanela(pai);
            return GetFormulario();
        },
        // The list's height: the whole form fits under it at 1024x768.
        130);
}

CGridViewPVDAV* CFormViewPVDAV::CriaLista() { return new CGridViewPVDAV(m_programa); }

// Creates the controls row by row in form units, then wires them. The order of creation is also
// the order the Tab key follows, so a control added here belongs at its place in the row and not
// at the end.
void CFormViewPVDAV::CriaControles(wxWindow* f) {
    const IdsFormPVDAV& i = m_ids;
    const bool pv = m_programa.tipo == CQHDadosPVDAV::kTipoPV;
    // Takes the y of the row's edit and sets the text 2 units lower, so all calls of a row can
    // share one y: the branch row at 20 has its label at 22.
    auto rotulo = [f](const char* texto, int x, int y, int l, int id = wxID_ANY) {
        return new wxStaticText(f, id, TextoParaWx(texto), Pos(f, x, y + 2), Tam(f, l, 10));
    };
    // Header.
    rotulo("Chave:", 5, 5, 38);
    m_chave = Coloca(new CQHEditChavePVDAV(f, i.chave), f, 45, 5, 100, 12);
    rotulo("Filial:", 5, 20, 38);
    m_filial = Coloca(new CQHEditFilial(f, i.filial), f, 45, 20, 50, 12);
    // A name starts 12 units after its look-up edit: the edit's button
    // stands out of it by up to 17 pixels.
    rotulo("", 107, 20, 143, i.rotuloFilial);
    rotulo("Vendedor:", 260, 20, 52);
    m_vendedor = Coloca(new CQHEditVendedor(f, i.vendedor), f, 313, 20, 50, 12);
    rotulo("", 375, 20, 128, i.rotuloVendedor);
    rotulo("Cliente:", 5, 35, 38);
    m_cliente = Coloca(new CQHEditCliente(f, i.cliente), f, 45, 35, 60, 12);
    rotulo("", 117, 35, 133, i.rotuloCliente);
    rotulo("Tab. Produtos:", 260, 35, 52);
    m_tabProdutos = Coloca(new CQHEditTabelaPreco(f, i.tabProdutos), f, 313, 35, 50, 12);
    rotulo("", 375, 35, 128, i.rotuloTabProdutos);
    rotulo("Mensagem:", 5, 50, 38);
    m_mensagem = Coloca(new CQHEdit(f, i.mensagem), f, 45, 50, 205, 12);
    m_mensagem->SetMaxLength(1024);
    rotulo("Tab. Serviços:", 260, 50, 52);
    m_tabServicos = Coloca(new CQHEditTabelaPreco(f, i.tabServicos), f, 313, 50, 50, 12);
    rotulo("", 375, 50, 128, i.rotuloTabServicos);
    // Totals.
    new wxStaticBox(f, pv ? 1029 : 1000, "Totalizadores", Pos(f, 5, 65), Tam(f, 498, 36));
    const char* const titulos[5] = {"Desc. Concedido Itens:", "Total dos Itens:",
                                    "Desc./Acrésc. Cond.:", "Total a Pagar:", "Quant. de Itens:"};
    // The five columns are 98 units apart, at x 10, 108, 206, 304 and 402. The last edit ends at
    // 402 + 88 = 490, inside the box that ends at 503. The index of a column has the same meaning
    // in OnInicializa and MostraTotais.
    for (int n = 0; n < 5; ++n) {
        rotulo(titulos[n], 10 + n * 98, 72, 93);
        m_totais[n] =
            Coloca(new CQHEditValor(f, i.totais[n], wxTE_RIGHT), f, 10 + n * 98, 85, 88, 12);
    }
    // Item rows, one under the other from the code row: ConfiguraTela
    // closes the gaps the optional rows leave.
    m_caixaItens = new wxStaticBox(f, pv ? 1035 : 1043, "Itens", Pos(f, 5, 104), Tam(f, 498, 200));
    // wxRB_GROUP opens the group and the service button, created next without it, joins the same
    // one, so choosing either clears the other.
    m_produto =
        new wxRadioButton(f, i.produto, "Produto", Pos(f, 10, 114), Tam(f, 45, 10), wxRB_GROUP);
    m_servico =
        new wxRadioButton(f, i.servico, TextoParaWx("Serviço"), Pos(f, 58, 114), Tam(f, 45, 10));
    rotulo("Código:", 110, 113, 30);
    m_codigo = Coloca(new CQHEditProdutoServico(f, i.codigo), f, 140, 113, 80, 12);
    rotulo("", 232, 113, 150, i.rotuloCodigo);
    m_linhaTabelaItem[0] = rotulo("Tab. Preço:", 92, 127, 46);
    m_tabelaItem = Coloca(new CQHEditTabelaPreco(f, i.tabelaItem), f, 140, 127, 40, 12);
    m_linhaTabelaItem[1] = rotulo("", 192, 127, 150, i.rotuloTabelaItem);
    m_rotulosQuantidade[0] = rotulo("Quantidade:", 10, 141, 44);
    m_quantidade = Coloca(new CQHEditValor(f, i.quantidade, wxTE_RIGHT), f, 55, 141, 50, 12);
    m_rotulosQuantidade[1] = rotulo("Valor Unitário:", 110, 141, 52);
    m_valorUnitario = Coloca(new CQHEditValor(f, i.valorUnitario, wxTE_RIGHT), f, 165, 141, 50, 12);
    m_rotulosQuantidade[2] = rotulo("Desc. Unitário:", 220, 141, 52);
    m_desconto = Coloca(new CQHEditValor(f, i.desconto, wxTE_RIGHT), f, 275, 141, 50, 12);
    m_percentual = new wxCheckBox(f, i.percentual, "%", Pos(f, 328, 142), Tam(f, 26, 10));
    // The complement ends the quantity row: a row less keeps Gravar in
    // sight at 1024x768.
    m_rotuloComplemento = rotulo("Complemento:", 358, 141, 50);
    m_complemento = Coloca(new CQHEdit(f, i.complemento), f, 410, 141, 88, 12);
    m_complemento->SetMaxLength(100);
    // Only a program with a stock location has this row. Elsewhere no edit is made, so every use
    // of m_local tests it first.
    if (i.local) {
        m_linhaLocal[0] = rotulo("Local:", 10, 155, 44, 1048);
        m_local = Coloca(new CQHEditLocalES(f, i.local), f, 55, 155, 80, 12);
        m_linhaLocal[1] = rotulo("", 147, 155, 193, i.rotuloLocal);
    }
    const struct {
        int id;
        const char* texto;
        int x;
    } botoes[] = {{i.adicionar, "Adicionar Item", 10},
                  {i.alterar, "Alterar Item", 80},
                  {i.cancelar, "Cancelar Item", 150},
                  {i.remover, "Remover Item", 220},
                  {i.valorDesejado, "Valor Desejado", 290}};
    // The index n is kept even when a button is left out, so a slot of m_botoesItem means the same
    // button in every program and may be empty.
    for (size_t n = 0; n < std::size(botoes); ++n)
        if (botoes[n].id)
            m_botoesItem[n] = new wxButton(f, botoes[n].id, TextoParaWx(botoes[n].texto),
                                           Pos(f, botoes[n].x, 169), Tam(f, 68, 14));
    // The grid is a child of the panel and the panel a child of the form, so wxWidgets destroys
    // them with their parents. The function passed in lets the panel hand an item to the form's
    // item fields.
    auto* painel = new CPainelItensPVDAV(f, [this](CQHDadosPVDAVItem* item) { MostraItem(item); });
    painel->SetPosition(Pos(f, 10, 200));
    painel->SetSize(Tam(f, 488, 104));
    m_grade = new CQHGridPVDAVItem(painel, i.grade);
    m_grade->SetSize(painel->GetClientSize());
    painel->SetGrade(m_grade);
    m_painelItens = painel;
    m_botoesFim[0] = new wxButton(f, i.pagamento, "Pagamento", Pos(f, 308, 308), Tam(f, 60, 14));
    m_botoesFim[1] = new wxButton(f, IDOK, "Gravar", Pos(f, 373, 308), Tam(f, 60, 14));
    m_botoesFim[2] = new wxButton(f, IDCANCEL, "Fechar (ESC)", Pos(f, 438, 308), Tam(f, 60, 14));
    // Narrower than 512 units, the form fits a 1024-pixel screen.
    f->SetVirtualSize(Tam(f, 508, 330));
    if (pv) m_grade->SetMostrarInformacaoLote(true);
    // Skip lets the window's own size handling run too; without it the form's scrolling and layout
    // could miss the new size.
    f->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        if (m_inicializada) AjustaAlturaGrade();
    });
    LigaEventos(f);
    // Set last: until here handlers and framework calls see a form that is not ready and leave the
    // controls alone.
    m_inicializada = true;
}

// Wires three kinds of events: buttons and radio buttons on the form, loss of focus on the edits,
// and picks from a look-up. The reactions go through Protege, so a new one should be bound with
// the helpers below.
void CFormViewPVDAV::LigaEventos(wxWindow* f) {
    const IdsFormPVDAV& i = m_ids;
    // Button events climb to the form, so binding by number there is enough. A number of 0 means
    // the program lacks the button and nothing is bound.
    auto botao = [this, f](int id, void (CFormViewPVDAV::*acao)()) {
        if (id == 0) return;
        f->Bind(
            wxEVT_BUTTON,
            [this, acao](wxCommandEvent&) { Protege([this, acao] { (this->*acao)(); }); }, id);
    };
    botao(IDOK, &CFormViewPVDAV::OnGravar);
    botao(i.pagamento, &CFormViewPVDAV::OnPagamento);
    botao(i.adicionar, &CFormViewPVDAV::OnAdicionarItem);
    botao(i.alterar, &CFormViewPVDAV::OnAlterarItem);
    botao(i.cancelar, &CFormViewPVDAV::OnCancelarItem);
    botao(i.remover, &CFormViewPVDAV::OnRemoverItem);
    botao(i.valorDesejado, &CFormViewPVDAV::OnValorDesejado);
    for (int id : {i.produto, i.servico})
        f->Bind(
            wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Protege([this] { OnTipoItem(); }); }, id);
    // After the edit's own check of what was typed, which it queues when
    // its handler (run after this one) sees the focus leave: the form's
    // handler comes after it and the edit's choice is known. The view can go
    // before its form (the document closes first): the handlers hold it
    // weakly, and a reaction queued on it goes with it or, its form gone,
    // does nothing.
    auto saida = [this](wxWindow* janela, std::function<void()> acao) {
        janela->Bind(wxEVT_KILL_FOCUS,
                     [visao = wxWeakRef<CFormViewPVDAV>(this), acao](wxFocusEvent& e) {
                         // Passes the event on to the edit's own handler; a focus event that stops
                         // here would leave the typed text unchecked.
                         e.Skip();
                         CFormViewPVDAV* v = visao.get();
                         if (!v) return;
                         AposSaidaDoEdit(v, [v, acao] {
                             if (v->GetFormulario()) v->Protege(acao);
                         });
                     });
    };
    // Holds the view by a bare pointer, so what it returns may run only after the weak reference
    // has been found alive, as saida and escolha do.
    auto membro = [this](void (CFormViewPVDAV::*acao)()) {
        return std::function<void()>([this, acao] { (this->*acao)(); });
    };
    saida(m_chave, membro(&CFormViewPVDAV::OnKillFocusChave));
    saida(m_filial, membro(&CFormViewPVDAV::OnKillFocusFilial));
    saida(m_vendedor, membro(&CFormViewPVDAV::OnKillFocusVendedor));
    saida(m_cliente, membro(&CFormViewPVDAV::OnKillFocusCliente));
    saida(m_tabProdutos, membro(&CFormViewPVDAV::AtualizaConsultaProduto));
    saida(m_tabServicos, membro(&CFormViewPVDAV::AtualizaConsultaProduto));
    saida(m_codigo, membro(&CFormViewPVDAV::OnKillFocusCodigo));
    // With no table typed the code keeps the one it has. Otherwise the code's look-up is moved to
    // the item's table and its handler runs again, since what it found came from the earlier
    // table.
    saida(m_tabelaItem, [this] {
        const uint32_t tabela = m_tabelaItem->GetPosicao(nullptr);
        if (tabela == 0) return;
        m_codigo->SetPonteiroTabelaPreco(tabela);
        OnKillFocusCodigo();
    });
    // A look-up's pick runs what leaving the edit runs, at once.
    auto escolha = [this](wxWindow* janela, std::function<void()> acao) {
        janela->Bind(EVT_QH_CONSULTA_ESCOLHIDA,
                     [visao = wxWeakRef<CFormViewPVDAV>(this), acao](wxCommandEvent& e) {
                         e.Skip();
                         CFormViewPVDAV* v = visao.get();
                         if (v && v->GetFormulario()) v->Protege(acao);
                     });
    };
    escolha(m_filial, membro(&CFormViewPVDAV::OnKillFocusFilial));
    escolha(m_vendedor, membro(&CFormViewPVDAV::OnKillFocusVendedor));
    escolha(m_cliente, membro(&CFormViewPVDAV::OnKillFocusCliente));
    escolha(m_tabProdutos, membro(&CFormViewPVDAV::AtualizaConsultaProduto));
    escolha(m_tabServicos, membro(&CFormViewPVDAV::AtualizaConsultaProduto));
    escolha(m_codigo, membro(&CFormViewPVDAV::OnKillFocusCodigo));
}

// Ties the stored shortcut numbers to the form's actions. The cast relies on the type the
// constructor passed to SetControleComandos. Returns 0 on success or when there is nothing to tie,
// and the negative status when the shortcuts cannot be loaded, in which case no action is tied.
long CFormViewPVDAV::AssociaComandos(CQHControleComandosBase* base) {
    CDocumentoPVDAV* d = Documento();
    if (!d || !base) return 0;
    auto* c = static_cast<CQHControleComandos<CFormViewPVDAV>*>(base);
    // The shortcuts are read through this connection, so it is set before CarregaAtalhos.
    c->SetConexoes(d->GetConexoes());
    if (const long r = c->CarregaAtalhos(); r < 0) return r;
    const IdsFormPVDAV& i = m_ids;
    c->AssociaComando(1, IDOK, &CFormViewPVDAV::OnGravar);
    c->AssociaComando(4, i.cancelar, &CFormViewPVDAV::OnCancelarItem);
    // Not every program has these two buttons; a number of 0 would tie the shortcut to a control
    // that does not exist.
    if (i.remover) c->AssociaComando(6, i.remover, &CFormViewPVDAV::OnRemoverItem);
    if (i.alterar) c->AssociaComando(7, i.alterar, &CFormViewPVDAV::OnAlterarItem);
    c->AssociaComando(12, i.valorDesejado, &CFormViewPVDAV::OnValorDesejado);
    c->AssociaComando(13, i.pagamento, &CFormViewPVDAV::OnPagamento);
    c->AssociaComando(38, i.adicionar, &CFormViewPVDAV::OnAdicionarItem);
    return 0;
}

// Needs both the program's flag and the document's: a program without the flag is never read-only
// here, whatever the document holds. A program with it counts as read-only while there is no
// document.
bool CFormViewPVDAV::SomenteLeitura() const {
    const CDocumentoPVDAV* d = Documento();
    return m_programa.somenteLeitura && (!d || d->GetSomenteLeitura());
}

// The right to change a DAV: a document, an open company and the user's manter permission, all
// three. OnGravar asks this for programs without the read-only flag.
bool CFormViewPVDAV::PodeManterDAV() const {
    CDocumentoPVDAV* d = Documento();
    return d && d->EmpresaAberta() && d->GetPermissoes().manter;
}

// The number and the line only identify the place in the report; the source name is the program's
// unless the caller gives one. The server's code comes from the connection's last error, or is 0
// when there is no document.
void CFormViewPVDAV::Fatal(long status, int32_t numero, int32_t linha, const char* fonte) {
    CDocumentoPVDAV* d = Documento();
    const auto servidor =
        d ? static_cast<int32_t>(d->GetConexoes()->GetUltimoErro()->GetCodigoServidor()) : 0;
    ReportaErroFatal(static_cast<uint32_t>(status), numero, servidor,
                     fonte ? fonte : m_programa.fonteFormView, linha, kCompilacaoFramework);
}

// Ties the controls to the document's connection and the open company and sets their formats. It
// runs after CriaControles and needs both a document and a program object. With no company open it
// stops after the formats, before the steps that read the company's records.
void CFormViewPVDAV::OnInicializa() {
    CQHZVVelmoFormView::OnInicializa();
    CDocumentoPVDAV* d = Documento();
    const CQHZVVelmoAppInfo* info = Info();
    if (!d || !info || !m_inicializada) return;
    CQHBufferDados* conexoes = d->GetConexoes();
    m_grade->SetConexoes(conexoes);
    if (info->EmpresaAberta())
        m_grade->Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
    // The grid builds its columns here: without them its rows show nothing.
    m_grade->OnInitialUpdate();
    // Column 2 is the payment condition's discount or surcharge, the one total that may be
    // negative. Column 4 is the quantity, with three decimals where the money columns have two.
    for (int n = 0; n < 5; ++n) {
        m_totais[n]->SetPodeNegativo(n == 2);
        m_totais[n]->SetDecimais(n == 4 ? 3 : 2);
        m_totais[n]->SetInteiros(9);
    }
    m_quantidade->SetPodeNegativo(false);
    m_quantidade->SetDecimais(0);
    m_quantidade->SetInteiros(kInteirosQuantidadePVDAV);
    // Digits typed past the integer part are kept, so that a quantity too
    // large is refused when the item is added instead of being cut.
    m_quantidade->Valor().SetTransbordarDecimais(false);
    m_valorUnitario->SetPodeNegativo(false);
    m_valorUnitario->SetDecimais(2);
    m_valorUnitario->SetInteiros(6);
    m_desconto->SetPodeNegativo(false);
    m_desconto->SetDecimais(2);
    m_desconto->SetInteiros(6);
    m_chave->SetTipoChave(m_programa.tipo);
    m_chave->SetConexoes(conexoes);
    if (info->EmpresaAberta()) {
        m_chave->Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
        const std::pair<CQHEditConsulta*, int> consultas[] = {
            {m_filial, m_ids.rotuloFilial},           {m_vendedor, m_ids.rotuloVendedor},
            {m_cliente, m_ids.rotuloCliente},         {m_tabProdutos, m_ids.rotuloTabProdutos},
            {m_tabServicos, m_ids.rotuloTabServicos}, {m_codigo, m_ids.rotuloCodigo},
            {m_tabelaItem, m_ids.rotuloTabelaItem},   {m_local, m_ids.rotuloLocal}};
        // Each look-up edit gets the connection before it is initialised with the company, and
        // then the number of the label for its name. m_local is null in programs without a stock
        // location and is passed over.
        for (const auto& [edit, rotulo] : consultas) {
            if (!edit) continue;
            edit->SetConexoes(conexoes);
            edit->Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
            edit->SetStatic(static_cast<uint32_t>(rotulo));
        }
    }
    m_tabProdutos->SetTipoProdutoServico('P');
    m_tabServicos->SetTipoProdutoServico('S');
    m_tabelaItem->SetTipoProdutoServico('P');
    m_codigo->SetTipoProdutoServico('P');
    // Button, m_tipoItem and the types given to the look-ups above must agree; the form starts on
    // products in all of them.
    m_produto->SetValue(true);
    m_servico->SetValue(false);
    m_tipoItem = 'P';
    if (!info->EmpresaAberta()) return;
    ConfiguraTela();
    LimpaCampos();
    ConfiguraFilial();
    // LimpaCampos has left the focus on the key. The pre-sale stays there, the other programs move
    // on to their first control.
    if (m_programa.tipo != CQHDadosPVDAV::kTipoPV)
        if (wxWindow* primeiro = GetPrimeiroControle()) primeiro->SetFocus();
}

// Shows or hides the optional rows: the item's price table by the rules for the current branch,
// the stock location by the master record. Called when the form is initialised with a company
// open.
void CFormViewPVDAV::ConfiguraTela() {
    CDocumentoPVDAV* d = Documento();
    if (!d) return;
    m_multiplasTabelas = d->GetRegras().PermiteMultiplasTabelasPreco(m_filial->GetPosicao(nullptr));
    m_tabelaItem->Show(m_multiplasTabelas);
    for (wxWindow* j : m_linhaTabelaItem)
        if (j) j->Show(m_multiplasTabelas);
    CQHDadosMestre mestre;
    const long r = d->GetConexoes()->LeBufferMestre(&mestre);
    if (r < 0)
        Fatal(r, static_cast<int32_t>(d->GetConexoes()->GetUltimoErro()->GetCodigoErro()), 1118);
    m_permiteTrocaTabPreco = mestre.GetPermiteTrocaTabPreco() != 0;
    bool local = false;
    if (m_local) {
        local = mestre.GetPreVendaHabilitarUsoLocalEstoque() != 0;
        m_local->Show(local);
        for (wxWindow* j : m_linhaLocal)
            if (j) j->Show(local);
    }
    // Comes last because the remaining rows can be closed up only when it is known which optional
    // ones are shown.
    ReposicionaCampos(local);
}

// Empties the edits, the grid and the working record together, so that no item of the previous
// document stays behind the form. Before the controls exist only the base class's part runs.
void CFormViewPVDAV::LimpaCampos() {
    if (!m_inicializada) {
        CQHZVVelmoFormView::LimpaCampos();
        return;
    }
    // Read before the edits are cleared, because OnInclusao puts this seller back for the next
    // document.
    m_ultimoVendedor = m_vendedor->GetPosicao(nullptr);
    CQHZVVelmoFormView::LimpaCampos();
    for (CQHEditValor* t : m_totais) t->SetValor(CY{});
    m_chave->SetChave(0);
    m_filial->SetPosicao(0);
    // Reads the branch back from its edit instead of passing 0, so the seller follows whatever the
    // edit holds after clearing.
    m_vendedor->SetFilial(m_filial->GetPosicao(nullptr));
    m_vendedor->SetPosicao(0);
    m_cliente->SetPosicao(0);
    m_tabProdutos->SetPosicao(0);
    m_tabServicos->SetPosicao(0);
    m_codigo->SetPosicao(0);
    m_mensagem->SetText("");
    if (m_local) m_local->SetPosicao(nullptr);
    // With both remembered values at 0, AtualizaTabelasPreco asks for new suggestions as soon as
    // the form holds a branch or a client: branch 3 differs from 0 and counts as a change.
    m_ultimaFilial = 0;
    m_ultimoCliente = 0;
    m_guardaMensagem = true;
    LimpaItem();
    m_grade->Limpar();
    if (CDocumentoPVDAV* d = Documento()) {
        // Has to be emptied before AtualizaTabelasPreco below, which returns at once while the
        // working record has items.
        d->GetTrabalho() = CQHDadosPVDAV();
        d->SetUltimaFilial(0);
    }
    AtualizaTabelasPreco();
    m_chave->SetFocus();
}

// Starts a new document but keeps the seller: if seller 7 was in the form, LimpaCampos notes 7,
// clears the edit, and 7 is set again here.
void CFormViewPVDAV::OnInclusao() {
    LimpaCampos();
    AtualizaVisao();
    if (m_inicializada) m_vendedor->SetPosicao(m_ultimoVendedor);
    if (wxWindow* primeiro = GetPrimeiroControle()) primeiro->SetFocus();
}

// Shows a loaded record. LimpaCampos comes first because it also empties the working record; the
// copy is made next, since the totals and the grid are drawn from it. The edits are filled from
// the record itself, so its stored price tables are shown and not the suggested ones.
void CFormViewPVDAV::OnMostraRegistro(CQHZVFCDados* dados) {
    auto* holder = static_cast<CDocumentoPVDAV::Dados*>(dados);
    CDocumentoPVDAV* d = Documento();
    if (!holder || !d || !m_inicializada) return;
    LimpaCampos();
    const CQHDadosPVDAV& r = holder->m_atual;
    d->GetTrabalho() = r;
    m_chave->SetChave(r.GetChaveCompostaPVDAV());
    m_filial->SetPosicao(r.GetPonteiroFilial());
    // The seller's edit is told the branch before it gets the seller, as it is tied to one branch.
    m_vendedor->SetFilial(r.GetPonteiroFilial());
    m_vendedor->SetPosicao(r.GetPonteiroVendedor());
    m_cliente->SetPosicao(r.GetPonteiroCliente());
    m_tabProdutos->SetPosicao(r.GetPonteiroTabelaPrecoProduto());
    m_tabServicos->SetPosicao(r.GetPonteiroTabelaPrecoServico());
    m_mensagem->SetText(r.GetMensagem());
    // The pre-sale remembers the stored branch and client, so leaving those edits unchanged is not
    // taken for a change that calls for new suggested tables.
    if (m_programa.tipo == CQHDadosPVDAV::kTipoPV) {
        m_ultimaFilial = r.GetPonteiroFilial();
        m_ultimoCliente = r.GetPonteiroCliente();
        d->SetUltimaFilial(m_ultimaFilial);
    }
    AtualizaConsultaProduto();
    MostraTotais();
    ConfiguraFilial();
    m_grade->CopiaLista(&d->GetTrabalho());
    if (wxWindow* primeiro = GetPrimeiroControle()) primeiro->SetFocus();
}

// Builds the record to save: the header from the edits, the rest from the working record. What is
// not set here, such as the key, keeps the value the record already has. A new field of the
// document needs a line here, or what was entered is not saved.
void CFormViewPVDAV::OnColetaRegistro(CQHZVFCDados* dados) {
    auto* holder = static_cast<CDocumentoPVDAV::Dados*>(dados);
    CDocumentoPVDAV* d = Documento();
    if (!holder || !d || !m_inicializada) return;
    CQHDadosPVDAV& r = holder->m_atual;
    const CQHDadosPVDAV& t = d->GetTrabalho();
    r.SetTipoPVDAV(m_programa.tipo);
    r.SetPonteiroFilial(m_filial->GetPosicao(nullptr));
    r.SetPonteiroVendedor(m_vendedor->GetPosicao(nullptr));
    r.SetPonteiroCliente(m_cliente->GetPosicao(nullptr));
    r.SetPonteiroTabelaPrecoProduto(m_tabProdutos->GetPosicao(nullptr));
    r.SetPonteiroTabelaPrecoServico(m_tabServicos->GetPosicao(nullptr));
    r.SetMensagem(m_mensagem->GetText());
    // The payment dialog changes only the working record, so its values are taken from there. The
    // total edits are for display and are not read back.
    r.SetVlrDescontoEspecial(t.GetVlrDescontoEspecial());
    r.SetDescontoEspecialDigitado(t.GetDescontoEspecialDigitado());
    r.SetTipoDescontoDigitado(t.GetTipoDescontoDigitado());
    r.SetVlrDescontoCondicaoPgto(t.GetVlrDescontoCondicaoPgto());
    r.SetVlrAcrescimosCondicaoPagto(t.GetVlrAcrescimosCondicaoPagto());
    r.SetVlrTotalDescontoItens(t.GetVlrTotalDescontoItens());
    r.SetVlrTotalItens(t.GetVlrTotalItens());
    r.SetQtdTotalItens(t.GetQtdTotalItens());
    r.SetVlrTotalAPagar(t.GetVlrTotalAPagar());
    r.SetPonteiroCondicaoPagto(t.GetPonteiroCondicaoPagto());
    r.SetPonteiroFormaPagto(t.GetPonteiroFormaPagto());
    r.SetListaItem(t.GetListaItem());
    r.SetListaParcela(t.GetListaParcela());
    // The log list is carried over only by the DAV programs; a pre-sale's record keeps its own.
    if (m_programa.tipo != CQHDadosPVDAV::kTipoPV) r.SetListaLog(t.GetListaLog());
}

// Redraws the form after the working record has become a copy. The key shows 0 because the copy is
// not saved yet, and the header edits keep what they hold.
void CFormViewPVDAV::MostraCopia() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_inicializada) return;
    m_grade->Limpar();
    m_grade->CopiaLista(&d->GetTrabalho());
    m_chave->SetChave(0);
    MostraTotais();
}

void CFormViewPVDAV::OnGravado(CQHZVFCDados* dados) {
    auto* holder = static_cast<CDocumentoPVDAV::Dados*>(dados);
    CDocumentoPVDAV* d = Documento();
    if (!holder || !d) return;
    // The reference record still holds the state before the save, so a key of 0 there means the
    // document was new: the form goes on to the next one. A changed document is shown again
    // instead.
    if (holder->m_referencia.GetChaveCompostaPVDAV() == 0) {
        d->Incluir();
        if (wxWindow* primeiro = GetPrimeiroControle()) primeiro->SetFocus();
        if (m_programa.imprimeTicket && d->GetUltimaFilial() != 0) {
            // The ticket of the saved pre-sale when the printer prints at save.
            CQHAcessoImpNF& impressora = d->GetImpressoraNF();
            if (impressora.EstaInicializado() && impressora.GetImprimirAoGravar() &&
                d->VerificaImprimirCodBarrasPV()) {
                // ImprimirPVDAV takes a pointer it may write through, so it gets a copy and the
                // saved record stays as it is.
                CQHDadosPVDAV salvo = holder->m_atual;
                // Each failure shows its error and then asks whether to try again, with No as the
                // default button. The document is already saved, so answering No gives up only the
                // ticket.
                while (!impressora.ImprimirPVDAV(&salvo)) {
                    MostraMensagem(
                        static_cast<int32_t>(d->GetConexoes()->GetUltimoErro()->GetCodigoErro()),
                        MB_ICONWARNING);
                    if (MostraMensagem(378, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
                        break;
                }
            }
        }
    } else {
        MostraRegistro(d->GetDadosClasse());
    }
}

// Gathers what HabilitaControlePVDAV needs to decide on a control. It is built anew for every
// request, so nothing has to tell the form that the state changed. Without a document it returns
// the defaults.
EstadoFormPVDAV CFormViewPVDAV::Estado() {
    EstadoFormPVDAV e;
    CDocumentoPVDAV* d = Documento();
    if (!d) return e;
    const CQHDadosPVDAV& t = d->GetTrabalho();
    e.somenteLeitura = d->GetSomenteLeitura();
    e.empresaAberta = d->EmpresaAberta();
    e.permissoes = d->GetPermissoes();
    // The status comes from the document's current record, while the items and instalments come
    // from the working record, where changes not yet saved are.
    e.situacao = d->GetDadosClasse() ? d->GetAtual().GetSituacao() : 0;
    e.quemGerou = t.GetPonteiroQuemGerou();
    e.temItens = t.GetQuantidadeItem() > 0;
    e.temParcelas = t.GetQuantidadeParcela() > 0;
    e.filialUnica = m_filial->EhFilialUnica();
    e.permiteTrocaTabPreco = m_permiteTrocaTabPreco;
    e.multiplasTabelas = m_multiplasTabelas;
    e.descontoServico = m_descontoServico;
    // Both forms: the pre-sale's "Cancelar Item" needs the row as much as
    // the DAV's row editing does.
    e.linhaSelecionada = static_cast<int>(m_grade->GetPosicaoRegistroSelecionado());
    // The grid's selection may lie past the working list: with 3 items the valid rows are 0 to 2,
    // and row 3 becomes -1. GetRefItem is thus called only with a row that exists.
    if (e.linhaSelecionada >= t.GetQuantidadeItem()) e.linhaSelecionada = -1;
    if (e.linhaSelecionada >= 0)
        e.situacaoItemSelecionado = t.GetRefItem(e.linhaSelecionada).GetSituacaoItem();
    e.codigoEscolhido = !m_codigo->GetText().empty();
    e.tipoItem = m_tipoItem;
    return e;
}

// Maps a control's number to its role and lets the program's rules enable it. The base class is
// asked first, and false for an unknown number leaves the event to others. Where a number can be
// 0, the test also asks that it is not, or an event with number 0 would match a control the
// program lacks.
bool CFormViewPVDAV::AtualizaControle(wxUpdateUIEvent& evento) {
    if (CQHZVVelmoFormView::AtualizaControle(evento)) return true;
    if (!m_inicializada) return false;
    using C = ControleFormPVDAV;
    const IdsFormPVDAV& i = m_ids;
    const int id = evento.GetId();
    C controle;
    if (id == i.chave)
        controle = C::Chave;
    else if (id == i.cliente)
        controle = C::Cliente;
    else if (id == i.vendedor)
        controle = C::Vendedor;
    else if (id == i.mensagem)
        controle = C::Mensagem;
    else if (id == i.filial)
        controle = C::Filial;
    else if (id == i.tabProdutos || id == i.tabServicos)
        controle = C::TabelasCabecalho;
    else if (id == i.totais[0] || id == i.totais[1] || id == i.totais[2] || id == i.totais[3] ||
             id == i.totais[4])
        controle = C::Totais;
    else if (id == IDOK)
        controle = C::Gravar;
    else if (id == i.pagamento)
        controle = C::Pagamento;
    else if (id == i.adicionar)
        controle = C::AdicionarItem;
    else if (id == i.alterar && id)
        controle = C::AlterarItem;
    else if (id == i.cancelar)
        controle = C::CancelarItem;
    else if (id == i.remover && id)
        controle = C::RemoverItem;
    else if (id == i.valorDesejado)
        controle = C::ValorDesejado;
    else if (id == i.desconto || id == i.percentual)
        controle = C::Desconto;
    else if (id == i.tabelaItem)
        controle = C::TabelaItem;
    else if (id == i.codigo || id == i.complemento)
        controle = C::Codigo;
    else if (id == i.quantidade)
        controle = C::Quantidade;
    else if (id == i.local && id)
        controle = C::LocalEstoque;
    else if (id == i.produto || id == i.servico)
        controle = C::TipoItem;
    else if (id == i.valorUnitario)
        controle = C::ValorUnitario;
    else
        return false;
    bool habilita = HabilitaControlePVDAV(m_programa, controle, Estado());
    // The payment dialog is also how a new document gets its condition.
    if (controle == C::Pagamento) habilita = habilita || !SomenteLeitura();
    evento.Enable(habilita);
    return true;
}

// The values must stand in the order of the titles in CriaControles: discounts, items, condition,
// amount to pay, quantity. They are worked out from the working record, so this has to be called
// after each change to it.
void CFormViewPVDAV::MostraTotais() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_inicializada) return;
    const TotaisPVDAV t = TotaisDoDocumentoPVDAV(d->GetTrabalho());
    const CY valores[5] = {t.descontoItens, t.totalItens, t.condicao, t.aPagar, t.quantidade};
    for (int n = 0; n < 5; ++n) m_totais[n]->SetValor(valores[n]);
}

// Tells whether the branch in the form may issue this program's document. A lost server is
// announced to the user and simply stops the save; any other read failure is reported as fatal.
bool CFormViewPVDAV::VerificaEmite() {
    CDocumentoPVDAV* d = Documento();
    if (!d) return false;
    CQHDadosMestreFilial filial;
    const long r =
        d->GetConexoes()->LeBufferMestreFilial(m_filial->GetPosicao(nullptr), &filial, 0);
    if (r < 0 && AvisaServidorPerdidoPVDAV(r)) return false;
    if (r < 0) Fatal(r, m_programa.emite.numero, m_programa.emite.linha);
    if (FilialEmitePVDAV(m_programa, filial)) return true;
    if (m_guardaMensagem) {
        // The flag is lowered while the message and the change of focus take the cursor out of an
        // edit; otherwise the seller's or client's check could put up a second warning over this
        // one.
        m_guardaMensagem = false;
        AvisaNaoEmitePVDAV(m_programa);
        SetFocoCampo(kCampoFilial);
        m_guardaMensagem = true;
    }
    return false;
}

void CFormViewPVDAV::Foco(FocoCabecalho foco) {
    switch (foco) {
        case FocoCabecalho::Filial:
            m_filial->SetFocus();
            break;
        case FocoCabecalho::Vendedor:
            m_vendedor->SetFocus();
            break;
        case FocoCabecalho::Cliente:
            m_cliente->SetFocus();
            break;
        case FocoCabecalho::Nenhum:
            break;
    }
}

// Hands the steps of a save to ExecutaGravacaoPVDAV, which decides their order and when to stop;
// the form supplies only what each step does. Programs with the read-only flag are stopped by it,
// the others by the missing right to change a DAV.
void CFormViewPVDAV::OnGravar() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_inicializada) return;
    CursorEspera espera;
    if (m_programa.somenteLeitura ? SomenteLeitura() : !PodeManterDAV()) return;
    CDocumentoPVDAV::Dados* holder = d->GetDadosClasse();
    PassosGravacaoPVDAV passos;
    passos.verificaEmite = [this] { return VerificaEmite(); };
    passos.impressoraFiscal = [d] { return d->ImpressoraFiscalConfigurada(); };
    passos.somenteLeitura = [d] { d->SetSomenteLeitura(true); };
    passos.temCondicao = [d] { return d->GetTrabalho().GetPonteiroCondicaoPagto() != 0; };
    // The client is otherwise copied from its edit only by OnColetaRegistro, so it is put into the
    // working record before the payment dialog reads that record.
    passos.pagamento = [this] {
        ClienteNoTrabalho();
        OnPagamento();
    };
    // False without a record. The stock and validation steps use holder without a test, so they
    // may run only after this one has succeeded.
    passos.coleta = [this, holder] { return holder && ColetaRegistro(holder); };
    passos.estoque = [d, holder] { return d->GetRegras().VerificaTotalEstoque(&holder->m_atual); };
    passos.valida = [d, holder] { return d->GetValidador().ValidarGravacao(&holder->m_atual); };
    passos.envia = [d] { d->EnviaRegistros(); };
    // Taken by reference so that the focus step sees the field number left by the step that
    // failed, not the error as it was when the save began.
    const CQHDadosErro& erro = *d->GetConexoes()->GetUltimoErro();
    passos.foco = [this, &erro](FocoCabecalho) { SetFocoCampo(erro.GetCampoErro()); };
    ExecutaGravacaoPVDAV(m_programa, passos, erro);
}

void CFormViewPVDAV::SetFocoCampo(uint16_t campo) { Foco(FocoDoCampoCabecalho(campo)); }

void CFormViewPVDAV::ClienteNoTrabalho() {
    if (CDocumentoPVDAV* d = Documento())
        d->GetTrabalho().SetPonteiroCliente(m_cliente->GetPosicao(nullptr));
}

// Runs the payment dialog on the working record and takes its result back only on OK. In a
// read-only form the dialog can still be looked at, but nothing is kept.
void CFormViewPVDAV::OnPagamento() {
    CDocumentoPVDAV* d = Documento();
    const CQHZVVelmoAppInfo* info = Info();
    if (!d || !info || !m_inicializada) return;
    CQHPagamentoPVDAVDlg dialogo;
    dialogo.InicializaDlgSemDoModal(info->m_empresa, info->m_usuario, info->m_sessao, false);
    dialogo.SetConexoes(d->GetConexoes());
    dialogo.SetTrataDados(&d->GetRegras());
    // LimpaCampos leaves a blank working record, so the type is set before the dialog receives it.
    d->GetTrabalho().SetTipoPVDAV(m_programa.tipo);
    dialogo.SetDadosPVDAV(&d->GetTrabalho());
    if (dialogo.InicializaDlg() != IDOK || SomenteLeitura()) return;
    if (const CQHDadosPVDAV* r = dialogo.GetDadosPVDAV()) d->GetTrabalho() = *r;
    MostraTotais();
}

// A typed key opens that document by way of the list. The same key does nothing; a key that is not
// valid, or a user who does not want to abandon the changes, brings back the current document's
// key.
void CFormViewPVDAV::OnKillFocusChave() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !d->GetDadosClasse() || !m_inicializada) return;
    const uint64_t chave = m_chave->GetChave(nullptr);
    const uint64_t atual = d->GetAtual().GetChaveCompostaPVDAV();
    if (CQHChaveComposta::ComparaChaveComposta(chave, atual) == 0) return;
    if (CQHChaveComposta::EhValida(chave) && d->ConfirmaAbandono()) {
        if (CGridViewPVDAV* lista = CGridViewPVDAV::Atual()) lista->SelecionaChave(chave);
        TrocarFoco(false);
        return;
    }
    m_chave->SetChave(atual);
}

// The seller's edit follows the branch, and so does the stock location in the pre-sale. The DAV
// programs read the branch from its edit, the pre-sale the one AtualizaTabelasPreco remembered.
void CFormViewPVDAV::OnKillFocusFilial() {
    if (!m_inicializada) return;
    if (m_programa.tipo == CQHDadosPVDAV::kTipoPV) {
        if (SomenteLeitura()) return;
        AtualizaTabelasPreco();
        // Must follow AtualizaTabelasPreco, which sets m_ultimaFilial only while there are no
        // items. If the edit goes from branch 2 to 3 with items entered, the seller stays tied to
        // branch 2.
        m_vendedor->SetFilial(m_ultimaFilial, m_filial->GetAceitaFilialZero());
        if (m_local) m_local->SetPonteiroFilial(m_ultimaFilial);
    } else {
        ConfiguraFilial();
        AtualizaTabelasPreco();
        m_vendedor->SetFilial(m_filial->GetPosicao(nullptr));
        ConfiguraFilial();
    }
}

// Warns when the master record requires a seller and none is given; the pre-sale and the DAV each
// have their own setting. It only warns and does not bring the focus back. If the master record
// cannot be read, the check is passed over.
void CFormViewPVDAV::OnKillFocusVendedor() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_guardaMensagem || !m_inicializada || !d->EmpresaAberta()) return;
    CQHDadosMestre mestre;
    if (d->GetConexoes()->LeBufferMestre(&mestre) < 0) return;
    const bool exige = m_programa.tipo == CQHDadosPVDAV::kTipoPV
                           ? mestre.GetPreVendaInformarVendedor() != 0
                           : mestre.GetDAVInformarVendedor() != 0;
    if (exige && m_vendedor->GetPosicao(nullptr) == 0) {
        // The message box takes the focus itself, which could start this check again; the lowered
        // flag stops that until the box is closed.
        m_guardaMensagem = false;
        MostraMensagem(kInformarVendedor, MB_ICONWARNING);
        m_guardaMensagem = true;
    }
}

void CFormViewPVDAV::OnKillFocusCliente() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_guardaMensagem || !m_inicializada || !d->EmpresaAberta()) return;
    CQHDadosMestre mestre;
    if (d->GetConexoes()->LeBufferMestre(&mestre) < 0) return;
    const bool exige = m_programa.tipo == CQHDadosPVDAV::kTipoPV
                           ? mestre.GetPreVendaInformarCliente() != 0
                           : mestre.GetDAVInformarCliente() != 0;
    if (exige && m_cliente->GetPosicao(nullptr) == 0) {
        m_guardaMensagem = false;
        MostraMensagem(kInformarCliente, MB_ICONWARNING);
        m_guardaMensagem = true;
        // With a required client missing, the price tables are left as they are.
        return;
    }
    AtualizaTabelasPreco();
}

void CFormViewPVDAV::AtualizaTabelasPreco() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_inicializada || !d->EmpresaAberta()) return;
    // Once there are items the tables are no longer replaced, so the header does not change under
    // rows already entered. The remembered branch and client stay the same too.
    if (d->GetTrabalho().GetQuantidadeItem() > 0) return;
    const uint32_t filial = m_filial->GetPosicao(nullptr);
    const uint32_t cliente = m_cliente->GetPosicao(nullptr);
    // Suggests tables only when the branch or the client changed, so a table picked by hand
    // survives a mere pass through these edits. With branch 1 and client 5 remembered, client 8
    // replaces both tables and client 5 again replaces none.
    if (filial != m_ultimaFilial || cliente != m_ultimoCliente) {
        m_tabProdutos->SetPosicao(d->GetRegras().GetSugestaoTabPreco(filial, cliente, 'P'));
        m_tabServicos->SetPosicao(d->GetRegras().GetSugestaoTabPreco(filial, cliente, 'S'));
        m_ultimaFilial = filial;
        m_ultimoCliente = cliente;
        d->SetUltimaFilial(filial);
    }
    CQHDadosMestre mestre;
    const long r = d->GetConexoes()->LeBufferMestre(&mestre);
    if (r < 0)
        Fatal(r, m_programa.tipo == CQHDadosPVDAV::kTipoPV ? 386952 : 386961,
              m_programa.tipo == CQHDadosPVDAV::kTipoPV ? 788 : 150);
    m_sugerePercentual = mestre.GetSugerirDescontoPorcentagem() == 1;
    m_percentual->SetValue(m_sugerePercentual);
    AtualizaConsultaProduto();
    // The pre-sale's settings go by m_ultimaFilial, so they are read again only after it has been
    // renewed above.
    if (m_programa.tipo == CQHDadosPVDAV::kTipoPV) ConfiguraFilial();
}

// Applies the branch's settings to the item fields: whether services can be sold and whether a
// service item may have a discount.
void CFormViewPVDAV::ConfiguraFilial() {
    CDocumentoPVDAV* d = Documento();
    if (!d || !m_inicializada || !d->EmpresaAberta()) return;
    const uint32_t filial =
        m_programa.tipo == CQHDadosPVDAV::kTipoPV ? m_ultimaFilial : m_filial->GetPosicao(nullptr);
    const bool pv = m_programa.tipo == CQHDadosPVDAV::kTipoPV;
    CQHDadosMestreFilial mestreFilial;
    bool diferenciado = false;
    // Branch 0 means none chosen: no branch record is read and the company's master record decides
    // on the discount.
    if (filial != 0) {
        const long r = d->GetConexoes()->LeBufferMestreFilial(filial, &mestreFilial, 0);
        if (r < 0) Fatal(r, pv ? 382531 : 382612, pv ? 1073 : 258);
        // A branch that sells no services gets the option turned off and the choice put on
        // product, so that the disabled button is not the chosen one.
        if (mestreFilial.GetPermitirVendaServicos() == 0) {
            m_servico->SetValue(false);
            m_servico->Enable(false);
            m_produto->SetValue(true);
        }
        diferenciado = mestreFilial.GetUtilizaDescontoDiferenciado() != 0;
    }
    // The branch's answer counts only when it has discount rules of its own. With them on and
    // service discounts at 0, the result is false even if the master record allows them.
    if (diferenciado) {
        m_descontoServico = mestreFilial.GetPermiteDescontoItemServico() != 0;
    } else {
        CQHDadosMestre mestre;
        const long r = d->GetConexoes()->LeBufferMestre(&mestre);
        if (r < 0) Fatal(r, pv ? 382540 : 382621, pv ? 1095 : 280);
        m_descontoServico = mestre.GetPermiteDescontoItemServico() != 0;
    }
}

// Points the code's look-up at the header's branch and at the table of the chosen item type. It
// has to run after any of these changes, or codes would be looked up in the earlier table.
void CFormViewPVDAV::AtualizaConsultaProduto() {
    if (!m_inicializada) return;
    m_codigo->SetPonteiroFilial(m_filial->GetPosicao(nullptr));
    m_codigo->SetPonteiroTabelaPreco(TabelaCabecalho(m_produto->GetValue() ? 'P' : 'S'));
}

// Only 'S' gives the service table; any other type gives the product table.
uint32_t CFormViewPVDAV::TabelaCabecalho(uint8_t tipo) const {
    return tipo == 'S' ? m_tabServicos->GetPosicao(nullptr) : m_tabProdutos->GetPosicao(nullptr);
}
