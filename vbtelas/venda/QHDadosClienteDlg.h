#pragma once
// Customer data (dialog 12125): person kind, CPF/CNPJ with its mask and
// check digits, name and address, over ModeloDadosCliente. Nothing typed
// here is traced.

#include <memory>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloDadosCliente.h"

class CQHEdit;
class CQHEditMascara;
class CQHEditValor;
class wxRadioButton;

class CQHDadosClienteDlg : public CQHDialogEx {
public:
    explicit CQHDadosClienteDlg(wxWindow* pai = nullptr);
    ~CQHDadosClienteDlg() override;

    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor);
    CQHControleEmissaoCupomFiscal* GetControleEmissaoCupomFiscal() const { return m_motor; }
    static int Executa(CQHControleEmissaoCupomFiscal& motor, const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnSelecionaTipoPessoa();
    // The model's kind, mask and fields into the controls, and back.
    void MostraCampos();
    void MostraMascara();
    void ColetaCampos();

    CQHControleEmissaoCupomFiscal* m_motor = nullptr;
    std::unique_ptr<ModeloDadosCliente> m_modelo;
    wxRadioButton* m_fisica = nullptr;
    wxRadioButton* m_juridica = nullptr;
    wxRadioButton* m_exterior = nullptr;
    CQHEditMascara* m_cpfCnpj = nullptr;
    CQHEdit* m_nome = nullptr;
    CQHEdit* m_endereco = nullptr;
    CQHEditValor* m_numero = nullptr;
    CQHEdit* m_complemento = nullptr;
    CQHEdit* m_bairro = nullptr;
    CQHEdit* m_municipio = nullptr;
    CQHEdit* m_uf = nullptr;
    wxFont m_fonte;
};
