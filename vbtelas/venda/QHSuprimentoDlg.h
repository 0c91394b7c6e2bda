#pragma once
// Cash supply (dialog 12144 "Suprimento"): one amount over ModeloSuprimento,
// which performs the supply or, in day-opening mode, only keeps the amount.

#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloSuprimento.h"

class CQHEditValor;

class CQHSuprimentoDlg : public CQHDialogEx {
public:
    explicit CQHSuprimentoDlg(wxWindow* pai = nullptr);
    ~CQHSuprimentoDlg() override;

    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor) { m_motor = motor; }
    void SetModoAberturaDia(bool modo) { m_modoAberturaDia = modo; }
    // The amount typed, kept by OK.
    CY GetValorInformado() const;

    long AssociaComandos(CQHControleComandosBase* comandos) override;
    // Enter in the amount takes the default button "OK" at once.
    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;
    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        return ControleComandoWx(*this, id);
    }
    // Runs the dialog over the engine; in day-opening mode an OK leaves the
    // amount in the engine (SetValorAberturaDia). Its result.
    static int Executa(CQHControleEmissaoCupomFiscal& motor, const ContextoTela& contexto,
                       bool aberturaDia);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    CQHControleEmissaoCupomFiscal* m_motor = nullptr;
    bool m_modoAberturaDia = false;
    std::unique_ptr<ModeloSuprimento> m_modelo;
    CQHEditValor* m_valor = nullptr;
    wxFont m_fonteGrande;
    wxFont m_fontePequena;
};
