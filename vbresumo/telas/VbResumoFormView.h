#pragma once
// CVbResumoFormView: the form pane of VbResumo's three-pane window (period
// tree, list of maps, this form): one daily summary map shown, typed in,
// read from the printer ("Ler MFD") and saved, with the general page and
// the ICMS and ISS pages as tabs and the non-fiscal page kept off them.

#include <cstdint>

#include "framework/QHZVVelmoFormView.h"
#include "plataforma/TiposWin.h"
#include "vbresumo/logica/RegrasFormMapaResumo.h"

class CQHTabCtrl;
class CVbResumoDoc;
class CVbResumoTabGeral;
class CVbResumoTabNaoFiscais;
class CVbResumoTabTributados;
class wxStaticText;

class CVbResumoFormView : public CQHZVVelmoFormView {
public:
    CVbResumoFormView();

    // The tree, list and form panes in the main frame's splitters.
    bool OnCreate(wxDocument* documento, long flags) override;

    void OnInicializa() override;
    void LimpaCampos() override;
    void OnMostraRegistro(CQHZVFCDados* dados) override;
    // A save with result 0: a new, empty map and the focus on the first control.
    void OnGravado(CQHZVFCDados* dados) override;
    // A save with a positive result: the document's map is shown again.
    void OnGravadoResultado(CQHZVFCDados* dados, int32_t resultado) override;
    bool AtualizaControle(wxUpdateUIEvent& evento) override;
    // Commands 33 and 34 of the summary-map shortcuts on "Integrar CN" and
    // "Integrar EF".
    long AssociaComandos(CQHControleComandosBase* comandos) override;

    void OnGravar();
    void OnLerMFD();
    void OnIntegrarCN();
    void OnIntegrarEF();
    void CarregaTotalizadoresECF(uint32_t ecf);
    bool VerificaMapaExistente(uint32_t data, uint32_t ecf, bool& existe);
    void CalculaVendaLiquida();

    bool GetEditavel() const { return m_editavel; }
    bool GetInclusao() const { return m_inclusao; }
    CQHTabCtrl* GetTab() const { return m_tab; }
    CVbResumoTabGeral* GetGeral() const { return m_geral; }
    CVbResumoTabTributados* GetICMS() const { return m_icms; }
    CVbResumoTabTributados* GetISS() const { return m_iss; }
    CVbResumoTabNaoFiscais* GetNaoFiscais() const { return m_naoFiscais; }

protected:
    void CriaControles(wxWindow* formulario) override;

private:
    CVbResumoDoc* Documento() const;
    void MostraModo();
    // The existing-map check's doings on this form and the list.
    AcoesMapaExistente Acoes(CVbResumoDoc& documento);

    CQHTabCtrl* m_tab = nullptr;  // the windows belong to the form panel
    CVbResumoTabGeral* m_geral = nullptr;
    CVbResumoTabTributados* m_icms = nullptr;
    CVbResumoTabTributados* m_iss = nullptr;
    CVbResumoTabNaoFiscais* m_naoFiscais = nullptr;
    wxStaticText* m_modo = nullptr;
    bool m_inicializada = false;
    bool m_editavel = false;
    bool m_inclusao = true;
};
