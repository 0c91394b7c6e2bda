/*
 * Gives a document's view its form panel and links the two to the program's data. Notices from the
 * document arrive in OnUpdate and are sorted by OnUpdateAviso into showing, clearing, collecting
 * or the general dispatcher. Keys go from the panel's hook through PreTranslateMessage to focus
 * moves, a button, cancel or the command table. AtualizaVisao collects and confirms what the form
 * shows, so that filling or clearing fields is not taken for editing. Panel and view point at each
 * other, and whichever goes first clears the other's pointer.
 */
#include "framework/QHZVFCFormView.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/scrolwin.h>

#include "framework/QHZVFCDialogBase.h"
#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCPrograma.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/NoFocoWx.h"
#include "vbtelas/kit/TeclasWx.h"

// The form panel: the view's window. Its idle updates go to the view first,
// so the company rule wins over the program's own update handlers.
class FormularioWx : public wxScrolledWindow {
public:
    FormularioWx(wxWindow* pai, CQHZVFCFormView* visao)
        : wxScrolledWindow(pai, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTAB_TRAVERSAL | wxVSCROLL | wxHSCROLL),
          m_visao(visao) {
        // Eight pixels per scroll step in both directions; without a rate wx does not scroll the
        // panel at all.
        SetScrollRate(8, 8);
    }
    ~FormularioWx() override {
        // The parent window may destroy the panel before the view ends, and the view must not keep
        // its address.
        if (m_visao) m_visao->m_formulario = nullptr;
    }
    void Desliga() { m_visao = nullptr; }
    CQHZVFCFormView* Visao() const { return m_visao; }

protected:
    // wx brings a focused child into view by reading both windows' places on
    // the screen, round trips to the display server at every focus change: a
    // form that fits and is not scrolled has nothing to bring into view.
    bool ShouldScrollToChildOnFocus(wxWindow* filho) override {
        int x = 0, y = 0;
        GetViewStart(&x, &y);
        const wxSize visivel = GetClientSize(), total = GetVirtualSize();
        // Only zero matters in the view start, so its being in scroll units is no problem. A form
        // 600 high in a client area of 600 stops here; at 601 the base class decides.
        if (x == 0 && y == 0 && total.x <= visivel.x && total.y <= visivel.y) return false;
        return wxScrolledWindow::ShouldScrollToChildOnFocus(filho);
    }

    bool TryBefore(wxEvent& evento) override {
        if (m_visao && evento.GetEventType() == wxEVT_UPDATE_UI &&
            evento.GetEventObject() != this) {
            // Starts as false, so the event continues to the normal handlers unless the view says
            // it has settled the control's state.
            bool decidido = false;
            ProtegeHandler(
                [&] { decidido = m_visao->AtualizaControle(static_cast<wxUpdateUIEvent&>(evento)); });
            if (decidido) return true;
        }
        return wxScrolledWindow::TryBefore(evento);
    }

private:
    CQHZVFCFormView* m_visao;
};

namespace {

constexpr int kIdCancelar = 2;

}  // namespace

CQHZVFCFormView::CQHZVFCFormView() = default;

// The panel belongs to its parent window and can outlive the view, so it is cut loose rather than
// deleted.
CQHZVFCFormView::~CQHZVFCFormView() {
    if (auto* formulario = dynamic_cast<FormularioWx*>(m_formulario)) formulario->Desliga();
    m_comandos.reset();
}

bool CQHZVFCFormView::OnCreate(wxDocument* documento, long flags) {
    if (!wxView::OnCreate(documento, flags)) return false;
    wxWindow* pai = GetPaiFormulario();
    // Without a parent the view is still valid and simply has no panel; the methods that need one
    // test m_formulario.
    if (pai == nullptr) return true;
    // Creation is put off only for a top-level parent not yet shown, and CriaJanelaAdiada has to
    // be called later to build the panel.
    if (AdiaFormularioAteMostrar() && pai->IsTopLevel() && !pai->IsShown()) {
        m_adiado = true;
        return true;
    }
    CriaJanela(pai);
    return true;
}

bool CQHZVFCFormView::CriaJanelaAdiada() {
    if (!m_adiado) return false;
    // Cleared before building, so a repeated or nested call finds nothing pending.
    m_adiado = false;
    wxWindow* pai = GetPaiFormulario();
    return pai != nullptr && CriaJanela(pai);
}

bool CQHZVFCFormView::OnClose(bool apagarJanela) {
    // The base may refuse to close, and then the panel must stay connected.
    if (!wxView::OnClose(apagarJanela)) return false;
    if (auto* formulario = dynamic_cast<FormularioWx*>(m_formulario)) formulario->Desliga();
    m_formulario = nullptr;
    return true;
}

wxWindow* CQHZVFCFormView::GetPaiFormulario() {
    if (wxWindow* quadro = GetFrame()) return quadro;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

bool CQHZVFCFormView::CriaJanela(wxWindow* pai) {
    // One panel per view: a second call changes nothing and answers false.
    if (m_formulario || !pai) return false;
    auto* formulario = new FormularioWx(pai, this);
    // Stored before CriaControles runs, so code that builds the controls can already reach the
    // panel through GetJanelaFormulario.
    m_formulario = formulario;
    formulario->Bind(wxEVT_CHAR_HOOK, &CQHZVFCFormView::OnCharHook, this);
    // Id 2 serves both a button with that id and the Esc key, which sends the same command.
    formulario->Bind(wxEVT_BUTTON, &CQHZVFCFormView::OnComandoCancelar, this, kIdCancelar);
    Protege([&] { CriaControles(formulario); });
    return true;
}

wxWindow* CQHZVFCFormView::GetJanelaFormulario() { return m_formulario; }

// Answers null for a window that is not a form panel and for a panel whose view has already gone.
CQHZVFCFormView* CQHZVFCFormView::DoFormulario(wxWindow* janela) {
    auto* formulario = dynamic_cast<FormularioWx*>(janela);
    return formulario ? formulario->Visao() : nullptr;
}

CQHZVFCDocument* CQHZVFCFormView::GetDocumentoFC() const {
    return dynamic_cast<CQHZVFCDocument*>(GetDocument());
}

void CQHZVFCFormView::SetControleComandos(std::unique_ptr<CQHControleComandosBase> comandos) {
    m_comandos = std::move(comandos);
}

std::unique_ptr<ControleDeComando> CQHZVFCFormView::ControleComando(int id) {
    if (!m_formulario) return nullptr;
    return ControleComandoWx(*m_formulario, id);
}

void CQHZVFCFormView::OnCharHook(wxKeyEvent& evento) {
    // A key whose handling failed was acted on: it goes no further.
    bool consumida = true;
    Protege([&] {
        wxWindow* foco = wxWindow::FindFocus();
        consumida = PreTranslateMessage(TeclaDeEventoWx(evento, foco), foco);
    });
    // Skip lets wx carry on to the focused control; without it an ordinary character would never
    // be typed.
    if (!consumida) evento.Skip();
}

// The answer says whether the key is used up. Field and button keys count as used even when there
// was nothing to move to or press, while a command key depends on the command table.
bool CQHZVFCFormView::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    switch (ClassificaTecla(tecla)) {
        case TECLA_PROXIMO_CAMPO:
            TrocarFoco(false);
            return true;
        case TECLA_CAMPO_ANTERIOR:
            TrocarFoco(true);
            return true;
        case TECLA_ACIONA_BOTAO:
            AcionaBotao(foco);
            return true;
        case TECLA_ESC: {
            // Esc is the form's command 2, as a dialog's Cancel.
            if (!m_formulario) return false;
            wxCommandEvent cancela(wxEVT_BUTTON, kIdCancelar);
            cancela.SetEventObject(m_formulario);
            // Sent as an event rather than a direct call, so Esc and a real cancel button take the
            // same guarded path to OnCancelar.
            m_formulario->GetEventHandler()->ProcessEvent(cancela);
            return true;
        }
        case TECLA_COMANDO:
            return AcionaComando(tecla);
        default:
            return false;
    }
}

void CQHZVFCFormView::TrocarFoco(bool anterior) {
    if (!m_formulario) return;
    ArvoreFocoWx arvore(m_formulario);
    NoFoco* alvo = navegacao::TrocarFocoDialogo(arvore.No(m_formulario),
                                                arvore.NoDoFoco(wxWindow::FindFocus()), anterior);
    if (wxWindow* janela = ArvoreFocoWx::Janela(alvo)) janela->SetFocus();
}

void CQHZVFCFormView::AcionaBotao(wxWindow* controle) {
    if (!controle) return;
    wxCommandEvent clique(wxEVT_BUTTON, controle->GetId());
    clique.SetEventObject(controle);
    // A command event climbs to the parent windows when the control does not handle it, so
    // handlers bound on the form see it as a normal click.
    controle->GetEventHandler()->ProcessEvent(clique);
}

bool CQHZVFCFormView::AcionaComando(const TeclaNavegacao& tecla) {
    if (!m_comandos) return false;
    MensagemTecla mensagem;
    // A key that is not pressed becomes message 0, so the table does not receive it as a key
    // press.
    mensagem.mensagem = tecla.teclaPressionada ? WM_KEYDOWN : 0;
    mensagem.tecla = tecla.tecla;
    return m_comandos->ProcessaTecla(mensagem);
}

void CQHZVFCFormView::OnComandoCancelar(wxCommandEvent& /*evento*/) {
    Protege([&] { OnCancelar(); });
}

void CQHZVFCFormView::OnCancelar() {
    // Closes the program's main window, not just this view.
    if (wxWindow* principal = wxTheApp ? wxTheApp->GetTopWindow() : nullptr) principal->Close();
}

void CQHZVFCFormView::OnUpdate(wxView* remetente, wxObject* dica) {
    auto* aviso = dynamic_cast<CQHZVFCDica*>(dica);
    // A hint of another kind, or none, is ignored. A sender that is not a framework view is passed
    // on as null.
    if (!aviso) return;
    OnUpdateAviso(dynamic_cast<CQHZVFCView*>(remetente), aviso->tipo, aviso->aviso);
}

void CQHZVFCFormView::ColetaDocumento(CQHZVFCDocument& documento) {
    if (documento.GetModoLista()) {
        auto& lista = documento.GetListaRegistros();
        if (!lista.empty()) {
            // The pointers are borrowed from the list and serve only for the call.
            std::vector<CQHZVFCDados*> dados;
            for (auto& d : lista) dados.push_back(d.get());
            ColetaLista(static_cast<int>(dados.size()), dados.data());
            return;
        }
        CQHZVFCDados* atual = documento.GetDadosAtual();
        // With an empty list the current holder is treated as a list of one; with no holder
        // either, the count is 0 and the pointer in the array must not be used.
        ColetaLista(atual ? 1 : 0, &atual);
        return;
    }
    ColetaRegistro(documento.GetDadosAtual());
}

// Collecting comes first, so that what gets confirmed is what the controls show now. Outside
// editing nothing is touched.
void CQHZVFCFormView::AtualizaVisao() {
    CQHZVFCDocument* documento = GetDocumentoFC();
    if (!documento || !documento->GetEditando()) return;
    ColetaDocumento(*documento);
    if (documento->GetModoLista()) {
        for (auto& d : documento->GetListaRegistros()) d->ConfirmaDados();
    } else if (CQHZVFCDados* atual = documento->GetDadosAtual()) {
        atual->ConfirmaDados();
    }
}

void CQHZVFCFormView::OnUpdateAviso(CQHZVFCView* remetente, int tipo, AvisoFramework* aviso) {
    CQHZVFCDocument* documento = GetDocumentoFC();
    switch (tipo) {
        case NOTIFICA_GRAVADO:
            // Runs before the notice is handled, so the form's contents are confirmed before any
            // handler of the save changes the fields.
            AtualizaVisao();
            TrataNotificacao(remetente, tipo, aviso);
            break;
        case NOTIFICA_EXIBE:
            if (!documento) break;
            if (documento->GetModoLista()) {
                std::vector<CQHZVFCDados*> dados;
                for (auto& d : documento->GetListaRegistros()) dados.push_back(d.get());
                // These are the document's own holders, unlike in OnRegistros, so MostraLista
                // works directly on the list.
                MostraLista(static_cast<int>(dados.size()), dados.data());
            } else {
                MostraRegistro(documento->GetDadosAtual());
            }
            break;
        case NOTIFICA_LIMPA: LimpaCampos(); break;
        case NOTIFICA_COLETA:
            if (documento) ColetaDocumento(*documento);
            break;
        default: TrataNotificacao(remetente, tipo, aviso); break;
    }
    // Comes after the handlers, so that values they put in the fields count as the starting state
    // and not as the user's changes.
    if (tipo == NOTIFICA_INCLUSAO || tipo == NOTIFICA_INICIALIZA || tipo == NOTIFICA_LIMPA)
        AtualizaVisao();
    // A form flagged to close waits until its initialisation has been handled.
    if (m_fecha && tipo == NOTIFICA_INICIALIZA) {
        if (wxWindow* principal = wxTheApp ? wxTheApp->GetTopWindow() : nullptr) principal->Close();
    }
}

void CQHZVFCFormView::OnRegistro(int32_t /*posicao*/) {
    CQHZVFCDocument* documento = GetDocumentoFC();
    // The position is not needed: the document copies the loaded record into its holder before
    // telling the views.
    MostraRegistro(documento ? documento->GetDadosAtual() : nullptr);
}

void CQHZVFCFormView::OnRegistros(int quantidade, const std::vector<int32_t>* /*selecionadas*/) {
    CQHZVFCDocument* documento = GetDocumentoFC();
    if (!documento) return;
    // The form works on copies: what it does to them leaves the list alone.
    std::vector<std::unique_ptr<CQHZVFCDados>> copias;
    auto& lista = documento->GetListaRegistros();
    // Both limits apply: a count of 5 over a list of 3 shows three records. The copies have to
    // live until MostraLista returns, since it receives plain pointers to them.
    for (int i = 0; i < quantidade && i < static_cast<int>(lista.size()); ++i)
        copias.push_back(lista[static_cast<std::size_t>(i)]->Duplica());
    std::vector<CQHZVFCDados*> dados;
    for (auto& c : copias) dados.push_back(c.get());
    MostraLista(static_cast<int>(dados.size()), dados.data());
}

void CQHZVFCFormView::OnInclusao() {
    // Blank fields are then collected and confirmed, so during editing the empty form does not
    // raise the question about unsaved changes.
    LimpaCampos();
    AtualizaVisao();
}

void CQHZVFCFormView::OnFechaEmpresa() {
    LimpaCampos();
    AtualizaVisao();
}

void CQHZVFCFormView::OnInicializa() {
    // The pages are initialised even when the view has no command table of its own.
    for (CQHZVFCDialogBase* pagina : PaginasFramework(m_formulario)) pagina->InicializaComandos();
    if (!m_comandos) return;
    // These stay empty and zero when no such program is running, and the table is initialised with
    // them all the same.
    std::string empresa;
    uint32_t usuario = 0;
    int32_t sessao = 0;
    if (CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo()) {
        empresa = programa->GetAppInfo()->m_empresa;
        usuario = programa->GetAppInfo()->m_usuario;
        sessao = programa->GetAppInfo()->m_sessao;
    }
    m_comandos->Inicializa(empresa, usuario, sessao);
    const long resultado = AssociaComandos(m_comandos.get());
    // Only a negative answer is fatal. The cast keeps its bits: -2 is reported as 4294967294.
    if (resultado < 0)
        ReportaErroFatal(static_cast<uint32_t>(resultado), 389234,
                         static_cast<int32_t>(m_comandos->GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                         "QHZVFCFormView", 106, kCompilacaoFramework);
}

void CQHZVFCFormView::OnFinaliza() {
    // Only the pages are finished here; the view's own command table lasts until it is replaced or
    // the view is destroyed.
    for (CQHZVFCDialogBase* pagina : PaginasFramework(m_formulario)) pagina->FinalizaComandos();
}
