// Card transactions of the till outside a payment: administrative
// transactions, the undoing and cancellation of the coupon's card
// transactions, the start-up check and the recoveries of interrupted card
// payments. Every step is written to the recovery file before the next
// request, so a pass can be resumed after a crash.
#include <set>

#include "plataforma/ArquivoTroca.h"
#include "plataforma/Registro.h"
#include "plataforma/Relogio.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/tef/QHGeradorTEF.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

using TipoRelatorio = CQHInformacoesSistema::QHTipoRelatorioGerencial;
// Handed to AbrirRelatorioGerencial for both card receipts printed here, that of an administrative
// transaction and that of a cancellation.
constexpr unsigned short kLogRelatorioTEF = 26;

// The exchange with the file lookups the till's own checks need.
class CQHGeradorTEFCaixa : public CQHGeradorTEF {
public:
    using CQHGeradorTEF::GetCaminhoResposta;
    using CQHGeradorTEF::GetDiretorioBackup;
    using CQHGeradorTEF::GetIdentificacaoFromArquivoResposta;
    using CQHGeradorTEF::GetNomeArquivoFromIdentificacao;
    using CQHGeradorTEF::GetNomeArquivoResposta;
};

// The driver's own close of a management report; a failure leaves the
// driver's error as a warning.
bool FechaRelatorioDriver(CQHAcessoECF& ecf) {
    // Works on the driver directly, so the caller must have a printer connection. The driver's
    // code is copied to the shared last error, where the callers' messages read it.
    CQHConexaoImpressora* driver = ecf.GetConexaoImpressora();
    if (driver->FecharRelatorioGerencial()) return true;
    ecf.GetConexoes()->GetUltimoErro()->SetAviso(
        static_cast<uint32_t>(driver->GetCodigoUltimoErro()), 0);
    return false;
}

// From the close of the sale on: the printer may have closed the coupon, so
// its card approvals wait for the recovery, which asks the printer and
// confirms them when it did.
bool FechamentoIniciado(uint32_t operacao) {
    using C = CQHControleEmissaoCupomFiscal;
    // The steps are listed one by one. A new step after the start of the close must be added here;
    // left to the default, VerificaTransacaoPendenteTEF would undo the pending card approvals of a
    // coupon the printer may have closed.
    switch (operacao) {
        case C::OperacaoFechandoCupom:
        case C::OperacaoCupomFechado:
        case C::OperacaoEmitindoComprovantes:
        case C::OperacaoComprovantesImpressos:
        case C::OperacaoComprovantesEmitidos:
        case C::OperacaoEmitindoPromissorias:
        case C::OperacaoPromissoriasEmitidas:
            return true;
        default:
            return false;
    }
}

// True when at least one of the four kinds of copy has lines. Without lines there is no report to
// open, and the operator gets the manager's message on the screen instead.
bool TemLinhasComprovante(const CQHDadosCupomTEF& r) {
    return r.GetQuantidadeCupomReduzido() > 0 || r.GetQuantidadeViaCliente() > 0 ||
           r.GetQuantidadeViaEstabelecimento() > 0 || r.GetQuantidadeViaUnica() > 0;
}

}  // namespace

// ---- Exchange object and waits ---------------------------------------------

bool CQHControleEmissaoCupomFiscal::PreparaTEF(CQHGeradorTEF& tef) {
    // The exchange shares the engine's connections, so its failures are found in the engine's last
    // error. The callback holds this engine, so the exchange object must not outlive it; the
    // methods here keep it as a local.
    tef.SetConexoes(GetConexoes());
    if (tef.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) return false;
    tef.SetFuncaoContinuar([this] { return ContinuaEsperaTEF(); });
    IniciaEsperaTEF();
    return true;
}

void CQHControleEmissaoCupomFiscal::IniciaEsperaTEF() {
    // Start of the time ContinuaEsperaTEF measures. It is set again before a request, as otherwise
    // the time spent on the previous one would count against the new one.
    m_inicioEsperaTEF = Relogio::Atual().Ticks();
}

bool CQHControleEmissaoCupomFiscal::ContinuaEsperaTEF() {
    // Read at each poll, so a changed limit works during a running wait. Without a value in the
    // registry the default applies.
    const uint32_t segundos =
        Registro::LeNumero(Colmeia::Maquina, kChaveRegistroAssinatura, kValorSegundosDesistenciaTEF)
            .value_or(kSegundosDesistenciaTEFPadrao);
    // The limit is in seconds and the ticks in milliseconds: with a limit of 60, giving up is
    // allowed from 60000 ticks on.
    const bool permitida = Relogio::Atual().Ticks() - m_inicioEsperaTEF >= segundos * 1000u;
    // True means go on waiting. The screen is asked first, even while giving up is not yet
    // allowed, so that it learns the current state at each poll; with the operands swapped it
    // would not be called before the limit. A wish to give up that comes too early has no effect.
    return !(m_tela->DesisteEsperaTEF(permitida) && permitida);
}

// The body is empty, so the calls with ADM, CNF, NCN or CNC change nothing here; they mark the
// point just before a request goes out.
void CQHControleEmissaoCupomFiscal::AntesTrocaTEF(const char*) {}

// Undoes a response lying in the exchange that belongs to no transaction of the coupon in memory.
// The recovery file must therefore be loaded before the call, or the coupon's own response would
// look like a stray one. False means that the exchange could not be prepared or the undoing
// failed.
bool CQHControleEmissaoCupomFiscal::DesfazRespostaOrfaTEF() {
    if (!ConectadoEquipamentoECF) return true;
    CQHGeradorTEFCaixa tef;
    if (!PreparaTEF(tef)) return false;
    // The response is looked for in its own place first and then under the same name in the backup
    // directory. Found in neither, there is nothing to undo.
    std::string caminho = tef.GetCaminhoResposta();
    if (!arquivotroca::Existe(caminho)) {
        caminho = ConcatenaCaminho(CQHGeradorTEFCaixa::GetNomeArquivoResposta(),
                                   tef.GetDiretorioBackup());
        if (!arquivotroca::Existe(caminho)) return true;
    }
    CQHDadosCupomTEF lido;
    // Without a readable identification the response cannot be matched to a transaction, so it is
    // left where it is.
    if (!tef.GetIdentificacaoFromArquivoResposta(caminho, lido)) return true;
    const int64_t numero = lido.GetNumeroIdentificacao();
    // The number is compared with the administrative transactions and with the card data of all
    // payment forms. One match is enough to leave the response alone, as the coupon's own recovery
    // deals with it.
    for (int a = 0; a < DadosCupomFiscal.GetQuantidadeTransacaoAdministrativaTEF(); ++a) {
        if (DadosCupomFiscal.GetRefTransacaoAdministrativaTEF(a).GetNumeroIdentificacao() == numero)
            return true;
    }
    for (int p = 0; p < DadosCupomFiscal.GetQuantidadePagamento(); ++p) {
        const CQHDadosCupomPagamento& pagamento = DadosCupomFiscal.GetRefPagamento(p);
        for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
            const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(f);
            for (int t = 0; t < forma.GetQuantidadeDadosTEF(); ++t) {
                if (forma.GetRefDadosTEF(t).GetNumeroIdentificacao() == numero) return true;
            }
        }
    }
    // One attempt: a manager that does not answer leaves the response for
    // the next check rather than holding the till.
    AntesTrocaTEF("NCN");
    IniciaEsperaTEF();
    if (!tef.CancelarTransacaoAdministrativa(lido)) {
        MostraAviso(static_cast<int32_t>(CQHGeradorTEF::kMsgFalhaLerResposta));
        return false;
    }
    SetFocoWndAtual(false);
    m_tela->MostraTexto(tef.GetMensagemOperador(), MB_OK | MB_ICONWARNING, GetWndAtual());
    return true;
}

// Brings the coupon up to date when the engine stopped between the manager's acknowledgement and
// the writing of the file. The missing backup is the proof: a record still pending, with an NSU
// but without a backup, was confirmed. The flag chooses between cancellations and sales with
// cheque consultations, so one call leaves the other kind as it is.
void CQHControleEmissaoCupomFiscal::ConcluiConfirmacoesInterrompidas(bool cancelamentos) {
    CQHGeradorTEFCaixa tef;
    if (!PreparaTEF(tef)) return;
    bool alterado = false;
    for (int p = 0; p < DadosCupomFiscal.GetQuantidadePagamento(); ++p) {
        const int formas = DadosCupomFiscal.GetRefPagamento(p).GetQuantidadeFormaPagamento();
        for (int f = 0; f < formas; ++f) {
            // Taken again at every use: a change of situation replaces the
            // payment, and with it the form a held reference would point at.
            auto forma = [&]() -> const CQHDadosCupomFormaPagamento& {
                return DadosCupomFiscal.GetRefPagamento(p).GetRefFormaPagamento(f);
            };
            for (int t = 0; t < forma().GetQuantidadeDadosTEF(); ++t) {
                // A copy and not a reference, because AlteraSituacaoTEF replaces the payment this
                // record lies in.
                const CQHDadosCupomTEF r = forma().GetDadosTEF(t);
                const uint8_t comando = r.GetComando();
                const bool doTipo = cancelamentos
                                        ? comando == CQHDadosCupomTEF::kComandoCancelamento
                                        : (comando == CQHDadosCupomTEF::kComandoVenda ||
                                           comando == CQHDadosCupomTEF::kComandoConsultaCheque);
                // A response never read (no NSU) is no confirmation.
                if (!doTipo || r.GetSituacaoTEF() != CQHDadosCupomTEF::kSituacaoPendente ||
                    r.GetNSU().empty() ||
                    !tef.GetNomeArquivoFromIdentificacao(r, true, true).empty()) {
                    continue;
                }
                TrataDados.AlteraSituacaoTEF(&DadosCupomFiscal, p, f, t,
                                             cancelamentos
                                                 ? CQHDadosCupomTEF::kSituacaoCancelamentoConfirmado
                                                 : CQHDadosCupomTEF::kSituacaoConfirmada);
                alterado = true;
            }
        }
    }
    // Written once after the whole walk, and not at all when no situation changed. A stop before
    // it loses nothing, as the same missing backups lead to the same result again.
    if (alterado) GravarXML();
}

bool CQHControleEmissaoCupomFiscal::ConfirmacaoIniciada(const CQHDadosCupomTEF& r) {
    // The opposite case of ConcluiConfirmacoesInterrompidas: the coupon already says confirmed
    // while the backup still exists. The tests on the record come first, so that no exchange
    // object is prepared for records that cannot qualify.
    if ((r.GetComando() != CQHDadosCupomTEF::kComandoVenda &&
         r.GetComando() != CQHDadosCupomTEF::kComandoConsultaCheque) ||
        r.GetSituacaoTEF() != CQHDadosCupomTEF::kSituacaoConfirmada || r.GetNSU().empty()) {
        return false;
    }
    // The confirmation removes the response's backup once the manager
    // acknowledged it.
    CQHGeradorTEFCaixa tef;
    return PreparaTEF(tef) && !tef.GetNomeArquivoFromIdentificacao(r, true, true).empty();
}

// ---- Administrative transactions -------------------------------------------

bool CQHControleEmissaoCupomFiscal::EfetuaTransacaoAdministrativa() {
    if (!ConectadoEquipamentoECF) return true;
    CQHDadosUsuarioPermissao permissao;
    GetConexoes()->LeBufferUsuarioPermissao(GetUsuario(), &permissao);
    if (!permissao.GetPermissao_EfetuarTransacaoAdministrativaTEF()) {
        // A user without the permission needs a supervisor who has it. A refused, failed or
        // abandoned authorization is no error to the caller: the result is true and no activity
        // follows.
        CQHTelaEmissaoCupom::Autorizacao a = m_tela->SolicitaAutorizacao();
        CQHDadosUsuarioPermissao supervisor;
        if (!a.inicializado || !a.ok ||
            GetConexoes()->LeBufferUsuarioPermissao(a.usuario, &supervisor) < 0 ||
            !supervisor.GetPermissao_EfetuarTransacaoAdministrativaTEF()) {
            ProximaAtividade = AtividadeNenhuma;
            return true;
        }
    }
    // Consistencies of use, then the day (warning 46 while it is to be
    // opened).
    if (!AcessoECF->AplicarConsistenciaAberturaDia(false)) return false;
    // The transaction uses the engine's coupon and recovery file and removes that file at its end.
    // With a sale in progress it would take away the sale's own recovery.
    if (AcessoECF->ExisteCupomFiscalAberto()) return SetAviso(276);
    uint8_t gerenciador = 0;
    if (!m_tela->FuncaoAdmTef(GetDadosEmissorECF()->GetFlagsTEF(), gerenciador)) return true;

    // The list is emptied so that the new transaction gets index 0, the one the later steps read
    // and replace.
    DadosCupomFiscal.RemoveTodosTransacaoAdministrativaTEF();
    OperacaoExecutada = OperacaoAdministrativaIniciando;
    CQHGeradorTEF tef;
    if (!PreparaTEF(tef)) return false;
    // A stray response is dealt with before a new request uses the same exchange. Its result is
    // not looked at, so a failed undoing does not stop the new transaction.
    DesfazRespostaOrfaTEF();
    CQHDadosCupomTEF registro;
    AntesTrocaTEF("ADM");
    IniciaEsperaTEF();
    if (!tef.IniciarTransacaoAdministrativa(gerenciador, registro)) return false;
    // The request is in the file before the wait begins. If the wait fails or the till stops, the
    // file keeps the step and RecuperacaoTransacaoAdministrativa can take it up.
    DadosCupomFiscal.AdicionaTransacaoAdministrativaTEF(registro);
    OperacaoExecutada = OperacaoAdministrativaIniciada;
    GravarXML();
    IniciaEsperaTEF();
    if (!tef.AguardarRetornoTransacaoAdministrativa(gerenciador, registro)) return false;
    // The answer replaces the request at index 0 and is written before anything is printed, so the
    // recovery knows the transaction it may have to undo.
    DadosCupomFiscal.SetTransacaoAdministrativaTEF(0, registro);
    OperacaoExecutada = OperacaoAdministrativaRetornada;
    GravarXML();
    // Both are copied now because confirming or undoing uses the same exchange object, and the
    // undoing clears its message.
    const bool sucesso = tef.GetTransacaoRealizadaComSucesso();
    const std::string mensagem = tef.GetMensagemOperador();
    if (sucesso && DadosCupomFiscal.GetQuantidadeTransacaoAdministrativaTEF() > 0) {
        const bool linhas = TemLinhasComprovante(registro);
        // With receipt lines the message is shown for a while and the printing goes on. Without
        // them it waits for the operator, after the transaction has been confirmed.
        if (linhas) ApresentarMensagemUsuario(mensagem, 5, true);
        if (!ImprimirComprovanteTransacaoAdministrativa(&tef)) return false;
        if (!linhas) m_tela->MostraTexto(mensagem, MB_OK | MB_ICONWARNING, GetWndAtual());
    }
    OperacaoExecutada = OperacaoAdministrativaConcluida;
    DadosCupomFiscal.RemoveTodosTransacaoAdministrativaTEF();
    // Removed only now that the transaction is confirmed, undone or refused. The earlier returns
    // with false leave the file in place.
    RemoveXML();
    SetFocoWndAtual(false);
    if (!sucesso && !mensagem.empty()) {
        m_tela->MostraTexto(mensagem, MB_OK | MB_ICONWARNING, GetWndAtual());
    }
    AbrirGaveta(false);
    return true;
}

bool CQHControleEmissaoCupomFiscal::ImprimeComprovanteTEFGerencial(CQHDadosCupomTEF* registro) {
    // Blank lines, first copy (reduced, customer or single), 5 blank lines,
    // second copy (merchant or single), blank lines; the printer checked
    // between the steps.
    return AcessoECF->EmitirComprovanteTEF(registro, true, true, true);
}

bool CQHControleEmissaoCupomFiscal::ImprimirComprovanteTransacaoAdministrativa(CQHGeradorTEF* tef) {
    if (DadosCupomFiscal.GetQuantidadeTransacaoAdministrativaTEF() == 0) return false;
    CQHDadosCupomTEF registro = DadosCupomFiscal.GetTransacaoAdministrativaTEF(0);
    if (TemLinhasComprovante(registro)) {
        OperacaoExecutada = OperacaoAdministrativaComprovante;
        GravarXML();
        // One attempt closes a report left open, opens a new one, prints and closes it, and the
        // first failing step ends it. The closing at the start is what allows a repeat after an
        // attempt that stopped in the middle.
        for (;;) {
            ApresentarMensagemUsuario(0, true);
            if (FechaRelatorioDriver(*AcessoECF) &&
                AcessoECF->AbrirRelatorioGerencial(kLogRelatorioTEF, TipoRelatorio::RelatorioTEF) &&
                ImprimeComprovanteTEFGerencial(&registro) && FechaRelatorioDriver(*AcessoECF)) {
                break;
            }
            EsconderMensagemUsuario(false);
            // On no, the transaction is undone and that result is returned. True from this method
            // therefore means settled, not necessarily printed and confirmed.
            if (Pergunta(301) == IDNO) return CancelarTransacaoAdiministrativa(tef);
        }
    }
    ApresentarMensagemUsuario(0, true);
    // Confirmation is tried until the manager takes it; the loop has no other way out. The receipt
    // may already be printed at this point, so the transaction can no longer be dropped.
    for (;;) {
        AntesTrocaTEF("CNF");
        IniciaEsperaTEF();
        if (tef->ConfirmarTransacaoAdministrativa(registro)) break;
        EsconderMensagemUsuario(false);
        MostraAviso(static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoErro()));
        ApresentarMensagemUsuario(0, true);
    }
    EsconderMensagemUsuario(false);
    return true;
}

bool CQHControleEmissaoCupomFiscal::CancelarTransacaoAdiministrativa(CQHGeradorTEF* tef) {
    // The step is written before the first request, so a stop during the undoing is still found as
    // an administrative transaction at the next start.
    OperacaoExecutada = OperacaoAdministrativaCancelando;
    GravarXML();
    if (DadosCupomFiscal.GetQuantidadeTransacaoAdministrativaTEF() == 0) return false;
    const CQHDadosCupomTEF registro = DadosCupomFiscal.GetTransacaoAdministrativaTEF(0);
    // As with the confirmation, the request is repeated until it succeeds, showing the reason
    // between the tries.
    for (;;) {
        AntesTrocaTEF("NCN");
        IniciaEsperaTEF();
        if (tef->CancelarTransacaoAdministrativa(registro)) break;
        EsconderMensagemUsuario(false);
        MostraAviso(static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoErro()));
        ApresentarMensagemUsuario(0, true);
    }
    SetFocoWndAtual(false);
    if (!tef->GetMensagemOperador().empty()) {
        m_tela->MostraTexto(tef->GetMensagemOperador(), MB_OK | MB_ICONWARNING, GetWndAtual());
        // A message already shown is cleared, so that a later reader of the same exchange object
        // does not show it again.
        tef->SetMensagemOperador("");
    }
    return true;
}

bool CQHControleEmissaoCupomFiscal::RecuperacaoTransacaoAdministrativa() {
    CQHGeradorTEF tef;
    if (!PreparaTEF(tef)) return false;
    // A failure here or in the undoing returns before the file is removed, so the next start tries
    // again. A transaction that had no success needs no undoing and goes straight to the clean-up.
    if (!tef.RecuperacaoTransacaoAdministrativa(DadosCupomFiscal)) return false;
    // Interrupted, a successful transaction is never confirmed: undone.
    if (tef.GetTransacaoRealizadaComSucesso() && !CancelarTransacaoAdiministrativa(&tef)) {
        return false;
    }
    OperacaoExecutada = OperacaoAdministrativaConcluida;
    DadosCupomFiscal.RemoveTodosTransacaoAdministrativaTEF();
    RemoveXML();
    return true;
}

// ---- Undoing and cancelling the coupon's card transactions ----------------

bool CQHControleEmissaoCupomFiscal::CancelarTransacoesPendentesTEF(CQHGeradorTEF* tef,
                                                                   int* pagamento, int* forma) {
    // Both outputs are optional. They stay -1 when nothing was undone, and otherwise give the
    // payment and form of the last transaction undone.
    if (pagamento) *pagamento = -1;
    if (forma) *forma = -1;
    auto mostraOperador = [&](const std::string& texto) {
        EsconderMensagemUsuario(false);
        SetFocoWndAtual(false);
        m_tela->MostraTexto(texto, MB_OK | MB_ICONWARNING, nullptr);
        ApresentarMensagemUsuario(0, true);
    };
    // Identifications already given their one chance to deliver a response. The set outlives the
    // restarts of the walk: without it a request whose NSU stays empty could be read and restarted
    // without end.
    std::set<int64_t> lidos;
    // A failed or refused request starts the walk again from the end. Transactions settled before
    // are no longer pending and are passed over. The loop ends with a walk that meets no failure,
    // so the method has no false result.
    for (bool reinicia = true; reinicia;) {
        reinicia = false;
        // The walk goes from the last transaction to the first, and removing a record does not
        // move those still to be visited: with records 0, 1 and 2, taking out 2 leaves 0 and 1 in
        // place.
        for (int p = DadosCupomFiscal.GetQuantidadePagamento() - 1; p >= 0 && !reinicia; --p) {
            for (int f = DadosCupomFiscal.GetRefPagamento(p).GetQuantidadeFormaPagamento() - 1;
                 f >= 0 && !reinicia; --f) {
                for (int t = DadosCupomFiscal.GetRefPagamento(p)
                                 .GetRefFormaPagamento(f)
                                 .GetQuantidadeDadosTEF() -
                             1;
                     t >= 0 && !reinicia; --t) {
                    const CQHDadosCupomTEF registro =
                        DadosCupomFiscal.GetRefPagamento(p).GetRefFormaPagamento(f).GetDadosTEF(t);
                    const uint8_t comando = registro.GetComando();
                    if ((comando != CQHDadosCupomTEF::kComandoVenda &&
                         comando != CQHDadosCupomTEF::kComandoCancelamento &&
                         comando != CQHDadosCupomTEF::kComandoConsultaCheque) ||
                        registro.GetSituacaoTEF() != CQHDadosCupomTEF::kSituacaoPendente) {
                        continue;
                    }
                    // A request whose response was never read: the manager
                    // may still owe it (it was stopped). One exchange gives it
                    // the chance to deliver, so the undoing names the approval
                    // and the response is not thrown away unread.
                    if (registro.GetNSU().empty() &&
                        lidos.insert(registro.GetNumeroIdentificacao()).second) {
                        IniciaEsperaTEF();
                        if (tef->VerificaGerenciadorAtivo(registro.GetFlagModuloTef()) &&
                            tef->RecuperacaoPagamentoTEF(DadosCupomFiscal)) {
                            // The recovery may have changed the coupon's card records, so the
                            // result is written and the walk starts afresh instead of using the
                            // copy taken above.
                            GravarXML();
                            reinicia = true;
                            break;
                        }
                    }
                    CQHDadosCupomTEF desfeito;
                    AntesTrocaTEF("NCN");
                    IniciaEsperaTEF();
                    // Two kinds of failure are told apart: here the exchange itself failed, and
                    // the last error has the reason; below, the manager answered without success,
                    // and its own message is shown.
                    if (!tef->CancelarUltimaTransacaoTEF(DadosCupomFiscal, registro, desfeito)) {
                        EsconderMensagemUsuario(false);
                        MostraUltimoErro();
                        ApresentarMensagemUsuario(0, true);
                        reinicia = true;
                        break;
                    }
                    if (!tef->GetTransacaoRealizadaComSucesso()) {
                        mostraOperador(tef->GetMensagemOperador());
                        reinicia = true;
                        break;
                    }
                    // An undone cancellation is taken out of the coupon, so its sale can be
                    // cancelled anew. An undone sale or cheque consultation stays in the coupon,
                    // marked as undone.
                    if (comando == CQHDadosCupomTEF::kComandoCancelamento) {
                        TrataDados.RemoveCancelamentoPendenteTEF(&DadosCupomFiscal, p, f, t);
                    } else {
                        TrataDados.AlteraSituacaoTEF(&DadosCupomFiscal, p, f, t,
                                                     CQHDadosCupomTEF::kSituacaoDesfeita);
                    }
                    // Written after each undoing, so a stop here does not make the next start ask
                    // for the same one again.
                    GravarXML();
                    if (!tef->GetMensagemOperador().empty()) {
                        mostraOperador(tef->GetMensagemOperador());
                    }
                    if (pagamento) *pagamento = p;
                    if (forma) *forma = f;
                }
            }
        }
    }
    return true;
}

bool CQHControleEmissaoCupomFiscal::CancelarTransacoesTEF(CQHGeradorTEF* tef) {
    // Written before any request: a stop during the procedure leaves this step in the file for the
    // recovery.
    OperacaoExecutada = OperacaoCancelandoTEF;
    ApresentarMensagemUsuario(0, true);
    GravarXML();
    // Passe is a pass that found nothing more to do, Reinicia asks for another one, and Falha ends
    // the procedure with false.
    enum class Fim { Passe, Reinicia, Falha };
    // A request that failed: its reason shown over the waiting message.
    auto mostraFalha = [this] {
        EsconderMensagemUsuario(false);
        MostraUltimoErro();
        ApresentarMensagemUsuario(0, true);
    };
    // One pass over the coupon; Reinicia starts the procedure again from
    // the undoing of pending requests.
    auto passe = [&]() -> Fim {
        // Pending requests come first, including a cancellation left over from the previous pass.
        // Otherwise a sale could be cancelled again with an earlier request for it still
        // unsettled.
        CancelarTransacoesPendentesTEF(tef, nullptr, nullptr);
        for (int p = 0; p < DadosCupomFiscal.GetQuantidadePagamento(); ++p) {
            const int formas = DadosCupomFiscal.GetRefPagamento(p).GetQuantidadeFormaPagamento();
            for (int f = 0; f < formas; ++f) {
                bool ok = true;
                // Cancellations are appended behind the sales; every sale
                // still to cancel is visited, whatever lies between.
                for (int t = 0; ok && t < DadosCupomFiscal.GetRefPagamento(p)
                                              .GetRefFormaPagamento(f)
                                              .GetQuantidadeDadosTEF();
                     ++t) {
                    // A copy, because the cancellation adds records to the same form while this
                    // sale is still needed for the requests.
                    const CQHDadosCupomTEF venda =
                        DadosCupomFiscal.GetRefPagamento(p).GetRefFormaPagamento(f).GetDadosTEF(t);
                    const uint8_t comando = venda.GetComando();
                    const uint8_t situacao = venda.GetSituacaoTEF();
                    if ((comando != CQHDadosCupomTEF::kComandoVenda &&
                         comando != CQHDadosCupomTEF::kComandoConsultaCheque) ||
                        (situacao != CQHDadosCupomTEF::kSituacaoConfirmada &&
                         situacao != CQHDadosCupomTEF::kSituacaoCancelamentoConfirmado)) {
                        continue;
                    }
                    // Held confirmed before its CNF was sent: the manager
                    // may still hold it pending, and refuses to cancel it
                    // until the confirmation is done.
                    if (ConfirmacaoIniciada(venda)) {
                        AntesTrocaTEF("CNF");
                        IniciaEsperaTEF();
                        if (!tef->ConfirmarPagamentoTEF(DadosCupomFiscal, venda)) {
                            mostraFalha();
                            return Fim::Reinicia;
                        }
                    }
                    CQHDadosCupomTEF cnc;
                    for (;;) {
                        AntesTrocaTEF("CNC");
                        IniciaEsperaTEF();
                        if (!tef->CancelarPagamentoTEF(DadosCupomFiscal, venda, cnc)) {
                            mostraFalha();
                            ok = false;
                            continue;
                        }
                        // The cancellation is in the coupon and in the file before its answer is
                        // awaited. A stop during the wait leaves it pending, and the undoing at
                        // the head of the next pass settles it.
                        TrataDados.EfetuaCancelamentoTEF(&DadosCupomFiscal, p, f, t, &cnc);
                        GravarXML();
                        EsconderMensagemUsuario(false);
                        IniciaEsperaTEF();
                        if (!tef->AguardaRetornoCancelamentoTEF(DadosCupomFiscal, cnc)) {
                            // Not answered: the pass starts again, and its
                            // undoing settles this request before the sale
                            // is cancelled anew.
                            MostraUltimoErro();
                            ApresentarMensagemUsuario(0, true);
                            ok = false;
                            break;
                        }
                        ApresentarMensagemUsuario(0, true);
                        // The manager answered but refused. The operator sees why, the request is
                        // taken out of the coupon and the file, and the same sale is asked for
                        // again.
                        if (!tef->GetTransacaoRealizadaComSucesso()) {
                            EsconderMensagemUsuario(false);
                            SetFocoWndAtual(false);
                            m_tela->MostraTexto(tef->GetMensagemOperador(), MB_OK | MB_ICONWARNING,
                                                nullptr);
                            ApresentarMensagemUsuario(0, true);
                            TrataDados.RemoveCancelamentoPendenteTEF(&DadosCupomFiscal, p, f, -1);
                            GravarXML();
                            continue;
                        }
                        break;
                    }
                    if (!ok) break;
                    if (!tef->GetMensagemOperador().empty()) {
                        ApresentarMensagemUsuario(tef->GetMensagemOperador(), 5, true);
                        ApresentarMensagemUsuario(0, true);
                    }
                    // The answer's data is written before the printing, so a stop during the
                    // receipt does not lose what the confirmation or the undoing needs.
                    TrataDados.AtualizaDadosUltimoTef(&DadosCupomFiscal, p, f, &cnc);
                    GravarXML();
                    // The receipt of the cancellation, in a management report.
                    for (;;) {
                        // Whatever an earlier attempt left open is closed first. The voucher's
                        // result is not looked at, as there may be none open; a report that cannot
                        // be closed is the one case that ends the whole procedure with Falha.
                        AcessoECF->FecharComprovanteCredito(nullptr, nullptr);
                        if (!FechaRelatorioDriver(*AcessoECF)) return Fim::Falha;
                        if (AcessoECF->AbrirRelatorioGerencial(kLogRelatorioTEF,
                                                               TipoRelatorio::RelatorioTEF) &&
                            ImprimeComprovanteTEFGerencial(&cnc)) {
                            break;
                        }
                        EsconderMensagemUsuario(false);
                        // Yes prints the receipt again. Another answer gives it up while the
                        // cancellation is still unconfirmed, and the new pass begins with the
                        // undoing of pending requests.
                        const int resposta = Pergunta(275);
                        ApresentarMensagemUsuario(0, true);
                        if (resposta != IDYES) {
                            ok = false;
                            break;
                        }
                    }
                    if (!ok) break;
                    AntesTrocaTEF("CNF");
                    IniciaEsperaTEF();
                    // The confirmation goes out only after the receipt was printed, and the coupon
                    // is marked after the manager accepted it. For a stop between the two,
                    // ConcluiConfirmacoesInterrompidas finds the backup gone and marks the
                    // cancellation itself.
                    if (!tef->ConfirmarPagamentoTEF(DadosCupomFiscal, cnc)) {
                        mostraFalha();
                        return Fim::Reinicia;
                    }
                    TrataDados.ConfirmaCancelamentoTEF(&DadosCupomFiscal, p, f, &cnc);
                    GravarXML();
                    AcessoECF->FecharRelatorioGerencial();
                }
                if (!ok) return Fim::Reinicia;
            }
        }
        return Fim::Passe;
    };
    // Passes repeat until one runs through. Sales already dealt with are written in the coupon, so
    // a new pass goes on from there.
    for (;;) {
        const Fim fim = passe();
        if (fim == Fim::Falha) {
            EsconderMensagemUsuario(false);
            return false;
        }
        if (fim == Fim::Passe) break;
    }
    AcessoECF->FecharRelatorioGerencial();
    AcessoECF->FecharComprovanteCredito(nullptr, nullptr);
    OperacaoExecutada = OperacaoTEFCancelado;
    GravarXML();
    // The backups go last, after the finished step is in the file, because ConfirmacaoIniciada and
    // ConcluiConfirmacoesInterrompidas read their presence as proof. A failure to remove them is
    // shown but does not change the result.
    if (!tef->RemoveTodosArquivosBackup()) {
        EsconderMensagemUsuario(false);
        SetFocoWndAtual(false);
        MostraAviso(static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoErro()));
        ApresentarMensagemUsuario(0, true);
    }
    EsconderMensagemUsuario(false);
    return true;
}

// ---- Start-up check and recoveries -------------------------------------------

bool CQHControleEmissaoCupomFiscal::VerificaTransacaoPendenteTEF() {
    if (!ConectadoEquipamentoECF) return true;
    std::string serie;
    {
        // The connection is needed only to learn the serial number that CarregarXML takes. The
        // block releases it before any recovery begins.
        PtrConexaoImpressora driver = DriverImpressora::CriaConexao();
        driver->GetRegistryNumeroSerie(serie);
    }
    if (!CarregarXML(false, serie)) return false;
    // Kept aside because the undoing writes the file again; the step is put back from here
    // afterwards.
    const uint32_t armazenada = DadosCupomFiscal.GetUltimaOperacaoRealizada();
    // No step was interrupted, so no coupon is to be compared with the exchange, and the exchange
    // object does its own check for cancellations without a printer.
    if (armazenada == OperacaoNenhuma) {
        CQHGeradorTEF tef;
        if (!PreparaTEF(tef)) return false;
        AntesTrocaTEF("NCN");
        tef.TrataCancelamentoSemECF();
        return true;
    }
    DesfazRespostaOrfaTEF();
    // The test relies on the order of the enumeration: the administrative steps that need recovery
    // must stay together between these two values.
    if (armazenada >= OperacaoAdministrativaIniciando &&
        armazenada <= OperacaoAdministrativaCancelando) {
        RecuperacaoTransacaoAdministrativa();
    } else if (DadosCupomFiscal.ExistePagamentoTef() && !FechamentoIniciado(armazenada)) {
        // The sale had not reached its close, so its pending approvals are undone at once. A
        // coupon whose close had begun is left alone here, as its approvals may still have to be
        // confirmed.
        CQHGeradorTEF tef;
        if (!PreparaTEF(tef) || !CancelarTransacoesPendentesTEF(&tef, nullptr, nullptr)) {
            return false;
        }
        // The step found in the file is written back, so that the recovery of the coupon later
        // takes the way that step calls for.
        OperacaoExecutada = static_cast<QHOperacaoEmissorExecutada>(armazenada);
        GravarXML();
        EsconderMensagemUsuario(false);
    }
    return true;
}

bool CQHControleEmissaoCupomFiscal::RecuperacaoTransacaoVendaTEF() {
    const uint32_t armazenada = DadosCupomFiscal.GetUltimaOperacaoRealizada();
    // Stored but not yet in the base (its store failed): the finalisation
    // is offered again.
    if (armazenada == OperacaoPromissoriasEmitidas) {
        // The sale is complete on the printer, so it must not be cancelled or paid again; only its
        // last activity is asked for.
        ProximaAtividade = AtividadeFinalizadoraVenda;
        return true;
    }
    // Closed on the printer, receipts not begun: as an interrupted receipt.
    if (armazenada == OperacaoCupomFechado) return RecuperacaoImpressaoCupomVinculado();
    {
        // The block ends the exchange object before the cancellation below starts its own card
        // requests.
        CQHGeradorTEF tef;
        if (!PreparaTEF(tef) || !tef.RecuperacaoPagamentoTEF(DadosCupomFiscal)) return false;
    }
    // Checked after the responses were read, as they can change the card data. Without a card
    // payment this recovery has nothing to work on.
    if (!DadosCupomFiscal.ExistePagamentoTef()) return false;
    // A coupon still open is cancelled whole. CancelarCupomFiscal also cancels its card
    // transactions, after the printer step.
    if (AcessoECF->ExisteCupomFiscalAberto()) return CancelarCupomFiscal();
    return true;
}

bool CQHControleEmissaoCupomFiscal::RecuperacaoCancelamentoTransacaoTEF() {
    CQHGeradorTEF tef;
    if (!PreparaTEF(tef) || !tef.RecuperacaoPagamentoTEF(DadosCupomFiscal)) return false;
    // Runs after the responses are read and before the cancelling. In the other order, a
    // cancellation the manager had already closed would still look pending, and the next step
    // would ask to undo it.
    ConcluiConfirmacoesInterrompidas(true);
    if (!CancelarTransacoesTEF(&tef)) return false;
    // Interrupted inside the cancellation of the coupon: the coupon is
    // finished as cancelled, never offered for payment again.
    if (DadosCupomFiscal.GetSituacao() == CQHDadosCupom::kSituacaoCancelado) {
        OperacaoExecutada = OperacaoCupomCanceladoECF;
        // The step is written before the store is tried. If the store fails, the file says that
        // the printer and the cards are done and only the store is left.
        GravarXML();
        ConcluiCupomCanceladoECF();
        ProximaAtividade = AtividadeNenhuma;
        return true;
    }
    // The cancelled cards may leave an amount to receive again, and then the payment dialog
    // follows. With nothing left to receive, the finalisation comes next.
    ProximaAtividade =
        ExisteValoresAReceber() ? AtividadeFinalizacaoVenda : AtividadeFinalizadoraVenda;
    return true;
}
