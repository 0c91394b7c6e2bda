#pragma once
// CQHDadosNotaManualDlg (12210 "Dados da Nota Manual"): date and number of a
// manual invoice, stored in the engine's coupon in progress on OK.

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/QHLogicaNotaManual.h"

class CQHEditData;
class CQHEditValor;

class CQHDadosNotaManualDlg : public CQHDialogEx {
public:
    static constexpr uint32_t IDD = 12210;

    CQHDadosNotaManualDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai = nullptr);
    ~CQHDadosNotaManualDlg() override;

    CQHEditData* EditData() const { return m_data; }
    CQHEditValor* EditNumero() const { return m_numero; }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    CQHLogicaNotaManual m_logica;
    CQHEditData* m_data = nullptr;
    CQHEditValor* m_numero = nullptr;
};
