/*
 * Lists the companies, connects to the chosen one and runs the login box on the same
 * CQHEscolhaEmpresa, so the login uses the connection opened here. OnInitDialog prepares that
 * connection and the list; OnOK does the rest and closes the dialog only after a successful login.
 * GetEmpresa may hold a name after a cancelled dialog, so callers must check for IDOK first.
 */
#include "vbtelas/cadastros/QHEmpresaDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "vbtelas/cadastros/QHUsuarioDlg.h"
#include "vbtelas/kit/ApresentadorWx.h"

CQHEmpresaDlg::CQHEmpresaDlg(wxWindow* pai) : CQHDialogEx(IDD_EMPRESA, pai) {}

CQHEmpresaDlg::~CQHEmpresaDlg() { m_usuario.LimparSenha(); }

void CQHEmpresaDlg::CriaControles() {
    SetTitle(TextoParaWx("Empresa"));
    auto* corpo = new wxBoxSizer(wxVERTICAL);
    m_lista = new wxListBox(this, IDC_LISTA_EMPRESAS, wxDefaultPosition, wxSize(320, 260), 0,
                            nullptr, wxLB_SINGLE | wxLB_SORT | wxLB_ALWAYS_SB);
    corpo->Add(m_lista, 1, wxEXPAND | wxALL, 8);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, IDOK, "OK");
    ok->SetDefault();
    botoes->Add(ok, 0, wxRIGHT, 8);
    botoes->Add(new wxButton(this, IDCANCEL, "Cancelar"));
    corpo->Add(botoes, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(corpo);
    m_lista->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
}

bool CQHEmpresaDlg::OnInitDialog() {
    const bool iniciado = CQHDialogEx::OnInitDialog();
    std::vector<std::string> empresas;
    {
        wxBusyCursor espera;
        m_escolha.Inicia();
        if (!m_escolha.ListaEmpresas(empresas)) {
            // Queued so that the dialog is cancelled once its modal loop runs, not while it is
            // still starting.
            CallAfter([this] { OnCancel(); });
            return iniciado;
        }
    }
    m_lista->Clear();
    for (const std::string& empresa : empresas) m_lista->Append(TextoParaWx(empresa));
    const int linha =
        CQHEscolhaEmpresa::LinhaInicial(empresas, CQHEscolhaEmpresa::EmpresaAnterior());
    // At -1 no line is selected, and OnOK then does nothing until the user picks one.
    if (linha >= 0) m_lista->SetSelection(linha);
    // One company: straight to its login, once the dialog runs.
    if (empresas.size() == 1)
        CallAfter([this] {
            if (!m_okPedido) OnOK();
        });
    return iniciado;
}

void CQHEmpresaDlg::OnOK() {
    if (m_entrando) return;
    m_okPedido = true;
    const int linha = m_lista->GetSelection();
    // Nothing selected: nothing to open.
    if (linha == wxNOT_FOUND) return;
    // Until this OK ends: its message boxes and login box run event loops
    // in which the automatic OK may arrive.
    m_entrando = true;
    // The destructor resets the flag on each way out: connection refused, login cancelled, login
    // done or an exception.
    struct Fim {
        bool& entrando;
        ~Fim() { entrando = false; }
    } fim{m_entrando};
    m_empresa = TextoDeWx(m_lista->GetString(static_cast<unsigned>(linha)));
    m_usuario.Limpar();
    if (!m_escolha.SelecionaEmpresa(m_empresa)) return;
    CQHUsuarioDlg login(m_escolha, this);
    login.InicializaDlgSemDoModal(m_empresa, 0, 0, false);
    if (login.DoModal() == IDOK) {
        // Copied while the login box still exists, since its user record goes away with it.
        m_usuario.Copiar(&login.GetUsuario());
        EndModal(IDOK);
    }
}
