#pragma once
// The one shape of the look-up dialogs: a grid over a list of records, "OK"
// and "Cancelar", anchored resizing and, by variant, a name field with
// "Consultar (F3)" (F3 anywhere in the dialog) and a record count beside
// "Nr. Registros:". A derived dialog says which grid it shows, what the
// filter does and what OK keeps; a double click on a row acts as OK. A row
// outside the list is reported and the dialog stays open.

#include <cstdint>
#include <string>

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/QHDlgAnchors.h"

class CQHEdit;
class CQHGridConsulta;
class wxStaticText;

// The controls of one look-up dialog (sizes in dialog units; 0: none).
struct VarianteConsulta {
    uint32_t idDialogo;
    const char* titulo;
    int largura;
    int altura;
    uint32_t idGrade;
    uint32_t idNome = 0;
    int limiteNome = 0;  // characters; 0 leaves the edit's default
    uint32_t idConsultar = 0;
    uint32_t idRotuloContagem = 0;
    uint32_t idContagem = 0;
};

class CQHConsultaDlg : public CQHDialogEx {
public:
    explicit CQHConsultaDlg(const VarianteConsulta& variante, wxWindow* pai = nullptr);
    ~CQHConsultaDlg() override;

    const VarianteConsulta& GetVariante() const { return m_variante; }
    CQHGridConsulta* GetGrade() const { return m_grade; }
    CQHEdit* GetCampoNome() const { return m_nome; }
    wxStaticText* GetTextoContagem() const { return m_contagem; }

    // The name filter or search of "Consultar (F3)".
    void OnConsultar();
    void OnLButtonDblClkGrid() override { OnOK(); }
    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

    // The variant's grid, a child of the dialog.
    virtual CQHGridConsulta* CriaGrade(wxWindow* pai, wxWindowID id) = 0;
    // Binds the grid to the list it shows and sets what it needs to draw.
    virtual void PreparaGrade() = 0;
    // The filter or search of the typed text; true when rows were kept.
    virtual bool Filtra(const std::string& /*texto*/) { return false; }
    // OK with the row's index in the shown list (negative: none).
    virtual void Escolhe(long indice) = 0;
    virtual void Cancela() = 0;
    // The count text; empty for a variant without one.
    virtual std::string Contagem() { return {}; }

private:
    void AtualizaGrade();
    void OnTamanho(wxSizeEvent& evento);

    VarianteConsulta m_variante;
    CQHGridConsulta* m_grade = nullptr;
    CQHEdit* m_nome = nullptr;
    wxStaticText* m_contagem = nullptr;
    CQHDlgAnchors m_ancoras;
};
