#pragma once
// A tree of the company's tills (fiscal printers) grouped by branch under one
// root "Todos os Caixas"; the item data of a branch node is its branch
// pointer, of a till its printer pointer. It fills itself when its data
// access starts (after the owner hands it the connection). Branches without a
// till do not appear; branches follow their codes, tills the listing order.

#include <cstdint>
#include <string>
#include <vector>

#include <wx/treectrl.h>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"

// One branch node and its tills, as the tree shows them.
struct FilialArvoreCaixas {
    uint32_t ponteiroFilial = 0;
    std::string texto;  // "%s - %s" of code and trade name
    struct Caixa {
        uint32_t ponteiroECF;
        std::string texto;  // "Caixa Nº - %d"
    };
    std::vector<Caixa> caixas;
};

class CQHTreeCaixas : public wxTreeCtrl, public CQHBaseParaRotinas {
public:
    CQHTreeCaixas(wxWindow* pai, wxWindowID id, const wxPoint& posicao = wxDefaultPosition,
                  const wxSize& tamanho = wxDefaultSize);
    ~CQHTreeCaixas() override;

    // The branch of the selection: the branch node itself or a till's
    // parent; 0 with the root or nothing selected.
    uint32_t GetFilialSelecionada() const;

    // The branch nodes of the company: every printer listed (a failed
    // listing ends the program through the fatal-error report), grouped by
    // branch, each branch read through the cache; a failed branch read stops
    // there with its status, the branches read so far kept.
    static long MontaFiliais(CQHBufferDados& conexoes, std::vector<FilialArvoreCaixas>& filiais);

    // The data behind an item; 0 for the root.
    uint32_t Dado(const wxTreeItemId& item) const;

protected:
    long OnInicializa() override;
};
