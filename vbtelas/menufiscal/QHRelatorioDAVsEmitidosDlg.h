#pragma once
// CQHRelatorioDAVsEmitidosDlg (12157): the DAVs issued in a period, printed
// as the "DAV EMITIDOS" management report or written as the issued-DAVs
// file, on the printer access the opener lends; stays open after a run.

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHAcessoECF;
class CQHEditData;
class wxRadioButton;

class CQHRelatorioDAVsEmitidosDlg : public CQHDialogEx {
public:
    explicit CQHRelatorioDAVsEmitidosDlg(wxWindow* pai = nullptr);
    ~CQHRelatorioDAVsEmitidosDlg() override;

    void SetAcessoECF(CQHAcessoECF* acesso) { m_acesso = acesso; }
    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CQHEditData* m_dataFinal = nullptr;
    CQHEditData* m_dataInicial = nullptr;
    CQHAcessoECF* m_acesso = nullptr;
    wxRadioButton* m_gerencial = nullptr;
    wxRadioButton* m_arquivo = nullptr;
};
