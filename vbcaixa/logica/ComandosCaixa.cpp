/*
 * Runs the till's menu commands against the Servicos seam, so the rules hold no engine or screen
 * code. The two editing commands that interrupt synchronisation follow one path: authorise, refuse
 * while a coupon is open, stop the worker, do the work, then either restart the worker, reload or
 * close the program. The update handlers only answer the state of menu items, except that
 * OnUpdateEditar may also switch manual-invoice mode off. Two of the reports pass through
 * Relatorio, which asks its questions before a screen opens; the other windows open directly.
 */
#include "vbcaixa/logica/ComandosCaixa.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"

namespace {

// This function and the six below it share one signature, so a plain function pointer can name the
// permission a command needs. Non-zero counts as granted.
bool PodeAtualizarBase(const CQHDadosUsuarioPermissao& p) {
    return p.GetPermissao_AtualizarBaseDadosLocal() != 0;
}
bool PodeEncerrarECF(const CQHDadosUsuarioPermissao& p) {
    return p.GetPermissao_EncerrarECF() != 0;
}
bool PodeNotaManual(const CQHDadosUsuarioPermissao& p) {
    return p.GetPermissao_EmitirNotaManual() != 0;
}
bool PodeDAVEmitidos(const CQHDadosUsuarioPermissao& p) {
    return p.GetPermissao_RelGerencialDAVEmitidos() != 0;
}
bool PodeMeiosPagto(const CQHDadosUsuarioPermissao& p) {
    return p.GetPermissao_RelGerencialMeiosPagto() != 0;
}
bool PodeEspelhoMFD(const CQHDadosUsuarioPermissao& p) {
    return p.GetPermissao_ArqEletronicoEspelhoMFD() != 0;
}
bool PodeCotepe(const CQHDadosUsuarioPermissao& p) {
    return p.GetPermissao_ArqEletronicoCotepe1704() != 0;
}

}  // namespace

CComandosCaixa::FlagPermissao CComandosCaixa::PermissaoComando(int comando) {
    switch (comando) {
        case kCmdAtualizaBase:
            return PodeAtualizarBase;
        case kCmdEncerrarECF:
            return PodeEncerrarECF;
        case kCmdModoNotaManual:
            return PodeNotaManual;
        case kCmdDAVEmitidos:
            return PodeDAVEmitidos;
        case kCmdMeiosPagamento:
            return PodeMeiosPagto;
        case kCmdEspelhoMFD:
            return PodeEspelhoMFD;
        case kCmdAtoCotepe1704:
            return PodeCotepe;
        default:
            // Also reached by the pending-synchronisation and financial-position commands, which
            // need no permission, so a caller must test for null before calling the result.
            return nullptr;
    }
}

CComandosCaixa::RespostaTela CComandosCaixa::AbreTelaFabrica(uint32_t idDialogo,
                                                             ContextoTela contexto) {
    RespostaTela resposta;
    ConsultaTela escolha;
    // contexto is a copy, so the pointer to this local never reaches the caller's context; the
    // dialog writes its choice through it while AbreOuAvisa runs.
    if (idDialogo == IDD_ATUALIZACAO_BASE_LOCAL) contexto.consulta = &escolha;
    resposta.resposta = CFabricaTelas::AbreOuAvisa(idDialogo, contexto);
    // Any answer but OK leaves grupos at 0, even if the dialog had already written a choice. The
    // key is narrowed to 32 bits.
    if (idDialogo == IDD_ATUALIZACAO_BASE_LOCAL && resposta.resposta == IDOK)
        resposta.grupos = static_cast<uint32_t>(escolha.chaveEscolhida);
    return resposta;
}

// The supervisor's dialog appears only when the user's permissions are unreadable or lack the
// flag. The authorising user must hold the same flag, so an accepted dialog alone is not enough.
// flag is called unchecked and must not be null.
bool CComandosCaixa::AutorizaComando(FlagPermissao flag) {
    CQHDadosUsuarioPermissao permissao;
    if (m_s.LePermissao(permissao) && flag(permissao)) return true;
    const Autorizacao autorizacao = m_s.SolicitaAutorizacao();
    return autorizacao.ok && flag(autorizacao.permissao);
}

void CComandosCaixa::OnEditarAtualizaBase() {
    GravaTrace("void CVbCaixaDoc::OnEditarAtualizaBase(void)\n");
    if (!AutorizaComando(PodeAtualizarBase)) return;
    if (m_s.CupomAberto()) {
        MostraMensagem(282, MB_ICONWARNING);
        return;
    }
    // Stopped only after both refusals above, so a refused command leaves the worker as it was.
    // From here each way out must restart it, directly or through Recarrega.
    m_s.ParaSincronizacao();
    const RespostaTela tela = m_s.AbreTela(IDD_ATUALIZACAO_BASE_LOCAL);
    if (tela.resposta == IDOK) {
        // Read once, so the upload and each download attempt name the same printer.
        const std::string serie = m_s.SerialMotor();
        m_s.EnviaMovimentos(serie);
        // Only a negative answer stops the update; zero or more goes on to the download. This exit
        // restarts the worker itself because it skips Recarrega.
        if (m_s.ExisteSincronizacaoPendente() < 0) {
            MostraMensagem(284, MB_ICONWARNING);
            m_s.IniciaSincronizacao();
            return;
        }
        for (;;) {
            // The controller answers a failed copy into the local base with a
            // negative code too: every negative result is a failure.
            if (m_s.BaixaBaseLocal(serie, tela.grupos) >= 0) {
                MostraMensagem(283, MB_ICONINFORMATION);
                break;
            }
            // Yes repeats the download with the same serial and groups. Any other answer leaves
            // the loop and still reaches the reload below.
            if (MostraMensagem(281, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) break;
        }
    }
    // The start-up runs again and so restarts the worker.
    m_s.Recarrega();
}

void CComandosCaixa::OnEditarEncerrarECF() {
    GravaTrace("void CVbCaixaDoc::OnEditarEncerrarECF(void)\n");
    if (!AutorizaComando(PodeEncerrarECF)) return;
    if (m_s.CupomAberto()) {
        MostraMensagem(282, MB_ICONWARNING);
        return;
    }
    m_s.ParaSincronizacao();
    if (m_s.ExecutaEncerramentoECF()) {
        // The worker stays stopped here, since the program closes next.
        m_s.ReabreEmpresa();
        m_s.Fechar();
        return;
    }
    // The till sells on: its uploads go on with it, so the movements that
    // stopped the close-down reach the server when it answers again.
    m_s.IniciaSincronizacao();
    MostraMensagem(284, MB_ICONWARNING);
}

void CComandosCaixa::OnEditarModoRegistroNotaManual() {
    GravaTrace("void CVbCaixaDoc::OnEditarModoRegistroNotaManual(void)\n");
    m_s.SetModoNotaManual(!m_s.GetModoNotaManual());
}

CComandosCaixa::EstadoItem CComandosCaixa::OnUpdateEditar() {
    CQHDadosUsuarioPermissao permissao;
    if (m_s.NotaManualNaTelaCupom() && m_s.LePermissao(permissao) && PodeNotaManual(permissao)) {
        return {true, m_s.GetModoNotaManual()};
    }
    // An item that can't be enabled must not leave its mode on, so losing the screen setting or
    // the permission ends the mode at the next menu update.
    if (m_s.GetModoNotaManual()) m_s.SetModoNotaManual(false);
    return {false, false};
}

bool CComandosCaixa::OnUpdateRelatorios(int comando) {
    const FlagPermissao flag = PermissaoComando(comando);
    CQHDadosUsuarioPermissao permissao;
    return flag && m_s.LePermissao(permissao) && flag(permissao);
}

void CComandosCaixa::OnExibirSincronizaoesPendentes() {
    GravaTrace("void CVbCaixaDoc::OnExibirSincronizaoesPendentes(void)\n");
    m_s.AbreTela(IDD_SINCRONIZACOES_PENDENTES);
}

void CComandosCaixa::OnExibirPosicaoFinanceira() {
    GravaTrace("void CVbCaixaDoc::OnExibirPosicaoFinanceira(void)\n");
    m_s.AbreTela(IDD_POSICAO_FINANCEIRA);
}

void CComandosCaixa::Relatorio(uint32_t idDialogo, bool naoFiscal) {
    // The question is asked only on a local connection; otherwise the short circuit goes straight
    // on.
    if (m_s.ConexaoLocal() &&
        MostraMensagem(194, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    if (naoFiscal) {
        // Filled by the service when it refuses, then shown as the message number.
        int32_t mensagem = 0;
        if (!m_s.PodeEmitirDocumentoNaoFiscal(mensagem)) {
            MostraMensagem(mensagem, MB_ICONWARNING);
            return;
        }
    }
    m_s.AbreTela(idDialogo);
}

void CComandosCaixa::OnRelatoriosDAVEmitidos() {
    GravaTrace("void CVbCaixaDoc::OnRelatoriosDAVEmitidos(void)\n");
    Relatorio(IDD_RELATORIO_DAVS_EMITIDOS, false);
}

void CComandosCaixa::OnRelatoriosMeiosPagamento() {
    GravaTrace("void CVbCaixaDoc::OnRelatoriosMeiosPagamento(void)\n");
    Relatorio(IDD_RELATORIO_MEIOS_PAGTO, true);
}

void CComandosCaixa::OnRelatoriosEspelhoMFD() {
    GravaTrace("void CVbCaixaDoc::OnRelatoriosEspelhoMFD(void)\n");
    m_s.AbreTela(IDD_MENU_FISCAL_MFD);
}

void CComandosCaixa::OnRelatoriosAtoCotepe1704() {
    GravaTrace("void CVbCaixaDoc::OnRelatoriosAtoCotepe1704(void)\n");
    m_s.AbreTela(IDD_RELATORIO_COTEPE_1704);
}
