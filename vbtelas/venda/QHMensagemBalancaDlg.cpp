/*
 * Shows why the scale could not be read and turns the cashier's choice into the answer the engine
 * waits for. Executa builds the dialog over the engine's current window, gives it a model and the
 * error text, and runs it modally. Buttons and shortcuts lead to the same handlers, which record
 * the choice in the model before they end the modal loop. The answer is then taken from the model
 * and not from the modal result, so the model has to be set before the dialog runs.
 */
#include "vbtelas/venda/QHMensagemBalancaDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/TeclaNavegacao.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHInformarPesoDlg.h"

using namespace dialogo_venda;

namespace {
using M = ModeloMensagemBalanca;
using Comandos = CQHControleComandos<CQHMensagemBalancaDlg>;
}  // namespace

CQHMensagemBalancaDlg::CQHMensagemBalancaDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai),
      m_fonteErro(Arial(30)),
      m_fonteRotulo(Arial(22)),
      m_fonteBotao(Arial(16)) {
    SetControleComandos(std::make_unique<Comandos>(this, M::kTelaAtalhosMensagem));
}

CQHMensagemBalancaDlg::~CQHMensagemBalancaDlg() = default;

// Takes ownership; a model set earlier is destroyed together with its answer.
void CQHMensagemBalancaDlg::SetModelo(std::unique_ptr<ModeloMensagemBalanca> modelo) {
    m_modelo = std::move(modelo);
}

void CQHMensagemBalancaDlg::CriaControles() {
    SetTitle(Wx("Mensagem Balança"));
    // Places and sizes are in the design's units. The fixed size keeps the error label as wide as
    // designed when its text arrives later, so the text stays centred.
    auto rotulo = [&](int id, const char* texto, int y, const wxFont& fonte, long estilo) {
        auto* r = new wxStaticText(this, id, Wx(texto), Pos(this, 7, y), Tam(this, 300, 16),
                                   estilo | wxST_NO_AUTORESIZE);
        r->SetFont(fonte);
        return r;
    };
    rotulo(M::IDC_ROTULO_ERRO, "A balança não pôde ser lida devido ao seguinte erro:", 7,
           m_fonteRotulo, 0);
    // Created empty; OnInitDialog fills in the text.
    rotulo(M::IDC_ERRO, "", 27, m_fonteErro, wxALIGN_CENTRE_HORIZONTAL);
    rotulo(M::IDC_ROTULO_PERGUNTA,
           "Deseja realizar uma nova leitura ou informar o peso manualmente?", 50, m_fonteRotulo,
           0);
    auto* nova = new wxButton(this, M::IDC_NOVA_LEITURA, "Nova Leitura", Pos(this, 7, 74),
                              Tam(this, 96, 20));
    auto* informar =
        new wxButton(this, M::IDC_INFORMAR, "Informar", Pos(this, 109, 74), Tam(this, 96, 20));
    auto* cancela =
        new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 211, 74), Tam(this, 96, 20));
    for (wxButton* b : {nova, informar, cancela}) b->SetFont(m_fonteBotao);
    nova->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNovaLeitura(); });
    informar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInformar(); });
    SetClientSize(Tam(this, 314, 101));
}

bool CQHMensagemBalancaDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    if (wxWindow* erro = FindWindow(M::IDC_ERRO)) erro->SetLabel(Wx(m_textoErro));
    // The focus is only a starting point for the keyboard: PreTranslateMessage swallows Enter, so
    // it does not press this button.
    if (wxWindow* nova = FindWindow(M::IDC_NOVA_LEITURA)) nova->SetFocus();
    return comandos;
}

// The cast relies on the constructor having installed a Comandos. When the shortcuts cannot be
// loaded the negative result goes back and no command is tied.
long CQHMensagemBalancaDlg::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    if (r < 0) return r;
    comandos->AssociaComando(M::kComandoInformar, M::IDC_INFORMAR,
                             &CQHMensagemBalancaDlg::OnInformar);
    comandos->AssociaComando(M::kComandoNovaLeitura, M::IDC_NOVA_LEITURA,
                             &CQHMensagemBalancaDlg::OnNovaLeitura);
    return 0;
}

bool CQHMensagemBalancaDlg::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    // Enter must not answer for the cashier, whatever button has the focus.
    if (tecla.teclaPressionada && tecla.tecla == VK_RETURN) return true;
    return CQHDialogEx::PreTranslateMessage(tecla, foco);
}

// Left empty so that a default confirmation cannot close the dialog with no choice recorded in the
// model; IDOK comes only from the two handlers below.
void CQHMensagemBalancaDlg::OnOK() {}

void CQHMensagemBalancaDlg::OnCancel() {
    // Recorded before the loop ends, because Executa reads the model as soon as it resumes.
    if (m_modelo) m_modelo->Cancela();
    if (IsModal()) EndModal(IDCANCEL);
}

void CQHMensagemBalancaDlg::OnNovaLeitura() {
    if (m_modelo) m_modelo->NovaLeituraEscolhida();
    if (IsModal()) EndModal(IDOK);
}

void CQHMensagemBalancaDlg::OnInformar() {
    Protegido(this, [&] {
        // When Informa returns false the dialog stays open, and the cashier can still read again
        // or cancel.
        if (m_modelo && m_modelo->Informa(static_cast<wxWindow*>(this)) && IsModal())
            EndModal(IDOK);
    });
}

CQHTelaEmissaoCupom::RespostaBalanca CQHMensagemBalancaDlg::Executa(
    CQHControleEmissaoCupomFiscal& motor, CQHTelaEmissaoCupom& tela, const std::string& texto) {
    CQHMensagemBalancaDlg dlg(static_cast<wxWindow*>(motor.GetWndAtual()));
    CQHBufferDados* conexoes = motor.GetConexoes();
    // The seams refer to dlg and to this function's arguments, so the model that holds them must
    // not outlive this call.
    M::Seams seams;
    seams.podeInformar = [conexoes](uint32_t usuario) {
        return M::PermissaoInformarPeso(conexoes, usuario);
    };
    seams.autoriza = [&tela] { return tela.SolicitaAutorizacao(); };
    seams.informaPeso = [&]() -> std::optional<CY> {
        CQHInformarPesoDlg peso(&dlg);
        ContextoTela contexto;
        contexto.empresa = motor.GetEmpresa();
        contexto.usuario = motor.GetUsuario();
        contexto.sessao = motor.GetNumeroSessao();
        contexto.conexoes = conexoes;
        // Leaving the weight entry without OK gives no value at all, which keeps it apart from any
        // weight entered.
        if (dialogo_venda::Executa(peso, contexto) != IDOK) return std::nullopt;
        return peso.GetPeso();
    };
    dlg.SetModelo(std::make_unique<M>(motor.GetUsuario(), std::move(seams)));
    // Must precede the run, since OnInitDialog copies the text to its label only once.
    dlg.SetTextoErro(texto);
    ContextoTela contexto;
    contexto.empresa = motor.GetEmpresa();
    contexto.usuario = motor.GetUsuario();
    contexto.sessao = motor.GetNumeroSessao();
    contexto.conexoes = conexoes;
    dialogo_venda::Executa(dlg, contexto);
    return dlg.GetModelo()->GetRespostaBalanca();
}
