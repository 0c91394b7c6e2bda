#pragma once
// The import of registers (12103, "Importar Registros"): the tables to
// bring from the ERP with their last import, through LogicaImportarRegistros.

#include "vbtelas/cadastros/LogicaImportarRegistros.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class PaginaFormulario;

class CQHImportarRegistrosDlg : public CQHDialogEx {
public:
    explicit CQHImportarRegistrosDlg(wxWindow* pai = nullptr);
    ~CQHImportarRegistrosDlg() override;

    static int Executa(const ContextoTela& contexto);
    LogicaImportarRegistros& GetLogica() { return m_logica; }
    // OK: imports; true when the dialog may close.
    bool Importa();

protected:
    void CriaControles() override;
    // OK: as the apply, closing only when it went through.
    void OnOK() override;
    bool OnInitDialog() override;

private:
    LogicaImportarRegistros m_logica;
    PaginaFormulario* m_tabelas = nullptr;
};
