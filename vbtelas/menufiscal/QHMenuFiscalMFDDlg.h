#pragma once
// CQHMenuFiscalMFDDlg (12137): the MFD mirror file, by dates or by COO
// numbers, signed with the EAD line at its end; opened by the till's report
// command with a printer access of its own (or the one lent).

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/QHLeituraECFDlg.h"

class CQHMenuFiscalMFDDlg : public CQHLeituraECFDlg {
public:
    explicit CQHMenuFiscalMFDDlg(wxWindow* pai = nullptr);
    ~CQHMenuFiscalMFDDlg() override;

    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    void OnOK() override;
};
