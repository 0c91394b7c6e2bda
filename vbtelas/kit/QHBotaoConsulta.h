#pragma once
// The small lookup button at the right edge of a lookup edit: clicking it
// sends command 5000 to the edit. The edit is narrowed to make room and
// widened back when the button leaves it. Without visual themes (the kit's
// case) the overlap is 3 pixels and the width 19.

#include <wx/bmpbuttn.h>
#include <wx/textctrl.h>

class CQHBotaoConsulta : public wxBitmapButton {
public:
    static constexpr int ID_BOTAO = 5000;

    CQHBotaoConsulta() = default;
    ~CQHBotaoConsulta() override;

    // The normal and disabled pictures.
    void Inicializa(const wxBitmap& normal, const wxBitmap& desabilitado);
    virtual bool Cria(wxWindow* pai, wxTextCtrl* edit);
    bool Create(wxWindow* pai);
    void SetBuddy(wxTextCtrl* edit);
    void AtualizaPosicao();
    void SetBtnArrayInfo(int quantos, int indice) {
        m_quantos = quantos;
        m_indice = indice;
    }
    static int GetEditOverlap(bool temas) { return temas ? 0 : 3; }
    static int GetBtnWidth(bool temas) { return temas ? 16 : 19; }
    static int GetBtnSpacing() { return 16; }
    // The button's place beside an edit rectangle (parent coordinates).
    static wxRect Posicao(const wxRect& edit, int indice, bool temas);
    // Its state follows its edit (CQHEditConsulta::Enable and Show): a
    // window's idle-time update would enable it again after the edit's own
    // update disabled it, redrawing both on every idle pass.
    void UpdateWindowUI(long) override {}
    // A mouse helper of its edit (F4 opens the same look-up): never a
    // keyboard stop, so Tab goes from edit to edit.
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void OnClique(wxCommandEvent& evento);

    wxTextCtrl* m_edit = nullptr;
    wxBitmap m_normal;
    wxBitmap m_desabilitado;
    int m_quantos = 1;
    int m_indice = 0;
};
