/*
 * Carries out the till's start, sale and closing services by passing each request to the object
 * that does the work: the synchronization control, the session data, the coupon engine, a printer
 * access or the synchronization worker. The printer access in m_acesso exists from AbreImpressora
 * to FechaImpressora, apart from the one the engine has. InicializaMotor must succeed before the
 * services that ask the engine for its connections, records or coupon. Company, user and session
 * are taken from m_info at each call, so a change by DefineOperador counts for whatever is
 * initialized afterwards.
 */
#include "vbcaixa/logica/ServicosCaixa.h"

#include <cstring>
#include <utility>

#include "framework/BibliotecaRemota.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "plataforma/TiposWin.h"
#include "vbcaixa/logica/PrimeiroControleCaixa.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/tef/QHGeradorTEF.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

namespace {

// Takes the common base class, so the engine and a printer access can both show the last error
// kept in their connections.
void MostraErro(CQHBaseParaRotinas& objeto) {
    MostraErroRegistro(*objeto.GetConexoes()->GetUltimoErro(), nullptr);
}

}  // namespace

// The engine is only created here; InicializaMotor opens its base.
CServicosCaixa::CServicosCaixa(CQHControleSincronizacao& controle, CQHZVVelmoAppInfo& info)
    : m_controle(controle),
      m_info(info),
      m_motor(std::make_unique<CQHControleEmissaoCupomFiscal>()) {}

CServicosCaixa::~CServicosCaixa() {
    // The worker reads the engine's printer record: it goes first.
    m_sincronizacao.OnStopSincronizacao();
    // The engine knows the screen by a plain pointer while m_tela owns it; clearing the pointer
    // makes the order in which the two are destroyed harmless.
    if (m_motor) m_motor->SetTela(nullptr);
}

// Called by each service that needs the screen, in whichever order they come; the first call
// creates it. If no screen could be made, the next call tries again.
void CServicosCaixa::PreparaTela() {
    if (m_tela) return;
    m_tela = CriaTela(*m_motor);
    if (m_tela) m_motor->SetTela(m_tela.get());
}

std::string CServicosCaixa::Empresa() { return m_info.m_empresa; }
uint32_t CServicosCaixa::Usuario() { return m_info.m_usuario; }
int32_t CServicosCaixa::Sessao() { return m_info.m_sessao; }
// The local-exchange flag, set only by the control file's reading; the
// from-command-line flag is also set by the launcher's hand-over.
bool CServicosCaixa::IniciadoNaBaseLocal() { return m_info.m_trocaLocal; }
bool CServicosCaixa::SessaoDoLancador() { return m_info.m_sessaoLancador; }

long CServicosCaixa::GravaOperadorControle(uint32_t usuario) {
    // The record as LeControle read it: only its operator changes.
    REG_QH_CTRL_REPLICADO& registro = m_controle.GetRegCtrlReplicado();
    // Same operator: 0 without writing the file.
    if (registro.PonteiroUsuario == usuario) return 0;
    registro.PonteiroUsuario = usuario;
    return m_controle.GravarArquivoReplicacao();
}

void CServicosCaixa::DefineOperador(const std::string& empresa, uint32_t usuario) {
    // The session number stays as it was.
    m_info.SetEmpresaUsuarioSessao(empresa, usuario, m_info.m_sessao);
}

// The session data goes in only when the object is created; later calls repeat just the opening. A
// new operator therefore reaches this access only after FechaImpressora. On failure the object is
// kept, so that MostraErroImpressora can still show its error.
bool CServicosCaixa::AbreImpressora() {
    if (!m_acesso) {
        m_acesso = std::make_unique<CQHAcessoECF>();
        m_acesso->Inicializa(m_info.m_empresa, m_info.m_usuario, m_info.m_sessao);
    }
    return m_acesso->InicializaAcesso(true, false);
}

std::string CServicosCaixa::SerialImpressora() {
    // Empty before AbreImpressora and after FechaImpressora.
    return m_acesso ? m_acesso->GetDadosEmissorECF()->GetNumeroSerial() : std::string();
}

void CServicosCaixa::MostraErroImpressora() {
    if (m_acesso) MostraErro(*m_acesso);
}

void CServicosCaixa::FechaImpressora() { m_acesso.reset(); }

// Uses an engine of its own on the local base, so the till's engine is left alone. The status is
// that of the initialization; servidor is written only when that fails.
long CServicosCaixa::ResolveTransacaoPendente(uint32_t& servidor) {
    CQHControleEmissaoCupomFiscal temporario;
    // Declared after the engine, the screen is destroyed before it. Each way out must therefore
    // clear the engine's pointer first.
    std::unique_ptr<CQHTelaEmissaoCupom> tela = CriaTela(temporario);
    if (tela) temporario.SetTela(tela.get());
    temporario.SetBaseLocal(true);
    const long status = temporario.Inicializa(m_info.m_empresa, m_info.m_usuario, m_info.m_sessao);
    if (status < 0) {
        servidor = temporario.GetConexoes()->GetUltimoErro()->GetCodigoServidor();
        temporario.SetTela(nullptr);
        return status;
    }
    temporario.SetConectadoEquipamentoECF(true);
    temporario.VerificaTransacaoPendenteTEF();
    // Closed while the screen is still attached; the pointer is cleared afterwards.
    temporario.Finaliza();
    temporario.SetTela(nullptr);
    return status;
}

long CServicosCaixa::InicializaControle() {
    return m_controle.Inicializa(m_info.m_empresa, m_info.m_usuario, m_info.m_sessao);
}

long CServicosCaixa::BaixaBaseLocal(const std::string& serie, uint32_t grupos) {
    return m_controle.GetBaseLocalFromServidor(serie, grupos, false);
}

long CServicosCaixa::ConcluiAtualizacaoInterrompida() {
    return m_controle.ConcluirTransferenciaInterrompida();
}

long CServicosCaixa::BaixaAlteracoesServidor(const std::string& serie) {
    // A download the worker staged goes in first: the interactive one
    // below would drop it.
    if (m_controle.GetStatusControleTransferencia() == CQHControleSincronizacao::kStatusPronto) {
        m_controle.VerificarAtualizacaoAutomaticaBaseLocal();
    }
    // No data group: the server lists its settings files (taken always)
    // and the printer's last-day files the base lacks.
    return m_controle.GetBaseLocalFromServidor(serie, 0, false);
}

long CServicosCaixa::EmiteCredencial(const std::string& serie) {
    // 0 means issued. Any other status is traced and also handed to the caller.
    const long status = CBibliotecaRemota::Entrada().emiteCredencial(serie);
    if (status != 0) GravaTrace("Credencial do caixa nao emitida: %ld\n", status);
    return status;
}

bool CServicosCaixa::RegistraPrimeiroControle() {
    CQHAcessoECF acesso;
    // Not the local base, and set before Inicializa opens the connections.
    acesso.SetBaseLocal(false);
    acesso.Inicializa(m_info.m_empresa, m_info.m_usuario, m_info.m_sessao);
    // The control record is tried only on a printer that opened. Both steps leave their error in
    // the same access, so one message below serves either failure.
    if (acesso.InicializaAcesso(true, false) && PrimeiroControleImpressora(acesso)) return true;
    MostraErro(acesso);
    return false;
}

void CServicosCaixa::DescartaSessaoServidor() {
    CBibliotecaRemota::Entrada().defineSessao(std::string());
}

long CServicosCaixa::GravaControle(uint32_t usuario, const std::string& empresa,
                                   const std::string& serie) {
    REG_QH_CTRL_REPLICADO& registro = m_controle.GetRegCtrlReplicado();
    // Starts from an empty record: whatever is not set below is written as zero, unlike in
    // GravaOperadorControle, which keeps the other fields.
    std::memset(&registro, 0, sizeof registro);
    registro.PonteiroUsuario = usuario;
    CQHControleSincronizacao::GravaEmpresaControle(&registro, empresa);
    CQHControleSincronizacao::GravaSerialControle(&registro, serie);
    return m_controle.GravarArquivoReplicacao();
}

long CServicosCaixa::LeControle(std::string& serie) {
    const long status = m_controle.LerArquivoControle();
    // Taken from the record whatever the status, so the caller has to look at the status before
    // using serie.
    serie = CQHControleSincronizacao::LeSerialControle(m_controle.GetRegCtrlReplicado());
    return status;
}

bool CServicosCaixa::ForcaEncerramento() { return m_controle.ForcarEncerramentoECF(); }

long CServicosCaixa::LeControleOperador(std::string& empresa, uint32_t& usuario) {
    // A separate control object, so that reading the file does not replace the record m_controle
    // holds. On a negative status empresa and usuario keep the caller's values.
    CQHControleSincronizacao controle;
    controle.Inicializa(m_info.m_empresa, m_info.m_usuario, m_info.m_sessao);
    const long status = controle.LerArquivoControle();
    if (status < 0) return status;
    empresa = CQHControleSincronizacao::LeEmpresaControle(controle.GetRegCtrlReplicado());
    usuario = controle.GetRegCtrlReplicado().PonteiroUsuario;
    return status;
}

// The screen is attached and the local base chosen before the engine is initialized; the printer
// is marked as connected only after that succeeded. On failure servidor receives the server code
// of the last error.
long CServicosCaixa::InicializaMotor(uint32_t& servidor) {
    PreparaTela();
    m_motor->SetBaseLocal(true);
    const long status = m_motor->Inicializa(m_info.m_empresa, m_info.m_usuario, m_info.m_sessao);
    if (status < 0) {
        servidor = m_motor->GetConexoes()->GetUltimoErro()->GetCodigoServidor();
        return status;
    }
    m_motor->SetConectadoEquipamentoECF(true);
    return status;
}

bool CServicosCaixa::CarregaDadosMotor() { return m_motor->CarregarDadosInicializacao(); }

bool CServicosCaixa::VerificaGerenciadoresTEF() {
    CQHGeradorTEF tef;
    // Borrows the engine's connections, so the engine has to be initialized by now.
    tef.SetConexoes(m_motor->GetConexoes());
    tef.Inicializa(m_info.m_empresa, m_info.m_usuario, m_info.m_sessao);
    const CQHDadosEmissorECF* emissor = m_motor->GetDadosEmissorECF();
    // Without a printer record the check runs with no flags set.
    return tef.VerificaTodosGerenciadoresAtivos(emissor ? emissor->GetFlagsTEF() : 0);
}

// True only if both hold: the engine's last operation was reloading a coupon, and that coupon has
// no TEF payment.
bool CServicosCaixa::RecuperacaoSemCartao() {
    return m_motor->GetOperacaoExecutada() ==
               CQHControleEmissaoCupomFiscal::OperacaoCupomRecarregado &&
           !m_motor->GetDadosCupomFiscal()->ExistePagamentoTef();
}

void CServicosCaixa::MostraErroMotor() { MostraErro(*m_motor); }

int CServicosCaixa::ValidaNumeroSeriePAF(const std::string& serie) {
    CQHAcessoECF* acesso = m_motor->GetAcessoECF();
    // 0 stands for the missing printer access as well as for whatever the check itself answers
    // with 0.
    return acesso ? acesso->ValidaNumeroSeriePAF(serie) : 0;
}

// Asks the printer access, while CupomAberto asks the engine; without an access the answer is no.
bool CServicosCaixa::CupomAbertoImpressora() {
    CQHAcessoECF* acesso = m_motor->GetAcessoECF();
    return acesso && acesso->ExisteCupomFiscalAberto();
}

int CServicosCaixa::ValidaTotalizadorGeralPAF() {
    CQHAcessoECF* acesso = m_motor->GetAcessoECF();
    return acesso ? acesso->ValidaTotalizadorGeralPAF() : 0;
}

std::string CServicosCaixa::MotivoSemGravacao() { return m_motor->MotivoSemGravacao(); }

bool CServicosCaixa::VerificaPermissaoUsuarioFilial() {
    return m_motor->VerificaPermissaoUsuarioFilial();
}
void CServicosCaixa::RecuperaDiaFiscal() {
    // The failure is shown here because the caller gets no result.
    if (!m_motor->RecuperaDiaFiscal()) MostraErro(*m_motor);
}
int CServicosCaixa::OperacaoExecutada() { return m_motor->GetOperacaoExecutada(); }
bool CServicosCaixa::MotorInicializado() { return m_motor->EstaInicializado(); }
bool CServicosCaixa::CupomAberto() { return m_motor->ExisteCupomFiscalAberto(false); }

void CServicosCaixa::IniciaSincronizacao() {
    // Stands in for a missing branch record, so the parameters can be built either way.
    CQHDadosMestreFilial vazio;
    const CQHDadosMestreFilial* filial = m_motor->GetDadosMestreFilial();
    m_sincronizacao.OnStartSincronizacao(CSincronizacaoCaixa::MontaParametros(
        m_info.m_empresa, m_info.m_usuario, filial ? *filial : vazio, SerialMotor()));
}

void CServicosCaixa::ParaSincronizacao() { m_sincronizacao.OnStopSincronizacao(); }

bool CServicosCaixa::LePermissao(CQHDadosUsuarioPermissao& permissao) {
    // Permissions of the user in m_info; SolicitaAutorizacao reads those of the user who
    // authorized.
    return m_motor->GetConexoes()->LeBufferUsuarioPermissao(m_info.m_usuario, &permissao) >= 0;
}

CComandosCaixa::Autorizacao CServicosCaixa::SolicitaAutorizacao() {
    // GetTela hands out a reference, so the screen must be attached before it is used.
    PreparaTela();
    CComandosCaixa::Autorizacao resultado;
    const CQHTelaEmissaoCupom::Autorizacao a = m_motor->GetTela().SolicitaAutorizacao();
    // A dialog that did not start or was not confirmed returns the result as constructed, without
    // reading permissions.
    if (!a.inicializado || !a.ok) return resultado;
    // Confirming is not enough: ok also needs the authorizing user's permissions to be readable.
    resultado.ok =
        m_motor->GetConexoes()->LeBufferUsuarioPermissao(a.usuario, &resultado.permissao) >= 0;
    return resultado;
}

// Empty while the engine has no printer record; IniciaSincronizacao passes it on in that form.
std::string CServicosCaixa::SerialMotor() {
    const CQHDadosEmissorECF* emissor = m_motor->GetDadosEmissorECF();
    return emissor ? emissor->GetNumeroSerial() : std::string();
}

void CServicosCaixa::EnviaMovimentos(const std::string& serie) {
    m_controle.SetBaseServidorFromLocal(serie);
}

long CServicosCaixa::ExisteSincronizacaoPendente() {
    bool pendente = false;
    return m_controle.ExisteSincronizacaoPendente(&pendente);
}

bool CServicosCaixa::ExecutaEncerramentoECF() {
    const CQHDadosEmissorECF* emissor = m_motor->GetDadosEmissorECF();
    // The closing needs the printer's record, so without one nothing is started.
    if (!emissor) return false;
    return m_controle.ExecutaEncerramentoECF(*emissor);
}

bool CServicosCaixa::NotaManualNaTelaCupom() {
    const CQHDadosMestreFilial* filial = m_motor->GetDadosMestreFilial();
    // Only the value 1 turns it on; other nonzero values count as off.
    return filial && filial->GetConfiguracaoPAF_NotaManualTelaCupom() == 1;
}

bool CServicosCaixa::GetModoNotaManual() { return m_motor->GetModoRegistroNotaManual(); }
void CServicosCaixa::SetModoNotaManual(bool modo) { m_motor->SetModoRegistroNotaManual(modo); }
bool CServicosCaixa::ConexaoLocal() { return m_motor->GetConexoes()->EhConexaoLocal(); }

// mensagem is written only on refusal: the code of the access's last error, or message 56 when the
// engine has no printer access.
bool CServicosCaixa::PodeEmitirDocumentoNaoFiscal(int32_t& mensagem) {
    CQHAcessoECF* acesso = m_motor->GetAcessoECF();
    if (acesso && acesso->PodeEmitirDocumentoNaoFiscal()) return true;
    mensagem =
        acesso ? static_cast<int32_t>(acesso->GetConexoes()->GetUltimoErro()->GetCodigoErro()) : 56;
    return false;
}

// The context is filled anew for each dialog, so it carries the present operator and the client of
// the coupon as it stands now. Connections and printer access are lent by the engine, which must
// stay alive while the dialog is open.
CComandosCaixa::RespostaTela CServicosCaixa::AbreTela(uint32_t idDialogo) {
    ContextoTela contexto;
    contexto.pai = JanelaPai();
    contexto.empresa = m_info.m_empresa;
    contexto.usuario = m_info.m_usuario;
    contexto.sessao = m_info.m_sessao;
    contexto.conexoes = m_motor->GetConexoes();
    // The reading dialogs use the printer the till holds open.
    contexto.acessoECF = m_motor->GetAcessoECF();
    // The financial position opens on the coupon's client.
    contexto.ponteiroCliente = m_motor->GetDadosCupomFiscal()->GetPonteiroCliente();
    return CComandosCaixa::AbreTelaFabrica(idDialogo, contexto);
}
