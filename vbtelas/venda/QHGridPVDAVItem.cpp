/*
 * Shows the items of one pre-sale or DAV from a copy held by the model. CopiaLista refreshes that
 * copy and then the lines, cancelled items are coloured, and a selection is passed to the nearest
 * enclosing window that implements IQHDAVBase.
 */
#include "vbtelas/venda/QHGridPVDAVItem.h"

#include "vbtelas/kit/QHEstiloCelula.h"
#include "vbtelas/venda/IQHDAVBase.h"

CQHGridPVDAVItem::CQHGridPVDAVItem(wxWindow* pai, wxWindowID id)
    : CQHGridRegistros(pai, id, "GridPVDAVItem", ModeloGridPVDAVItem::Colunas()) {}

CQHGridPVDAVItem::~CQHGridPVDAVItem() { GuardaLayout(); }

void CQHGridPVDAVItem::CopiaLista(const CQHDadosPVDAV* pvdav) {
    // The copy comes first, since the lines and colours that follow are taken from the model.
    m_modelo.CopiaLista(pvdav, GetConexoes());
    OnCarregarArray();
}

void CQHGridPVDAVItem::Limpar() {
    m_modelo.Limpar();
    AtualizaLinhas();
}

int CQHGridPVDAVItem::OnCarregarArray() {
    AtualizaLinhas();
    // A cancelled item's row is drawn red; a selected row gets the grid's
    // highlight over it.
    for (int i = 0; i < GetNumberRows(); ++i) {
        // GetIDLinha counts lines from 1 while SetRowAttr counts from 0, hence i + 1 here and i
        // below.
        const CQHDadosPVDAVItem* item = m_modelo.Item(GetIDLinha(static_cast<unsigned long>(i + 1)));
        if (!item || !item->EstaCancelado()) continue;
        const uint32_t cor = ModeloGridPVDAVItem::Cor(*item);
        auto* atributo = new wxGridCellAttr;
        // The colour is packed with red in the high byte: 0xC01020 would give 192, 16, 32.
        // SetRowAttr takes over the attribute, so it is not deleted here and each row needs its
        // own.
        atributo->SetTextColour(wxColour((cor >> 16) & 0xFF, (cor >> 8) & 0xFF, cor & 0xFF));
        SetRowAttr(i, atributo);
    }
    return 1;
}

bool CQHGridPVDAVItem::OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) {
    if (!CQHGridRegistros::OnLoadCellStyle(linha, coluna, estilo)) return false;
    // A cancelled item is drawn red; a live one keeps the grid's colours.
    if (const CQHDadosPVDAVItem* item =
            m_modelo.Item(GetIDLinha(static_cast<unsigned long>(linha)));
        item && item->EstaCancelado())
        estilo.SetCorTexto(ModeloGridPVDAVItem::Cor(*item));
    return true;
}

IQHDAVBase* CQHGridPVDAVItem::DonoDAV(wxWindow* janela) {
    for (wxWindow* j = janela; j; j = j->GetParent()) {
        // The cast goes across from wxWindow to an interface unrelated to it, so it has to be
        // dynamic; null just means trying the next parent.
        if (auto* dono = dynamic_cast<IQHDAVBase*>(j)) return dono;
    }
    return nullptr;
}

void CQHGridPVDAVItem::OnLinhaSelecionada(long) {
    IQHDAVBase* dono = DonoDAV(GetParent());
    if (!dono) return;
    // A row outside the copied items selects nothing.
    const long registro = GetPosicaoRegistroSelecionado();
    // The const is cast away because the owner's callback takes a pointer it may write through.
    if (const CQHDadosPVDAVItem* item = m_modelo.Item(registro))
        dono->OnItemSelecionado(const_cast<CQHDadosPVDAVItem*>(item));
}
