#pragma once
// CQHRelatorioCotepe1704Dlg (12209): the MF, MFD or TDM file in the Ato
// COTEPE/ICMS 17/04 layout for a period, with no EAD line; opened by the
// till's report command with a printer access of its own (or the one lent).

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"

class CQHEditData;
class wxRadioButton;

class CQHRelatorioCotepe1704Dlg : public CQHDialogEx {
public:
    explicit CQHRelatorioCotepe1704Dlg(wxWindow* pai = nullptr);
    ~CQHRelatorioCotepe1704Dlg() override;

    LogicaLeiturasECF& Logica() { return m_logica; }
    static int Executa(const ContextoTela& contexto);

protected:
    long OnInicializa() override;
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    LogicaLeiturasECF m_logica;
    wxRadioButton* m_mf = nullptr;
    wxRadioButton* m_mfd = nullptr;
    wxRadioButton* m_tdm = nullptr;
    CQHEditData* m_dataInicial = nullptr;
    CQHEditData* m_dataFinal = nullptr;
};
