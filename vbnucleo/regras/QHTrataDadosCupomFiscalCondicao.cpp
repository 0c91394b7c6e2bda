// Coupon payment condition: applying a condition, changing an instalment,
// suggesting and pre-validating a payment line, change and TEF limits.
#include <string>

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/regras/QHCalculoCondicaoPagto.h"
#include "vbnucleo/regras/QHTrataDadosCupomFiscal.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"

using contas::Cy;

namespace {

// A routine base of its own for reads on the rule's behalf.
class CRotinaTemporaria : public CQHBaseParaRotinas {};

// Due and received amounts of one payment, with the down payment kept apart from the ordinary
// instalments. The braces start each amount at zero, so a payment without instalments yields four
// zeros.
struct SomasParcelas {
    CY entrada{}, recebidoEntrada{}, parcelas{}, recebidoParcelas{};
};

// Instalment number 0 marks the down payment; a line with another number goes to the ordinary
// sums. With 30.00 under number 0 and 70.00 under number 1, entrada is 30.00 and parcelas is
// 70.00. The suggestion and the pre-validation both work out what is open from these sums.
SomasParcelas Soma(const CQHDadosCupomPagamento& pagamento) {
    SomasParcelas s;
    for (int i = 0; i < pagamento.GetQuantidadeParcela(); ++i) {
        const CQHDadosCupomParcela& p = pagamento.GetRefParcela(i);
        if (p.GetNroParcela() == 0) {
            s.entrada = contas::Soma(s.entrada, p.GetVlrParcela());
            s.recebidoEntrada = contas::Soma(s.recebidoEntrada, p.GetVlrRecebido());
        } else {
            s.parcelas = contas::Soma(s.parcelas, p.GetVlrParcela());
            s.recebidoParcelas = contas::Soma(s.recebidoParcelas, p.GetVlrRecebido());
        }
    }
    return s;
}

// The surcharge rules that read an instalment of the condition.
bool AcrescimoPedeParcelas(const CQHDadosCondicaoPagto& c) {
    if (c.GetTipoDescAcresc() != CQHCalculoCondicaoPagto::kAcrescimo) return false;
    if (c.GetAbaterEntrada() != 0) return true;
    // From here on just interest surcharges matter. Compound interest needs an instalment whatever
    // the amortisation is, simple interest needs one when the amortisation is kAmortizacaoUltima.
    if (c.GetTipoAcrescimo() != CQHCalculoCondicaoPagto::kAcrescimoJuros) return false;
    if (c.GetTipoJuros() == CQHCalculoCondicaoPagto::kJurosComposto) return true;
    return c.GetTipoJuros() == CQHCalculoCondicaoPagto::kJurosSimples &&
           c.GetTipoAmortizacao() == CQHCalculoCondicaoPagto::kAmortizacaoUltima;
}

// Puts the description in place of the first %s and returns a text without that marker unchanged.
// Because the text is replaced and not run through a printf call, a percent sign inside the
// description does no harm.
std::string ComForma(const char* modelo, const std::string& descricao) {
    std::string texto(modelo);
    const auto pos = texto.find("%s");
    if (pos != std::string::npos) texto.replace(pos, 2, descricao);
    return texto;
}

// Chooses the module flag by payment kind: the consultation type for a cheque, the TEF type for a
// card, zero for the rest. VerificaLimiteTEF skips recorded lines whose flag is zero, so this
// value decides which lines count towards its limit.
uint8_t FlagModulo(const CQHDadosFormaPagto& forma, uint8_t tipoPagamento) {
    if (tipoPagamento == CQHDadosCupomFormaPagamento::kPagamentoCheque) return forma.GetTipoConsultaCheque();
    if (tipoPagamento == CQHDadosCupomFormaPagamento::kPagamentoCartao) return forma.GetTipoTEF();
    return 0;
}

}  // namespace

// Rebuilds the payment of the coupon from a condition. The new payment is put together in a local
// object and replaces the old ones after the last check, so a refused condition leaves the
// recorded payments as they were. Condition 0 is valid and gives a payment without instalments.
bool CQHTrataDadosCupomFiscal::AlterarCondicaoPagamento(CQHDadosCupom* cupom, uint32_t condicao) {
    CalcularValorDescontoEspecial(cupom);
    // Net amount on which the condition works: items plus item surcharges, less item discounts,
    // less the special discount. The special discount is recalculated just before because it
    // enters here.
    const CY liquido = contas::Subtrai(
        contas::Subtrai(contas::Soma(cupom->GetVlrTotalItens(), cupom->GetVlrTotalAcrescimosItens()),
                        cupom->GetVlrTotalDescontosItens()),
        cupom->GetVlrDescontoEspecial());
    // Takes the effect of the previous condition off the coupon, so that its discount or surcharge
    // does not add to that of the new one.
    cupom->SetVlrDescontoCondicaoPgto(Cy(0));
    cupom->SetVlrAcrescimosCondicaoPagto(Cy(0));
    cupom->SetVlrTotalAPagar(liquido);

    CQHDadosCupomPagamento pagamento;
    pagamento.SetVlrAPagar(liquido);
    pagamento.SetPonteiroCondicaoPagamento(condicao);
    if (condicao != 0) {
        CQHDadosCondicaoPagto dados;
        if (GetConexoes()->LeBufferCondicaoPagto(condicao, &dados, 255) != 0) return Aviso(211, 12);
        // The calculator would raise on a surcharge that needs an instalment.
        if (dados.GetQuantidadeParcela() == 0 && AcrescimoPedeParcelas(dados)) return Aviso(224, 12);
        CQHCalculoCondicaoPagto calculo;
        calculo.SetCondicaoPagamento(&dados, liquido, cupom->GetDataEmissao());
        const CQHDadosPagamento* r = calculo.GetDadosPagamento();
        CY soma = Cy(0);
        for (int i = 0; i < r->GetQuantidadeParcela(); ++i) {
            const CQHDadosPagamentoParcela p = r->GetParcela(i);
            CQHDadosCupomParcela parcela;
            // Nothing has been received yet against an instalment that has just been calculated.
            parcela.SetVlrRecebido(Cy(0));
            parcela.SetVlrParcela(p.GetValorParcela());
            parcela.SetDataVencimento(p.GetDataVencimento());
            parcela.SetNroParcela(p.GetNroParcela());
            pagamento.AdicionaParcela(parcela);
            soma = contas::Soma(soma, p.GetValorParcela());
        }
        pagamento.SetVlrDescontoCondPagamento(r->GetVlrDescontos());
        pagamento.SetVlrAcrescimoCondPagamento(r->GetVlrAcrescimos());
        // Surcharges are added and discounts taken off the net amount: 100.00 with a discount of
        // 10.00 leaves 90.00, the figure the instalments must add up to.
        pagamento.SetVlrTotalAPagar(
            contas::Subtrai(contas::Soma(liquido, r->GetVlrAcrescimos()), r->GetVlrDescontos()));
        // Instalments that cannot add up to the amount (a few cents over many
        // instalments) would leave a payment that can never be settled.
        if (pagamento.GetQuantidadeParcela() > 0 && soma.int64 != pagamento.GetVlrTotalAPagar().int64) {
            return Aviso(147, 12);
        }
    }

    // No refusal can happen from here on. Removing the old payments also drops the payment lines
    // recorded in them.
    cupom->RemoveTodosPagamento();
    cupom->AdicionaPagamento(pagamento);
    // The coupon carries the discounts and surcharges of its payments, so both are summed again
    // from the list before the total to pay is set.
    CY descontos = Cy(0), acrescimos = Cy(0);
    for (int i = 0; i < cupom->GetQuantidadePagamento(); ++i) {
        descontos = contas::Soma(descontos, cupom->GetRefPagamento(i).GetVlrDescontoCondPagamento());
        acrescimos = contas::Soma(acrescimos, cupom->GetRefPagamento(i).GetVlrAcrescimoCondPagamento());
    }
    cupom->SetVlrDescontoCondicaoPgto(descontos);
    cupom->SetVlrAcrescimosCondicaoPagto(acrescimos);
    cupom->SetVlrTotalAPagar(contas::Subtrai(contas::Soma(liquido, acrescimos), descontos));
    return true;
}

// Applies the condition of the document, then puts the document's own instalments over the
// calculated ones if the total and the number of instalments agree. A mismatch is no error: the
// calculated instalments stay and the result is still true. A document of 100.00 split 40.00 and
// 60.00 replaces a calculated 30.00 and 70.00, whereas a document of 100.01 does not.
bool CQHTrataDadosCupomFiscal::AlterarCondicaoPagamentoPVDAV(CQHDadosCupom* cupom, CQHDadosPVDAV* documento) {
    AlterarCondicaoPagamento(cupom, documento->GetPonteiroCondicaoPagto());
    if (cupom->GetVlrTotalAPagar().int64 != documento->GetVlrTotalAPagar().int64) return true;
    for (int p = 0; p < cupom->GetQuantidadePagamento(); ++p) {
        CQHDadosCupomPagamento pagamento = cupom->GetPagamento(p);
        // The loop below uses one index for both lists, so their lengths must be equal before it
        // starts.
        if (documento->GetQuantidadeParcela() != pagamento.GetQuantidadeParcela()) return true;
        for (int j = 0; j < pagamento.GetQuantidadeParcela(); ++j) {
            const CQHDadosPVDAVParcela& origem = documento->GetRefParcela(j);
            CQHDadosCupomParcela& parcela = pagamento.GetRefParcela(j);
            parcela.SetVlrRecebido(Cy(0));
            parcela.SetVlrParcela(origem.GetVlrParcela());
            parcela.SetDataVencimento(origem.GetDataVencimento());
            parcela.SetNroParcela(origem.GetNroParcela());
        }
        // The changes were made on a copy of the payment and reach the coupon through this call.
        cupom->SetPagamento(p, pagamento);
    }
    return true;
}

// Changes one instalment, given by its position and not by its number, and lets the calculator
// redistribute the others. The work is done on a copy of the payment, so each refusal leaves the
// coupon's instalments untouched.
bool CQHTrataDadosCupomFiscal::AlteraParcela(CQHDadosCupom* cupom, int pagamento, int parcela,
                                             CQHDadosCupomParcela* alterada) {
    LimpaErro();
    CQHDadosCupomPagamento copia = cupom->GetPagamento(pagamento);
    // The new due date may equal that of an earlier instalment but not come before it. Position 0
    // has no earlier one, so the loop does not run for it.
    for (int i = 0; i < parcela; ++i) {
        if (copia.GetRefParcela(i).GetDataVencimento() > alterada->GetDataVencimento()) return Aviso(137, 16);
    }
    if (alterada->GetVlrParcela().int64 <= 0) return Aviso(138, 17);
    CQHDadosCondicaoPagto condicao;
    if (GetConexoes()->LeBufferCondicaoPagto(copia.GetPonteiroCondicaoPagamento(), &condicao, 255) != 0) {
        return Aviso(211, 17);
    }

    // The calculator works on its own payment type, so the coupon's figures are carried over to
    // it, with the altered instalment standing in at its position.
    CQHDadosPagamento dados;
    dados.SetVlrInicial(copia.GetVlrAPagar());
    dados.SetVlrDescontos(copia.GetVlrDescontoCondPagamento());
    dados.SetVlrAcrescimos(copia.GetVlrAcrescimoCondPagamento());
    dados.SetVlrTotalPagar(copia.GetVlrTotalAPagar());
    for (int i = 0; i < copia.GetQuantidadeParcela(); ++i) {
        const CQHDadosCupomParcela& origem = i == parcela ? *alterada : copia.GetRefParcela(i);
        CQHDadosPagamentoParcela p;
        p.SetNroParcela(origem.GetNroParcela());
        p.SetDataVencimento(origem.GetDataVencimento());
        p.SetValorParcela(origem.GetVlrParcela());
        dados.AdicionaParcela(p);
    }
    CQHCalculoCondicaoPagto calculo;
    calculo.AlteraParcela(parcela, &condicao, &dados);
    const CQHDadosPagamento* r = calculo.GetDadosPagamento();

    CY soma = Cy(0);
    for (int i = 0; i < r->GetQuantidadeParcela(); ++i) {
        const CY valor = r->GetParcela(i).GetValorParcela();
        // A new value that is too large leaves the others with nothing or less. In a payment of
        // 150.00, asking 200.00 for the second of three instalments is refused here.
        if (valor.int64 <= 0) return Aviso(142, 17);
        soma = contas::Soma(soma, valor);
    }
    // The total of the payment is fixed: a change may move value between instalments but not
    // create or lose a cent.
    if (soma.int64 != copia.GetVlrTotalAPagar().int64) return Aviso(147, 17);

    // The redistribution can alter instalments other than the one requested, so the whole list is
    // rebuilt from the calculator's result.
    copia.RemoveTodosParcela();
    for (int i = 0; i < r->GetQuantidadeParcela(); ++i) {
        const CQHDadosPagamentoParcela p = r->GetParcela(i);
        CQHDadosCupomParcela nova;
        nova.SetVlrRecebido(Cy(0));
        nova.SetVlrParcela(p.GetValorParcela());
        nova.SetDataVencimento(p.GetDataVencimento());
        nova.SetNroParcela(p.GetNroParcela());
        copia.AdicionaParcela(nova);
    }
    cupom->SetPagamento(pagamento, copia);
    return true;
}

// Fills a line with the amount still open, the down payment before the instalments. The line is
// blanked first, and the result is also true when there is nothing to suggest, so callers must
// look at the line and not just at the result.
bool CQHTrataDadosCupomFiscal::SugerirFormaPagamento(CQHDadosCupom* cupom, uint32_t formaPagamento,
                                                     int pagamento, CQHDadosCupomFormaPagamento* linha,
                                                     bool formaDoDocumento) {
    LimpaErro();
    linha->Limpar();
    const uint8_t origem = cupom->GetTipoOrigem();
    // For these origins the form stored in the document takes precedence over the one passed in.
    // If the routine does not start, the read fails, no document is found or its form is zero, the
    // caller's form stays in use without a warning.
    if (formaDoDocumento && (origem == CQHDadosCupom::kOrigemPV || origem == CQHDadosCupom::kOrigemDAV ||
                             origem == CQHDadosCupom::kOrigemDAVOS)) {
        CRotinaTemporaria rotina;
        rotina.SetBaseLocal(GetBaseLocal());
        if (rotina.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) == 0) {
            const uint64_t chave = cupom->GetChaveCompostaPVDAV();
            T_Lista<CQHDadosPVDAV> documentos;
            if (rotina.GetConexoes()->LePonteirosPVDAV(1, &chave, &documentos, 1) == 0 &&
                documentos.GetQuantidade() > 0 && documentos.GetRef(0).GetPonteiroFormaPagto() != 0) {
                formaPagamento = documentos.GetRef(0).GetPonteiroFormaPagto();
            }
        }
    }
    // A negative position asks for no payment at all: the line is returned blank.
    if (pagamento < 0) return true;
    if (pagamento >= cupom->GetQuantidadePagamento()) return Aviso(214, 13);

    CQHDadosFormaPagto forma;
    // Form 0 is accepted and not read. The line then gets its amount while the form record keeps
    // its initial values.
    if (formaPagamento != 0 && GetConexoes()->LeBufferFormaPagto(formaPagamento, &forma) != 0) {
        return Aviso(213, 13);
    }
    const SomasParcelas s = Soma(cupom->GetRefPagamento(pagamento));
    // As long as part of the down payment is open, the instalments are not offered. For 30.00 down
    // and 70.00 in instalments the first suggestion is 30.00 with indicator 1, and once that is
    // paid the next is 70.00 with indicator 0.
    if (s.entrada.int64 > s.recebidoEntrada.int64) {
        const CY aberto = contas::Subtrai(s.entrada, s.recebidoEntrada);
        linha->SetVlrAPagar(aberto);
        linha->SetVlrPago(aberto);
        linha->SetIndicadorEntrada(1);
    } else if (s.parcelas.int64 > s.recebidoParcelas.int64) {
        const CY aberto = contas::Subtrai(s.parcelas, s.recebidoParcelas);
        linha->SetVlrAPagar(aberto);
        linha->SetVlrPago(aberto);
        linha->SetIndicadorEntrada(0);
    } else {
        return true;
    }
    // Reached only with an open amount, so a settled payment never gets a form. The type must be
    // set before the flag, since FlagModulo is given the type read back from the line.
    linha->SetPonteiroFormaPagamento(formaPagamento);
    linha->SetTipoPagamento(forma.GetTipoPagamento());
    linha->SetFlagModuloTef(FlagModulo(forma, linha->GetTipoPagamento()));
    return true;
}

// Checks a payment line before it is recorded. The order of the checks decides which warning the
// user gets when several would apply. The line's type and module flag are written only after the
// last check has passed.
bool CQHTrataDadosCupomFiscal::PreValidarFormaPagamento(CQHDadosCupom* cupom, int pagamento,
                                                        CQHDadosCupomFormaPagamento* linha,
                                                        bool ignorarDecreto, bool verificarTEF) {
    if (cupom->GetVlrTotalAPagar().int64 == 0) return Aviso(407, 13);
    if (pagamento < 0 || pagamento >= cupom->GetQuantidadePagamento()) return Aviso(214, 13);
    if (linha->GetPonteiroFormaPagamento() == 0) return Aviso(215, 13);
    if (!ignorarDecreto && !VerificarDecreto_1248_de_20112012(cupom, nullptr)) return false;

    CQHBufferDados* conexoes = GetConexoes();
    CQHDadosFormaPagto forma;
    if (conexoes->LeBufferFormaPagto(linha->GetPonteiroFormaPagamento(), &forma) != 0) return Aviso(213, 13);
    if (linha->GetVlrPago().int64 <= 0) return Aviso(216, 14);

    if (verificarTEF) {
        CQHDadosEmissorECF emissor;
        if (conexoes->LeBufferEmissorECF(cupom->GetPonteiroEmissorECF(), &emissor, 255) != 0) {
            return Aviso(209, 2);
        }
        // The limit applies when the caller asks for it and the emitter has a TEF flag set;
        // otherwise the recorded lines are not counted.
        if (emissor.GetFlagsTEF() != 0 && !VerificaLimiteTEF(cupom, &forma)) return false;
    }

    // An indicator that is neither down payment nor instalment has no code. The value 2, for
    // example, is refused here.
    if (GetCodigoTipoParcela(linha->GetIndicadorEntrada()).empty()) return Aviso(216, 13);
    const bool dinheiro = forma.GetTipoPagamento() == CQHDadosCupomFormaPagamento::kPagamentoDinheiro;
    // Cash is accepted for the down payment but not for the instalments.
    if (dinheiro && linha->GetIndicadorEntrada() == 0) return Aviso(219, 13);

    CQHDadosCupomPagamento& dadosPagamento = cupom->GetRefPagamento(pagamento);
    const SomasParcelas s = Soma(dadosPagamento);
    // What is open on the side that the line pays. It goes below zero once more was received than
    // was due: 30.00 due and 50.00 received give -20.00.
    const CY aberto = linha->GetIndicadorEntrada() == 0
                          ? contas::Subtrai(s.parcelas, s.recebidoParcelas)
                          : contas::Subtrai(s.entrada, s.recebidoEntrada);

    CQHDadosCondicaoPagto condicao;
    if (conexoes->LeBufferCondicaoPagto(dadosPagamento.GetPonteiroCondicaoPagamento(), &condicao, 1) != 0) {
        return Aviso(211, 12);
    }
    // The change given on the down payment is checked when this line covers what is left on its
    // side. A smaller line leaves a balance, and the check falls to a later one.
    if (condicao.GetPossuiEntrada() != 0 && linha->GetVlrPago().int64 >= aberto.int64 &&
        !VerificaLimiteTrocoEntrada(&dadosPagamento, linha)) {
        return false;
    }
    // Cash may exceed the open amount, and the excess is the change to be limited. Other kinds
    // give no change, so a cheque of 50.00 for 45.00 open is refused.
    if (dinheiro) {
        if (!VerificaLimiteTroco(&dadosPagamento, contas::Subtrai(linha->GetVlrPago(), aberto))) return false;
    } else if (linha->GetVlrPago().int64 > aberto.int64) {
        return Aviso(218, 14);
    }
    // With several instalments, cash on the down payment must not cover the whole coupon. On
    // 100.00 with 30.00 down, 100.00 in cash gives 100.00 + 0.00 >= 100.00 and is refused.
    if (dinheiro && linha->GetIndicadorEntrada() == 1 && dadosPagamento.GetQuantidadeParcela() > 1 &&
        linha->GetVlrPago().int64 + s.recebidoEntrada.int64 >= cupom->GetVlrTotalAPagar().int64) {
        return Aviso(218, 14);
    }
    linha->SetTipoPagamento(forma.GetTipoPagamento());
    linha->SetFlagModuloTef(FlagModulo(forma, forma.GetTipoPagamento()));
    return true;
}

// Allows a new card or cheque line according to the lines with a module flag already recorded in
// all payments of the coupon: up to three cards or one cheque, never a mix of kinds.
bool CQHTrataDadosCupomFiscal::VerificaLimiteTEF(CQHDadosCupom* cupom, CQHDadosFormaPagto* forma) {
    if (forma->GetTipoTEF() == 0 && forma->GetTipoConsultaCheque() == 0) return true;
    int quantidade = 0, limite = 0;
    for (int p = 0; p < cupom->GetQuantidadePagamento(); ++p) {
        const CQHDadosCupomPagamento& pagamento = cupom->GetRefPagamento(p);
        for (int l = 0; l < pagamento.GetQuantidadeFormaPagamento(); ++l) {
            const CQHDadosCupomFormaPagamento& linha = pagamento.GetRefFormaPagamento(l);
            if (linha.GetFlagModuloTef() == 0) continue;
            if (linha.GetTipoPagamento() != forma->GetTipoPagamento()) return Aviso(411, 13);
            ++quantidade;
            // The limit is taken from the first counted line and holds for the rest, because a
            // line of a kind other than the form's has already been refused above.
            if (limite == 0) {
                if (linha.GetTipoPagamento() == CQHDadosCupomFormaPagamento::kPagamentoCartao) {
                    limite = 3;
                } else if (linha.GetTipoPagamento() == CQHDadosCupomFormaPagamento::kPagamentoCheque) {
                    limite = 1;
                } else {
                    return Aviso(410, 13);
                }
            }
            // The line being checked is not in the list yet, hence >= and not >. Two recorded
            // cards still admit a third; three do not admit a fourth.
            if (quantidade >= limite) return Aviso(410, 13);
        }
    }
    return true;
}

// Change must stay below the value of a reference line already recorded: the latest one with TEF
// data, or simply the last one if none has such data. With no change or no recorded line there is
// nothing to compare.
bool CQHTrataDadosCupomFiscal::VerificaLimiteTroco(CQHDadosCupomPagamento* pagamento, CY troco) {
    if (troco.int64 <= 0) return true;
    const int n = pagamento->GetQuantidadeFormaPagamento();
    if (n == 0) return true;
    int referencia = n - 1;
    for (int l = n - 1; l >= 0; --l) {
        if (pagamento->GetRefFormaPagamento(l).GetQuantidadeDadosTEF() > 0) {
            referencia = l;
            break;
        }
    }
    const CQHDadosCupomFormaPagamento& linha = pagamento->GetRefFormaPagamento(referencia);
    // Equal is refused too. After a card of 10.00, change of 5.00 passes and change of 15.00 does
    // not.
    if (troco.int64 < linha.GetVlrPago().int64) return true;
    CQHDadosFormaPagto forma;
    if (GetConexoes()->LeBufferFormaPagto(linha.GetPonteiroFormaPagamento(), &forma) != 0) return Aviso(213, 0);
    return AvisoTexto(ComForma("O valor de troco não deve ser maior ou igual ao último pagamento em %s.",
                               forma.GetDescricao()),
                      14);
}

// Applies to lines that pay instalments: the change already handed out on the down payment must be
// smaller than the reference payment. With 50.00 received for 30.00 down, the change is 20.00, so
// a card line of 10.00 is refused and one of 30.00 passes.
bool CQHTrataDadosCupomFiscal::VerificaLimiteTrocoEntrada(CQHDadosCupomPagamento* pagamento,
                                                          CQHDadosCupomFormaPagamento* linha) {
    if (linha->GetIndicadorEntrada() == 1) return true;
    // A payment without instalments has no down payment to give change on.
    if (pagamento->GetQuantidadeParcela() == 0) return true;
    // The down payment is looked for at position 0 only. Another number there means that the
    // payment has none.
    const CQHDadosCupomParcela& primeira = pagamento->GetRefParcela(0);
    if (primeira.GetNroParcela() != 0) return true;
    const CY trocoEntrada = contas::Subtrai(primeira.GetVlrRecebido(), primeira.GetVlrParcela());

    int comTEF = -1;
    for (int l = 0; l < pagamento->GetQuantidadeFormaPagamento(); ++l) {
        const CQHDadosCupomFormaPagamento& outra = pagamento->GetRefFormaPagamento(l);
        // There is no break, so the last matching line wins. Lines of the down payment are left
        // out.
        if (outra.GetIndicadorEntrada() != 1 && outra.GetQuantidadeDadosTEF() > 0) comTEF = l;
    }
    CQHBufferDados* conexoes = GetConexoes();
    CQHDadosFormaPagto forma;
    if (conexoes->LeBufferFormaPagto(linha->GetPonteiroFormaPagamento(), &forma) != 0) return Aviso(213, 0);
    // The line under check is its own reference, unless it is not a card and a recorded instalment
    // line has TEF data; then that recorded line is used.
    const CQHDadosCupomFormaPagamento* referencia = linha;
    if (forma.GetTipoPagamento() != CQHDadosCupomFormaPagamento::kPagamentoCartao && comTEF >= 0) {
        referencia = &pagamento->GetRefFormaPagamento(comTEF);
    }
    if (trocoEntrada.int64 < referencia->GetVlrPago().int64) return true;
    // The record loaded above belongs to the line under check. When the reference is another line,
    // its form is read so that the message names the right one.
    if (referencia != linha &&
        conexoes->LeBufferFormaPagto(referencia->GetPonteiroFormaPagamento(), &forma) != 0) {
        return Aviso(213, 0);
    }
    return AvisoTexto(
        ComForma("O valor do último pagamento em %s não deve ser menor ou igual ao troco da entrada.",
                 forma.GetDescricao()),
        14);
}
