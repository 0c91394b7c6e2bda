/*
 * Shows one coupon on five tab pages, or takes a typed invoice, and lays out the main window
 * around it. Data passes through the working coupon in CLogicaNotas: OnMostraRegistro copies the
 * shown record into it, the pages work on it, and OnColetaRegistro fills the record from it. OK
 * collects first, checks the rules next and sends the record last. The ERP buttons and shortcuts
 * go straight to the document, and AtualizaControle decides when the buttons are enabled.
 */
#include "vbnotas/telas/VbNotasFormView.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "framework/QHZVFCMainFrame.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbnotas/telas/VbNotasGridView.h"
#include "vbnotas/telas/VbNotasPastas.h"
#include "vbnotas/telas/VbNotasTabNFe.h"
#include "vbnotas/telas/VbNotasTreeView.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosCupomPagamento.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

CVbNotasFormView* g_formulario = nullptr;
constexpr const char* kCompilacao = __DATE__ " " __TIME__;

// Shortcut commands of screen 6.
constexpr uint32_t kAtalhoGerarNota = 37;
constexpr uint32_t kAtalhoEstoque = 35;
constexpr uint32_t kAtalhoFinanceiro = 36;

// The five pages, in order; their fields come with the pages' own screens.
constexpr const char* kPastas[] = {"Principal", "Itens", "Faturamento", "Recebimentos", "NF-e"};

}  // namespace

CVbNotasFormView::CVbNotasFormView() {
    g_formulario = this;
    SetControleComandos(
        std::make_unique<CQHControleComandos<CVbNotasFormView>>(this, kTelaAtalhos));
}

CVbNotasFormView::~CVbNotasFormView() {
    // Another form may have registered itself since, and its pointer must survive this destructor.
    if (g_formulario == this) g_formulario = nullptr;
}

CVbNotasFormView* CVbNotasFormView::Atual() { return g_formulario; }

// Null when the view has no document or one of another class, so callers test the result before
// use.
CVbNotasDoc* CVbNotasFormView::Documento() const {
    return dynamic_cast<CVbNotasDoc*>(GetDocument());
}

// Makes the tree and list views and hands the frame three factories, in pane order: tree, list,
// form. When the top window is not a CQHZVFCMainFrame there are no panes to split, and only the
// form's window is created.
bool CVbNotasFormView::OnCreate(wxDocument* documento, long flags) {
    if (!CQHZVVelmoFormView::OnCreate(documento, flags)) return false;
    auto* moldura = dynamic_cast<CQHZVFCMainFrame*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    if (!moldura) return CriaJanela(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    // The tree and the list belong to the document like the form; wx deletes
    // them with it.
    auto* arvore = new CVbNotasTreeView();
    auto* lista = new CVbNotasGridView();
    const CQHZVFCMainFrame::FabricaPainel paineis[3] = {
        [documento, arvore](wxWindow* pai) -> wxWindow* {
            // SetDocument registers the view with the document, and the frame must also be set
            // before OnCreate builds the tree in it. A null return tells the frame that the pane
            // was not made.
            arvore->SetDocument(documento);
            arvore->SetFrame(pai);
            if (!arvore->OnCreate(documento, 0)) return nullptr;
            return arvore->GetTreeCtrl();
        },
        [documento, lista](wxWindow* pai) -> wxWindow* {
            lista->SetDocument(documento);
            lista->SetFrame(pai);
            if (!lista->OnCreate(documento, 0)) return nullptr;
            return lista->GetGrade();
        },
        [this](wxWindow* pai) -> wxWindow* {
            CriaJanela(pai);
            return GetFormulario();
        }};
    // The list leaves the form room for its tallest page at 1024x768.
    const int tamanhos[3] = {180, 150, 0};
    return moldura->CriaDivisores(tamanhos, paineis);
}

void CVbNotasFormView::CriaControles(wxWindow* f) {
    // The pages scroll inside their own pane when the frame is small; the
    // buttons below stay in sight.
    auto* rolagem = new wxScrolledWindow(f, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxTAB_TRAVERSAL | wxVSCROLL | wxHSCROLL);
    rolagem->SetScrollRate(8, 8);
    m_pastas = new CQHTabCtrl(rolagem, 1001);
    // A page turned to starts at its top, its tabs in sight.
    m_pastas->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [rolagem](wxBookCtrlEvent& e) {
        // Skip lets the page change go on to its other handlers.
        e.Skip();
        // The tab control also turns pages while the pane destroys it.
        if (!rolagem->IsBeingDeleted()) rolagem->Scroll(0, 0);
    });
    // The page logic needs a document; without one, pages 0 to 3 become plain empty panels below.
    if (CVbNotasDoc* documento = Documento())
        m_paginasNota = std::make_unique<CVbNotasPastas>(m_pastas, *documento);
    for (int i = 0; i < 4; ++i) {
        wxWindow* pagina = m_paginasNota ? m_paginasNota->Pagina(i) : nullptr;
        // The stand-by panels take ids 103 to 106 for pages 0 to 3. The index passed last must
        // match the order of kPastas.
        m_pastas->IncluiPasta(pagina ? pagina : new wxPanel(m_pastas, 103 + i), kPastas[i], i);
    }
    auto* nfe = new CVbNotasTabNFe(m_pastas);
    nfe->Inicializa();
    // Page 4 goes in after the loop, so its position agrees with its index and title.
    m_pastas->IncluiPasta(nfe, kPastas[4], 4);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    // The ERP's buttons wrap onto a second line in a narrow frame, OK and
    // Cancelar keep the right edge.
    auto* integracao = new wxWrapSizer(wxHORIZONTAL);
    const struct {
        int id;
        const char* texto;
    } erp[] = {
        {1077, "Gerar Nota Fiscal"}, {1079, "Integrar Estoque"}, {1080, "Integrar Financeiro"}};
    for (const auto& b : erp)
        integracao->Add(new wxButton(f, b.id, TextoParaWx(b.texto)), 0, wxRIGHT | wxBOTTOM, 4);
    // Proportion 1 gives this sizer all the spare width, which pushes OK and Cancelar to the right
    // edge.
    botoes->Add(integracao, 1);
    auto* ok = new wxButton(f, IDOK, "OK");
    ok->SetDefault();
    botoes->Add(ok, 0, wxRIGHT | wxBOTTOM, 4);
    botoes->Add(new wxButton(f, IDCANCEL, "Cancelar"), 0, wxBOTTOM, 4);
    auto* paginas = new wxBoxSizer(wxVERTICAL);
    paginas->Add(m_pastas, 1, wxEXPAND | wxALL, 4);
    rolagem->SetSizer(paginas);
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    // The scrolled pages take the spare height, while the button row keeps its own.
    coluna->Add(rolagem, 1, wxEXPAND);
    coluna->Add(botoes, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    f->SetSizer(coluna);
    // Button events travel up to the parent window, so binding on the form with the button's id is
    // enough.
    f->Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protege([this] { OnOK(); }); }, IDOK);
    f->Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protege([this] { GerarNotaFiscal(); }); }, 1077);
    f->Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protege([this] { IntegrarEstoque(); }); }, 1079);
    f->Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protege([this] { IntegrarFinanceiro(); }); }, 1080);
}

// The order matters: the working coupon is emptied, gets its one blank payment, and only then are
// the pages refreshed from it.
void CVbNotasFormView::LimpaCampos() {
    CQHZVVelmoFormView::LimpaCampos();
    if (CVbNotasDoc* documento = Documento()) {
        CQHDadosCupom& trabalho = documento->GetLogica().GetCupomTrabalho();
        trabalho = CQHDadosCupom();
        // The billing and receipt pages always have a first payment to fill.
        trabalho.AdicionaPagamento(CQHDadosCupomPagamento());
    }
    AtualizaPastas();
    if (wxWindow* primeiro = GetPrimeiroControle()) primeiro->SetFocus();
}

void CVbNotasFormView::AtualizaPastas() {
    // Does nothing until CriaControles has made the pages, or when it ran without a document.
    if (m_paginasNota) m_paginasNota->AtualizaPastas();
}

void CVbNotasFormView::OnMostraRegistro(CQHZVFCDados* dados) {
    CVbNotasDoc* documento = Documento();
    auto* holder = dynamic_cast<CVbNotasDoc::Dados*>(dados);
    if (documento && holder) documento->GetLogica().GetCupomTrabalho().Copiar(&holder->m_atual);
}

void CVbNotasFormView::OnColetaRegistro(CQHZVFCDados* dados) {
    CVbNotasDoc* documento = Documento();
    auto* holder = dynamic_cast<CVbNotasDoc::Dados*>(dados);
    if (documento && holder) documento->GetLogica().ColetaNovoRegistro(holder->m_atual);
}

void CVbNotasFormView::OnInclusao() {
    CQHZVVelmoFormView::OnInclusao();
    if (m_pastas && m_pastas->GetPageCount() > 0) m_pastas->SetSelection(0);
}

void CVbNotasFormView::OnInicializa() {
    CQHZVVelmoFormView::OnInicializa();
    LimpaCampos();
}

// Only a result of exactly 0 clears the form for the next invoice; after any other value this
// method changes nothing further.
void CVbNotasFormView::OnGravadoResultado(CQHZVFCDados* dados, int32_t resultado) {
    CQHZVVelmoFormView::OnGravadoResultado(dados, resultado);
    if (resultado != 0) return;
    // Saved: an empty form for the next invoice.
    if (CVbNotasDoc* documento = Documento()) documento->Incluir();
    if (m_pastas && m_pastas->GetPageCount() > 0) m_pastas->SetSelection(0);
}

// A negative result from loading the shortcuts is returned as it is and no command is tied.
// Otherwise each shortcut is paired with its button's id and method, such as 37 with 1077 and
// GerarNotaFiscal.
long CVbNotasFormView::AssociaComandos(CQHControleComandosBase* comandos) {
    auto* mapa = dynamic_cast<CQHControleComandos<CVbNotasFormView>*>(comandos);
    if (!mapa) return 0;
    const long r = mapa->CarregaAtalhos();
    if (r < 0) return r;
    mapa->AssociaComando(kAtalhoGerarNota, 1077, &CVbNotasFormView::GerarNotaFiscal);
    mapa->AssociaComando(kAtalhoEstoque, 1079, &CVbNotasFormView::IntegrarEstoque);
    mapa->AssociaComando(kAtalhoFinanceiro, 1080, &CVbNotasFormView::IntegrarFinanceiro);
    return 0;
}

// Returns true when the base or this method has settled the control's state, false for ids left to
// others.
bool CVbNotasFormView::AtualizaControle(wxUpdateUIEvent& evento) {
    if (CQHZVVelmoFormView::AtualizaControle(evento)) return true;
    const int id = evento.GetId();
    if (id != 1077 && id != 1079 && id != 1080) return false;
    CVbNotasDoc* documento = Documento();
    const CVbNotasDoc::Dados* holder = documento ? documento->GetDadosClasse() : nullptr;
    // With no holder the button is greyed and the right side is not evaluated, so a null document
    // is never dereferenced here.
    evento.Enable(holder && documento->GetLogica().Habilitado(id, holder->m_atual,
                                                              documento->EmpresaAberta()));
    return true;
}

void CVbNotasFormView::OnOK() {
    CVbNotasDoc* documento = Documento();
    if (!documento) return;
    CVbNotasDoc::Dados* holder = documento->GetDadosClasse();
    // A collection that returns false ends the save here, before the rules are asked.
    if (!holder || !ColetaRegistro(holder)) return;
    CQHTrataDadosCupomFiscal& regras = documento->GetLogica().GetRegras();
    if (regras.ValidarGravacaoCupom(&holder->m_atual)) {
        documento->EnviaRegistros();
        return;
    }
    // The reason for the refusal is read from the connection's last error, so no other data access
    // should come between the check and this line.
    const CQHDadosErro& erro = *regras.GetConexoes()->GetUltimoErro();
    // A negative Hr is reported as a fatal error first; a plain rule refusal goes directly to the
    // message for its error code.
    if (erro.GetHr() < 0)
        ReportaErroFatal(static_cast<uint32_t>(erro.GetHr()), 386995,
                         static_cast<int32_t>(erro.GetCodigoServidor()), "VbNotasFormView", 119,
                         kCompilacao);
    MostraMensagem(GetFormulario(), static_cast<int32_t>(erro.GetCodigoErro()),
                   MB_OK | MB_ICONWARNING);
}

// Button 1077 and its shortcut both end here, and the two methods below serve their own pairs in
// the same way. Without a document nothing happens.
void CVbNotasFormView::GerarNotaFiscal() {
    if (CVbNotasDoc* documento = Documento()) documento->GerarNotaFiscal();
}

void CVbNotasFormView::IntegrarEstoque() {
    if (CVbNotasDoc* documento = Documento()) documento->Integrar(CMD_INTEGRAR_ESTOQUE);
}

void CVbNotasFormView::IntegrarFinanceiro() {
    if (CVbNotasDoc* documento = Documento()) documento->Integrar(CMD_INTEGRAR_FINANCEIRO);
}
