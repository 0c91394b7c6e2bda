#pragma once
// CQHProgramacaoFormaPagtoDlg (12154): the base's payment forms the printer
// lacks (sorted by name) beside the printer's forms, and the programming of
// the selected one or of all; a thin window over LogicaProgramacaoFormaPagto.
// The printer access is its own unless lent.

#include <memory>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/menufiscal/AcessoECFDialogo.h"
#include "vbtelas/menufiscal/LogicaProgramacaoFormaPagto.h"

class CQHAcessoECF;
class wxListBox;

class CQHProgramacaoFormaPagtoDlg : public CQHDialogEx {
public:
    explicit CQHProgramacaoFormaPagtoDlg(wxWindow* pai = nullptr,
                                         CQHAcessoECF* emprestado = nullptr);
    ~CQHProgramacaoFormaPagtoDlg() override;

    LogicaProgramacaoFormaPagto* Logica() { return m_logica.get(); }

    static int Executa(const ContextoTela& contexto);

protected:
    long OnInicializa() override;
    long OnFinaliza() override;
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    void OnClickedBtnPgrmUm();
    void OnClickedPrgmTodos();
    void MostraListas();

    AcessoECFDialogo m_acesso;
    std::unique_ptr<LogicaProgramacaoFormaPagto> m_logica;
    wxListBox* m_base = nullptr;
    wxListBox* m_ecf = nullptr;
};
