#pragma once
// The shortcut settings (12169, "Configuração de Atalhos"): a screen, its
// commands and keys, the capture edit, and the write through
// LogicaAtalhos. A failed write is shown and the dialog stays open.

#include "vbtelas/cadastros/LogicaAtalhos.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHEditAtalho;
class wxCheckBox;
class wxChoice;
class wxListBox;

class CQHAtalhosDlg : public CQHDialogEx {
public:
    explicit CQHAtalhosDlg(wxWindow* pai = nullptr);
    ~CQHAtalhosDlg() override;

    static int Executa(const ContextoTela& contexto);
    LogicaAtalhos& GetLogica() { return m_logica; }
    // "Aplicar": false (with the error shown) when the write failed.
    bool Gravar();

protected:
    void CriaControles() override;
    // OK: as the apply, closing only when it went through.
    void OnOK() override;
    bool OnInitDialog() override;

private:
    void OnSelchangeTela();
    void AtualizaGrade();
    void LimpaCampos();
    void HabilitaBotoes();

    LogicaAtalhos m_logica;
    wxChoice* m_telas = nullptr;
    wxListBox* m_grade = nullptr;
    CQHEditAtalho* m_tecla = nullptr;
    wxCheckBox* m_mostrar = nullptr;
};
