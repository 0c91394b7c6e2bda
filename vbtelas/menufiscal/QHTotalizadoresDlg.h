#pragma once
// CQHTotalizadoresDlg (12152): for a day and the tills tree's selection, the
// payment forms, change and cash movements with their values and the grand
// total; a thin window over LogicaTotalizadores.

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/QHDlgAnchors.h"
#include "vbtelas/menufiscal/LogicaTotalizadores.h"

class CQHEditData;
class CQHGridTotalizadores;
class CQHTreeCaixas;
class wxStaticText;

class CQHTotalizadoresDlg : public CQHDialogEx {
public:
    explicit CQHTotalizadoresDlg(wxWindow* pai = nullptr);
    ~CQHTotalizadoresDlg() override;

    // Loads the rows and total for the date and the tree's selection.
    void CarregarValores();
    CQHGridTotalizadores* Grade() const { return m_grade; }
    CQHTreeCaixas* Arvore() const { return m_arvore; }
    CY Total() const { return m_total; }

    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    void SetAnchors();
    void Recarrega();

    CQHEditData* m_data = nullptr;
    CQHTreeCaixas* m_arvore = nullptr;
    CQHGridTotalizadores* m_grade = nullptr;
    wxStaticText* m_textoTotal = nullptr;
    CQHDlgAnchors m_ancoras;
    CY m_total{};
};
