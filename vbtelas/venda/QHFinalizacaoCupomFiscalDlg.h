#pragma once
// CQHFinalizacaoCupomFiscalDlg (12136 "Finalização"): the last screen of a
// sale. Stores the closed coupon while it opens, then shows total, amount
// received and change until the cashier confirms.

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/QHLogicaFinalizacaoCupom.h"

class CQHEditValor;

class CQHFinalizacaoCupomFiscalDlg : public CQHDialogEx {
public:
    static constexpr uint32_t IDD = 12136;

    CQHFinalizacaoCupomFiscalDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai = nullptr);
    ~CQHFinalizacaoCupomFiscalDlg() override;

    CQHEditValor* Edit(int id) const;

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    CQHLogicaFinalizacaoCupom m_logica;
    CQHEditValor* m_total = nullptr;
    CQHEditValor* m_recebido = nullptr;
    CQHEditValor* m_troco = nullptr;
};
