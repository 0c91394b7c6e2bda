// Recovery of card transactions after an interruption: the coupon's TEF
// records brought back in line with the response and backup files, a
// pending administrative transaction refreshed, and a pending transaction
// undone when no fiscal printer can finish the sale.

#include "plataforma/ArquivoTroca.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/tef/QHGeradorTEF.h"

// Goes through the coupon's payments in order and ends at the first failure. Payments stored
// before that point keep their refreshed records, so false does not mean that the whole coupon is
// unchanged. Records without a file are passed over and do not count as failures.
bool CQHGeradorTEF::RecuperacaoPagamentoTEF(CQHDadosCupom& cupom) {
    for (int p = 0; p < cupom.GetQuantidadePagamento(); ++p) {
        // Worked on a copy: a failure leaves this payment as it was.
        CQHDadosCupomPagamento pagamento = cupom.GetPagamento(p);
        for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
            CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(f);
            for (int t = 0; t < forma.GetQuantidadeDadosTEF(); ++t) {
                const CQHDadosCupomTEF armazenado = forma.GetDadosTEF(t);
                const std::string caminho = GetNomeArquivoFromIdentificacao(armazenado, true, true);
                if (caminho.empty()) continue;
                const uint8_t comando = armazenado.GetComando();
                // A cheque query on a line without cheque has nothing to
                // check against: it stays as the other unchecked commands do.
                const bool semCheque = comando == CQHDadosCupomTEF::kComandoConsultaCheque &&
                                       forma.GetQuantidadeDadosCheque() == 0;
                if ((comando != CQHDadosCupomTEF::kComandoVenda &&
                     comando != CQHDadosCupomTEF::kComandoCancelamento &&
                     comando != CQHDadosCupomTEF::kComandoConsultaCheque) ||
                    semCheque) {
                    continue;
                }
                // Set ahead of the check, which receives the coupon, the path and an empty record
                // but not the number of the stored transaction.
                SetNumeroIdentificacao(armazenado.GetNumeroIdentificacao());
                CQHDadosCupomTEF novo;
                bool ok = false;
                if (comando == CQHDadosCupomTEF::kComandoVenda) {
                    ok = ValidarArquivoCRT(cupom, novo, caminho);
                } else if (comando == CQHDadosCupomTEF::kComandoCancelamento) {
                    ok = ValidarArquivoCNC(cupom, novo, caminho);
                } else {
                    // The check writes into a copy of the first cheque, and the copy goes back
                    // only if the response was accepted. Fields that the response does not carry,
                    // such as the cheque number, keep their values.
                    CQHDadosCupomCheque cheque = forma.GetDadosCheque(0);
                    ok = ValidarArquivoCHQ(cupom, cheque, novo, caminho);
                    if (ok) forma.SetDadosCheque(0, cheque);
                }
                if (!ok) return false;
                // The situation is not part of a response, so it must be carried over from the
                // stored record or the refill would lose it.
                novo.SetSituacaoTEF(armazenado.GetSituacaoTEF());
                // The check can succeed for a refused transaction. Its status and response files
                // are then removed, and the record is marked as undone whatever its situation was.
                if (!m_sucesso) {
                    if (!RemoveArquivoStatus() || !RemoveArquivoResposta()) return false;
                    novo.SetSituacaoTEF(CQHDadosCupomTEF::kSituacaoDesfeita);
                }
                forma.SetDadosTEF(t, novo);
            }
        }
        // Reached after all lines of the payment went through; until here the coupon still holds
        // the old one.
        cupom.SetPagamento(p, pagamento);
    }
    return true;
}

// Refreshes the record from the response file or, if there is none, from the backup of that name.
// False before the check leaves the record's fields alone; the check itself empties the record
// first, so callers should pass a copy.
bool CQHGeradorTEF::AtualizaDadosTransacoesTEF(CQHDadosCupomTEF& registro) {
    m_modulo = registro.GetFlagModuloTef();
    std::string caminho = GetCaminhoResposta();
    if (!arquivotroca::Existe(caminho)) {
        caminho = ConcatenaCaminho(GetNomeArquivoResposta(), GetDiretorioBackup());
        if (!arquivotroca::Existe(caminho)) return false;
    }
    CQHDadosCupomTEF lido;
    // The file may belong to another exchange. A backup with number 61, for example, must not
    // refill the record of transaction 60, so command and number both have to agree.
    if (!GetIdentificacaoFromArquivoResposta(caminho, lido) ||
        lido.GetComando() != registro.GetComando() ||
        lido.GetNumeroIdentificacao() != registro.GetNumeroIdentificacao()) {
        return false;
    }
    SetNumeroIdentificacao(registro.GetNumeroIdentificacao());
    if (!ValidarArquivoADM(registro, caminho)) return false;
    // An approved transaction keeps its files. A refused one has them removed in this order, and
    // the first removal that fails ends the chain and gives false.
    if (m_sucesso) return true;
    return RemoveArquivoStatus() && RemoveArquivoResposta() && RemoveArquivoBackup(0);
}

// Handles the first administrative transaction of the coupon. It works on a copy and stores it
// after success, so a failed refresh leaves the coupon unchanged. Without such a transaction the
// answer is false.
bool CQHGeradorTEF::RecuperacaoTransacaoAdministrativa(CQHDadosCupom& cupom) {
    if (cupom.GetQuantidadeTransacaoAdministrativaTEF() == 0) return false;
    CQHDadosCupomTEF registro = cupom.GetTransacaoAdministrativaTEF(0);
    if (!AtualizaDadosTransacoesTEF(registro)) return false;
    cupom.SetTransacaoAdministrativaTEF(0, registro);
    return true;
}

// True is returned on all paths, including those where no file is found or its identification
// cannot be read; those two show no message.
bool CQHGeradorTEF::TrataCancelamentoSemECF() {
    std::string caminho = GetCaminhoResposta();
    if (!arquivotroca::Existe(caminho)) {
        caminho = ConcatenaCaminho(GetNomeArquivoResposta(), GetDiretorioBackup());
        if (!arquivotroca::Existe(caminho)) return true;
    }
    CQHDadosCupomTEF registro;
    if (!GetIdentificacaoFromArquivoResposta(caminho, registro)) return true;
    // Never given up: the operator acknowledges each failure and it runs again.
    while (!CancelarTransacaoAdministrativa(registro))
        MostraMensagem(kMsgFalhaLerResposta, MB_OK | MB_ICONWARNING);
    // Read after the loop, so that the text shown is the one in place once the undoing has worked.
    MostraMensagemTexto(3, GetMensagemOperador());
    return true;
}
