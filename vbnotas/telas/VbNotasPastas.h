#pragma once
// CVbNotasPastas: the invoice form's pages "Principal", "Itens",
// "Faturamento" and "Recebimentos" on the form's tab control, their shared
// rules (CPaginasNota) and the refresh that runs after each change of the
// working coupon, in its order: billing, suggested receipt, header check.
// A refused change is shown from the error record over the page in front.

#include "vbnotas/logica/PaginasNota.h"

class CQHTabCtrl;
class CVbNotasDoc;
class CVbNotasTabFaturamento;
class CVbNotasTabItem;
class CVbNotasTabPrincipal;
class CVbNotasTabRecebimento;
class wxWindow;

class CVbNotasPastas : public IPastasNota {
public:
    // The pages are made as children of the tab control (wx owns them).
    CVbNotasPastas(CQHTabCtrl* tab, CVbNotasDoc& documento);

    // Page 0 to 3, in tab order.
    wxWindow* Pagina(int indice) const;
    CQHTabCtrl* GetTab() const { return m_tab; }
    CVbNotasDoc& Documento() { return m_documento; }
    CPaginasNota& Regras() { return m_regras; }

    // The shown invoice may be changed (the current copy has no key).
    bool EhNotaEmDigitacao();
    // The customer field: as above judged on the original copy, or a stored
    // coupon in situation 1 without a customer.
    bool PodeEditarCliente();

    void AtualizaPastas() { m_regras.AtualizaPastas(); }
    void AtualizaFaturamento() override;
    void SugereRecebimento() override;
    void ConfereCabecalho() override;

    CVbNotasTabPrincipal* GetPrincipal() const { return m_principal; }
    CVbNotasTabItem* GetItem() const { return m_item; }
    CVbNotasTabFaturamento* GetFaturamento() const { return m_faturamento; }
    CVbNotasTabRecebimento* GetRecebimento() const { return m_recebimento; }

private:
    CQHTabCtrl* m_tab;
    CVbNotasDoc& m_documento;
    CPaginasNota m_regras;
    CVbNotasTabPrincipal* m_principal = nullptr;
    CVbNotasTabItem* m_item = nullptr;
    CVbNotasTabFaturamento* m_faturamento = nullptr;
    CVbNotasTabRecebimento* m_recebimento = nullptr;
};
