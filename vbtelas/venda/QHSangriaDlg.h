#pragma once
// Cash withdrawal (dialog 12148 "Sangria"): the cash now in the till and
// the amount to withdraw, over ModeloSangria.

#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloSangria.h"

class CQHEditValor;
class wxStaticText;

class CQHSangriaDlg : public CQHDialogEx {
public:
    explicit CQHSangriaDlg(wxWindow* pai = nullptr);
    ~CQHSangriaDlg() override;

    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor) { m_motor = motor; }

    long AssociaComandos(CQHControleComandosBase* comandos) override;
    // Enter in the amount takes the default button "OK" at once.
    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;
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
    void MostraValorDisponivel();

    CQHControleEmissaoCupomFiscal* m_motor = nullptr;
    std::unique_ptr<ModeloSangria> m_modelo;
    wxStaticText* m_disponivel = nullptr;
    CQHEditValor* m_valor = nullptr;
    wxFont m_fonteGrande;
    wxFont m_fontePequena;
};
