#pragma once
// CQHGerarExportacaoPerifericosDlg (12204): the products with the prices of
// a price table, for scales and other devices, from the export layout the
// opening program names with SetPonteiroExportacao; a thin window over
// LogicaGerarExportacao.

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/menufiscal/LogicaGerarExportacao.h"

class CQHEditFilial;
class CQHEditTabelaPreco;

class CQHGerarExportacaoPerifericosDlg : public CQHDialogEx {
public:
    explicit CQHGerarExportacaoPerifericosDlg(wxWindow* pai = nullptr);
    ~CQHGerarExportacaoPerifericosDlg() override;

    void SetPonteiroExportacao(unsigned long ponteiro) { m_logica.SetPonteiroExportacao(ponteiro); }

    // Opened through the screen factory: no layout named (pointer 0).
    static int Executa(const ContextoTela& contexto, unsigned long exportacao = 0);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    LogicaGerarExportacao m_logica{LogicaGerarExportacao::Tipo::Produto};
    CQHEditFilial* m_filial = nullptr;
    CQHEditTabelaPreco* m_tabela = nullptr;
};
