#pragma once
// CQHParcelaRVMDlg (12159 "Parcelas"): the twin of the instalment dialog for
// the manual-sale payment; the dialog font, "&Alterar" as default button.

#include "vbtelas/venda/QHParcelaDlgBase.h"

class CQHParcelaRVMDlg : public CQHParcelaDlgBase {
public:
    static constexpr uint32_t IDD = 12159;
    CQHParcelaRVMDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai = nullptr);

protected:
    void CriaControles() override;
};
