#pragma once
// CQHSaldoEstoqueDlg (12149): the stock balance of a product in one branch or
// in every branch; a thin window over LogicaSaldoEstoque.

#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/QHDlgAnchors.h"

class CQHEditFilial;
class CQHEditProdutoServico;
class CQHGridSaldoEstoque;

class CQHSaldoEstoqueDlg : public CQHDialogEx {
public:
    explicit CQHSaldoEstoqueDlg(wxWindow* pai = nullptr);
    ~CQHSaldoEstoqueDlg() override;

    T_Lista<CQHDadosSaldoEstoque>& Saldos() { return m_saldos; }

    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    void OnKillfocus();

    CQHEditFilial* m_filial = nullptr;
    CQHEditProdutoServico* m_produto = nullptr;
    CQHGridSaldoEstoque* m_grade = nullptr;
    T_Lista<CQHDadosSaldoEstoque> m_saldos;
    CQHDlgAnchors m_ancoras;
};
