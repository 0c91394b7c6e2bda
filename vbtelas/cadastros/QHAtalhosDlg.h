#pragma once
// The shortcut settings (12169, "Configuração de Atalhos"): a screen, its
// commands and keys, the capture edit, and the write through
// LogicaAtalhos. A failed write is shown and the dialog stays open.

#include "vbtelas/cadastros/LogicaAtalhos.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHComboBox;
class CQHEditAtalho;
class CQHGridAtalhos;
class wxCheckBox;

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
    // A row chosen in the grid: its key into the capture edit.
    void OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) override;

private:
    void OnSelchangeTela();
    void AtualizaGrade();
    void LimpaCampos();
    void HabilitaBotoes();

    LogicaAtalhos m_logica;
    CQHComboBox* m_telas = nullptr;
    CQHGridAtalhos* m_grade = nullptr;
    CQHEditAtalho* m_tecla = nullptr;
    wxCheckBox* m_mostrar = nullptr;
};
