/*
 * Runs the life of a program's main window, from its first showing to the saving of its placement
 * and splitter sizes in the program's profile. ActivateFrame places and shows the window and then
 * queues an event, so the document is initialised from the event loop. Notices from worker threads
 * are queued in the same way and go to the document that is current when they arrive. A company
 * change is handled at once instead, through OnEmpresa.
 */
#include "framework/QHZVFCMainFrame.h"

#include <wx/splitter.h>

#include "framework/PosicaoJanela.h"
#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCException.h"
#include "framework/QHZVFCFormView.h"
#include "vbtelas/kit/ApresentadorWx.h"

wxDEFINE_EVENT(EVT_QH_INICIALIZA_DOCUMENTO, wxCommandEvent);
wxDEFINE_EVENT(EVT_QH_NOTIFICACAO, wxThreadEvent);
wxDEFINE_EVENT(EVT_QH_EMPRESA, wxCommandEvent);

namespace {
using CaixaAviso = std::shared_ptr<std::unique_ptr<AvisoFramework>>;
}

CQHZVFCMainFrame::CQHZVFCMainFrame(wxDocManager* gerenciador, const std::string& titulo)
    : wxDocParentFrame(gerenciador, nullptr, wxID_ANY, TextoParaWx(titulo), wxDefaultPosition,
                       wxSize(800, 600)),
      m_titulo(titulo) {
    // A first value, because the size and move handlers record a rectangle only while the window
    // is shown.
    m_normal = GetRect();
    Bind(EVT_QH_INICIALIZA_DOCUMENTO, &CQHZVFCMainFrame::OnInicializaDocumento, this);
    Bind(EVT_QH_NOTIFICACAO, &CQHZVFCMainFrame::OnNotificacao, this);
    Bind(EVT_QH_EMPRESA, &CQHZVFCMainFrame::OnEmpresaEvento, this);
    Bind(wxEVT_SIZE, &CQHZVFCMainFrame::OnMudaTamanho, this);
    Bind(wxEVT_MOVE, &CQHZVFCMainFrame::OnMove, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& evento) {
        // The next GetDefaultAttributes call asks the new theme; Skip lets the base class handle
        // the change as well.
        m_atributos.reset();
        evento.Skip();
    });
}

wxVisualAttributes CQHZVFCMainFrame::GetDefaultAttributes() const {
    if (!m_atributos) m_atributos = wxDocParentFrame::GetDefaultAttributes();
    return *m_atributos;
}

CQHZVFCMainFrame::~CQHZVFCMainFrame() {
    // Destroy has normally done this already; the test here covers a frame deleted without it and
    // leaves another frame's registration alone.
    if (CQHZVFCMolduraBase::Principal() == this) CQHZVFCMolduraBase::DefinePrincipal(nullptr);
}

std::string CQHZVFCMainFrame::NomeDivisorPadrao(int indice, char eixo) {
    return NomeDivisor(indice, eixo);
}

void CQHZVFCMainFrame::OnMudaTamanho(wxSizeEvent& evento) {
    // m_normal keeps the last rectangle the window had while neither maximized nor minimized.
    // Without these tests GravaPosicao would store the full-screen size as the normal one.
    if (!IsMaximized() && !IsIconized() && IsShown()) m_normal = GetRect();
    evento.Skip();
}

void CQHZVFCMainFrame::OnMove(wxMoveEvent& evento) {
    if (!IsMaximized() && !IsIconized() && IsShown()) m_normal = GetRect();
    evento.Skip();
}

void CQHZVFCMainFrame::ActivateFrame(uint32_t mostrar) {
    // Only the first activation registers the frame; later calls still place it, show it and queue
    // another initialisation.
    if (!m_ativada) {
        m_ativada = true;
        CQHZVFCMolduraBase::DefinePrincipal(this);
    }
    // The forms left for the first showing, before the placement: a form
    // may set the frame's least size.
    if (CQHZVFCDocument* documento = DocumentoAtivo()) {
        for (wxObject* visao : documento->GetViews())
            if (auto* formulario = dynamic_cast<CQHZVFCFormView*>(visao))
                formulario->CriaJanelaAdiada();
    }
    const PerfilPrograma perfil(m_titulo);
    const std::string texto = perfil.LeTexto("Settings", m_nomePosicao);
    std::optional<PosicaoJanela> posicao;
    // With nothing stored, posicao stays empty and the window keeps the rectangle it already has.
    if (!texto.empty()) posicao = LePosicaoJanela(texto);
    uint32_t comando = mostrar;
    if (posicao) {
        // The stored state counts only for a normal show: if the caller asks for minimized, a
        // window stored as maximized still opens minimized.
        if (mostrar == SW_SHOWNORMAL_) comando = posicao->mostrar;
        // Splitter sizes come back only along with a stored placement.
        if (m_memoriaDivisores) RestauraDivisores();
        const wxRect normal(posicao->esquerda, posicao->topo, posicao->direita - posicao->esquerda,
                            posicao->base - posicao->topo);
        // The profile holds edges, so left 100 and right 900 give width 800. An empty or inverted
        // rectangle, such as left 300 and right 100 (width -200), is ignored.
        if (normal.width > 0 && normal.height > 0) {
            SetSize(normal);
            // Set by hand, since the handlers skip a window that is not shown yet and this
            // rectangle must outlast a Maximize below.
            m_normal = normal;
        }
    }
    // SW_HIDE: placed but kept hidden (a program that shows itself later).
    if (mostrar != SW_HIDE_) {
        Show(true);
        if (comando == SW_SHOWMINIMIZED_) Iconize(true);
        else if (comando == SW_SHOWMAXIMIZED_) Maximize(true);
        Raise();
    }
    // Queued rather than called, so the initialisation starts after this method has returned. It
    // is queued for a window kept hidden too.
    wxQueueEvent(this, new wxCommandEvent(EVT_QH_INICIALIZA_DOCUMENTO));
}

void CQHZVFCMainFrame::GravaPosicao() {
    PosicaoJanela posicao;
    // Minimized is tested first, so a window that is both minimized and maximized is stored as
    // minimized.
    posicao.mostrar = IsIconized() ? SW_SHOWMINIMIZED_ : IsMaximized() ? SW_SHOWMAXIMIZED_
                                                                       : SW_SHOWNORMAL_;
    // The present rectangle of a minimized or maximized window is not the one to return to, so
    // m_normal takes its place.
    const wxRect normal = (IsIconized() || IsMaximized()) ? m_normal : GetRect();
    posicao.esquerda = normal.x;
    posicao.topo = normal.y;
    posicao.direita = normal.x + normal.width;
    posicao.base = normal.y + normal.height;
    PerfilPrograma(m_titulo).GravaTexto("Settings", m_nomePosicao, FormataPosicaoJanela(posicao));
}

void CQHZVFCMainFrame::GravaDivisores() {
    const PerfilPrograma perfil(m_titulo);
    for (std::size_t i = 0; i < m_divisores.size(); ++i) {
        wxSplitterWindow* divisor = m_divisores[i];
        const int indice = static_cast<int>(i);
        // Without a split there is no size to store, and the value from an earlier run stays in
        // the profile.
        if (!divisor->IsSplit()) continue;
        const wxWindow* primeiro = divisor->GetWindow1();
        // A vertical split sets the panes side by side, so the first pane's width is the size to
        // keep, under an 'x' name; stacked panes keep the height under a 'y' name.
        if (divisor->GetSplitMode() == wxSPLIT_VERTICAL)
            perfil.GravaInteiro("Splitter", GetNomeDivisor(indice, 'x'), primeiro->GetSize().x);
        else
            perfil.GravaInteiro("Splitter", GetNomeDivisor(indice, 'y'), primeiro->GetSize().y);
    }
}

void CQHZVFCMainFrame::RestauraDivisores() {
    const PerfilPrograma perfil(m_titulo);
    for (std::size_t i = 0; i < m_divisores.size(); ++i) {
        wxSplitterWindow* divisor = m_divisores[i];
        const int indice = static_cast<int>(i);
        const char eixo = divisor->GetSplitMode() == wxSPLIT_VERTICAL ? 'x' : 'y';
        const int tamanho = perfil.LeInteiro("Splitter", GetNomeDivisor(indice, eixo));
        // Zero, as well as a negative number, counts as nothing stored and leaves the sash where
        // it is.
        if (tamanho > 0) divisor->SetSashPosition(tamanho);
    }
}

bool CQHZVFCMainFrame::Destroy() {
    // wx deletes a top-level window later, so Destroy can be called again before that; the flag
    // has the state saved only the first time.
    if (!m_destruida) {
        m_destruida = true;
        GravaPosicao();
        if (m_memoriaDivisores) GravaDivisores();
        // Withdrawn at once, so that nobody reaches the frame through Principal while it waits to
        // be deleted.
        if (CQHZVFCMolduraBase::Principal() == this) CQHZVFCMolduraBase::DefinePrincipal(nullptr);
    }
    return wxDocParentFrame::Destroy();
}

bool CQHZVFCMainFrame::CriaDivisores(const int tamanhos[3], const FabricaPainel paineis[3]) {
    for (wxSplitterWindow* divisor : m_divisores) divisor->Destroy();
    m_divisores.clear();
    auto* externo = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxSP_3D | wxSP_LIVE_UPDATE);
    // A child of externo because it becomes its right pane; for the same reason the makers below
    // get the splitter that will hold their pane as parent.
    auto* interno = new wxSplitterWindow(externo, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxSP_3D | wxSP_LIVE_UPDATE);
    m_divisores = {externo, interno};
    wxWindow* esquerda = paineis[0] ? paineis[0](externo) : nullptr;
    wxWindow* cima = paineis[1] ? paineis[1](interno) : nullptr;
    wxWindow* baixo = paineis[2] ? paineis[2](interno) : nullptr;
    // A missing maker or pane leaves both splitters unsplit but still listed, and GravaDivisores
    // passes over them.
    if (!esquerda || !cima || !baixo) return false;
    // tamanhos[1] is the height of the upper right pane, tamanhos[0] the width of the left column.
    interno->SplitHorizontally(cima, baixo, tamanhos[1]);
    externo->SplitVertically(esquerda, interno, tamanhos[0]);
    return true;
}

wxSplitterWindow* CQHZVFCMainFrame::GetDivisor(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(m_divisores.size())) return nullptr;
    return m_divisores[static_cast<std::size_t>(indice)];
}

void CQHZVFCMainFrame::ReiniciaDocumento() {
    CQHZVFCDocument* documento = DocumentoAtivo();
    if (!documento) return;
    // The document initialises itself before the notice goes out; if OnInicializa throws, no
    // notice is sent.
    documento->OnInicializa();
    documento->TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
}

void CQHZVFCMainFrame::OnInicializaDocumento(wxCommandEvent& /*evento*/) {
    try {
        ReiniciaDocumento();
    } catch (const CQHZVFCException&) {
        // Reported by the program's TrataErro.
    }
}

void CQHZVFCMainFrame::OnNotificacao(wxThreadEvent& evento) {
    // The payload of a wxThreadEvent has to be copyable and a unique_ptr is not, so the notice
    // travels in a shared box. This copy shares that box, and the move below empties it for every
    // holder.
    CaixaAviso caixa = evento.GetPayload<CaixaAviso>();
    if (!caixa || !*caixa) return;
    CQHZVFCDocument* documento = DocumentoAtivo();
    // Without an active document the notice is dropped and freed along with its box.
    if (!documento) return;
    try {
        documento->FinalizaNotificacao(std::move(*caixa));
    } catch (const CQHZVFCException&) {
    }
}

void CQHZVFCMainFrame::PostaNotificacao(std::unique_ptr<AvisoFramework> aviso) {
    auto* evento = new wxThreadEvent(EVT_QH_NOTIFICACAO);
    evento->SetPayload(std::make_shared<std::unique_ptr<AvisoFramework>>(std::move(aviso)));
    // wxQueueEvent may be called from any thread and takes ownership of the event; the handler
    // runs on the UI thread.
    wxQueueEvent(this, evento);
}

CQHZVFCDocument* CQHZVFCMainFrame::DocumentoAtivo() {
    wxDocManager* gerenciador = GetDocumentManager();
    // A current document of another class gives null, just as no document does.
    return gerenciador ? dynamic_cast<CQHZVFCDocument*>(gerenciador->GetCurrentDocument()) : nullptr;
}

bool CQHZVFCMainFrame::TemVisaoAtiva() {
    wxDocManager* gerenciador = GetDocumentManager();
    return gerenciador && gerenciador->GetCurrentView() != nullptr;
}

void CQHZVFCMainFrame::EmpresaAlterada(const std::string& razaoSocial) {
    wxCommandEvent evento(EVT_QH_EMPRESA);
    evento.SetString(TextoParaWx(razaoSocial));
    // Runs OnEmpresa before returning, on the caller's thread, unlike the queued events.
    ProcessWindowEvent(evento);
}

void CQHZVFCMainFrame::OnEmpresaEvento(wxCommandEvent& evento) { OnEmpresa(TextoDeWx(evento.GetString())); }

void CQHZVFCMainFrame::OnEmpresa(const std::string& /*razaoSocial*/) {}

void CQHZVFCMainFrame::RestauraTitulo() { SetTitle(TextoParaWx(m_titulo)); }

void CQHZVFCMainFrame::SetUsuarioBase(const std::string& /*usuario*/, const std::string& /*empresa*/) {}
