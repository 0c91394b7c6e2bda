#pragma once
// Fiscal printer configuration (dialog 12117 "Configuração de Impressora
// Fiscal") over ModeloConfiguraImpressora: maker, port, drawer and log
// settings; OK writes them and stores the printer's serial number.

#include <memory>

#include "vbtelas/impressora/ModeloConfiguraImpressora.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHComboBox;
class CQHComboLigadoDesligado;
class CQHComboPortaCOM;
class wxCheckBox;

class CQHConfiguraImpressoraDlg : public CQHDialogEx {
public:
    explicit CQHConfiguraImpressoraDlg(wxWindow* pai = nullptr);
    ~CQHConfiguraImpressoraDlg() override;

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelchangeFabricanteECF();
    void OnClickedChkUtilizaUSB();
    void OnClickedBtnLimpar();
    int FabricanteSelecionado() const;

    std::unique_ptr<ModeloConfiguraImpressora> m_modelo;
    CQHComboBox* m_fabricante = nullptr;
    wxCheckBox* m_mfb = nullptr;
    wxCheckBox* m_usb = nullptr;
    CQHComboPortaCOM* m_porta = nullptr;
    CQHComboLigadoDesligado* m_gaveta = nullptr;
    CQHComboLigadoDesligado* m_log = nullptr;
    CQHComboLigadoDesligado* m_logDiario = nullptr;
};
