#pragma once
// CQHMenuFiscalLeituraMemoriaFiscalDlg (12119): the fiscal-memory reading
// printed on the printer, simplified or complete, by dates or by CRZ
// numbers, on the access the Menu Fiscal lends. Stays open after each run.

#include <string>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/QHLeituraECFDlg.h"

class wxRadioButton;

class CQHMenuFiscalLeituraMemoriaFiscalDlg : public CQHLeituraECFDlg {
public:
    explicit CQHMenuFiscalLeituraMemoriaFiscalDlg(wxWindow* pai = nullptr);
    ~CQHMenuFiscalLeituraMemoriaFiscalDlg() override;

    // With the context's lent access; without one the dialog makes its own.
    static int Executa(const ContextoTela& contexto, const std::string& titulo);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    wxRadioButton* m_simplificada = nullptr;
};
