/*
 * Shows a tree whose selection is reported to the document only after it has rested for a short
 * delay. A changed selection starts the timer and the next change stops it, so running quickly
 * through the items produces one report for the last of them. The document answers through the
 * request: an accepted item becomes m_guardado, the one RestauraSelecao returns to after a
 * refusal. m_quieto keeps selections made by the code itself from being reported.
 */
#include "framework/QHZVFCTreeView.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include "framework/QHZVFCDocument.h"
#include "framework/RotinasFormulario.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

class TemporizadorWx : public TemporizadorTela {
public:
    TemporizadorWx() {
        // ProtegeHandler stands between the callback and the wx event loop, so that an error in it
        // is dealt with there.
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ProtegeHandler([this] { Dispara(); }); });
    }
    void Inicia(int milissegundos) override { m_timer.StartOnce(milissegundos); }
    void Para() override { m_timer.Stop(); }
    bool Ativo() const override { return m_timer.IsRunning(); }

private:
    wxTimer m_timer;
};

}  // namespace

std::unique_ptr<TemporizadorTela> CriaTemporizadorWx() { return std::make_unique<TemporizadorWx>(); }

// A given timer replaces the wx one; null selects the wx timer.
CQHZVFCTreeView::CQHZVFCTreeView(std::unique_ptr<TemporizadorTela> temporizador)
    : m_temporizador(temporizador ? std::move(temporizador) : CriaTemporizadorWx()) {
    m_temporizador->SetAoDisparar([this] { OnTemporizador(); });
}

CQHZVFCTreeView::~CQHZVFCTreeView() {
    m_temporizador->Para();
    // The callback holds a pointer to this view, so it is removed before the view goes.
    m_temporizador->SetAoDisparar({});
}

bool CQHZVFCTreeView::OnCreate(wxDocument* documento, long flags) {
    if (!wxView::OnCreate(documento, flags)) return false;
    // Without a frame of its own the view uses the application's top window; with neither,
    // creation fails.
    wxWindow* pai = GetFrame() ? GetFrame() : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    if (!pai) return false;
    wxTreeCtrl* arvore = Cria(pai);
    if (!arvore) return false;
    arvore->SetWindowStyleFlag(arvore->GetWindowStyleFlag() | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT);
    arvore->Bind(wxEVT_TREE_SEL_CHANGING, [this](wxTreeEvent& evento) {
        // Skip lets other handlers of the same event run too.
        evento.Skip();
        ProtegeHandler([this] { OnSelecaoMudando(); });
    });
    arvore->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& evento) {
        evento.Skip();
        const wxTreeItemId item = evento.GetItem();
        ProtegeHandler([&] { OnSelecaoMudou(item); });
    });
    // The tree stays disabled until OnInicializa.
    HabilitaVisao(false);
    return true;
}

CQHZVFCDocument* CQHZVFCTreeView::GetDocumentoFC() const {
    return dynamic_cast<CQHZVFCDocument*>(GetDocument());
}

void CQHZVFCTreeView::OnUpdate(wxView* remetente, wxObject* dica) {
    auto* aviso = dynamic_cast<CQHZVFCDica*>(dica);
    // Hints of another type, and a null hint, are ignored.
    if (!aviso) return;
    TrataNotificacao(dynamic_cast<CQHZVFCView*>(remetente), aviso->tipo, aviso->aviso);
}

// Drops the pending report of the item being left.
void CQHZVFCTreeView::OnSelecaoMudando() { m_temporizador->Para(); }

void CQHZVFCTreeView::OnSelecaoMudou(const wxTreeItemId& item) {
    if (!m_quieto && item.IsOk()) m_temporizador->Inicia(kAtrasoSelecao);
}

void CQHZVFCTreeView::OnTemporizador() {
    m_temporizador->Para();
    // Reads the selection as it is now, so nothing is reported if the tree was emptied during the
    // delay.
    const wxTreeItemId item = ItemSelecionado();
    if (item.IsOk()) NotificaSelecao(TextoItem(item), item);
}

void CQHZVFCTreeView::NotificaSelecao(const std::string& texto, const wxTreeItemId& item) {
    if (m_quieto) return;
    CQHZVFCDocument* documento = GetDocumentoFC();
    if (!documento) return;
    PedidoSelecao pedido;
    // Passes the address of the text, so the document may use it only during the call.
    pedido.valor1 = reinterpret_cast<uintptr_t>(&texto);
    pedido.valor2 = reinterpret_cast<uintptr_t>(item.GetID());
    documento->TrataNotificacao(this, NOTIFICA_SELECAO, &pedido);
    // A refusal has already put the selection back (RestauraSelecao).
    if (pedido.aceito) m_guardado = item;
}

void CQHZVFCTreeView::RestauraSelecao() {
    // The former value is put back instead of false, so a call made while the view is already
    // quiet leaves it quiet.
    const bool quieto = m_quieto;
    m_quieto = true;
    SelecionaItem(m_guardado);
    m_quieto = quieto;
}

void CQHZVFCTreeView::OnInicializa() {
    // Empties the tree and also disables it, hence the enabling afterwards.
    OnFechaEmpresa();
    HabilitaVisao(true);
}

void CQHZVFCTreeView::OnFechaEmpresa() {
    ApagaItens();
    // The stored id belongs to a deleted item and must not be selected again.
    m_guardado = wxTreeItemId();
    HabilitaVisao(false);
}

wxTreeItemId CQHZVFCTreeView::ItemSelecionado() {
    wxTreeCtrl* arvore = GetTreeCtrl();
    return arvore ? arvore->GetSelection() : wxTreeItemId();
}

std::string CQHZVFCTreeView::TextoItem(const wxTreeItemId& item) {
    wxTreeCtrl* arvore = GetTreeCtrl();
    return arvore && item.IsOk() ? TextoDeWx(arvore->GetItemText(item)) : std::string();
}

void CQHZVFCTreeView::SelecionaItem(const wxTreeItemId& item) {
    wxTreeCtrl* arvore = GetTreeCtrl();
    if (!arvore) return;
    // An invalid item means no selection, as when RestauraSelecao runs before anything was
    // accepted.
    if (item.IsOk()) arvore->SelectItem(item);
    else arvore->UnselectAll();
}

void CQHZVFCTreeView::ApagaItens() {
    if (wxTreeCtrl* arvore = GetTreeCtrl()) arvore->DeleteAllItems();
}

void CQHZVFCTreeView::HabilitaVisao(bool habilita) {
    if (wxTreeCtrl* arvore = GetTreeCtrl()) arvore->Enable(habilita);
}
