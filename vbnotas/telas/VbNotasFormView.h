#pragma once
// CVbNotasFormView: the lower right pane of VbNotas: one coupon shown, or a
// standalone invoice typed, on a tab control of five pages, with the ERP
// buttons, OK and Cancelar. It also builds the main window's three panes
// (tree, list and itself) when the document makes it.

#include <memory>

#include "framework/QHZVVelmoFormView.h"

class CQHTabCtrl;
class CVbNotasDoc;
class CVbNotasGridView;
class CVbNotasPastas;
class CVbNotasTreeView;

class CVbNotasFormView : public CQHZVVelmoFormView {
public:
    // Shortcut screen and its commands (Gerar Nota Fiscal, Integrar
    // Estoque, Integrar Financeiro).
    static constexpr uint32_t kTelaAtalhos = 6;

    CVbNotasFormView();
    ~CVbNotasFormView() override;
    static CVbNotasFormView* Atual();

    bool OnCreate(wxDocument* documento, long flags) override;

    void LimpaCampos() override;
    void OnMostraRegistro(CQHZVFCDados* dados) override;
    void OnColetaRegistro(CQHZVFCDados* dados) override;
    void OnInclusao() override;
    void OnInicializa() override;
    void OnGravadoResultado(CQHZVFCDados* dados, int32_t resultado) override;
    long AssociaComandos(CQHControleComandosBase* comandos) override;
    bool AtualizaControle(wxUpdateUIEvent& evento) override;

    // OK: collect, check the saving rules, save.
    void OnOK();
    void GerarNotaFiscal();
    void IntegrarEstoque();
    void IntegrarFinanceiro();

    CQHTabCtrl* GetPastas() const { return m_pastas; }
    // Pages 0 to 3 and their refresh after a change of the working coupon.
    CVbNotasPastas* GetPaginasNota() const { return m_paginasNota.get(); }
    void AtualizaPastas();

protected:
    void CriaControles(wxWindow* formulario) override;
    // The panes make the form's window themselves.
    wxWindow* GetPaiFormulario() override { return nullptr; }

private:
    CVbNotasDoc* Documento() const;

    CQHTabCtrl* m_pastas = nullptr;
    std::unique_ptr<CVbNotasPastas> m_paginasNota;
};
