/*
 * Keeps each item's number inside its client-data pointer, which is never dereferenced, so there
 * is nothing to allocate or free per item. The look-up walks the list and casts each pointer back
 * to a number.
 */
#include "vbtelas/kit/QHComboBox.h"

#include <cstdint>

#include "vbtelas/kit/ApresentadorWx.h"

CQHComboBox::CQHComboBox(wxWindow* pai, wxWindowID id, long estilo)
    : wxComboBox(pai, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, estilo) {}

CQHComboBox::~CQHComboBox() { Finaliza(); }

int CQHComboBox::AdicionaItem(const std::string& texto, unsigned long dado) {
    return Append(TextoParaWx(texto), reinterpret_cast<void*>(static_cast<uintptr_t>(dado)));
}

unsigned long CQHComboBox::GetDadoItem(int indice) const {
    return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(GetClientData(indice)));
}

// With the numbers 7, 9, 9 a search for 9 gives index 1.
int CQHComboBox::GetItemIndex(unsigned long dado) const {
    // The count is asked again on every step, as the list may change.
    for (int i = 0; i < static_cast<int>(GetCount()); ++i)
        if (GetDadoItem(i) == dado) return i;
    return -1;
}
