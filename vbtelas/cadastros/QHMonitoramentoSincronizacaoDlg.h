#pragma once
// The synchronisation monitor (12173, "Monitoramento de Sincronização dos
// Caixas"): the tree of tills and, for the till chosen, the server's
// monitoring record through LogicaMonitoramentoSincronizacao. Read only.

#include "vbtelas/cadastros/LogicaMonitoramentoSincronizacao.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHTreeCaixas;
class wxStaticText;

class CQHMonitoramentoSincronizacaoDlg : public CQHDialogEx {
public:
    explicit CQHMonitoramentoSincronizacaoDlg(wxWindow* pai = nullptr);
    ~CQHMonitoramentoSincronizacaoDlg() override;

    static int Executa(const ContextoTela& contexto);
    LogicaMonitoramentoSincronizacao& GetLogica() { return m_logica; }
    CQHTreeCaixas* GetArvore() const { return m_arvore; }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    void OnSelChanged();
    // The grid's least size: all its rows and columns.
    void DimensionaGrade();
    void Mostra();

    LogicaMonitoramentoSincronizacao m_logica;
    CQHTreeCaixas* m_arvore = nullptr;
    CQHGridMonitoramentoSincronizacao* m_grade = nullptr;
};
