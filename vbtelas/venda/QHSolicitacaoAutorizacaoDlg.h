#pragma once
// CQHSolicitacaoAutorizacaoDlg (12163 "Solicitar Autorização"): a supervisor
// signs in so that a blocked operation may go on. The dialog identifies the
// supervisor and loads the permissions; the caller checks the flag it needs
// on GetDadosUsuarioPermissao after IDOK.

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/QHLogicaAutorizacao.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHEdit;
class wxStaticText;
class wxButton;

class CQHSolicitacaoAutorizacaoDlg : public CQHDialogEx {
public:
    static constexpr uint32_t IDD = 12163;

    explicit CQHSolicitacaoAutorizacaoDlg(wxWindow* pai = nullptr);
    ~CQHSolicitacaoAutorizacaoDlg() override;

    // Runs the dialog modally over pai on the connection, for the company,
    // user and session given: the authorisation the screens hand back.
    static CQHTelaEmissaoCupom::Autorizacao Solicita(wxWindow* pai, CQHBufferDados* conexoes,
                                                     const std::string& empresa, uint32_t usuario,
                                                     int32_t sessao);

    CQHDadosUsuario GetDadosUsuario() const { return m_logica.GetDadosUsuario(); }
    CQHDadosUsuarioPermissao GetDadosUsuarioPermissao() const {
        return m_logica.GetDadosUsuarioPermissao();
    }
    CQHEdit* EditUsuario() const { return m_usuario; }
    CQHEdit* EditSenha() const { return m_senha; }

protected:
    long OnInicializa() override;
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Both edits emptied, the password wiped from the control's memory.
    void LimpaEdits();

    CQHLogicaAutorizacao m_logica;
    CQHEdit* m_usuario = nullptr;
    CQHEdit* m_senha = nullptr;
};
