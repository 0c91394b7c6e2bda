// Transactions of the card-payment exchange: card payments, their
// confirmation or undoing, cancellations, cheque queries and administrative
// transactions, each one step of request, acknowledgement and response.

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/tef/QHGeradorTEF.h"

namespace {

// Module 0 stands for module 1, so 0 becomes 1 while 3 stays 3. New records store the result, and
// the later steps load m_modulo from the record.
uint8_t ModuloEfetivo(uint8_t modulo) { return modulo == 0 ? 1 : modulo; }

}  // namespace

// Each part is added when it holds something, so a record without network, NSU and value gives the
// first sentence alone.
std::string CQHGeradorTEF::GetMensagemTransacao(const std::string& rede, const std::string& nsu,
                                                CURRENCY valor) {
    std::string texto = "Última transação TEF Cancelada.";
    if (!rede.empty()) texto += "\nRede: " + rede + ".";
    if (!nsu.empty()) texto += "\nNSU: " + nsu + ".";
    // The amount is an integer with four implied decimals, so 100000 is printed as 10,00.
    if (valor.int64 != 0) texto += "\nValor: " + FormataValorCasas(2, valor) + ".";
    return texto;
}

// registro is cleared first, so a failure at a later step hands back an empty one. The manager
// check is an exchange of its own; the number is drawn after it, so that registro holds the number
// of the ADM request.
bool CQHGeradorTEF::IniciarTransacaoAdministrativa(uint8_t modulo, CQHDadosCupomTEF& registro) {
    registro.Limpar();
    if (!VerificaGerenciadorAtivo(modulo)) return false;
    GerarNumeroIdentificacao();
    m_mensagemOperador.clear();
    // The manager check leaves m_sucesso true and the response step does not reset it, so it is
    // cleared here before the request goes out.
    m_sucesso = false;
    if (!MontarArquivoADM()) return false;
    if (!AguardaStatus("ADM")) return false;
    registro.SetComando(CQHDadosCupomTEF::kComandoAdministrativo);
    registro.SetNumeroIdentificacao(GetNumeroIdentificacao());
    registro.SetFlagModuloTef(ModuloEfetivo(modulo));
    return true;
}

// True means that an answer was read, not that it was approved; m_sucesso tells the two apart. An
// approved answer keeps its files for the confirmation or the undo, a refused one is wiped here.
// IniciarTransacaoAdministrativa must have run before on the same object.
bool CQHGeradorTEF::AguardarRetornoTransacaoAdministrativa(uint8_t, CQHDadosCupomTEF& registro) {
    if (!ValidarArquivoADM(registro, {})) return false;
    if (m_sucesso) return true;
    // Number 0 selects every backup, whatever exchange it came from.
    return RemoveArquivoStatus() && RemoveArquivoResposta() && RemoveArquivoBackup(0);
}

bool CQHGeradorTEF::ConfirmarTransacaoAdministrativa(const CQHDadosCupomTEF& registro) {
    m_modulo = registro.GetFlagModuloTef();
    m_mensagemOperador.clear();
    m_sucesso = false;
    if (!RemoveArquivoStatus() || !RemoveArquivoResposta()) return false;
    if (!VerificaGerenciadorAtivo(m_modulo)) return false;
    GerarNumeroIdentificacao();
    if (!MontarArquivoCNF(nullptr, registro)) return false;
    if (!AguardaStatus("CNF")) return false;
    // Both removals run before their results are joined, so a status file that cannot be deleted
    // does not keep the backups from being removed.
    const bool status = RemoveArquivoStatus();
    const bool backups = RemoveArquivoBackup(0);
    return status && backups;
}

bool CQHGeradorTEF::CancelarTransacaoAdministrativa(const CQHDadosCupomTEF& registro) {
    m_modulo = registro.GetFlagModuloTef();
    m_mensagemOperador.clear();
    m_sucesso = false;
    // Only the status goes before the NCN request. Response and backup stay until the manager has
    // acknowledged, so a failed check or request leaves the transaction on disk.
    if (!RemoveArquivoStatus()) return false;
    if (!VerificaGerenciadorAtivo(m_modulo)) return false;
    GerarNumeroIdentificacao();
    if (!MontarArquivoNCN(nullptr, registro)) return false;
    if (!AguardaStatus("NCN")) return false;
    if (!RemoveArquivoResposta() || !RemoveArquivoBackup(registro.GetNumeroIdentificacao()) ||
        !RemoveArquivoStatus()) {
        return false;
    }
    m_mensagemOperador = GetMensagemTransacao(registro.GetRedeAdquirente(), registro.GetNSU(),
                                              registro.GetValorTotal());
    m_sucesso = true;
    return true;
}

// Sends the request; AguardaRetornoPagamentoTEF reads the answer. The pending entry is added after
// the acknowledgement, so a failure adds nothing to pagamento. m_sucesso is not reset here and
// still shows the result of the manager check.
bool CQHGeradorTEF::EfetivarPagamentoTEF(const CQHDadosCupom& cupom,
                                         CQHDadosCupomFormaPagamento& pagamento) {
    const uint8_t modulo = pagamento.GetFlagModuloTef();
    if (!VerificaGerenciadorAtivo(modulo)) return false;
    GerarNumeroIdentificacao();
    m_mensagemOperador.clear();
    if (!MontarArquivoCRT(cupom, pagamento)) return false;
    if (!AguardaStatus("CRT")) return false;
    CQHDadosCupomTEF registro;
    registro.SetNumeroIdentificacao(GetNumeroIdentificacao());
    registro.SetComando(CQHDadosCupomTEF::kComandoVenda);
    registro.SetFlagModuloTef(ModuloEfetivo(modulo));
    registro.SetSituacaoTEF(CQHDadosCupomTEF::kSituacaoPendente);
    pagamento.AdicionaDadosTEF(registro);
    return true;
}

bool CQHGeradorTEF::AguardaRetornoPagamentoTEF(const CQHDadosCupom& cupom,
                                               CQHDadosCupomFormaPagamento& pagamento) {
    m_sucesso = false;
    CQHDadosCupomTEF registro;
    if (!ValidarArquivoCRT(cupom, registro, {})) return false;
    // The answer is appended beside the pending entry, not in its place, and before approval is
    // looked at, so a refused payment ends with two entries as well.
    pagamento.AdicionaDadosTEF(registro);
    if (m_sucesso) return true;
    return RemoveArquivoStatus() && RemoveArquivoResposta() &&
           RemoveArquivoBackup(registro.GetNumeroIdentificacao());
}

bool CQHGeradorTEF::ConfirmarPagamentoTEF(const CQHDadosCupom& cupom,
                                          const CQHDadosCupomTEF& registro) {
    m_modulo = registro.GetFlagModuloTef();
    m_mensagemOperador.clear();
    m_sucesso = false;
    if (!RemoveArquivoStatus() || !RemoveArquivoResposta()) return false;
    if (!VerificaGerenciadorAtivo(m_modulo)) return false;
    GerarNumeroIdentificacao();
    if (!MontarArquivoCNF(&cupom, registro)) return false;
    if (!AguardaStatus("CNF")) return false;
    // The backup is found by the number of the original payment, not by the one just drawn for the
    // CNF, and it goes after the acknowledgement.
    if (!RemoveArquivoStatus() || !RemoveArquivoBackup(registro.GetNumeroIdentificacao()))
        return false;
    m_sucesso = true;
    return true;
}

bool CQHGeradorTEF::CancelarUltimaTransacaoTEF(const CQHDadosCupom& cupom,
                                               const CQHDadosCupomTEF& registro,
                                               CQHDadosCupomTEF& saida) {
    // registro must be another object than saida, or this would wipe the input before it is read.
    saida.Limpar();
    m_modulo = registro.GetFlagModuloTef();
    if (!VerificaGerenciadorAtivo(m_modulo)) return false;
    GerarNumeroIdentificacao();
    m_mensagemOperador.clear();
    m_sucesso = false;
    if (!RemoveArquivoStatus() || !RemoveArquivoResposta()) return false;
    if (!MontarArquivoNCN(&cupom, registro)) return false;
    if (!AguardaStatus("NCN")) return false;
    // saida describes the undo itself: the data of the payment under the new number and the NCN
    // command. The backup of the payment is not removed here.
    saida.Copiar(&registro);
    saida.SetNumeroIdentificacao(GetNumeroIdentificacao());
    saida.SetComando(CQHDadosCupomTEF::kComandoNaoConfirmacao);
    saida.SetSituacaoTEF(CQHDadosCupomTEF::kSituacaoConfirmada);
    if (!RemoveArquivoStatus()) return false;
    m_mensagemOperador = GetMensagemTransacao(registro.GetRedeAdquirente(), registro.GetNSU(),
                                              registro.GetValorTotal());
    m_sucesso = true;
    return true;
}

bool CQHGeradorTEF::CancelarPagamentoTEF(const CQHDadosCupom& cupom,
                                         const CQHDadosCupomTEF& registro,
                                         CQHDadosCupomTEF& saida) {
    saida.Limpar();
    m_modulo = registro.GetFlagModuloTef();
    if (!VerificaGerenciadorAtivo(m_modulo)) return false;
    GerarNumeroIdentificacao();
    m_mensagemOperador.clear();
    if (!RemoveArquivoStatus() || !RemoveArquivoResposta()) return false;
    if (!MontarArquivoCNC(cupom, registro)) return false;
    if (!AguardaStatus("CNC")) return false;
    // AguardaRetornoCancelamentoTEF takes this record as its input: it reads the module from it
    // and fills it from the answer.
    saida.SetComando(CQHDadosCupomTEF::kComandoCancelamento);
    saida.SetNumeroIdentificacao(GetNumeroIdentificacao());
    saida.SetRedeAdquirente(registro.GetRedeAdquirente());
    saida.SetFlagModuloTef(ModuloEfetivo(m_modulo));
    return true;
}

bool CQHGeradorTEF::AguardaRetornoCancelamentoTEF(const CQHDadosCupom& cupom,
                                                  CQHDadosCupomTEF& registro) {
    m_sucesso = false;
    m_modulo = registro.GetFlagModuloTef();
    if (!ValidarArquivoCNC(cupom, registro, {})) return false;
    if (!RemoveArquivoStatus()) return false;
    if (m_sucesso) return true;
    // The status is already gone here. Removing a missing file counts as success, so a refused
    // cancellation still returns true.
    return RemoveArquivoStatus() && RemoveArquivoResposta() &&
           RemoveArquivoBackup(registro.GetNumeroIdentificacao());
}

bool CQHGeradorTEF::EfetuaConsultaCheque(const CQHDadosCupom& cupom,
                                         CQHDadosCupomFormaPagamento& pagamento) {
    const uint8_t modulo = pagamento.GetFlagModuloTef();
    if (!VerificaGerenciadorAtivo(modulo)) return false;
    GerarNumeroIdentificacao();
    m_mensagemOperador.clear();
    if (!MontarArquivoCHQ(cupom, pagamento)) return false;
    if (!AguardaStatus("CHQ")) return false;
    CQHDadosCupomTEF registro;
    registro.SetNumeroIdentificacao(GetNumeroIdentificacao());
    registro.SetComando(CQHDadosCupomTEF::kComandoConsultaCheque);
    registro.SetFlagModuloTef(ModuloEfetivo(modulo));
    registro.SetSituacaoTEF(CQHDadosCupomTEF::kSituacaoPendente);
    pagamento.AdicionaDadosTEF(registro);
    return true;
}

// Works on copies of the first entries and writes them back at the end, so an earlier failure
// leaves both lists as they were.
bool CQHGeradorTEF::AguardaConsultaCheque(const CQHDadosCupom& cupom,
                                          CQHDadosCupomFormaPagamento& pagamento) {
    m_sucesso = false;
    // Both lists must hold an entry: the list raises its exception otherwise.
    CQHDadosCupomCheque cheque = pagamento.GetDadosCheque(0);
    CQHDadosCupomTEF registro = pagamento.GetDadosTEF(0);
    if (!ValidarArquivoCHQ(cupom, cheque, registro, {})) return false;
    if (!m_sucesso && (!RemoveArquivoStatus() || !RemoveArquivoResposta() ||
                       !RemoveArquivoBackup(registro.GetNumeroIdentificacao()))) {
        return false;
    }
    // Other entries are dropped too: with an old entry at index 0 and the pending one at 1, what
    // remains is the answered copy of entry 0.
    pagamento.RemoveTodosDadosCheque();
    pagamento.RemoveTodosDadosTEF();
    pagamento.AdicionaDadosCheque(cheque);
    pagamento.AdicionaDadosTEF(registro);
    return true;
}
