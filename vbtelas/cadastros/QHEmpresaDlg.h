#pragma once
// CQHEmpresaDlg (12101): the list of the company bases the server offers.
// OK (or a double click, or a list of one line) opens the connection for
// the chosen company and then the login box; a refused or cancelled login
// comes back to the list.

#include "vbtelas/cadastros/QHEscolhaEmpresa.h"
#include "vbtelas/kit/QHDialogEx.h"

class wxListBox;

inline constexpr uint32_t IDD_EMPRESA = 12101;
inline constexpr int IDC_LISTA_EMPRESAS = 13001;

class CQHEmpresaDlg : public CQHDialogEx {
public:
    explicit CQHEmpresaDlg(wxWindow* pai = nullptr);
    ~CQHEmpresaDlg() override;

    const std::string& GetEmpresa() const { return m_empresa; }
    const CQHDadosUsuario& GetUsuario() const { return m_usuario; }
    wxListBox* GetLista() const { return m_lista; }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    wxListBox* m_lista = nullptr;
    CQHEscolhaEmpresa m_escolha;
    std::string m_empresa;
    CQHDadosUsuario m_usuario;
    // A login box of this dialog is open: a further OK (the automatic one
    // of a single company queued behind a typed one) opens no second box.
    bool m_entrando = false;
    // An OK ran: the automatic one of a single company, queued before it,
    // opens no login box after it.
    bool m_okPedido = false;
};
