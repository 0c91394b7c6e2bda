/*
 * Keeps the table of choices in m_itens beside the visible list, in the same order, so that the
 * selected index finds its value. Preenche must run before values are read or selected.
 */
#include "vbtelas/impressora/QHComboDispositivo.h"

#include <utility>

CQHComboDispositivo::CQHComboDispositivo(wxWindow* pai, wxWindowID id) : CQHComboBox(pai, id) {}

void CQHComboDispositivo::Preenche(ItensComboDispositivo::Itens itens, bool selecionaPrimeiro) {
    Clear();
    m_itens = std::move(itens);
    for (const ItemCombo& item : m_itens) AdicionaItem(item.texto, item.dado);
    // An empty table leaves no selection even when the first item was asked for.
    SetSelection(selecionaPrimeiro && !m_itens.empty() ? 0 : wxNOT_FOUND);
}

unsigned long CQHComboDispositivo::LeSemSinal() const {
    return ItensComboDispositivo::LeSemSinal(m_itens, GetSelection());
}

int CQHComboDispositivo::LeComSinal() const {
    return ItensComboDispositivo::LeComSinal(m_itens, GetSelection());
}

int CQHComboDispositivo::LeLigado() const {
    return ItensComboDispositivo::LeLigado(m_itens, GetSelection());
}

void CQHComboDispositivo::SelecionaValor(unsigned long valor, bool dezesseisBits) {
    const int i = ItensComboDispositivo::IndiceDoValor(m_itens, valor, dezesseisBits);
    // A negative index means no match, and the earlier selection stays.
    if (i >= 0) SetSelection(i);
}
