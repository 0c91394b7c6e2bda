#pragma once
// A tree whose items carry a three-state check box, drawn as the item's image
// (0 empty box, 1 ticked, 2 grey tick); a click on the icon or the space bar
// toggles the item, and parents and children follow (LogicaArvoreMarcada).
// Top-level items hang under a hidden root, which carries no state.

#include <vector>

#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include "vbtelas/kit/LogicaArvoreMarcada.h"

class CQHCheckedTreeCtrl : public wxTreeCtrl, public LogicaArvoreMarcada {
public:
    CQHCheckedTreeCtrl(wxWindow* pai, wxWindowID id, const wxPoint& posicao = wxDefaultPosition,
                       const wxSize& tamanho = wxDefaultSize,
                       long estilo = wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT);
    ~CQHCheckedTreeCtrl() override;

    void SetCheck(const wxTreeItemId& item, int estado, bool forcar = false) {
        LogicaArvoreMarcada::SetCheck(item.GetID(), estado, forcar);
    }
    int GetCheck(const wxTreeItemId& item) { return Estado(item.GetID()); }
    void Delete(const wxTreeItemId& item) override;

protected:
    Item Pai(Item item) override;
    std::vector<Item> Filhos(Item item) override;
    int Estado(Item item) override;
    void DefineEstado(Item item, int estado) override;

    wxTreeItemId DoInsertItem(const wxTreeItemId& pai, size_t posicao, const wxString& texto,
                              int imagem, int imagemSelecionada, wxTreeItemData* dados) override;
    wxTreeItemId DoInsertAfter(const wxTreeItemId& pai, const wxTreeItemId& anterior,
                               const wxString& texto, int imagem, int imagemSelecionada,
                               wxTreeItemData* dados) override;

private:
    void OnBotaoEsquerdo(wxMouseEvent& evento);
    void OnCaractere(wxKeyEvent& evento);
    void DepoisDeIncluir(const wxTreeItemId& item);

    wxImageList m_imagens{16, 16, true, 3};
};
