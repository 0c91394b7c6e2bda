// Coupon payment recording: cash, card and other lines against one
// instalment or spread over the open ones, cheques, removal of a line and
// the bookkeeping of the TEF transactions of a line.
#include <algorithm>

#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/regras/QHTrataDadosCupomFiscal.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"

using contas::Cy;

namespace {

// The network discount a card transaction took in, or 0.
CY DescontoRede(const CQHDadosCupomFormaPagamento& linha) {
    // A line without TEF records has taken in nothing. The test must come first, because the next
    // step reads record 0.
    if (linha.GetQuantidadeDadosTEF() == 0) return Cy(0);
    const CQHDadosCupomTEF& tef = linha.GetRefDadosTEF(0);
    // The discount counts only when the network changed the amount. Only record 0 is looked at, so
    // a cancellation that EfetuaCancelamentoTEF appends later does not change the answer.
    if (tef.GetValorOriginal().int64 == tef.GetValorTotal().int64) return Cy(0);
    return tef.GetValorDesconto();
}

// Ties part of a payment line to an instalment. The index is the position in the payment's
// instalment list, not the instalment number, and RemoveFormaPagamento uses it to find what to
// take back.
CQHDadosCupomIndiceParcelaPagto Entrada(CY valor, int parcela) {
    CQHDadosCupomIndiceParcelaPagto e;
    e.SetVlrRecebidoParcela(valor);
    e.SetIndiceParcela(static_cast<uint32_t>(parcela));
    return e;
}

}  // namespace

// Cash goes whole to the instalment at position 0 and is never spread.
bool CQHTrataDadosCupomFiscal::EfetuaPagamentoDinheiro(CQHDadosCupom* cupom, int pagamento,
                                                       CQHDadosCupomFormaPagamento* linha) {
    return EfetuarPagamentoParcela(cupom, pagamento, 0, linha);
}

bool CQHTrataDadosCupomFiscal::EfetuaPagamentoTEF(CQHDadosCupom* cupom, int pagamento,
                                                  CQHDadosCupomFormaPagamento* linha) {
    // A line marked as down payment goes to position 0, where a network discount can lower the
    // amounts due. Any other line is spread, and that path leaves the amounts due as they are.
    if (linha->GetIndicadorEntrada() != 0) return EfetuarPagamentoParcela(cupom, pagamento, 0, linha);
    return EfetuarPagamentoParcelas(cupom, pagamento, linha);
}

bool CQHTrataDadosCupomFiscal::EfetuaPagamentoOutro(CQHDadosCupom* cupom, int pagamento,
                                                    CQHDadosCupomFormaPagamento* linha) {
    return EfetuaPagamentoTEF(cupom, pagamento, linha);
}

// Records the whole line against one instalment. Both indexes must be valid on entry, and the
// amount is not compared with what is open; for cheques ValidaPagamentoCheque does both checks
// beforehand.
bool CQHTrataDadosCupomFiscal::EfetuarPagamentoParcela(CQHDadosCupom* cupom, int pagamento, int parcela,
                                                       CQHDadosCupomFormaPagamento* linha) {
    // The work is done on a copy of the payment, so the stored one changes only at SetPagamento,
    // once the instalment and the new line agree.
    CQHDadosCupomPagamento copia = cupom->GetPagamento(pagamento);
    if (linha->GetPonteiroFormaPagamento() == 0) return Aviso(143, 13);
    if (linha->GetVlrPago().int64 <= 0) return Aviso(216, 12);
    CQHDadosCupomParcela& p = copia.GetRefParcela(parcela);

    const CY desconto = DescontoRede(*linha);
    // This repeats the test of DescontoRede instead of asking for a discount above 0, because the
    // line must take over the network's total whenever the two amounts differ.
    if (linha->GetQuantidadeDadosTEF() > 0 &&
        linha->GetRefDadosTEF(0).GetValorOriginal().int64 != linha->GetRefDadosTEF(0).GetValorTotal().int64) {
        // With an original amount of 100.00, a total of 95.00 and a discount of 5.00, the special
        // discount rises by 5.00, the three amounts due and the instalment fall by 5.00, and the
        // line pays 95.00. An instalment of 100.00 is thus closed by 95.00.
        const CY especial = contas::Soma(cupom->GetVlrDescontoEspecial(), desconto);
        cupom->SetVlrDescontoEspecial(especial);
        // The typed discount and its type must follow, since CalcularValorDescontoEspecial starts
        // again from them. Left as a percentage, a typed 5.00 would be read there as 5 %.
        cupom->SetDescontoEspecialDigitado(especial);
        cupom->SetTipoDescontoDigitado(CQHDadosCupom::kDescontoValor);
        cupom->SetVlrTotalAPagar(contas::Subtrai(cupom->GetVlrTotalAPagar(), desconto));
        copia.SetVlrAPagar(contas::Subtrai(copia.GetVlrAPagar(), desconto));
        copia.SetVlrTotalAPagar(contas::Subtrai(copia.GetVlrTotalAPagar(), desconto));
        p.SetVlrParcela(contas::Subtrai(p.GetVlrParcela(), desconto));
        // Must precede the posting below, which adds the paid amount to the instalment.
        linha->SetVlrPago(linha->GetRefDadosTEF(0).GetValorTotal());
    }
    p.SetVlrRecebido(contas::Soma(p.GetVlrRecebido(), linha->GetVlrPago()));
    // This entry is the only record of which instalment got the money; without it a removal could
    // not give the amount back.
    linha->AdicionaIndiceParcela(Entrada(linha->GetVlrPago(), parcela));
    linha->SetVlrAPagar(Cy(0));
    copia.AdicionaFormaPagamento(*linha);
    cupom->SetPagamento(pagamento, copia);
    // The total is summed from the coupon's own instalments, so the copy has to be stored first.
    return AtualizaValoresRecebidos(cupom);
}

// Spreads the line in two passes: equal shares cut to cents and capped at what each instalment has
// open, then the remainder from the first open instalment onwards. 100.00 over three open
// instalments of 40.00 gives 33.33 each, and the missing 0.01 makes the first 33.34.
bool CQHTrataDadosCupomFiscal::EfetuarPagamentoParcelas(CQHDadosCupom* cupom, int pagamento,
                                                        CQHDadosCupomFormaPagamento* linha) {
    CQHDadosCupomPagamento copia = cupom->GetPagamento(pagamento);
    if (linha->GetPonteiroFormaPagamento() == 0) return Aviso(143, 13);
    if (linha->GetVlrPago().int64 <= 0) return Aviso(216, 12);
    const int quantidade = copia.GetQuantidadeParcela();
    // Must come before instalment 0 is read.
    if (quantidade == 0) return Aviso(224, 12);
    // Instalment number 0 marks a down payment. It stands at position 0 and takes no part in the
    // spreading.
    const bool temEntrada = copia.GetRefParcela(0).GetNroParcela() == 0;
    const int n = temEntrada ? quantidade - 1 : quantidade;
    // A payment with nothing but a down payment has no instalment to spread over; this also keeps
    // the division below from dividing by 0.
    if (n == 0) return Aviso(225, 12);
    const int inicio = temEntrada ? 1 : 0;

    // The line changes only when it is recorded.
    CQHDadosCupomFormaPagamento nova = *linha;
    // The divisor counts settled instalments too. Paying 60.00 with one of three already settled
    // gives a share of 20.00, so the first pass places at most 40.00 and the second pass places
    // the rest.
    const CY cota = contas::TruncaCentavos(contas::DeDuplo(contas::Duplo(nova.GetVlrPago()) / n));
    CY acumulado = Cy(0);
    for (int i = inicio; i < quantidade; ++i) {
        CQHDadosCupomParcela& p = copia.GetRefParcela(i);
        const int64_t aberto = p.GetVlrParcela().int64 - p.GetVlrRecebido().int64;
        // Settled instalments get no entry, so the line lists just those it gave to.
        if (aberto <= 0) continue;
        // The cap keeps an instalment from receiving more than it has open.
        const CY pago = Cy(std::min(aberto, cota.int64));
        acumulado = contas::TruncaCentavos(contas::Soma(acumulado, pago));
        p.SetVlrRecebido(contas::Soma(p.GetVlrRecebido(), pago));
        // The entry is made even when the share is cut to 0.00, as with 0.02 over three
        // instalments. The second pass relies on finding it.
        nova.AdicionaIndiceParcela(Entrada(pago, i));
    }
    nova.SetVlrAPagar(Cy(0));
    int64_t resto = nova.GetVlrPago().int64 - acumulado.int64;
    for (int i = inicio; i < quantidade; ++i) {
        if (resto == 0) break;
        if (resto < 0) return Aviso(226, 12);
        CQHDadosCupomParcela& p = copia.GetRefParcela(i);
        const int64_t aberto = p.GetVlrParcela().int64 - p.GetVlrRecebido().int64;
        if (aberto <= 0) continue;
        // The remainder is not divided again: the first open instalment takes as much as it can
        // hold, then the next.
        const int64_t extra = std::min(aberto, resto);
        resto -= extra;
        // An instalment still open here was open in the first pass and has an entry. The extra
        // amount is merged into it, so that entry and received amount stay equal when the line is
        // removed.
        for (int e = 0; e < nova.GetQuantidadeIndiceParcela(); ++e) {
            CQHDadosCupomIndiceParcelaPagto& entrada = nova.GetRefIndiceParcela(e);
            if (entrada.GetIndiceParcela() == static_cast<uint32_t>(i)) {
                entrada.SetVlrRecebidoParcela(Cy(entrada.GetVlrRecebidoParcela().int64 + extra));
                break;
            }
        }
        p.SetVlrRecebido(Cy(p.GetVlrRecebido().int64 + extra));
    }
    // Something left over means the line pays more than all the instalments have open. Up to here
    // only local copies have changed, so neither the coupon nor the caller's line is touched.
    if (resto != 0) return Aviso(226, 12);

    *linha = nova;
    copia.AdicionaFormaPagamento(nova);
    cupom->SetPagamento(pagamento, copia);
    return AtualizaValoresRecebidos(cupom);
}

// Sums the received amounts of all payments afresh instead of applying a difference, so the same
// call serves after a line is added and after one is removed.
bool CQHTrataDadosCupomFiscal::AtualizaValoresRecebidos(CQHDadosCupom* cupom) {
    CY total = Cy(0);
    for (int p = 0; p < cupom->GetQuantidadePagamento(); ++p) {
        const CQHDadosCupomPagamento& pagamento = cupom->GetRefPagamento(p);
        for (int i = 0; i < pagamento.GetQuantidadeParcela(); ++i) {
            total = contas::Soma(total, pagamento.GetRefParcela(i).GetVlrRecebido());
        }
    }
    cupom->SetVlrTotalRecebido(total);
    return true;
}

// Undoes a recorded line: gives back what each instalment received, restores a network discount,
// deletes the line and renews the total. The indexes must be valid, apart from the special -1.
bool CQHTrataDadosCupomFiscal::RemoveFormaPagamento(CQHDadosCupom* cupom, int pagamento, int indiceLinha) {
    CQHDadosCupomPagamento copia = cupom->GetPagamento(pagamento);
    // -1 stands for the last line.
    if (indiceLinha == -1) indiceLinha = copia.GetQuantidadeFormaPagamento() - 1;
    const CQHDadosCupomFormaPagamento linha = copia.GetFormaPagamento(indiceLinha);
    for (int e = 0; e < linha.GetQuantidadeIndiceParcela(); ++e) {
        const CQHDadosCupomIndiceParcelaPagto& entrada = linha.GetRefIndiceParcela(e);
        CQHDadosCupomParcela& p = copia.GetRefParcela(static_cast<int>(entrada.GetIndiceParcela()));
        // A spread line has one entry for each instalment it reached, so each gets back exactly
        // its own part.
        p.SetVlrRecebido(contas::Subtrai(p.GetVlrRecebido(), entrada.GetVlrRecebidoParcela()));
    }
    // A network discount taken in with a line recorded against one
    // instalment leaves with it: the amount due must not stay reduced
    // without the card payment behind it.
    const bool umaParcela = linha.GetIndicadorEntrada() == 1 ||
                            linha.GetTipoPagamento() == CQHDadosCupomFormaPagamento::kPagamentoCheque;
    const CY desconto = DescontoRede(linha);
    // Spread lines are left out because EfetuarPagamentoParcelas never lowered the amounts due;
    // adding the discount back would raise them above the original.
    if (umaParcela && desconto.int64 != 0 && linha.GetQuantidadeIndiceParcela() > 0) {
        CQHDadosCupomParcela& p = copia.GetRefParcela(static_cast<int>(linha.GetRefIndiceParcela(0).GetIndiceParcela()));
        // Mirrors the steps of EfetuarPagamentoParcela: an instalment lowered from 100.00 to 95.00
        // returns to 100.00.
        p.SetVlrParcela(contas::Soma(p.GetVlrParcela(), desconto));
        copia.SetVlrAPagar(contas::Soma(copia.GetVlrAPagar(), desconto));
        copia.SetVlrTotalAPagar(contas::Soma(copia.GetVlrTotalAPagar(), desconto));
        cupom->SetVlrTotalAPagar(contas::Soma(cupom->GetVlrTotalAPagar(), desconto));
        cupom->SetVlrDescontoEspecial(contas::Subtrai(cupom->GetVlrDescontoEspecial(), desconto));
        // The typed discount is reduced as well, or the next CalcularValorDescontoEspecial would
        // bring the network discount back.
        cupom->SetDescontoEspecialDigitado(contas::Subtrai(cupom->GetDescontoEspecialDigitado(), desconto));
    }
    copia.DeletarFormaPagamento(indiceLinha);
    cupom->SetPagamento(pagamento, copia);
    return AtualizaValoresRecebidos(cupom);
}

// Checks a cheque line against the coupon without changing the coupon. The index checks come first
// because the later reads depend on them. On success it also fills three fields of the line, even
// when the caller only wants validation.
bool CQHTrataDadosCupomFiscal::ValidaPagamentoCheque(CQHDadosCupom* cupom, int pagamento, int parcela,
                                                     CQHDadosCupomFormaPagamento* linha) {
    if (pagamento < 0 || pagamento >= cupom->GetQuantidadePagamento()) return Aviso(214, 0);
    const CQHDadosCupomPagamento& dados = cupom->GetRefPagamento(pagamento);
    if (parcela < 0 || parcela >= dados.GetQuantidadeParcela()) return Aviso(228, 0);
    if (linha->GetVlrPago().int64 <= 0) return Aviso(216, 0);
    const CQHDadosCupomParcela& p = dados.GetRefParcela(parcela);
    const int64_t aberto = p.GetVlrParcela().int64 - p.GetVlrRecebido().int64;
    // Paying exactly what is open is allowed.
    if (linha->GetVlrPago().int64 > aberto) return Aviso(218, 24);

    if (linha->GetPonteiroFormaPagamento() == 0) return Aviso(215, 24);
    CQHDadosFormaPagto forma;
    if (GetConexoes()->LeBufferFormaPagto(linha->GetPonteiroFormaPagamento(), &forma) != 0) return Aviso(213, 0);
    // The type is taken from the stored payment form, not from what the line claims.
    if (forma.GetTipoPagamento() != CQHDadosCupomFormaPagamento::kPagamentoCheque) return Aviso(230, 0);
    if (linha->GetQuantidadeDadosCheque() != 1) return Aviso(231, 0);

    const CQHDadosCupomCheque& cheque = linha->GetRefDadosCheque(0);
    if (cheque.GetCodigoBanco().empty()) return Aviso(232, 18);
    if (cheque.GetNumeroAgencia().empty()) return Aviso(233, 19);
    if (cheque.GetNumeroConta().empty()) return Aviso(234, 20);
    if (cheque.GetNumeroCheque().empty()) return Aviso(235, 21);
    if (cheque.GetDataEmissao() == 0) return Aviso(236, 22);
    // A date of 0 counts as not filled in. The cheque may bear the coupon's own date but not a
    // later one.
    if (cheque.GetDataEmissao() > cupom->GetDataEmissao()) return Aviso(237, 22);
    if (cheque.GetDataVencimento() == 0) return Aviso(238, 23);
    // Falling due on the day of issue is accepted.
    if (cheque.GetDataVencimento() < cheque.GetDataEmissao()) return Aviso(239, 22);
    if (cheque.GetVlrRecebido().int64 <= 0) return Aviso(240, 24);
    if (cheque.GetVlrRecebido().int64 > aberto) return Aviso(138, 24);

    // This type lets EfetuaPagamentoChequeRemover accept the line later and makes
    // RemoveFormaPagamento treat it as given to one instalment.
    linha->SetTipoPagamento(CQHDadosCupomFormaPagamento::kPagamentoCheque);
    linha->SetFlagModuloTef(forma.GetTipoConsultaCheque());
    linha->SetIndicadorEntrada(p.GetNroParcela() == 0 ? 1 : 0);
    return true;
}

bool CQHTrataDadosCupomFiscal::EfetuaPagamentoChequeAdicionar(CQHDadosCupom* cupom, int pagamento, int parcela,
                                                              CQHDadosCupomFormaPagamento* linha,
                                                              bool somenteValidar) {
    LimpaErro();
    // Recording appends an entry. On a reused line the old entries would remain, and a removal
    // would take back more than was paid.
    linha->RemoveTodosIndiceParcela();
    const bool valido = ValidaPagamentoCheque(cupom, pagamento, parcela, linha);
    if (somenteValidar || !valido) return valido;
    return EfetuarPagamentoParcela(cupom, pagamento, parcela, linha);
}

// Replaces a cheque by removing the old one and recording the new one on a copy of the coupon. The
// caller's coupon is overwritten only after every step succeeds, so a refused change keeps the old
// cheque.
bool CQHTrataDadosCupomFiscal::EfetuaPagamentoChequeAlterar(CQHDadosCupom* cupom, int pagamento,
                                                            int indiceLinha, CQHDadosCupomFormaPagamento* linha,
                                                            bool somenteValidar) {
    LimpaErro();
    CQHDadosCupom copia = *cupom;
    // Removal comes first so that the old cheque's amount is open again. With an instalment of
    // 100.00 fully paid by the old cheque, a new one of 80.00 would otherwise find 0.00 open. It
    // also checks both indexes used next.
    if (!EfetuaPagamentoChequeRemover(&copia, pagamento, indiceLinha)) return false;
    // Read from the untouched coupon, because the line is already gone from the copy.
    const CQHDadosCupomFormaPagamento& antiga = cupom->GetRefPagamento(pagamento).GetRefFormaPagamento(indiceLinha);
    // A cheque line always gave to one instalment; one that gave to none
    // is no recorded cheque.
    if (antiga.GetQuantidadeIndiceParcela() == 0) return Aviso(231, 0);
    const int parcela = static_cast<int>(antiga.GetRefIndiceParcela(0).GetIndiceParcela());
    LimpaErro();
    linha->RemoveTodosIndiceParcela();
    if (!ValidaPagamentoCheque(&copia, pagamento, parcela, linha)) return false;
    // Recording is carried out on the copy even for validation only, so a failure at this stage is
    // reported too.
    if (!EfetuarPagamentoParcela(&copia, pagamento, parcela, linha)) return false;
    if (!somenteValidar) *cupom = copia;
    return true;
}

bool CQHTrataDadosCupomFiscal::EfetuaPagamentoChequeRemover(CQHDadosCupom* cupom, int pagamento,
                                                            int indiceLinha) {
    LimpaErro();
    if (pagamento < 0 || pagamento >= cupom->GetQuantidadePagamento()) return Aviso(214, 0);
    const CQHDadosCupomPagamento& dados = cupom->GetRefPagamento(pagamento);
    if (indiceLinha < 0 || indiceLinha >= dados.GetQuantidadeFormaPagamento()) return Aviso(231, 0);
    // RemoveFormaPagamento takes a line of any type, so the restriction to cheques is kept here.
    if (dados.GetRefFormaPagamento(indiceLinha).GetTipoPagamento() !=
        CQHDadosCupomFormaPagamento::kPagamentoCheque) {
        return Aviso(230, 0);
    }
    return RemoveFormaPagamento(cupom, pagamento, indiceLinha);
}

// Payment and line are edited as copies and written back from the inside out: the line into the
// payment, then the payment into the coupon. Leaving out either step would lose the change. The
// other TEF methods follow the same pattern.
void CQHTrataDadosCupomFiscal::AlteraSituacaoTEF(CQHDadosCupom* cupom, int pagamento, int linha, int tef,
                                                 uint8_t situacao) {
    CQHDadosCupomPagamento dados = cupom->GetPagamento(pagamento);
    CQHDadosCupomFormaPagamento forma = dados.GetFormaPagamento(linha);
    forma.GetRefDadosTEF(tef).SetSituacaoTEF(situacao);
    dados.SetFormaPagamento(linha, forma);
    cupom->SetPagamento(pagamento, dados);
}

void CQHTrataDadosCupomFiscal::EfetuaCancelamentoTEF(CQHDadosCupom* cupom, int pagamento, int linha, int tef,
                                                     CQHDadosCupomTEF* cancelamento) {
    CQHDadosCupomPagamento dados = cupom->GetPagamento(pagamento);
    CQHDadosCupomFormaPagamento forma = dados.GetFormaPagamento(linha);
    // The transaction being cancelled gets situation 3 and stays in the line; the cancellation is
    // added as a further record.
    forma.GetRefDadosTEF(tef).SetSituacaoTEF(3);
    forma.AdicionaDadosTEF(*cancelamento);
    dados.SetFormaPagamento(linha, forma);
    cupom->SetPagamento(pagamento, dados);
}

void CQHTrataDadosCupomFiscal::RemoveCancelamentoPendenteTEF(CQHDadosCupom* cupom, int pagamento, int linha,
                                                             int tef) {
    CQHDadosCupomPagamento dados = cupom->GetPagamento(pagamento);
    CQHDadosCupomFormaPagamento forma = dados.GetFormaPagamento(linha);
    // -1 picks the last record, and a line without records is left alone.
    if (tef == -1) {
        if (forma.GetQuantidadeDadosTEF() == 0) return;
        tef = forma.GetQuantidadeDadosTEF() - 1;
    }
    forma.DeletarDadosTEF(tef);
    // Undoes EfetuaCancelamentoTEF: with a sale at 0 and its cancellation at 1, deleting 1 puts
    // the sale back from situation 3 to 1. The cancellation is expected right after its sale; at
    // position 0 nothing precedes it.
    if (tef > 0) forma.GetRefDadosTEF(tef - 1).SetSituacaoTEF(1);
    dados.SetFormaPagamento(linha, forma);
    cupom->SetPagamento(pagamento, dados);
}

void CQHTrataDadosCupomFiscal::ConfirmaCancelamentoTEF(CQHDadosCupom* cupom, int pagamento, int linha,
                                                       CQHDadosCupomTEF* confirmado) {
    CQHDadosCupomPagamento dados = cupom->GetPagamento(pagamento);
    CQHDadosCupomFormaPagamento forma = dados.GetFormaPagamento(linha);
    for (int t = 0; t < forma.GetQuantidadeDadosTEF(); ++t) {
        // Only the first cancellation record is confirmed. If there is none, the coupon stays
        // unchanged.
        if (forma.GetRefDadosTEF(t).GetComando() != CQHDadosCupomTEF::kComandoCancelamento) continue;
        forma.SetDadosTEF(t, *confirmado);
        // Set after the record is replaced, since the replacement brings its own situation.
        forma.GetRefDadosTEF(t).SetSituacaoTEF(2);
        dados.SetFormaPagamento(linha, forma);
        cupom->SetPagamento(pagamento, dados);
        return;
    }
}

void CQHTrataDadosCupomFiscal::AtualizaDadosUltimoTef(CQHDadosCupom* cupom, int pagamento, int linha,
                                                      CQHDadosCupomTEF* tef) {
    CQHDadosCupomPagamento dados = cupom->GetPagamento(pagamento);
    CQHDadosCupomFormaPagamento forma = dados.GetFormaPagamento(linha);
    if (forma.GetQuantidadeDadosTEF() == 0) return;
    // The last record is replaced whole, its situation included.
    forma.SetDadosTEF(forma.GetQuantidadeDadosTEF() - 1, *tef);
    dados.SetFormaPagamento(linha, forma);
    cupom->SetPagamento(pagamento, dados);
}
