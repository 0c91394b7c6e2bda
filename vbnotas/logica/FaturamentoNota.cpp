/*
 * Feeds the billing page from the working coupon: totals, instalment rows and the change of
 * payment condition. Nothing is cached here; each call looks at the coupon again, so the rows
 * follow whatever the rules rebuilt. Only the first payment counts, and a coupon without one gives
 * condition 0 and no rows.
 */
#include "vbnotas/logica/FaturamentoNota.h"

#include "vbnotas/logica/LogicaNotas.h"
#include "vbnotas/logica/PaginasNota.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCupom.h"

namespace {

// CY holds ten-thousandths in a 64-bit integer, so adding the raw values is exact: 1.50 + 0.25 is
// 15000 + 2500 = 17500.
CY Soma(CY a, CY b) {
    CY c{};
    c.int64 = a.int64 + b.int64;
    return c;
}

const CQHDadosCupomPagamento* PrimeiroPagamento(const CQHDadosCupom& cupom) {
    return cupom.GetQuantidadePagamento() > 0 ? &cupom.GetRefPagamento(0) : nullptr;
}

}  // namespace

TotaisFaturamento CFaturamentoNota::Totais(const CQHDadosCupom& c) {
    TotaisFaturamento t;
    if (const CQHDadosCupomPagamento* p = PrimeiroPagamento(c))
        t.condicao = p->GetPonteiroCondicaoPagamento();
    // Item surcharges and discounts are already inside this total: 100.00 + 5.00 - 2.00 shows
    // 103.00. The discounts and surcharges below are the ones given on the coupon as a whole.
    t.totalItens.int64 = c.GetVlrTotalItens().int64 + c.GetVlrTotalAcrescimosItens().int64 -
                         c.GetVlrTotalDescontosItens().int64;
    t.descontos = Soma(c.GetVlrDescontoEspecial(), c.GetVlrDescontoCondicaoPgto());
    t.acrescimos = c.GetVlrAcrescimosCondicaoPagto();
    t.totalAPagar = c.GetVlrTotalAPagar();
    return t;
}

TotaisFaturamento CFaturamentoNota::Totais() { return Totais(m_paginas.GetCupomTrabalho()); }

bool CFaturamentoNota::CondicaoDigitada(uint32_t condicao) {
    if (!m_paginas.RegrasInicializadas()) return false;
    CQHDadosCupom& cupom = m_paginas.GetCupomTrabalho();
    const CQHDadosCupomPagamento* p = PrimeiroPagamento(cupom);
    // Leaving the field without a change must not rebuild the instalments. A coupon with no
    // payment passes this test for every condition, even 0.
    if (p && p->GetPonteiroCondicaoPagamento() == condicao) return false;
    // A refusal used to go unreported and the page silently showed the old
    // payment: now it is reported before the refresh.
    if (!m_paginas.GetLogica().GetRegras().AlterarCondicaoPagamento(&cupom, condicao))
        m_paginas.ReportaRecusa();
    // After a refusal the refresh puts the coupon's real condition back in place of the typed one.
    m_paginas.AtualizaPastas();
    return true;
}

int CFaturamentoNota::Quantidade() {
    const CQHDadosCupomPagamento* p = PrimeiroPagamento(m_paginas.GetCupomTrabalho());
    return p ? p->GetQuantidadeParcela() : 0;
}

std::string CFaturamentoNota::Texto(int linha, int coluna) {
    const CQHDadosCupomPagamento* p = PrimeiroPagamento(m_paginas.GetCupomTrabalho());
    // The null test comes first because the row limit is read from the payment; a row outside the
    // list gives empty text.
    if (!p || linha < 0 || linha >= p->GetQuantidadeParcela()) return {};
    const CQHDadosCupomParcela& parcela = p->GetRefParcela(linha);
    if (coluna == 0) return CPaginasNota::TextoData(parcela.GetDataVencimento());
    if (coluna == 1) return CPaginasNota::TextoValor(parcela.GetVlrParcela());
    return {};
}
