#include "vbtelas/kit/QHDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "vbtelas/kit/AjusteRotulos.h"

CQHDialog::CQHDialog(uint32_t idDialogo, wxWindow* pai) : m_idDialogo(idDialogo), m_pai(pai) {}

CQHDialog::~CQHDialog() = default;

bool CQHDialog::Cria(bool redimensionavel) {
    if (m_criado) return false;
    long estilo = wxDEFAULT_DIALOG_STYLE;
    if (redimensionavel) estilo |= wxRESIZE_BORDER;
    if (!wxDialog::Create(m_pai, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, estilo))
        return false;
    m_criado = true;
    SetAffirmativeId(IDOK);
    SetEscapeId(IDCANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDOK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, IDCANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    Bind(wxEVT_INIT_DIALOG, &CQHDialog::OnInitDialogEvento, this);
    LigaTeclado();
    CriaControles();
    if (GetSizer()) GetSizer()->SetSizeHints(this);
    return true;
}

int CQHDialog::DoModal() {
    if (!m_criado && !Cria(m_redimensionavel)) return -1;
    return ShowModal();
}

void CQHDialog::OnInitDialogEvento(wxInitDialogEvent& evento) {
    OnInitDialog();
    // Labels sized before the fonts the dialog set grow to their text, and
    // again once the dialog is up and GTK tells their true size; the
    // dialog then holds its title, whole once shown (the Menu Fiscal hint).
    AjustaRotulos(this);
    CallAfter([this] {
        AjustaRotulos(this);
        AlargaParaTitulo(this);
    });
    evento.Skip();  // wx moves the data to the controls
}

bool CQHDialog::OnInitDialog() {
    m_retanguloInicial = GetRect();
    SetMinSize(m_retanguloInicial.GetSize());
    return InicializaComandos();
}

void CQHDialog::OnOK() {
    if (Validate() && TransferDataFromWindow()) EndModal(IDOK);
}

void CQHDialog::OnCancel() {
    if (IsModal()) EndModal(IDCANCEL);
    else Hide();
}

bool CQHDialog::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    if (CQHDialogoBase::PreTranslateMessage(tecla, foco)) return true;
    if (ClassificaTeclaNavegacao(tecla) != TECLA_ESC) return false;
    wxCommandEvent cancela(wxEVT_BUTTON, IDCANCEL);
    cancela.SetEventObject(this);
    ProcessWindowEvent(cancela);
    return true;
}
