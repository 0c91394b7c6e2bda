#pragma once
// CQHImpressaoMapaResumoDlg (12161): the summary-map form of one branch and
// day, numbered in the branch's sequence of forms; a window over
// LogicaImpressaoMapaResumo. Closes after one print.

#include "vbtelas/menufiscal/LogicaImpressaoMapaResumo.h"
#include "vbtelas/menufiscal/QHRelatorioBaseDlg.h"

class CQHEditData;
class CQHEditFilial;
class wxCheckBox;

class CQHImpressaoMapaResumoDlg : public CQHRelatorioBaseDlg {
public:
    CQHImpressaoMapaResumoDlg();
    ~CQHImpressaoMapaResumoDlg() override;

    LogicaImpressaoMapaResumo& Logica() { return m_logica; }

    std::string GetComponente() override { return "MAP"; }
    std::string GetTituloRelatorio() override { return "Mapa Resumo - Formulario"; }
    int GetTipoLinhaSubordinada() override { return 0; }
    uint32_t GetPonteiroFilial() override;
    bool ValidaFiltro() override;
    void EmiteRelatorio() override;

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    LogicaImpressaoMapaResumo m_logica;
    CQHEditFilial* m_filial = nullptr;
    CQHEditData* m_data = nullptr;
    wxCheckBox* m_porMovimento = nullptr;
};
