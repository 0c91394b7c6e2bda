// The payment side of CQHTrataDadosPVDAV: the special discount, applying a
// payment condition, changing one instalment, the instalment and discount
// checks, and the save validation of pre-sales and DAVs.
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/regras/QHCalculoCondicaoPagto.h"
#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

namespace {

constexpr const char* kFonte = "QHTrataDadosPVDAV";

using contas::Cy;
using contas::TruncaCentavos;

}  // namespace

// Turns the typed discount into an amount in whole cents, cutting and not rounding. The field is
// cleared first, so a typed value of zero or less also removes an earlier discount.
void CQHTrataDadosPVDAV::CalcularValorDescontoEspecial(CQHDadosPVDAV* d) {
    d->SetVlrDescontoEspecial(Cy(0));
    if (d->GetDescontoEspecialDigitado().int64 <= 0) return;
    CY desconto = TruncaCentavos(d->GetDescontoEspecialDigitado());
    // Type 2 is a percentage of the items after their own discounts; any other type is taken as an
    // amount.
    if (d->GetTipoDescontoDigitado() == 2) {
        const CY base = TruncaCentavos(Cy(d->GetVlrTotalItens().int64 -
                                          d->GetVlrTotalDescontoItens().int64));
        // 10 % on 99.99 less 0.99 is 10 x 99.00 / 100 = 9.90.
        desconto = TruncaCentavos(
            contas::DeDuplo(contas::Duplo(MultiplicaValor(desconto, base)) / 100));
    }
    d->SetVlrDescontoEspecial(desconto);
}

// Rebuilds the payment part of the document from its item totals: special discount, instalments,
// the condition's discount or surcharge, and the total to pay. Instalments changed by hand are
// lost, because the list is emptied and built again.
void CQHTrataDadosPVDAV::AtualizaCondicaoPagto(unsigned long condicao, CQHDadosPVDAV* d) {
    // Must come first, since the total to pay below takes this discount off.
    CalcularValorDescontoEspecial(d);
    d->RemoveTodosParcela();
    // Cleared here so that condition 0 leaves no discount or surcharge from an earlier condition
    // in the final sum.
    d->SetVlrDescontoCondicaoPgto(Cy(0));
    d->SetVlrAcrescimosCondicaoPagto(Cy(0));
    d->SetVlrTotalAPagar(Cy(d->GetVlrTotalItens().int64 -
                            (d->GetVlrDescontoEspecial().int64 +
                             d->GetVlrTotalDescontoItens().int64)));
    // Condition 0 skips the calculation, leaving the document without instalments but with the
    // condition pointer it had.
    if (condicao != 0) {
        CQHDadosCondicaoPagto dados;
        const long status =
            GetConexoes()->LeBufferCondicaoPagto(static_cast<uint32_t>(condicao), &dados, 255);
        if (status != 0) FalhaFatal(status, 369462, kFonte, 49);
        CQHDataEx hoje;
        hoje.SetDataHoraAtual();
        CQHCalculoCondicaoPagto calculo;
        // The condition works on the total after item and special discounts, with today as the
        // date its instalments start from.
        calculo.SetCondicaoPagamento(&dados, d->GetVlrTotalAPagar(), hoje.GetData());
        const CQHDadosPagamento* pagamento = calculo.GetDadosPagamento();
        d->SetPonteiroCondicaoPagto(static_cast<uint32_t>(condicao));
        d->SetVlrDescontoCondicaoPgto(pagamento->GetVlrDescontos());
        d->SetVlrAcrescimosCondicaoPagto(pagamento->GetVlrAcrescimos());
        for (int i = 0; i < pagamento->GetQuantidadeParcela(); ++i) {
            const CQHDadosPagamentoParcela p = pagamento->GetParcela(i);
            CQHDadosPVDAVParcela parcela;
            parcela.SetNroParcela(p.GetNroParcela());
            parcela.SetDataVencimento(p.GetDataVencimento());
            parcela.SetVlrParcela(p.GetValorParcela());
            d->AdicionaParcela(parcela);
        }
    }
    // Adds the condition's effect only now, because the calculation above needed the total without
    // it. For 100 with 10 % off this gives 100 + 0 - 10 = 90.
    d->SetVlrTotalAPagar(Cy(d->GetVlrTotalAPagar().int64 +
                            d->GetVlrAcrescimosCondicaoPagto().int64 -
                            d->GetVlrDescontoCondicaoPgto().int64));
}

// Tries the changed instalment on a separate payment object, lets the calculation adjust the rest,
// and copies the result back only if it still adds up to the total. Until then the document is
// untouched, so a refusal leaves its instalments as they were.
bool CQHTrataDadosPVDAV::AlteraParcela(unsigned long condicao, CQHDadosPVDAV* d, int indice,
                                       CQHDadosPVDAVParcela* nova) {
    LimpaErro();
    for (int i = 0; i < indice; ++i) {
        // Only the instalments before the changed one are compared, and an equal date is accepted.
        if (d->GetRefParcela(i).GetDataVencimento() > nova->GetDataVencimento()) {
            return Aviso(137, 15);
        }
    }
    if (nova->GetVlrParcela().int64 <= 0) return Aviso(138, 16);
    CQHDadosCondicaoPagto dados;
    const long status =
        GetConexoes()->LeBufferCondicaoPagto(static_cast<uint32_t>(condicao), &dados, 255);
    if (status != 0) FalhaFatal(status, 369462, kFonte, 123);

    // Working copy of the document's payment, with nova standing in for the instalment at indice.
    CQHDadosPagamento pagamento;
    pagamento.SetVlrInicial(
        Cy(d->GetVlrTotalItens().int64 - d->GetVlrTotalDescontoItens().int64));
    pagamento.SetVlrDescontos(d->GetVlrDescontoCondicaoPgto());
    pagamento.SetVlrAcrescimos(d->GetVlrAcrescimosCondicaoPagto());
    pagamento.SetVlrTotalPagar(d->GetVlrTotalAPagar());
    for (int i = 0; i < d->GetQuantidadeParcela(); ++i) {
        const CQHDadosPVDAVParcela& origem = i == indice ? *nova : d->GetRefParcela(i);
        CQHDadosPagamentoParcela p;
        p.SetNroParcela(origem.GetNroParcela());
        p.SetDataVencimento(origem.GetDataVencimento());
        p.SetValorParcela(origem.GetVlrParcela());
        pagamento.AdicionaParcela(p);
    }
    CQHCalculoCondicaoPagto calculo;
    calculo.AlteraParcela(indice, &dados, &pagamento);
    const CQHDadosPagamento* r = calculo.GetDadosPagamento();
    int64_t soma = 0;
    for (int i = 0; i < r->GetQuantidadeParcela(); ++i) soma += r->GetParcela(i).GetValorParcela().int64;
    // The sum has to match to the last unit of CY, a ten-thousandth. With 90 to pay and one
    // instalment raised to 30, the others must come to 60.
    if (soma != d->GetVlrTotalAPagar().int64) return Aviso(147, 16);
    // The whole list is replaced, as the calculation may have changed other instalments besides
    // the one at indice.
    d->RemoveTodosParcela();
    for (int i = 0; i < r->GetQuantidadeParcela(); ++i) {
        const CQHDadosPagamentoParcela p = r->GetParcela(i);
        CQHDadosPVDAVParcela parcela;
        parcela.SetNroParcela(p.GetNroParcela());
        parcela.SetDataVencimento(p.GetDataVencimento());
        parcela.SetVlrParcela(p.GetValorParcela());
        d->AdicionaParcela(parcela);
    }
    return true;
}

// Stops at the first failed check, so the order decides which message and field the user sees. The
// document is only read.
bool CQHTrataDadosPVDAV::ValidarPagamento(CQHDadosPVDAV* d) {
    if (d->GetPonteiroCondicaoPagto() == 0) return Aviso(139, 14);
    bool entrada = false;
    for (int i = 0; i < d->GetQuantidadeParcela(); ++i) {
        const CQHDadosPVDAVParcela& p = d->GetRefParcela(i);
        // A missing date is caught before the order check, where 0 would look like an earlier date
        // and give the wrong message.
        if (p.GetDataVencimento() == 0) return Aviso(140, 15);
        // Two instalments may fall due on the same day; only going back in time is refused.
        if (i > 0 && p.GetDataVencimento() < d->GetRefParcela(i - 1).GetDataVencimento()) {
            return Aviso(141, 15);
        }
        if (p.GetVlrParcela().int64 <= 0) return Aviso(142, 16);
        // Instalment number 0 marks a down payment, which makes the form of payment mandatory once
        // the loop has ended.
        if (p.GetNroParcela() == 0) entrada = true;
    }
    if (entrada && d->GetPonteiroFormaPagto() == 0) return Aviso(143, 17);
    // Also reached with no instalments at all, which is accepted when the total is positive.
    if (d->GetVlrTotalAPagar().int64 <= 0) return Aviso(145, 18);
    return true;
}

// Finds the discount limit that applies to the user and compares it with the item discounts plus
// the special discount. The discount of the payment condition is not counted.
bool CQHTrataDadosPVDAV::ValidarDescontos(CQHDadosRegBase* registro, uint32_t usuario) {
    auto* d = dynamic_cast<CQHDadosPVDAV*>(registro);
    if (d == nullptr) return ErroRegra(E_INVALIDARG);
    CQHDadosMestreFilial mf;
    long status = GetConexoes()->LeBufferMestreFilial(d->GetPonteiroFilial(), &mf, 0xFFFF);
    if (status != 0) FalhaFatal(status, 380989, kFonte, 253);
    CQHDadosMestre mestre;
    status = GetConexoes()->LeBufferMestre(&mestre);
    if (status != 0) FalhaFatal(status, 403792, kFonte, 261);

    // The master's limit is the fallback. An entry for the user in the branch record replaces it,
    // and failing that the branch's general limit does if the branch is set to use it. Amount and
    // type have to be taken from the same source.
    CY limite = mestre.GetLimiteDesconto();
    uint8_t tipo = mestre.GetTipoLimiteDesconto();
    bool achou = false;
    for (int i = 0; i < mf.GetQuantidadeLimiteDesconto(); ++i) {
        const CQHDadosLimiteDesconto& l = mf.GetRefLimiteDesconto(i);
        if (l.GetPonteiroUsuario() == usuario) {
            limite = l.GetLimiteDesconto();
            tipo = l.GetTipoLimiteDesconto();
            achou = true;
            break;
        }
    }
    // An entry of the user wins even if it is lower than the branch's general limit.
    if (!achou && mf.GetUtilizaDescontoDiferenciado()) {
        limite = mf.GetLimiteDesconto();
        tipo = mf.GetTipoLimiteDesconto();
    }
    limite = TruncaCentavos(limite);
    // Type 2 is a percentage of the item total before discounts: 5 % of 200.00 gives 10.00. Cut to
    // two decimals, a percentage divided by 100 still fits the four decimals of a CY, as 5.25
    // becomes 0.0525.
    if (tipo == 2) {
        limite = TruncaCentavos(MultiplicaValor(TruncaCentavos(d->GetVlrTotalItens()),
                                                DivideValorPorDouble(limite, 100.0)));
    }
    const int64_t dado =
        d->GetVlrDescontoEspecial().int64 + TruncaCentavos(d->GetVlrTotalDescontoItens()).int64;
    // Reaching the limit exactly is allowed: 10.00 passes against 10.00, 10.01 does not.
    if (dado <= limite.int64) return true;
    return Aviso(156, 0);
}

// Requires at least one price table, even without items, and then the table for the kind of each
// line, whatever the line's status. It returns false without recording an error;
// ValidarGravacaoDocumento adds the message.
bool CQHTrataDadosPVDAV::ValidarTabelasPreco(CQHDadosPVDAV* d) {
    const uint32_t produto = d->GetPonteiroTabelaPrecoProduto();
    const uint32_t servico = d->GetPonteiroTabelaPrecoServico();
    if (produto == 0 && servico == 0) return false;
    for (int i = 0; i < d->GetQuantidadeItem(); ++i) {
        const uint8_t tipo = d->GetRefItem(i).GetTipoProdutoServico();
        if (tipo == 'P' && produto == 0) return false;
        if (tipo == 'S' && servico == 0) return false;
    }
    return true;
}

// Checks the document before saving and also completes it: client, title, items and totals can
// change. pv chooses between the pre-sale and DAV settings of the master. Changes made before a
// later check fails stay in the document.
bool CQHTrataDadosPVDAV::ValidarGravacaoDocumento(CQHDadosRegBase* registro, bool pv) {
    auto* d = dynamic_cast<CQHDadosPVDAV*>(registro);
    if (d == nullptr) return ErroRegra(E_INVALIDARG);
    LimpaErro();
    CQHBufferDados* conexoes = GetConexoes();
    CQHDadosMestre mestre;
    if (conexoes->LeBufferMestre(&mestre) != 0) return Aviso(134, 0);
    if (d->GetPonteiroFilial() == 0) return Aviso(129, 2);
    const bool vendedor = pv ? mestre.GetPreVendaInformarVendedor() : mestre.GetDAVInformarVendedor();
    const bool cliente = pv ? mestre.GetPreVendaInformarCliente() : mestre.GetDAVInformarCliente();
    if (vendedor && d->GetPonteiroVendedor() == 0) return Aviso(131, 3);
    if (cliente && d->GetPonteiroCliente() == 0) return Aviso(130, 4);
    // Runs only when a client is not mandatory, because it may set the client to 0, which the
    // check above would have refused.
    if (pv && !cliente && d->GetPonteiroCliente() != 0) {
        CQHDadosCliente dadosCliente;
        if (conexoes->LeBufferCliente(d->GetPonteiroCliente(), &dadosCliente) != 0) {
            return Aviso(221, 0);
        }
        const std::string documento = dadosCliente.GetCnpjCpf();
        if (documento == "00.000.000/0000-00" || documento == "000.000.000-00") {
            CQHDadosFilial filial;
            if (conexoes->LeBufferFilial(d->GetPonteiroFilial(), &filial) != 0) {
                return Aviso(207, 0);
            }
            // An all-zero CNPJ or CPF is not enough; the client must also be the one linked to the
            // branch. Any other client with such a number is kept.
            if (d->GetPonteiroCliente() == filial.GetPonteiroClienteIntegracao()) {
                d->SetPonteiroCliente(0);
            }
        }
    }
    if (!ValidarTabelasPreco(d)) return Aviso(135, 5);
    if (!ValidaTipoRegistro(d)) return Aviso(136, 1);
    if (!pv) d->SetTitulo(mestre.GetDescricaoCabecalhoDAV());

    // The totals are built again from the lines, so whatever values the document arrived with do
    // not count.
    d->SetVlrTotalItens(Cy(0));
    d->SetVlrTotalDescontoItens(Cy(0));
    d->SetQtdTotalItens(Cy(0));
    for (int i = 0; i < d->GetQuantidadeItem(); ++i) {
        // Works on a copy that is stored back, so changes made by ValidarDadosItem reach the
        // document. Lines that Fora leaves out of the totals are validated and stored too.
        CQHDadosPVDAVItem item = d->GetItem(i);
        if (!ValidarDadosItem(&item)) return false;
        d->SetItem(i, item);
        if (Fora(item)) continue;
        d->SetVlrTotalItens(Cy(d->GetVlrTotalItens().int64 + item.GetVlrTotalItem().int64));
        d->SetVlrTotalDescontoItens(
            Cy(d->GetVlrTotalDescontoItens().int64 + item.GetVlrTotalDesconto().int64));
        d->SetQtdTotalItens(Cy(d->GetQtdTotalItens().int64 + item.GetQuantidade().int64));
    }
    CY total = Cy(0);
    // Each step is cut to cents before the next one. The condition's discount and surcharge are
    // used as stored, not worked out again: 100 + 0 - 0 - 10 - 0 = 90.
    total = TruncaCentavos(Cy(total.int64 + d->GetVlrTotalItens().int64));
    total = TruncaCentavos(Cy(total.int64 + d->GetVlrAcrescimosCondicaoPagto().int64));
    total = TruncaCentavos(Cy(total.int64 - d->GetVlrTotalDescontoItens().int64));
    total = TruncaCentavos(Cy(total.int64 - d->GetVlrDescontoCondicaoPgto().int64));
    total = TruncaCentavos(Cy(total.int64 - d->GetVlrDescontoEspecial().int64));
    d->SetVlrTotalAPagar(total);
    // Has to come last, since it refuses a total to pay of zero or less and that total was set
    // just above.
    return ValidarPagamento(d);
}
