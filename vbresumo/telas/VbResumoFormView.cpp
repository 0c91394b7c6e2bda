/*
 * Builds the three-pane window and runs the form pane on top of the document: the pages hold the
 * typed values, the document holds the map, and the rules object checks it. A map to show arrives
 * in the document's holder, which the form and its pages read; a save goes back through
 * ColetaRegistro, validation and EnviaRegistros. The general page calls in here when some of its
 * fields lose the focus, to load totalisers, look for an existing map or recompute net sales. The
 * lookups among those calls do nothing until CriaControles has set m_inicializada.
 */
#include "vbresumo/telas/VbResumoFormView.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

#include "framework/CursorEspera.h"
#include "framework/QHZVFCMainFrame.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbresumo/logica/AcessoLeituraMFD.h"
#include "vbresumo/logica/RegrasFormMapaResumo.h"
#include "vbresumo/telas/VbResumoDoc.h"
#include "vbresumo/telas/VbResumoGridView.h"
#include "vbresumo/telas/VbResumoTabGeral.h"
#include "vbresumo/telas/VbResumoTabNaoFiscais.h"
#include "vbresumo/telas/VbResumoTabTributados.h"
#include "vbresumo/telas/VbResumoTreeView.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHTabCtrl.h"

namespace {

// Build stamp of this source, handed to the fatal error report in OnGravar.
constexpr const char* kCompilacao = __DATE__ " " __TIME__;
constexpr uint32_t kAviso = MB_OK | MB_ICONWARNING;

// Null when there is no program object, so OnLerMFD tests it before taking company, user and
// session from it.
const CQHZVVelmoAppInfo* Info() {
    const CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo();
    return p ? p->GetAppInfo() : nullptr;
}

}  // namespace

// The control installed here has the exact type that AssociaComandos casts back to; the two must
// change together.
CVbResumoFormView::CVbResumoFormView() {
    SetControleComandos(
        std::make_unique<CQHControleComandos<CVbResumoFormView>>(this, kTelaMapaResumo));
}

// Without a document nothing is bound and the result is 0, the same as success. A negative code
// from loading the shortcuts is passed on and leaves both commands unbound.
long CVbResumoFormView::AssociaComandos(CQHControleComandosBase* base) {
    CVbResumoDoc* d = Documento();
    if (!d || !base) return 0;
    auto* comandos = static_cast<CQHControleComandos<CVbResumoFormView>*>(base);
    comandos->SetConexoes(d->GetConexoes());
    if (const long r = comandos->CarregaAtalhos(); r < 0) return r;
    comandos->AssociaComando(33, ID_INTEGRAR_CN, &CVbResumoFormView::OnIntegrarCN);
    comandos->AssociaComando(34, ID_INTEGRAR_EF, &CVbResumoFormView::OnIntegrarEF);
    return 0;
}

void CVbResumoFormView::OnIntegrarCN() {
    Protege([this] {
        if (CVbResumoDoc* d = Documento()) d->OnIntegrarCN();
    });
}

void CVbResumoFormView::OnIntegrarEF() {
    Protege([this] {
        if (CVbResumoDoc* d = Documento()) d->OnIntegrarEF();
    });
}

CVbResumoDoc* CVbResumoFormView::Documento() const {
    // Null both when the view has no document and when the document is of another class, hence the
    // tests in the callers.
    return dynamic_cast<CVbResumoDoc*>(GetDocument());
}

bool CVbResumoFormView::OnCreate(wxDocument* documento, long flags) {
    if (!wxView::OnCreate(documento, flags)) return false;
    // The splitters need the program's own main frame. Under another top window, or none, just the
    // form is created, without tree and list, and the result is still true.
    auto* moldura = dynamic_cast<CQHZVFCMainFrame*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    if (!moldura) {
        if (wxWindow* pai = GetPaiFormulario()) CriaJanela(pai);
        return true;
    }
    const int tamanhos[3] = {180, 200, 0};
    // Same order as tamanhos: tree, list, form. Tree and list are views of their own on the same
    // document; each gets its frame and document before OnCreate, and a failed OnCreate gives a
    // null pane.
    const CQHZVFCMainFrame::FabricaPainel paineis[3] = {
        [documento](wxWindow* pai) -> wxWindow* {
            auto* arvore = new CVbResumoTreeView();
            arvore->SetFrame(pai);
            arvore->SetDocument(documento);
            return arvore->OnCreate(documento, 0) ? arvore->GetTreeCtrl() : nullptr;
        },
        [documento](wxWindow* pai) -> wxWindow* {
            auto* lista = new CVbResumoGridView();
            lista->SetFrame(pai);
            lista->SetDocument(documento);
            return lista->OnCreate(documento, 0) ? lista->GetGrade() : nullptr;
        },
        [this](wxWindow* pai) -> wxWindow* {
            CriaJanela(pai);
            return GetFormulario();
        },
    };
    return moldura->CriaDivisores(tamanhos, paineis);
}

// The page numbers given here are used later: OnGravar selects page 0, the general one, on a field
// error. ICMS and ISS share one class and differ by the kind passed to it.
void CVbResumoFormView::CriaControles(wxWindow* f) {
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    m_modo = new wxStaticText(f, 1002, TextoParaWx("Inclusão"));
    coluna->Add(m_modo, 0, wxALL, 6);
    m_tab = new CQHTabCtrl(f, 1001);
    m_tab->AtivaRedimensionamento(false);
    m_geral = new CVbResumoTabGeral(m_tab, this);
    m_geral->Inicializa();
    m_tab->IncluiPasta(m_geral, "Principal", 0);
    m_icms = new CVbResumoTabTributados(m_tab, this, CamposTributadosMapa::kICMS);
    m_icms->Inicializa();
    m_tab->IncluiPasta(m_icms, "ICMS", 1);
    m_iss = new CVbResumoTabTributados(m_tab, this, CamposTributadosMapa::kISS);
    m_iss->Inicializa();
    m_tab->IncluiPasta(m_iss, "ISS", 2);
    // Created with the form, never a tab.
    m_naoFiscais = new CVbResumoTabNaoFiscais(m_tab);
    // Hidden but still in use: clearing, showing a map and reading the MFD write to it directly,
    // because the tab control does not know it.
    m_naoFiscais->Inicializa();
    m_naoFiscais->Hide();
    coluna->Add(m_tab, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    auto* cn = new wxButton(f, ID_INTEGRAR_CN, TextoParaWx("Integrar CN"));
    auto* ef = new wxButton(f, ID_INTEGRAR_EF, TextoParaWx("Integrar EF"));
    botoes->Add(cn, 0, wxRIGHT, 4);
    botoes->Add(ef, 0);
    botoes->AddStretchSpacer();
    auto* ok = new wxButton(f, IDOK, "OK");
    botoes->Add(ok, 0, wxRIGHT, 4);
    botoes->Add(new wxButton(f, IDCANCEL, TextoParaWx("Cancelar (ESC)")), 0);
    coluna->Add(botoes, 0, wxEXPAND | wxALL, 6);
    f->SetSizer(coluna);

    // OnGravar has no Protege of its own, so it is wrapped here; the integration handlers wrap
    // themselves, since the shortcuts call them too.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Protege([this] { OnGravar(); }); });
    cn->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnIntegrarCN(); });
    ef->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnIntegrarEF(); });
    // Set last, so that a focus event during creation cannot start a lookup while pages are still
    // missing.
    m_inicializada = true;
}

void CVbResumoFormView::OnInicializa() {
    CQHZVVelmoFormView::OnInicializa();
    // The lookup edits get their session and connection before the form is cleared and the user
    // can reach them.
    if (m_geral) m_geral->InicializaConsultas();
    CVbResumoDoc* d = Documento();
    m_editavel = d && d->Editavel();
    LimpaCampos();
    // The general page's first field takes the focus, so that keys typed
    // once the window is active reach the page (its shortcut keys included).
    if (wxWindow* filial = m_geral ? m_geral->Controle(1024) : nullptr) filial->SetFocus();
}

// An empty form stands for a new map, so the mode goes back to inclusion. Editability is asked
// without a map, so no Origem is looked at.
void CVbResumoFormView::LimpaCampos() {
    CQHZVVelmoFormView::LimpaCampos();
    if (m_naoFiscais) m_naoFiscais->LimpaCampos();
    CVbResumoDoc* d = Documento();
    m_editavel = d && d->Editavel();
    m_inclusao = true;
    MostraModo();
}

void CVbResumoFormView::MostraModo() {
    if (m_modo) m_modo->SetLabel(TextoParaWx(m_inclusao ? "Inclusão" : "Consulta/Alteração"));
}

// Composite key 0 marks a map not stored yet, shown as an inclusion; another key means consult or
// alter. Editability is asked again because it also depends on this map's Origem.
void CVbResumoFormView::OnMostraRegistro(CQHZVFCDados* dados) {
    auto* holder = static_cast<CVbResumoDoc::Dados*>(dados);
    CVbResumoDoc* d = Documento();
    if (!holder || !d) return;
    m_editavel = d->Editavel(&holder->m_atual);
    m_inclusao = holder->m_atual.GetChaveCompostaMapaResumo() == 0;
    MostraModo();
    if (m_naoFiscais) m_naoFiscais->MostraTotalizadores(holder->m_atual);
}

void CVbResumoFormView::OnGravado(CQHZVFCDados* /*dados*/) {
    CVbResumoDoc* d = Documento();
    if (!d) return;
    d->Incluir();
    if (wxWindow* primeiro = GetPrimeiroControle()) primeiro->SetFocus();
}

// A zero or negative result changes nothing here, so the typed values are left on the pages.
void CVbResumoFormView::OnGravadoResultado(CQHZVFCDados* /*dados*/, int32_t resultado) {
    CVbResumoDoc* d = Documento();
    if (d && resultado > 0) MostraRegistro(d->GetDadosClasse());
}

// The base class answers first, and true means the event is settled. The integration ids serve the
// buttons and the menu commands alike, and the document decides on both.
bool CVbResumoFormView::AtualizaControle(wxUpdateUIEvent& evento) {
    if (CQHZVVelmoFormView::AtualizaControle(evento)) return true;
    CVbResumoDoc* d = Documento();
    switch (evento.GetId()) {
        case IDOK:
            evento.Enable(m_editavel);
            return true;
        case ID_INTEGRAR_CN:
            evento.Enable(d && d->PodeIntegrarCN());
            return true;
        case ID_INTEGRAR_EF:
            evento.Enable(d && d->PodeIntegrarEF());
            return true;
        default:
            return false;
    }
}

void CVbResumoFormView::OnGravar() {
    CVbResumoDoc* d = Documento();
    if (!d || !d->Editavel()) return;
    CVbResumoDoc::Dados* holder = d->GetDadosClasse();
    if (!holder || !ColetaRegistro(holder)) return;
    // Validation gets a copy, so whatever it changes there does not reach the document's map.
    CQHDadosMapaResumo copia = holder->m_atual;
    if (d->GetRegras().ValidarGravacao(&copia)) {
        d->EnviaRegistros();
        return;
    }
    CQHDadosErro* erro = d->GetConexoes()->GetUltimoErro();
    // A negative Hr is a technical failure and is reported with the server's code; a refusal by a
    // rule goes straight to the message below.
    if (erro->GetHr() < 0) {
        ReportaErroFatal(static_cast<uint32_t>(erro->GetHr()), 382868,
                         static_cast<int32_t>(erro->GetCodigoServidor()), "VbResumoFormView", 137,
                         kCompilacao);
    }
    MostraMensagem(static_cast<int32_t>(erro->GetCodigoErro()), kAviso);
    if (const int id = ControleDoCampoErro(erro->GetCampoErro()); id != 0 && m_geral) {
        // The page comes to the front first, since a control on a hidden page cannot take the
        // focus. Id 0 means the error has no field to go to.
        m_tab->SelecionaPasta(0);
        if (wxWindow* controle = m_geral->Controle(id)) controle->SetFocus();
    }
}

// Reads into a local map and shows it when the read succeeds, so a failure leaves the typed values
// as they were. The values go to the controls, not to the document's map, which receives them at
// the next ColetaRegistro.
void CVbResumoFormView::OnLerMFD() {
    CVbResumoDoc* d = Documento();
    const CQHZVVelmoAppInfo* info = Info();
    if (!d || !info || !d->Editavel()) return;
    CursorEspera espera;
    CQHBufferDados* conexao = d->GetConexoes();
    // A factory rather than an object, so that LerMFD decides when, and whether, the access is
    // created.
    auto cria = [info, conexao]() -> std::unique_ptr<IAcessoLeituraMFD> {
        return std::make_unique<AcessoLeituraMFD>(info->m_empresa, info->m_usuario, info->m_sessao,
                                                  conexao);
    };
    CQHDadosMapaResumo lido;
    if (!LerMFD(cria, *conexao, m_inclusao, m_geral->GetDataMovimentacao(), lido)) return;
    m_geral->MostraMapa(lido);
    m_icms->MostraTotalizadores(lido);
    m_iss->MostraTotalizadores(lido);
    m_naoFiscais->MostraTotalizadores(lido);
}

// The callbacks hold references to the document and this form, so the result must not outlive the
// call it is built for. selecionaMapa gives 0 when there is no list, and restaura puts back the
// values the general page noted when its fields lost the focus.
AcoesMapaExistente CVbResumoFormView::Acoes(CVbResumoDoc& d) {
    AcoesMapaExistente acoes;
    acoes.confirmaAbandono = [&d] { return d.ConfirmaAbandono(); };
    acoes.selecionaMapa = [](uint64_t chave) -> long {
        CVbResumoGridView* lista = CVbResumoGridView::Atual();
        return lista ? lista->SelecionaMapa(chave) : 0;
    };
    acoes.restaura = [this] {
        m_geral->RestauraECF();
        m_geral->RestauraData();
    };
    return acoes;
}

// The three lists are replaced together or, when the load returns false, not at all.
void CVbResumoFormView::CarregaTotalizadoresECF(uint32_t ecf) {
    CVbResumoDoc* d = Documento();
    if (!m_inicializada || !d) return;
    CursorEspera espera;
    const AcoesMapaExistente acoes = Acoes(*d);
    ListasTotalizadoresMapa listas;
    // The leading :: picks the free function; without it the name would resolve to this method.
    if (!::CarregaTotalizadoresECF(*d->GetConexoes(), ecf, m_geral->GetDataMovimentacao(), acoes,
                                   listas))
        return;
    m_icms->SetListaTotalizadores(listas.icms);
    m_iss->SetListaTotalizadores(listas.iss);
    m_naoFiscais->SetListaTotalizadores(listas.naoFiscais);
}

// Before the form is built, or without a document, it answers true with existe false, as if no map
// had been found.
bool CVbResumoFormView::VerificaMapaExistente(uint32_t data, uint32_t ecf, bool& existe) {
    CVbResumoDoc* d = Documento();
    existe = false;
    if (!m_inicializada || !d) return true;
    const AcoesMapaExistente acoes = Acoes(*d);
    return ::VerificaMapaExistente(*d->GetConexoes(), data, ecf, existe, acoes);
}

// Works from the values now on the pages rather than the document's map, so the result follows
// typing that has not been collected yet.
void CVbResumoFormView::CalculaVendaLiquida() {
    if (!m_geral || !m_icms || !m_iss) return;
    const CamposTributadosMapa icms = m_icms->Campos();
    const CamposTributadosMapa iss = m_iss->Campos();
    m_geral->SetVendaLiquida(::CalculaVendaLiquida(m_geral->GetVendaBruta(), icms.cancelamento,
                                                   icms.desconto, iss.cancelamento, iss.desconto));
}
