#pragma once
// CVbOficinaFormView: the service-order entry form, the shared one with
// this program's table, in two pages: "Geral" (header, totals, the object
// of the order, save) and "Itens" (item row and grid).

#include <cstdint>

#include "davcomum/telas/FormViewPVDAV.h"

class CQHTabCtrl;
class CVbOficinaTabGeral;
class CVbOficinaTabItens;

class CVbOficinaFormView : public CFormViewPVDAV {
public:
    CVbOficinaFormView();

    // The shared start, then the object panels' look-ups on the
    // document's connections.
    void OnInicializa() override;
    void LimpaCampos() override;
    void OnMostraRegistro(CQHZVFCDados* dados) override;
    void OnColetaRegistro(CQHZVFCDados* dados) override;
    // "Gravar": the service-order chain (434, payment first, validation,
    // question 430) in place of the DAV one.
    void OnGravar() override;
    // A refused field: page 0 selected, the focus on its control.
    void SetFocoCampo(uint16_t campo) override;

    CQHTabCtrl* GetPastas() const { return m_pastas; }
    CVbOficinaTabGeral* GetTabGeral() const { return m_geral; }
    CVbOficinaTabItens* GetTabItens() const { return m_itens; }

protected:
    void CriaControles(wxWindow* formulario) override;
    CGridViewPVDAV* CriaLista() override;

private:
    CQHTabCtrl* m_pastas = nullptr;
    CVbOficinaTabGeral* m_geral = nullptr;
    CVbOficinaTabItens* m_itens = nullptr;
};
