#pragma once
// Coupon cancellation (dialog 12141): shows the coupon that would be
// cancelled and its customer, read-only, over ModeloCancelamentoCupom; OK
// asks question 253 and has the engine cancel it.

#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloCancelamentoCupom.h"

class CQHEdit;
class CQHEditValor;

class CQHCancelamentoCupomFiscalDlg : public CQHDialogEx {
public:
    explicit CQHCancelamentoCupomFiscalDlg(wxWindow* pai = nullptr);
    ~CQHCancelamentoCupomFiscalDlg() override;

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
    std::unique_ptr<ModeloCancelamentoCupom> m_modelo;
    CQHEditValor* m_cooAtual = nullptr;
    CQHEditValor* m_cooCupom = nullptr;
    CQHEdit* m_cpfCnpj = nullptr;
    CQHEdit* m_nome = nullptr;
    CQHEdit* m_endereco = nullptr;
    wxFont m_fonteGrande;
    wxFont m_fontePequena;
};
