/*
 * Turns the engine's screen requests into wx windows. Sign-in, card-manager and timed dialogs take
 * the engine's current window as parent at the moment of the call, while messages and boxes use
 * the owner they are handed. One waiting-message window is kept between calls until it is hidden.
 * Input blocking goes through CQHBloqueioEntrada, which is given AplicaBloqueioWx as its applier;
 * the disabler it holds is static, so it is shared by the whole program and not tied to one screen
 * object.
 */
#include "vbtelas/venda/QHTelaEmissaoCupomWx.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <memory>

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/BloqueioEntrada.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHFuncaoAdmTefDlg.h"
#include "vbtelas/venda/QHMensagemBalancaDlg.h"
#include "vbtelas/venda/QHMensagemCupomFiscalDlg.h"
#include "vbtelas/venda/QHSolicitacaoAutorizacaoDlg.h"
#include "vbtelas/venda/RotinasVenda.h"

namespace {

// The handle must have been stored as a wxWindow*: void* carries no type, so the cast cannot
// adjust an address. Null stays null.
wxWindow* Janela(JanelaTela j) { return static_cast<wxWindow*>(j); }

// The block in force; the message window shown while it is made stays
// usable (it takes no input anyway).
std::unique_ptr<wxWindowDisabler>& Desabilitador() {
    static std::unique_ptr<wxWindowDisabler> desabilitador;
    return desabilitador;
}

void AplicaBloqueioWx(bool bloquear) {
    if (bloquear) {
        // A repeated request keeps the disabler in force. Assigning a second one would build it
        // over windows already disabled, then destroy the first, which enables them again, and the
        // block would be lost.
        if (!Desabilitador()) Desabilitador() = std::make_unique<wxWindowDisabler>(true);
    } else {
        Desabilitador().reset();
    }
}

}  // namespace

void CQHTelaEmissaoCupomWx::InstalaBloqueio() {
    CQHBloqueioEntrada::DefineAplicador(AplicaBloqueioWx);
}

CQHTelaEmissaoCupomWx::CQHTelaEmissaoCupomWx(CQHControleEmissaoCupomFiscal& motor)
    : m_motor(motor) {
    InstalaBloqueio();
}

CQHTelaEmissaoCupomWx::~CQHTelaEmissaoCupomWx() {
    EscondeMensagem();
    CQHBloqueioEntrada::Bloqueia(false);
}

void CQHTelaEmissaoCupomWx::MostraMensagem(const std::string& texto, JanelaTela dono) {
    CQHBloqueioEntrada::Escopo escopo;
    // Created on the first message and reused by later ones, which only pass their new text and
    // owner.
    if (!m_mensagem) m_mensagem = new CQHMensagemCupomFiscalDlg(Janela(dono));
    m_mensagem->ApresentarMensagem(texto, Janela(dono), CQHBloqueioEntrada::Bloqueado());
}

void CQHTelaEmissaoCupomWx::EscondeMensagem() {
    if (!m_mensagem) return;
    // Destroy on a top-level window is deferred to idle time, so Hide takes it off the screen at
    // once. The null pointer makes the next message create a new window.
    m_mensagem->Hide();
    m_mensagem->Destroy();
    m_mensagem = nullptr;
}

void CQHTelaEmissaoCupomWx::BloqueiaEntrada(bool bloquear) {
    CQHBloqueioEntrada::Bloqueia(bloquear);
}

void CQHTelaEmissaoCupomWx::PreApresentacao(bool manterBloqueio) {
    CQHBloqueioEntrada::Escopo escopo;
    // A local window, apart from m_mensagem, so a waiting message already up is neither replaced
    // nor destroyed here.
    CQHMensagemCupomFiscalDlg mensagem(Janela(m_motor.GetWndAtual()));
    mensagem.SetMensagemTemporizada(true);
    mensagem.SetManterEntradaBloqueada(manterBloqueio);
    mensagem.DoModal();
    // However the window ended, the block is what the caller asked for.
    CQHBloqueioEntrada::Bloqueia(manterBloqueio);
}

void CQHTelaEmissaoCupomWx::TrazParaFrente(JanelaTela janela) {
    if (wxWindow* j = Janela(janela)) j->Raise();
}

void CQHTelaEmissaoCupomWx::MostraErro(const CQHDadosErro& erro, JanelaTela dono) {
    MostraErroRegistro(erro, Janela(dono));
}

int CQHTelaEmissaoCupomWx::MostraTexto(const std::string& texto, uint32_t estilo, JanelaTela dono) {
    return MostraTextoLivre(texto, estilo, Janela(dono));
}

CQHTelaEmissaoCupom::Autorizacao CQHTelaEmissaoCupomWx::SolicitaAutorizacao() {
    return CQHSolicitacaoAutorizacaoDlg::Solicita(Janela(m_motor.GetWndAtual()),
                                                  m_motor.GetConexoes(), m_motor.GetEmpresa(),
                                                  m_motor.GetUsuario(), m_motor.GetNumeroSessao());
}

CQHTelaEmissaoCupom::RespostaBalanca CQHTelaEmissaoCupomWx::MensagemBalanca(
    CQHControleEmissaoCupomFiscal& motor, const std::string& texto) {
    CQHBloqueioEntrada::Escopo escopo;
    // The dialog receives this screen as well as the engine.
    return CQHMensagemBalancaDlg::Executa(motor, *this, texto);
}

bool CQHTelaEmissaoCupomWx::FuncaoAdmTef(uint8_t flagsTEF, uint8_t& gerenciador) {
    CQHBloqueioEntrada::Escopo escopo;
    return CQHFuncaoAdmTefDlg::Executa(Janela(m_motor.GetWndAtual()), flagsTEF, gerenciador);
}

bool CQHTelaEmissaoCupomWx::AbreDialogo(Dialogo dialogo, CQHControleEmissaoCupomFiscal& motor) {
    // The sale dialogs are registered with the kit's screen factory; the
    // engine opens them there as the activity being run.
    return CQHControleEmissaoCupomFiscal::AbreDialogoFabrica(dialogo, motor);
}

void CQHTelaEmissaoCupomWx::RecebimentoCheque(CQHControleEmissaoCupomFiscal& motor,
                                              CQHDadosCupomFormaPagamento& forma) {
    CQHControleEmissaoCupomFiscal::AbreRecebimentoChequeFabrica(motor, forma);
}

void CQHTelaEmissaoCupomWx::AvisaFalhaArquivoRecuperacao(const std::string& motivo) {
    MostraMensagemTexto(TIPO_MENSAGEM_AVISO, motivo, Janela(m_motor.GetWndAtual()));
}
