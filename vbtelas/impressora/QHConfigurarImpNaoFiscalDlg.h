#pragma once
// Non-fiscal printer settings (dialog 12166 "Configurar Impressora Não
// Fiscal") over ModeloConfigurarImpNaoFiscal: use, model, port and
// print-on-store of the mini printer. OK closes whatever the store gave.

#include <cstdint>

#include "vbtelas/kit/QHDialogEx.h"

class CQHComboBox;
class CQHComboPortaCOM;
class wxCheckBox;

class CQHConfigurarImpNaoFiscalDlg : public CQHDialogEx {
public:
    explicit CQHConfigurarImpNaoFiscalDlg(wxWindow* pai = nullptr);

    // The document kind (the settings are the same for every kind).
    void SetTipoPVDAV(uint8_t tipo) { m_tipoPVDAV = tipo; }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnInicializaCombos();
    void OnBnClickedUtiliza();
    void EsvaziaListas();

    uint8_t m_tipoPVDAV = 0;
    wxCheckBox* m_utiliza = nullptr;
    CQHComboBox* m_modelo = nullptr;
    CQHComboPortaCOM* m_porta = nullptr;
    wxCheckBox* m_imprime = nullptr;
};
