/*
 * Asks for a name and a password and ends with IDOK once the company object accepts the login. A
 * refused attempt leaves the dialog open for another try. m_usuario is emptied at the start and
 * after each attempt and is filled on success alone, so after a refusal GetUsuario() gives an
 * empty user.
 */
#include "vbtelas/cadastros/QHUsuarioDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"

CQHUsuarioDlg::CQHUsuarioDlg(CQHEscolhaEmpresa& escolha, wxWindow* pai)
    : CQHDialogEx(IDD_USUARIO, pai), m_escolha(escolha) {}

CQHUsuarioDlg::~CQHUsuarioDlg() { m_usuario.LimparSenha(); }

long CQHUsuarioDlg::OnInicializa() {
    m_usuario.Limpar();
    return 0;
}

void CQHUsuarioDlg::CriaControles() {
    SetTitle(TextoParaWx("Usuário"));
    auto* corpo = new wxBoxSizer(wxVERTICAL);
    auto* campos = new wxFlexGridSizer(2, 4, 8);
    campos->AddGrowableCol(1);
    campos->Add(new wxStaticText(this, wxID_ANY, TextoParaWx("Usuário:")), 0,
                wxALIGN_CENTER_VERTICAL);
    m_nome = new CQHEdit(this, IDC_USUARIO_NOME);
    campos->Add(m_nome, 1, wxEXPAND);
    campos->Add(new wxStaticText(this, wxID_ANY, TextoParaWx("Senha:")), 0, wxALIGN_CENTER_VERTICAL);
    m_senha = new CQHEdit(this, IDC_USUARIO_SENHA, wxTE_PASSWORD);
    campos->Add(m_senha, 1, wxEXPAND);
    corpo->Add(campos, 0, wxEXPAND | wxALL, 8);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, IDOK, "OK");
    ok->SetDefault();
    botoes->Add(ok, 0, wxRIGHT, 8);
    botoes->Add(new wxButton(this, IDCANCEL, "Cancelar"));
    corpo->Add(botoes, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(corpo);
}

bool CQHUsuarioDlg::OnInitDialog() {
    const bool iniciado = CQHDialogEx::OnInitDialog();
    // The edit pointers are used unchecked, so CriaControles must have run by now.
    m_nome->SetMaxLength(CQHEscolhaEmpresa::kMaxLogin);
    m_senha->SetMaxLength(CQHEscolhaEmpresa::kMaxLogin);
    m_nome->SetFocus();
    return iniciado;
}

void CQHUsuarioDlg::OnOK() {
    // Read before the field is emptied below. ChangeValue, unlike SetValue, sends no text event.
    std::string senha = TextoDeWx(m_senha->GetValue());
    // The typed password leaves the control at once.
    m_senha->ChangeValue(wxString());
    const bool aceito = m_escolha.FazLogin(TextoDeWx(m_nome->GetValue()), senha);
    // Dropped before the result is looked at, so a refused attempt cannot leave an earlier user
    // behind.
    m_usuario.Limpar();
    if (!aceito) {
        if (m_escolha.GetUsuario().GetPonteiroUsuario() == 0) m_nome->SetFocus();
        return;
    }
    // The copy takes the user as the company object holds it, so the password is wiped afterwards
    // and before EndModal hands control back to the opener.
    m_usuario.Copiar(&m_escolha.GetUsuario());
    m_usuario.LimparSenha();
    EndModal(IDOK);
}
