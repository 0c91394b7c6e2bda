#pragma once
// CQHLeituraChequeDlg (12138 "Leitura de Cheque - CMC-7"): one field for the
// CMC-7 line of a cheque, cut into bank, agency, cheque number, account and
// account digit when accepted. The line's last character accepts it.

#include <string>

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/CMC7.h"

class CQHEdit;

class CQHLeituraChequeDlg : public CQHDialogEx {
public:
    static constexpr uint32_t IDD = 12138;

    explicit CQHLeituraChequeDlg(wxWindow* pai = nullptr);
    ~CQHLeituraChequeDlg() override;

    std::string GetBanco() const { return m_pecas.banco; }
    std::string GetAgencia() const { return m_pecas.agencia; }
    std::string GetNumeroCheque() const { return m_pecas.numeroCheque; }
    std::string GetConta() const { return m_pecas.conta; }
    std::string GetDigitoConta() const { return m_pecas.digitoConta; }
    const PecasCMC7& GetPecas() const { return m_pecas; }
    CQHEdit* Edit() const { return m_edit; }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CQHEdit* m_edit = nullptr;
    PecasCMC7 m_pecas;
    bool m_aceitando = false;
};
