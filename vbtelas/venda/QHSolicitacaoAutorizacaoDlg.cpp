/*
 * Lets another user sign in over the current screen to authorise an operation. Solicita is the
 * entry point: it initialises the dialog, runs it modally and packs the outcome for the caller.
 * The logic object checks the name and password and holds the user it identified; being a member,
 * it can still be read after the modal loop ends. The dialog closes with IDOK only when the logic
 * accepts the sign-in.
 */
#include "vbtelas/venda/QHSolicitacaoAutorizacaoDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/GeometriaDialogo.h"
#include "vbtelas/venda/RotinasVenda.h"

// The logic starts without a connection and receives the dialog's in OnInicializa.
CQHSolicitacaoAutorizacaoDlg::CQHSolicitacaoAutorizacaoDlg(wxWindow* pai)
    : CQHDialogEx(IDD, pai), m_logica(nullptr) {}

CQHSolicitacaoAutorizacaoDlg::~CQHSolicitacaoAutorizacaoDlg() = default;

CQHTelaEmissaoCupom::Autorizacao CQHSolicitacaoAutorizacaoDlg::Solicita(wxWindow* pai,
                                                                        CQHBufferDados* conexoes,
                                                                        const std::string& empresa,
                                                                        uint32_t usuario,
                                                                        int32_t sessao) {
    CQHTelaEmissaoCupom::Autorizacao a;
    CQHSolicitacaoAutorizacaoDlg dialogo(pai);
    dialogo.SetConexoes(conexoes);
    // Initialises without showing the window, so a failure here can be told apart from a refusal:
    // it returns inicializado false. After that, Cancel gives inicializado true with ok false, and
    // only IDOK fills in the user.
    dialogo.InicializaDlgSemDoModal(empresa, usuario, sessao, false);
    a.inicializado = dialogo.EstaInicializado();
    if (!a.inicializado) return a;
    a.ok = dialogo.InicializaDlg() == IDOK;
    if (a.ok) a.usuario = dialogo.GetDadosUsuario().GetPonteiroUsuario();
    return a;
}

long CQHSolicitacaoAutorizacaoDlg::OnInicializa() {
    // Relies on the caller having set the dialog's connections before initialising, as Solicita
    // does. Limpa then drops any user left from an earlier sign-in.
    m_logica.SetConexoes(GetConexoes());
    m_logica.Limpa();
    return 0;
}

void CQHSolicitacaoAutorizacaoDlg::CriaControles() {
    SetTitle(TextoParaWx("Solicitar Autorização"));
    // The edits end at 80 + 229 = 309 and so does the Cancel button (227 + 82), which leaves a
    // margin of 7 in the width of 316.
    SetClientSize(RetanguloDlg(this, 0, 0, 316, 84).GetSize());
    const wxFont grande = FonteArial(22);
    const wxFont pequena = FonteArial(16);
    auto cria = [this](wxWindow* j, const wxFont& f) { j->SetFont(f); };
    wxRect r = RetanguloDlg(this, 7, 9, 70, 20);
    cria(new wxStaticText(this, 13567, TextoParaWx("Usuário:"), r.GetPosition(), r.GetSize()),
         grande);
    r = RetanguloDlg(this, 80, 7, 229, 20);
    m_usuario = new CQHEdit(this, 13565);
    m_usuario->SetSize(r);
    cria(m_usuario, grande);
    r = RetanguloDlg(this, 7, 33, 70, 20);
    cria(new wxStaticText(this, 13568, "Senha:", r.GetPosition(), r.GetSize()), grande);
    r = RetanguloDlg(this, 80, 31, 229, 20);
    m_senha = new CQHEdit(this, 13566, wxTE_PASSWORD);
    m_senha->SetSize(r);
    cria(m_senha, grande);
    r = RetanguloDlg(this, 152, 58, 70, 20);
    auto* ok = new wxButton(this, IDOK, "OK", r.GetPosition(), r.GetSize());
    ok->SetDefault();
    cria(ok, pequena);
    r = RetanguloDlg(this, 227, 58, 82, 20);
    cria(new wxButton(this, IDCANCEL, "Cancelar (ESC)", r.GetPosition(), r.GetSize()), pequena);
}

bool CQHSolicitacaoAutorizacaoDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    for (CQHEdit* e : {m_usuario, m_senha}) {
        // The limit is set twice, in the edit's own model and in the native control, from one
        // constant so that the two agree.
        e->Modelo().limite = static_cast<int>(CQHLogicaAutorizacao::kMaximoCaracteres);
        e->SetMaxLength(CQHLogicaAutorizacao::kMaximoCaracteres);
    }
    // Cleared again each time the window opens, so it starts with no identified user and with both
    // edits empty.
    m_logica.Limpa();
    LimpaEdits();
    if (GetAlterouTitulo()) AtualizarTitulo();
    m_usuario->SetFocus();
    return r;
}

void CQHSolicitacaoAutorizacaoDlg::LimpaEdits() {
    m_usuario->SetText("");
    m_senha->SetText("");
}

void CQHSolicitacaoAutorizacaoDlg::OnOK() {
    try {
        std::string senha = m_senha->GetText();
        const int32_t r = m_logica.Confirma(m_usuario->GetText(), senha, this);
        // Done before the result is tested, so the refused and the accepted path both pass through
        // it.
        ApagaSegredo(senha);
        // Any result other than zero is a refusal: the dialog stays open, the typed text is kept
        // and the focus returns to the user name.
        if (r != 0) {
            m_usuario->SetFocus();
            return;
        }
        // The dialog object outlives its modal loop, so the edits are emptied before closing
        // rather than left to its destruction.
        LimpaEdits();
        EndModal(IDOK);
    } catch (const std::exception& e) {
        // After an exception the typed name and password are dropped before the message appears;
        // the dialog stays open for another try.
        LimpaEdits();
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, e.what(), this);
    }
}
