#include "vbcaixa/logica/InicializacaoCaixa.h"

#include <strings.h>

#include <algorithm>

#include "framework/QHZVVelmoAppInfo.h"
#include "plataforma/Apresentador.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

namespace {

constexpr const char* kFonte = "VbCaixaDoc";
constexpr const char* kCompilacao = __DATE__ " " __TIME__;
constexpr std::size_t kTamanhoSerial = 30;

}  // namespace

namespace {

bool IguaisSemCaixa(const std::string& a, const std::string& b, std::size_t limite) {
    const std::string x = a.substr(0, std::min(a.size(), limite));
    const std::string y = b.substr(0, std::min(b.size(), limite));
    return x.size() == y.size() && strncasecmp(x.c_str(), y.c_str(), x.size()) == 0;
}

}  // namespace

bool CInicializacaoCaixa::MesmoSerial(const std::string& a, const std::string& b) {
    return IguaisSemCaixa(a, b, kTamanhoSerial);
}

bool CInicializacaoCaixa::MesmaEmpresa(const std::string& a, const std::string& b) {
    return IguaisSemCaixa(a, b, 23);
}

CInicializacaoCaixa::Identidade CInicializacaoCaixa::LeIdentidadeControle(
    CQHControleSincronizacao& controle, CQHZVVelmoAppInfo& info) {
    if (!controle.ExisteDadosReplicacao()) return Identidade::Nenhuma;
    if (controle.LerArquivoControle() < 0) return Identidade::Nenhuma;
    const REG_QH_CTRL_REPLICADO& registro = controle.GetRegCtrlReplicado();
    const std::string empresa = CQHControleSincronizacao::LeEmpresaControle(registro);
    const uint32_t usuario = registro.PonteiroUsuario;
    if (usuario == 0 || empresa.empty()) return Identidade::Nenhuma;
    info.m_trocaLocal = true;
    // The launcher's login is the one who works: its user, not the last
    // operator of this till, whose rights it would otherwise get.
    if (info.m_linhaComando && info.m_usuario != 0 && MesmaEmpresa(info.m_empresa, empresa)) {
        info.SetEmpresaUsuarioSessao(empresa, info.m_usuario, info.m_sessao);
        return Identidade::Lancador;
    }
    info.m_sessaoLancador = false;
    info.SetEmpresaUsuarioSessao(empresa, usuario, 0);
    return Identidade::Controle;
}

void CInicializacaoCaixa::Fatal(long resultado, int32_t numero, int32_t linha, uint32_t servidor) {
    ReportaErroFatal(static_cast<uint32_t>(resultado), numero, static_cast<int32_t>(servidor),
                     kFonte, linha, kCompilacao);
}

bool CInicializacaoCaixa::OnInicializa() {
    GravaTrace("void CVbCaixaDoc::OnInicializa(void)\n");
    m_pronto = true;
    if (!m_s.AbreImpressora()) {
        // A card transaction left pending is settled before the operator is
        // asked to switch the printer on.
        uint32_t servidor = 0;
        const long status = m_s.ResolveTransacaoPendente(servidor);
        if (status < 0) Fatal(status, kFatalMotorTemporario, 89, servidor);
        while (!m_s.AbreImpressora()) {
            if (MostraMensagem(482, MB_YESNO | MB_ICONQUESTION) == IDYES) continue;
            m_pronto = false;
            m_s.MostraErroImpressora();
            m_s.FechaImpressora();
            m_s.ReabreEmpresa();
            m_s.Fechar();
            return false;
        }
    }
    const std::string serie = m_s.SerialImpressora();
    m_s.FechaImpressora();
    if (m_pronto && InicializaControles(serie)) return true;
    m_s.ReabreEmpresa();
    m_s.Fechar();
    return false;
}

bool CInicializacaoCaixa::PrimeiroDownload(const std::string& serie) {
    // The control file is written only over a downloaded base, so a failed
    // first download is tried again at the next start instead of leaving
    // the till on an empty base.
    // The credential first: the server hands the users' password hashes,
    // which the download brings for the offline login, only to a password
    // login that obtained its till's credential (or a supervisor's).
    m_s.EmiteCredencial(serie);
    // Through the credential's session, before the download that brings it.
    m_s.RegistraPrimeiroControle();
    for (;;) {
        const long status = m_s.BaixaBaseLocal(serie, kTodosGrupos);
        if (status >= 0) break;
        GravaTrace("Falha no primeiro download da base local: %ld\n", status);
        if (MostraMensagem(281, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return false;
    }
    const long status = m_s.GravaControle(m_s.Usuario(), m_s.Empresa(), serie);
    if (status < 0) Fatal(status, kFatalGravaControle, 170, kServidorMestre);
    return true;
}

bool CInicializacaoCaixa::Falha(bool mostraErroMotor) {
    m_pronto = false;
    if (mostraErroMotor) m_s.MostraErroMotor();
    m_s.ForcaEncerramento();
    return false;
}

bool CInicializacaoCaixa::InicializaControles(const std::string& serie) {
    GravaTrace("bool CVbCaixaDoc::InicializaControles(CString)\n");
    if (!m_pronto) return false;
    long status = m_s.InicializaControle();
    if (status < 0) Fatal(status, kFatalControle, 155, kServidorMestre);
    const bool baseLocal = m_s.IniciadoNaBaseLocal();
    if (baseLocal) {
        // Never a sale on a base made of two downloads.
        const long r = m_s.ConcluiAtualizacaoInterrompida();
        if (r < 0) {
            GravaTrace("Atualizacao interrompida da base local nao concluida: %ld\n", r);
            MostraMensagem(kMensagemAtualizacaoIncompleta, MB_ICONERROR);
            m_pronto = false;
            return false;
        }
        if (r == CQHControleSincronizacao::kTransferenciaDesfeita)
            MostraMensagem(kMensagemAtualizacaoDesfeita, MB_ICONWARNING);
    } else if (!PrimeiroDownload(serie)) {
        m_pronto = false;
        return false;
    }
    std::string serieControle;
    status = m_s.LeControle(serieControle);
    if (status < 0) Fatal(status, kFatalLeControle, 174, kServidorMestre);
    if (!MesmoSerial(serieControle, serie)) {
        // The local base of another printer is never used.
        MostraMensagem(285, MB_ICONWARNING);
        return Falha(false);
    }
    if (m_s.IniciadoNaBaseLocal() && m_s.SessaoDoLancador()) AssumeSessaoLancador(serie);
    // What the server changed while the till was closed (settings,
    // shortcuts) before the engine reads it; a server away leaves the base.
    if (baseLocal && m_s.ConectadoServidor()) {
        if (const long r = m_s.BaixaAlteracoesServidor(serie); r < 0)
            GravaTrace("Base local nao atualizada no inicio: %ld\n", r);
    }
    uint32_t servidor = 0;
    status = m_s.InicializaMotor(servidor);
    if (status < 0) Fatal(status, kFatalMotor, 190, servidor);
    if (!m_s.CarregaDadosMotor()) return Falha(true);
    if (!EsperaGerenciadoresTEF()) {
        m_pronto = false;
        return false;
    }
    if (!FazVerificacaoArquivoAuxiliar(serie)) return Falha(false);
    m_s.RecuperaDiaFiscal();
    AvisaSemGravacao();
    if (!m_s.VerificaPermissaoUsuarioFilial()) return false;
    if (m_s.OperacaoExecutada() == kOperacaoTrocaOperador) TrocaOperador();
    m_s.IniciaSincronizacao();
    return true;
}

bool CInicializacaoCaixa::EsperaGerenciadoresTEF() {
    // A card manager that is not running is no reason to retire the local
    // base, which may hold movements not yet sent: the till says so and
    // waits for it. A cash sale left pending is finished without it.
    while (!m_s.VerificaGerenciadoresTEF()) {
        m_s.MostraErroMotor();
        if (m_s.RecuperacaoSemCartao()) return true;
        if (MostraMensagem(kMensagemAguardaTEF, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    }
    return true;
}

bool CInicializacaoCaixa::FazVerificacaoArquivoAuxiliar(const std::string& serie) {
    GravaTrace("bool CVbCaixaDoc::FazVerificacaoArquivoAuxiliar(CString)\n");
    for (;;) {
        int resposta;
        if (m_s.ValidaNumeroSeriePAF(serie) == 0) {
            resposta = MostraMensagem(725, MB_YESNO | MB_ICONEXCLAMATION);
        } else if (m_s.CupomAbertoImpressora()) {
            // The Grand Total moves while a coupon is open.
            return true;
        } else if (m_s.ValidaTotalizadorGeralPAF() == 0) {
            resposta = MostraMensagem(726, MB_YESNO | MB_ICONEXCLAMATION);
        } else {
            return true;
        }
        if (resposta != IDYES) return false;
    }
}

void CInicializacaoCaixa::AvisaSemGravacao() {
    // Said now, not at the first item: the till still starts, so that the
    // operator can free the folder and sell.
    const std::string motivo = m_s.MotivoSemGravacao();
    if (motivo.empty()) return;
    bool semTexto = false;
    CaixaMensagem caixa{kMensagemSemGravacao,
                        LeMensagem(kMensagemSemGravacao, semTexto) + "\n\n" + motivo,
                        GetTituloMensagens(), MB_OK | MB_ICONWARNING};
    Apresentador::Atual().Mostra(caixa);
}

void CInicializacaoCaixa::TrocaOperador() {
    GravaTrace("void CVbCaixaDoc::TrocaOperador(void)\n");
    std::string empresa;
    uint32_t usuario = 0;
    if (m_s.LeControleOperador(empresa, usuario) < 0 || empresa.empty() || usuario == 0) {
        // Without a readable record the current operator stays signed in:
        // reopening on an all-zero record would close the company.
        MostraMensagem(39, MB_ICONWARNING);
        return;
    }
    // Every change logs the new operator in on the server: the session and
    // the credential of the till are always its operator's.
    ConectaNaTroca(empresa, usuario);
    m_s.ReabreEmpresa();
    m_s.DefineOperador(empresa, usuario);
    m_s.AbreEmpresa();
}

void CInicializacaoCaixa::AssumeSessaoLancador(const std::string& serie) {
    if (const long status = m_s.EmiteCredencial(serie); status != 0) {
        // The session cannot serve this till: it sells on its local base
        // and says so until a login.
        GravaTrace("Credencial do caixa nao emitida para a sessao do lancador: %ld\n", status);
        m_s.DefineConectado(false);
        return;
    }
    if (const long status = m_s.GravaOperadorControle(m_s.Usuario()); status < 0)
        Fatal(status, kFatalGravaControle, 170, kServidorMestre);
}

void CInicializacaoCaixa::ConectaNaTroca(const std::string& empresa, uint32_t usuario) {
    for (;;) {
        const Login login = m_s.SolicitaLogin();
        // Cancelled or refused: the previous operator's session cannot serve
        // the new one; the till goes on selling on its local base and asks
        // again at the next change.
        if (!login.ok) {
            if (m_s.ConectadoServidor()) {
                m_s.DescartaSessaoServidor();
                m_s.DefineConectado(false);
            }
            return;
        }
        if (MesmaEmpresa(login.empresa, empresa) && login.usuario == usuario) break;
        // The credential is bound to the till's company and the operator the
        // control file names: another login's session cannot serve it.
        m_s.DescartaSessaoServidor();
        MostraMensagem(kMensagemLoginOutroOperador, MB_ICONWARNING);
    }
    // The session serves the uploads from now on; the new credential (the
    // kept one shows the server the login is at this till) lets the next
    // restart open this operator's session, and ends the sessions of the
    // previous one's.
    if (const long status = m_s.EmiteCredencial(m_s.SerialCaixa()); status != 0)
        GravaTrace("Credencial do caixa nao emitida na troca de operador: %ld\n", status);
    m_s.DefineConectado(true);
}

bool CInicializacaoCaixa::PodeFechar() {
    GravaTrace("BOOL CVbCaixaDoc::CanCloseFrame(CFrameWnd*)\n");
    if (m_s.MotorInicializado() && m_s.CupomAberto()) {
        MostraMensagem(250, MB_ICONWARNING);
        return false;
    }
    m_s.ParaSincronizacao();
    return true;
}
