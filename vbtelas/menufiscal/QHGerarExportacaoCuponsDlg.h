#pragma once
// CQHGerarExportacaoCuponsDlg (12205): the coupon export of a period, by
// branch and printer, from the export layout the opening program names
// with SetPonteiroExportacao; a thin window over LogicaGerarExportacao.

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/menufiscal/LogicaGerarExportacao.h"

class CQHEditData;
class CQHEditECF;
class CQHEditFilial;

class CQHGerarExportacaoCuponsDlg : public CQHDialogEx {
public:
    explicit CQHGerarExportacaoCuponsDlg(wxWindow* pai = nullptr);
    ~CQHGerarExportacaoCuponsDlg() override;

    void SetPonteiroExportacao(unsigned long ponteiro) { m_logica.SetPonteiroExportacao(ponteiro); }
    // The parameter record of the edits as they are.
    LogicaGerarExportacao::Parametros Parametros();

    // Opened through the screen factory: no layout named (pointer 0).
    static int Executa(const ContextoTela& contexto, unsigned long exportacao = 0);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnKillFocusEdtFilial();

    LogicaGerarExportacao m_logica{LogicaGerarExportacao::Tipo::Cupom};
    CQHEditFilial* m_filial = nullptr;
    CQHEditECF* m_ecf = nullptr;
    CQHEditData* m_dataInicial = nullptr;
    CQHEditData* m_dataFinal = nullptr;
};
