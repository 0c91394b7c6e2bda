#pragma once
// CDlgFiltro: "Filtro de Mapa Resumo", the list filter of VbResumo's
// document: a period, the integrations still pending, a branch, a printer
// and whether the filter is kept for the next run. Only OK writes the
// document's filter; the fields move through CamposFiltroMapaResumo.

#include "framework/QHZVFCDialog.h"
#include "vbresumo/logica/FiltroMapaResumo.h"

class CQHEditData;
class CQHEditECF;
class CQHEditFilial;
class wxCheckBox;

class CDlgFiltro : public CQHZVFCDialog {
public:
    static constexpr uint32_t IDD = 102;

    explicit CDlgFiltro(FiltroMapaResumo* filtro, wxWindow* pai = nullptr);

    // The controls' values, and back (OK, "&Limpar").
    CamposFiltroMapaResumo Campos();
    void MostraCampos(const CamposFiltroMapaResumo& campos);
    void OnLimpar();
    void OnKillFocusFilial();

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    FiltroMapaResumo* m_filtro;  // the document's, borrowed
    CQHEditData* m_inicial = nullptr;
    CQHEditData* m_final = nullptr;
    CQHEditFilial* m_filial = nullptr;
    CQHEditECF* m_ecf = nullptr;
    wxCheckBox* m_fiscal = nullptr;
    wxCheckBox* m_contabil = nullptr;
    wxCheckBox* m_estoque = nullptr;
    wxCheckBox* m_financeiro = nullptr;
    wxCheckBox* m_manter = nullptr;
};
