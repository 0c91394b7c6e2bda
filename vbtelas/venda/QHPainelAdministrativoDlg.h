/*
 * Declares a modal panel in which the shortcut handlers and the button clicks share one route,
 * Escolhe, so both behave alike. Executa is the usual way in: it builds the dialog, gives it the
 * engine and runs it.
 */
#pragma once
// The administrative panel (dialog 12162): nine large buttons over
// ModeloPainelAdministrativo, each running one operation of the engine.

#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloPainelAdministrativo.h"

class CQHPainelAdministrativoDlg : public CQHDialogEx {
public:
    explicit CQHPainelAdministrativoDlg(wxWindow* pai = nullptr);
    ~CQHPainelAdministrativoDlg() override;

    // Call it before the dialog opens: the model is built here, and OnInitDialog opens it.
    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor);

    long AssociaComandos(CQHControleComandosBase* comandos) override;
    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        return ControleComandoWx(*this, id);
    }
    static int Executa(CQHControleEmissaoCupomFiscal& motor, const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    using M = ModeloPainelAdministrativo;
    // Takes a button's control id, not a command number; a true answer from the model closes the
    // panel with IDOK.
    void Escolhe(int controle);
    // The shortcut handlers, one per button.
    void OnAbertura() { Escolhe(M::IDC_BTN_ABERTURA); }
    void OnFechamento() { Escolhe(M::IDC_BTN_FECHAMENTO); }
    void OnSuprimento() { Escolhe(M::IDC_BTN_SUPRIMENTO); }
    void OnSangria() { Escolhe(M::IDC_BTN_SANGRIA); }
    void OnRetiradaCheque() { Escolhe(M::IDC_BTN_RETIRADA_CHEQUE); }
    void OnTef() { Escolhe(M::IDC_BTN_TEF); }
    void OnImpressora() { Escolhe(M::IDC_BTN_IMPRESSORA); }
    void OnGaveta() { Escolhe(M::IDC_BTN_GAVETA); }
    void OnTrocaOperador() { Escolhe(M::IDC_BTN_TROCA_OPERADOR); }

    // Owned here and null until an engine is set.
    std::unique_ptr<M> m_modelo;
    wxFont m_fonteBotoes;
};
