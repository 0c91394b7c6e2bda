#pragma once
// CQHDialogEx: base of every dialog that opens with its own data access.
// Adds the start with company, user and session, the resizable flag, the
// caption (with the Menu Fiscal hint) and Ctrl+M / Ctrl+numeric minus,
// which open the Menu Fiscal through the screen factory.

#include <string>

#include "vbtelas/kit/QHDialog.h"

class CQHDialogEx : public CQHDialog {
public:
    explicit CQHDialogEx(uint32_t idDialogo = 0, wxWindow* pai = nullptr);
    ~CQHDialogEx() override;

    virtual int InicializaDlg();
    virtual int InicializaDlg(const std::string& empresa, uint32_t usuario, int32_t sessao,
                              bool redimensionavel = true);
    // Starts the data part without showing; a negative start ends the
    // program through the fatal-error report.
    virtual void InicializaDlgSemDoModal(const std::string& empresa, uint32_t usuario,
                                         int32_t sessao, bool redimensionavel = true);

    void SetTitulo(const std::string& titulo);
    std::string GetTitulo();
    bool GetAlterouTitulo() const { return m_alterouTitulo; }
    void AtualizarTitulo();
    void SetPodeAcessarMenuFiscal(bool pode) { m_podeMenuFiscal = pode; }
    bool GetPodeAcessarMenuFiscal() const { return m_podeMenuFiscal; }

    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;

private:
    void OnShow(wxShowEvent& evento);

    std::string m_titulo;
    bool m_podeMenuFiscal = true;
    bool m_alterouTitulo = false;
};
