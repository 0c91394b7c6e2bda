#pragma once
// CQHParcelaCupomDlg (12134 "Parcelas"): the instalments of the coupon's
// payment, opened from the payment screen; Arial 22 on its fields.

#include "vbtelas/venda/QHParcelaDlgBase.h"

class CQHParcelaCupomDlg : public CQHParcelaDlgBase {
public:
    static constexpr uint32_t IDD = 12134;
    CQHParcelaCupomDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai = nullptr);

protected:
    void CriaControles() override;
};
