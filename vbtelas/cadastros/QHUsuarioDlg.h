#pragma once
// CQHUsuarioDlg (12102): user name and password for the chosen company,
// checked by the server through the company dialog's connection. The
// password edit hides its text and is emptied after every attempt.

#include "vbtelas/cadastros/QHEscolhaEmpresa.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHEdit;

inline constexpr uint32_t IDD_USUARIO = 12102;
inline constexpr int IDC_USUARIO_NOME = 13002;
inline constexpr int IDC_USUARIO_SENHA = 13003;

class CQHUsuarioDlg : public CQHDialogEx {
public:
    // escolha: the company dialog's logic and connection, borrowed.
    CQHUsuarioDlg(CQHEscolhaEmpresa& escolha, wxWindow* pai = nullptr);
    ~CQHUsuarioDlg() override;

    const CQHDadosUsuario& GetUsuario() const { return m_usuario; }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    long OnInicializa() override;

private:
    CQHEdit* m_senha = nullptr;
    CQHEdit* m_nome = nullptr;
    CQHEscolhaEmpresa& m_escolha;
    CQHDadosUsuario m_usuario;
};
