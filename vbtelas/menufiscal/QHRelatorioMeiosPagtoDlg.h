#pragma once
// CQHRelatorioMeiosPagtoDlg (12156): the payment means of a period printed
// as the "MEIOS DE PAGTO" management report on the printer access the
// opener lends; stays open after a run.

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHAcessoECF;
class CQHEditData;

class CQHRelatorioMeiosPagtoDlg : public CQHDialogEx {
public:
    explicit CQHRelatorioMeiosPagtoDlg(wxWindow* pai = nullptr);
    ~CQHRelatorioMeiosPagtoDlg() override;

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
};
