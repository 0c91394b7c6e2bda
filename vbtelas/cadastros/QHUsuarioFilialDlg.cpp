/*
 * Shows a fixed notice with two actions; each asks the model to act and closes the dialog with
 * IDOK when the model reports success. The model is built by Modelo() at the first click, from the
 * engine and the company, user and session the dialog has by then. The engine and the factory
 * therefore have to be set before that click.
 */
#include "vbtelas/cadastros/QHUsuarioFilialDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

using namespace dialogo_venda;

namespace {
using M = ModeloUsuarioFilial;
}  // namespace

CQHUsuarioFilialDlg::CQHUsuarioFilialDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonteTitulo(Arial(22)) {}

CQHUsuarioFilialDlg::~CQHUsuarioFilialDlg() = default;

// An existing model was built over the previous engine, so it is dropped and the next Modelo()
// call builds another. A null engine leaves no adapter, and the buttons then do nothing unless
// SetMotor supplied one.
void CQHUsuarioFilialDlg::SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor) {
    m_motor = motor;
    m_motorProprio = motor ? M::DoMotor(*motor) : nullptr;
    m_modelo.reset();
}

void CQHUsuarioFilialDlg::CriaControles() {
    SetTitle("RE RUR");
    // Both labels start empty and get their text in OnInitDialog. Without wxST_NO_AUTORESIZE they
    // would shrink or grow to that text, and the title would lose the width it is centred in.
    new wxStaticText(this, M::IDC_TITULO, wxEmptyString, Pos(this, 7, 7), Tam(this, 289, 16),
                     wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    new wxStaticText(this, M::IDC_TEXTO, wxEmptyString, Pos(this, 7, 27), Tam(this, 289, 96),
                     wxST_NO_AUTORESIZE);
    new wxButton(this, M::IDC_ATUALIZAR, Wx("Atualizar Cadastro"), Pos(this, 7, 128),
                 Tam(this, 90, 16));
    new wxButton(this, M::IDC_TROCAR, Wx("Trocar Usuário"), Pos(this, 106, 128), Tam(this, 90, 16));
    new wxButton(this, IDCANCEL, Wx("Fechar"), Pos(this, 206, 128), Tam(this, 90, 16));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnAtualizarCadastro(); },
        M::IDC_ATUALIZAR);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnTrocarUsuario(); }, M::IDC_TROCAR);
    SetClientSize(Tam(this, 303, 151));
}

bool CQHUsuarioFilialDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    // A missing window, or one of another type, gives null and is passed over.
    if (auto* titulo = dynamic_cast<wxStaticText*>(FindWindow(M::IDC_TITULO))) {
        titulo->SetFont(m_fonteTitulo);
        titulo->SetForegroundColour(wxColour(255, 0, 0));
        titulo->SetLabel(Wx(M::kTitulo));
    }
    if (auto* texto = dynamic_cast<wxStaticText*>(FindWindow(M::IDC_TEXTO))) {
        // The text has to be set first, because Wrap breaks the label's current text.
        texto->SetLabel(Wx(M::kTexto));
        // The long lines wrap within the label's own width.
        texto->Wrap(texto->GetClientSize().x);
    }
    return comandos;
}

// An engine given through SetMotor wins over the dialog's own adapter. Null means that there is
// neither, and the handlers check for it. The factory is handed on only when one was set.
ModeloUsuarioFilial* CQHUsuarioFilialDlg::Modelo() {
    if (!m_modelo) {
        M::Motor* motor = m_motorExterno ? m_motorExterno : m_motorProprio.get();
        if (!motor) return nullptr;
        m_modelo = std::make_unique<M>(*motor, GetEmpresa(), GetUsuario(), GetNumeroSessao());
        if (m_fabrica) m_modelo->SetFabricaControle(m_fabrica);
    }
    return m_modelo.get();
}

void CQHUsuarioFilialDlg::OnClickedBtnAtualizarCadastro() {
    Protegido(this, [&] {
        // Lasts until the lambda ends, also when an exception ends it.
        wxBusyCursor espera;
        M* modelo = Modelo();
        // IsModal is tested last, so the action runs in a modeless dialog too; only EndModal,
        // which wx allows for modal dialogs alone, is held back.
        if (modelo && modelo->AtualizarCadastro(this) && IsModal()) EndModal(IDOK);
    });
}

void CQHUsuarioFilialDlg::OnClickedBtnTrocarUsuario() {
    Protegido(this, [&] {
        M* modelo = Modelo();
        // A false result leaves the notice open, so the other button can still be tried.
        if (modelo && modelo->TrocarUsuario(this) && IsModal()) EndModal(IDOK);
    });
}

// The engine is set before the dialog runs, so that the first click finds it. It is borrowed and
// must last for the whole call.
int CQHUsuarioFilialDlg::Executa(CQHControleEmissaoCupomFiscal& motor,
                                 const ContextoTela& contexto) {
    CQHUsuarioFilialDlg dlg(contexto.pai);
    dlg.SetControleEmissaoCupomFiscal(&motor);
    return dialogo_venda::Executa(dlg, contexto);
}
