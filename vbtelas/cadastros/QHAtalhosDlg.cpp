/*
 * Lets the user choose an activity, see its shortcuts in a grid and change, remove or restore
 * them. The edits are made in m_logica, and the dialog copies values between it and the controls,
 * redrawing the grid through AtualizaGrade after each operation. They are saved only when Gravar
 * runs, from Aplicar, which keeps the dialog open, or from OnOK, which closes it on success.
 * CriaControles has to run before the rest, since the other methods use the controls it creates.
 */
#include "vbtelas/cadastros/QHAtalhosDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "plataforma/TiposWin.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbtelas/cadastros/QHEditAtalho.h"
#include "vbtelas/cadastros/QHGridAtalhos.h"
#include "vbtelas/kit/QHComboBox.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;
using L = LogicaAtalhos;

CQHAtalhosDlg::CQHAtalhosDlg(wxWindow* pai) : CQHDialogEx(L::IDD, pai) {}

CQHAtalhosDlg::~CQHAtalhosDlg() = default;

void CQHAtalhosDlg::CriaControles() {
    SetTitle(Wx("Configuração de Atalhos"));
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    linha->Add(new wxStaticText(this, wxID_ANY, Wx("Atividade:")), 0,
               wxALL | wxALIGN_CENTER_VERTICAL, 4);
    m_telas = new CQHComboBox(this, L::IDC_TELA);
    linha->Add(m_telas, 1, wxALL, 4);
    raiz->Add(linha, 0, wxEXPAND);
    m_grade = new CQHGridAtalhos(this, L::IDC_GRADE);
    m_grade->SetMinSize(wxSize(440, 240));
    raiz->Add(m_grade, 1, wxEXPAND | wxALL, 4);
    auto* tecla = new wxBoxSizer(wxHORIZONTAL);
    tecla->Add(new wxStaticText(this, wxID_ANY, Wx("Tecla:")), 0, wxALL | wxALIGN_CENTER_VERTICAL,
               4);
    m_tecla = new CQHEditAtalho(this, L::IDC_TECLA);
    tecla->Add(m_tecla, 1, wxALL, 4);
    m_mostrar = new wxCheckBox(this, L::IDC_MOSTRAR, Wx("Mostrar Atalho nos Botões"));
    tecla->Add(m_mostrar, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    raiz->Add(tecla, 0, wxEXPAND);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->Add(new wxButton(this, L::IDC_RESTAURAR, Wx("Restaurar")), 0, wxALL, 4);
    botoes->Add(new wxButton(this, L::IDC_ALTERAR, Wx("Alterar")), 0, wxALL, 4);
    botoes->Add(new wxButton(this, L::IDC_REMOVER, Wx("Remover")), 0, wxALL, 4);
    botoes->Add(new wxButton(this, IDOK, Wx("OK")), 0, wxALL, 4);
    botoes->Add(new wxButton(this, IDCANCEL, Wx("Cancelar")), 0, wxALL, 4);
    auto* aplicar = new wxButton(this, L::IDC_APLICAR, Wx("Aplicar"));
    // The default button answers Enter when the focused control does not take the key itself, so
    // Enter saves and leaves the dialog open.
    aplicar->SetDefault();
    botoes->Add(aplicar, 0, wxALL, 4);
    raiz->Add(botoes, 0, wxALIGN_RIGHT);
    SetSizerAndFit(raiz);

    m_telas->Bind(wxEVT_COMBOBOX,
                  [this](wxCommandEvent&) { Protegido(this, [&] { OnSelchangeTela(); }); });
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            Protegido(this, [&] {
                // The key and the mark go into the logic first, because Alterar takes no arguments
                // and works on what m_logica holds.
                m_logica.EditAtalho() = m_tecla->GetAtalho();
                m_logica.mostraAtalho = m_mostrar->GetValue();
                const uint32_t aviso = m_logica.Alterar();
                // The grid is refreshed before the warning, so it already shows the result behind
                // the message. This also clears the key field and the check box, even when there
                // is a warning.
                AtualizaGrade();
                if (aviso != 0) MostraMensagem(this, static_cast<int32_t>(aviso), MB_ICONWARNING);
            });
        },
        L::IDC_ALTERAR);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            Protegido(this, [&] {
                m_logica.Remover();
                AtualizaGrade();
            });
        },
        L::IDC_REMOVER);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            Protegido(this, [&] {
                m_logica.Restaurar();
                AtualizaGrade();
            });
        },
        L::IDC_RESTAURAR);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { Gravar(); }); },
        L::IDC_APLICAR);
}

// Copies the chosen row's shortcut from the logic to the key field and the check box, then enables
// the buttons that the new selection allows. Notices from a grid with another id are ignored.
void CQHAtalhosDlg::OnLinhaSelecionadaGrid(uint32_t idGrid, long posicao) {
    if (idGrid != static_cast<uint32_t>(L::IDC_GRADE)) return;
    Protegido(this, [&] {
        m_logica.SelecionaLinha(static_cast<int>(posicao));
        m_tecla->SetAtalho(m_logica.EditAtalho());
        m_mostrar->SetValue(m_logica.mostraAtalho);
        HabilitaBotoes();
    });
}

bool CQHAtalhosDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        // The rules get the company, user and session before Carrega reads through the connection,
        // and the grid likewise gets its session and connection before its first update.
        m_logica.Regras().Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_logica.Carrega(GetConexoes());
        m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_grade->SetConexoes(GetConexoes());
        m_grade->OnInitialUpdate();
        T_Lista<unsigned long> telas;
        CQHRotinasAuxiliares::GetListaTelas(&telas);
        for (int i = 0; i < telas.GetQuantidade(); ++i) {
            const unsigned long tela = telas.Get(i);
            // The activity's number is stored as the item's data, and OnSelchangeTela reads it
            // back from there, so the order of the list does not matter.
            m_telas->AdicionaItem(CQHRotinasAuxiliares::GetDescricaoTela(tela), tela);
        }
        LimpaCampos();
        HabilitaBotoes();
    });
    return r;
}

void CQHAtalhosDlg::OnSelchangeTela() {
    const int escolha = m_telas->GetSelection();
    if (escolha == wxNOT_FOUND) return;
    m_logica.SelecionaTela(static_cast<uint32_t>(m_telas->GetDadoItem(escolha)));
    AtualizaGrade();
}

// Brings the whole dialog in line with m_logica after a change: the rows, the selected row, the
// fields and the buttons. Call it after the logic has changed, since it reads the list and the row
// from there.
void CQHAtalhosDlg::AtualizaGrade() {
    m_grade->SetLista(m_logica.Lista());
    m_grade->AtualizaLinhas();
    // The logic counts rows from 0 and the grid is given one more, so row 0 is selected as 1. A
    // negative row means there is nothing to select.
    if (m_logica.Lista() && m_logica.GetLinha() >= 0)
        m_grade->SelecionaLinha(static_cast<unsigned long>(m_logica.GetLinha() + 1), false);
    LimpaCampos();
    HabilitaBotoes();
}

void CQHAtalhosDlg::LimpaCampos() {
    m_tecla->Limpar();
    m_mostrar->SetValue(false);
}

// FindWindow's result is used without a test, so the three buttons must exist before this runs.
void CQHAtalhosDlg::HabilitaBotoes() {
    FindWindow(L::IDC_ALTERAR)->Enable(m_logica.PodeAlterarRemover());
    FindWindow(L::IDC_REMOVER)->Enable(m_logica.PodeAlterarRemover());
    FindWindow(L::IDC_RESTAURAR)->Enable(m_logica.PodeRestaurar());
}

// Returns true only when the logic saved. A refusal comes back as a text or as a message number,
// and the text wins when both are there. In that case the grid and fields stay as they are, so the
// user can correct the entry and try again.
bool CQHAtalhosDlg::Gravar() {
    const L::ResultadoGravacao r = m_logica.Gravar();
    if (!r.gravou) {
        if (!r.texto.empty()) {
            MostraMensagemTexto(TIPO_ERRO_AVISO, r.texto, this);
        } else {
            MostraMensagem(this, static_cast<int32_t>(r.mensagem), MB_ICONWARNING);
        }
        return false;
    }
    AtualizaGrade();
    return true;
}

int CQHAtalhosDlg::Executa(const ContextoTela& contexto) {
    CQHAtalhosDlg dlg(contexto.pai);
    // The namespace has to be written out: a plain Executa would find this class's own function
    // first.
    return dialogo_venda::Executa(dlg, contexto);
}

void CQHAtalhosDlg::OnOK() {
    Protegido(this, [&] {
        // When the save is refused the dialog stays open with the edits still in m_logica.
        if (Gravar()) EndModal(IDOK);
    });
}
