/*
 * Declares the panel that takes one choice from the cashier and then closes. Clicks and the
 * private shortcut handlers all end in Escolhe, which asks the model and calls OnOK if it accepts.
 * The caller reads the dialog's result to learn whether a choice was made or the panel was
 * cancelled.
 */
#pragma once
// The cashier's control panel (dialog 12123): ten large buttons over
// ModeloPainelControle, which leaves the chosen activity in the engine.

#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloPainelControle.h"

class CQHPainelControleDlg : public CQHDialogEx {
public:
    explicit CQHPainelControleDlg(wxWindow* pai = nullptr);
    ~CQHPainelControleDlg() override;

    // Replaces both the engine pointer and the model; null clears both, after which choices have
    // no effect.
    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor);
    CQHControleEmissaoCupomFiscal* GetControleEmissaoCupomFiscal() const { return m_motor; }

    long AssociaComandos(CQHControleComandosBase* comandos) override;
    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        return ControleComandoWx(*this, id);
    }
    // Opens the panel over the engine; its result.
    static int Executa(CQHControleEmissaoCupomFiscal& motor, const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    // Ends the modal loop with IDOK without calling the model, which has already handled the
    // choice in Escolhe.
    void OnOK() override;
    // Closes only if the model agrees, or if there is no model.
    void OnCancel() override;

private:
    void Escolhe(int controle);
    // The shortcut handlers, one per button.
    void OnClickedBtnParametros() { Escolhe(ModeloPainelControle::IDC_BTN_PARAMETROS); }
    void OnClickedBtnCpfCnpj() { Escolhe(ModeloPainelControle::IDC_BTN_CPF_CNPJ); }
    void OnClickedBtnCancelaCupom() { Escolhe(ModeloPainelControle::IDC_BTN_CANCELA_CUPOM); }
    void OnClickedBtnCancelarItem() { Escolhe(ModeloPainelControle::IDC_BTN_CANCELAR_ITEM); }
    void OnClickedBtnPreVenda() { Escolhe(ModeloPainelControle::IDC_BTN_PRE_VENDA); }
    void OnClickedBtnDAV() { Escolhe(ModeloPainelControle::IDC_BTN_DAV); }
    void OnClickedBtnDescontoItem() { Escolhe(ModeloPainelControle::IDC_BTN_DESCONTO_ITEM); }
    void OnClickedBtnImpressaoDAV() { Escolhe(ModeloPainelControle::IDC_BTN_IMPRESSAO_DAV); }
    void OnClickedBtnFinalizaVenda() { Escolhe(ModeloPainelControle::IDC_BTN_FINALIZA_VENDA); }
    void OnClickedBtnAdministrativo() { Escolhe(ModeloPainelControle::IDC_BTN_ADMINISTRATIVO); }

    // Borrowed: the destructor does not free it, so the engine must outlive its use here.
    CQHControleEmissaoCupomFiscal* m_motor = nullptr;
    // Owned, and built from m_motor.
    std::unique_ptr<ModeloPainelControle> m_modelo;
    wxFont m_fonteBotoes;
};
