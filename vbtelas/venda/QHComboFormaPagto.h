#pragma once
// The payment forms, as a sorted drop-down list: each entry's text is the
// form's description, its number the record pointer.

#include <string>
#include <utility>
#include <vector>

#include "vbtelas/kit/QHComboBox.h"

class CQHComboFormaPagto : public CQHComboBox {
public:
    using Itens = std::vector<std::pair<std::string, unsigned long>>;

    CQHComboFormaPagto(wxWindow* pai, wxWindowID id);

    // Every form the data layer lists, in its order; a failed list is a
    // fatal report (369519).
    static Itens Lista(CQHBufferDados* conexoes);

    // As the condition combo: the last match, else no selection.
    void SetPosicao(unsigned long ponteiro);
    unsigned long GetPosicao() const;

protected:
    long OnInicializa() override;
};
