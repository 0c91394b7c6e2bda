#pragma once
// The payment conditions still valid, as a sorted drop-down list: each
// entry's text is the condition's name, its number the record pointer.

#include <string>
#include <utility>
#include <vector>

#include "vbtelas/kit/QHComboBox.h"

class CQHComboCondicaoPagto : public CQHComboBox {
public:
    using Itens = std::vector<std::pair<std::string, unsigned long>>;

    CQHComboCondicaoPagto(wxWindow* pai, wxWindowID id);

    // The conditions the data layer lists (validity checked), in its order;
    // a failed list is a fatal report (369501).
    static Itens Lista(CQHBufferDados* conexoes);
    // The last entry whose number is `dado`; -1 when none.
    static int Posicao(const std::vector<unsigned long>& dados, unsigned long dado);

    // Selects the last entry of that pointer; none matching: no selection.
    void SetPosicao(unsigned long ponteiro);
    // The selected entry's pointer; 0 without a selection.
    unsigned long GetPosicao() const;

protected:
    long OnInicializa() override;
};
