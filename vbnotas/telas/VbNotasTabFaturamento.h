#pragma once
// CVbNotasTabFaturamento: the "Faturamento" page of the invoice form: the
// payment condition, four totals and the instalments of the first payment.
// On a new invoice leaving the condition field with another condition has
// the coupon rules rebuild the payment; every page is refreshed.

#include <cstdint>

#include "vbnotas/logica/FaturamentoNota.h"
#include "vbnotas/telas/VbNotasTabBase.h"

class CQHEditCondicaoPagto;
class CQHEditValor;
class CVbNotasGridParcela;

class CVbNotasTabFaturamento : public CVbNotasTabBase {
public:
    static constexpr uint32_t IDD = 105;

    CVbNotasTabFaturamento(CQHTabCtrl* tab, CVbNotasPastas& pastas);

    void MostraRegistro(CQHZVFCDados* dados) override;
    void LimpaCampos() override;
    void InicializaComandos() override;

    // Condition, totals and instalments of the working coupon.
    void AtualizaFaturamento();
    void OnKillfocusCondicaoPagto();

    CFaturamentoNota& GetLogica() { return m_logica; }
    CVbNotasGridParcela* GetGrade() const { return m_grade; }

protected:
    void CriaControles() override;

private:
    void OnUpdateCampoNota(wxUpdateUIEvent& evento);

    CFaturamentoNota m_logica;
    CQHEditCondicaoPagto* m_condicao = nullptr;
    CQHEditValor* m_totalItens = nullptr;
    CQHEditValor* m_descontos = nullptr;
    CQHEditValor* m_acrescimos = nullptr;
    CQHEditValor* m_totalAPagar = nullptr;
    CVbNotasGridParcela* m_grade = nullptr;
};
