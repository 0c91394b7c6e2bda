/*
 * Keeps a check state on each tree item as the number of its image, so the picture shown and the
 * state are the same datum. Pai, Filhos, Estado and DefineEstado give the marking logic its access
 * to the tree. Insertions and deletions pass through overrides that recalculate the ancestors
 * afterwards, and a click on the box or the space bar toggles an item.
 */
#include "vbtelas/kit/QHCheckedTreeCtrl.h"

#include <exception>

#include "vbtelas/kit/ImagensKit.h"

namespace {

wxBitmap Caixa(int numero, bool cinza) {
    wxImage imagem = ImagemKit(numero);
    // A blank picture stands in for one that fails to load, so the list still gets its entry and
    // the later indexes do not shift.
    if (!imagem.IsOk()) imagem = wxImage(16, 16);
    imagem.Rescale(16, 16);
    if (cinza) imagem = imagem.ConvertToGreyscale().ConvertToDisabled();
    return wxBitmap(imagem);
}

}  // namespace

CQHCheckedTreeCtrl::CQHCheckedTreeCtrl(wxWindow* pai, wxWindowID id, const wxPoint& posicao,
                                       const wxSize& tamanho, long estilo)
    : wxTreeCtrl(pai, id, posicao, tamanho, estilo) {
    // The order of these entries is the numbering of the states: 0 unchecked, 1 checked, 2 checked
    // in grey. DefineEstado writes a state straight in as an image index.
    m_imagens.Add(Caixa(IMAGEM_DESMARCADO, false));
    m_imagens.Add(Caixa(IMAGEM_MARCADO, false));
    m_imagens.Add(Caixa(IMAGEM_MARCADO, true));
    SetImageList(&m_imagens);
    Bind(wxEVT_LEFT_DOWN, &CQHCheckedTreeCtrl::OnBotaoEsquerdo, this);
    Bind(wxEVT_CHAR, &CQHCheckedTreeCtrl::OnCaractere, this);
}

// SetImageList does not take ownership, and m_imagens is destroyed before the wxTreeCtrl base, so
// the base must let go of it first.
CQHCheckedTreeCtrl::~CQHCheckedTreeCtrl() { SetImageList(nullptr); }

LogicaArvoreMarcada::Item CQHCheckedTreeCtrl::Pai(Item item) {
    const wxTreeItemId pai = GetItemParent(wxTreeItemId(item));
    // A hidden root counts as no parent, so top-level items have nothing above them to
    // recalculate.
    if (!pai.IsOk() || (HasFlag(wxTR_HIDE_ROOT) && pai == GetRootItem())) return nullptr;
    return pai.GetID();
}

std::vector<LogicaArvoreMarcada::Item> CQHCheckedTreeCtrl::Filhos(Item item) {
    std::vector<Item> filhos;
    wxTreeItemIdValue cookie;
    // Direct children only. The cookie carries the position between calls, and an invalid item
    // ends the list.
    for (wxTreeItemId f = GetFirstChild(wxTreeItemId(item), cookie); f.IsOk();
         f = GetNextChild(wxTreeItemId(item), cookie))
        filhos.push_back(f.GetID());
    return filhos;
}

int CQHCheckedTreeCtrl::Estado(Item item) {
    const int imagem = GetItemImage(wxTreeItemId(item));
    // wx gives -1 for an item without an image, which reads as unchecked.
    return imagem < 0 ? Desmarcado : imagem;
}

void CQHCheckedTreeCtrl::DefineEstado(Item item, int estado) {
    // The selected icon is stored separately; set alone, the normal one could leave a selected
    // item showing an old state.
    SetItemImage(wxTreeItemId(item), estado, wxTreeItemIcon_Normal);
    SetItemImage(wxTreeItemId(item), estado, wxTreeItemIcon_Selected);
}

void CQHCheckedTreeCtrl::DepoisDeIncluir(const wxTreeItemId& item) {
    if (!item.IsOk()) return;
    // An image given by the caller is kept as the item's initial state. The ancestors come after,
    // once the new item has a state to be counted.
    if (GetItemImage(item) < 0) DefineEstado(item.GetID(), Desmarcado);
    RecalculaAscendentes(Pai(item.GetID()));
}

// Appending, prepending and inserting by position arrive here; inserting after a given item goes
// to DoInsertAfter.
wxTreeItemId CQHCheckedTreeCtrl::DoInsertItem(const wxTreeItemId& pai, size_t posicao,
                                              const wxString& texto, int imagem,
                                              int imagemSelecionada, wxTreeItemData* dados) {
    const wxTreeItemId item =
        wxTreeCtrl::DoInsertItem(pai, posicao, texto, imagem, imagemSelecionada, dados);
    DepoisDeIncluir(item);
    return item;
}

wxTreeItemId CQHCheckedTreeCtrl::DoInsertAfter(const wxTreeItemId& pai,
                                               const wxTreeItemId& anterior,
                                               const wxString& texto, int imagem,
                                               int imagemSelecionada, wxTreeItemData* dados) {
    const wxTreeItemId item =
        wxTreeCtrl::DoInsertAfter(pai, anterior, texto, imagem, imagemSelecionada, dados);
    DepoisDeIncluir(item);
    return item;
}

void CQHCheckedTreeCtrl::Delete(const wxTreeItemId& item) {
    // The parent has to be read before the deletion, which makes the item's handle invalid. The
    // recalculation comes after it, when the item is no longer among the children.
    const Item pai = item.IsOk() ? Pai(item.GetID()) : nullptr;
    wxTreeCtrl::Delete(item);
    RecalculaAscendentes(pai);
}

void CQHCheckedTreeCtrl::OnBotaoEsquerdo(wxMouseEvent& evento) {
    try {
        int onde = 0;
        const wxTreeItemId item = HitTest(evento.GetPosition(), onde);
        // A click on the label or the expander does not toggle. The event is skipped below in
        // either case, so the tree still selects and expands.
        if (item.IsOk() && (onde & wxTREE_HITTEST_ONITEMICON)) ToogleItemCheckState(item.GetID());
    } catch (const std::exception&) {
    }
    evento.Skip();
}

void CQHCheckedTreeCtrl::OnCaractere(wxKeyEvent& evento) {
    try {
        if (evento.GetKeyCode() == WXK_SPACE) {
            const wxTreeItemId item = GetSelection();
            // With nothing selected the space bar toggles nothing.
            if (item.IsOk()) ToogleItemCheckState(item.GetID());
        } else if (evento.AltDown() && !evento.ControlDown()) {
            evento.Skip();  // a menu's mnemonic
        }
    } catch (const std::exception&) {
    }
    evento.Skip();
}
