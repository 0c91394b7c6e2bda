#pragma once
// Printer information (dialog 12145 "Informações Impressora"): what the
// fiscal printer says about itself and the last control-log entry, read-only;
// "Fechar" only. Its end leaves the engine with no next activity.

#include "vbtelas/kit/QHDialogEx.h"

class CQHAcessoECF;
class CQHControleEmissaoCupomFiscal;

class CQHInformacoesImpressoraDlg : public CQHDialogEx {
public:
    explicit CQHInformacoesImpressoraDlg(wxWindow* pai = nullptr);
    ~CQHInformacoesImpressoraDlg() override;

    void SetAcessoECF(CQHAcessoECF* acesso) { m_acessoECF = acesso; }
    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor) { m_motor = motor; }
    CQHControleEmissaoCupomFiscal* GetControleEmissaoCupomFiscal() const { return m_motor; }

protected:
    // The data life cycle's end: the engine is left with no next activity.
    long OnFinaliza() override;
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    CQHAcessoECF* m_acessoECF = nullptr;
    CQHControleEmissaoCupomFiscal* m_motor = nullptr;
};
