#pragma once
// CQHProgramacaoAliquotasDlg (12155): the base's and the printer's tax rates
// side by side, and the programming of the missing ones; a thin window over
// LogicaProgramacaoAliquotas. The printer access is its own unless lent.

#include <memory>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/menufiscal/AcessoECFDialogo.h"
#include "vbtelas/menufiscal/LogicaProgramacaoAliquotas.h"

class CQHAcessoECF;
class CQHGridAliquotaEmissorECF;

class CQHProgramacaoAliquotasDlg : public CQHDialogEx {
public:
    explicit CQHProgramacaoAliquotasDlg(wxWindow* pai = nullptr,
                                        CQHAcessoECF* emprestado = nullptr);
    ~CQHProgramacaoAliquotasDlg() override;

    LogicaProgramacaoAliquotas* Logica() { return m_logica.get(); }

    static int Executa(const ContextoTela& contexto);

protected:
    long OnInicializa() override;
    long OnFinaliza() override;
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    void OnClickedBtnProgramar();
    void AtualizaGrades();

    AcessoECFDialogo m_acesso;
    std::unique_ptr<LogicaProgramacaoAliquotas> m_logica;
    CQHGridAliquotaEmissorECF* m_gradeBase = nullptr;
    CQHGridAliquotaEmissorECF* m_gradeECF = nullptr;
};
