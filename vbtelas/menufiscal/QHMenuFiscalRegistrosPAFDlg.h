#pragma once
// CQHMenuFiscalRegistrosPAFDlg (12197): asks the branch, the period and the
// products of the stock part, and has the PAF registers file written; a
// thin window over LogicaRegistrosPAF.

#include <string>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"

class CQHEditData;
class CQHEditFilial;
class CQHEditProdutoServico;
class CQHGridProdutoServico;
class wxRadioButton;

class CQHMenuFiscalRegistrosPAFDlg : public CQHDialogEx {
public:
    explicit CQHMenuFiscalRegistrosPAFDlg(wxWindow* pai = nullptr);
    ~CQHMenuFiscalRegistrosPAFDlg() override;

    LogicaRegistrosPAF& Logica() { return m_logica; }
    // The check of the inputs: false after its warning, the focus moved.
    bool ValidaDados();

    static int Executa(const ContextoTela& contexto, const std::string& titulo = {});

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnAdicionar();
    void OnRemover();
    void OnTipoEstoque();
    void AtualizaGrade();
    void LimpaProduto();

    LogicaRegistrosPAF m_logica;
    CQHEditFilial* m_filial = nullptr;
    CQHEditData* m_dataInicial = nullptr;
    CQHEditData* m_dataFinal = nullptr;
    wxRadioButton* m_total = nullptr;
    wxRadioButton* m_parcial = nullptr;
    CQHGridProdutoServico* m_grade = nullptr;
    CQHEditProdutoServico* m_produto = nullptr;
};
