#pragma once
// TEF settings (dialog 12146 "Configurações para TEF") over
// ModeloConfiguracaoTEF: the CIELO/REDECARD request and response folders.

#include "vbtelas/kit/QHDialogEx.h"

class CQHEditArquivo;

class CQHConfiguracaoTEFDlg : public CQHDialogEx {
public:
    explicit CQHConfiguracaoTEFDlg(wxWindow* pai = nullptr);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    void OnClickedBtnOk();

    CQHEditArquivo* m_requisicao = nullptr;
    CQHEditArquivo* m_resposta = nullptr;
};
