// Coupon totals: the special discount, the discount limit, the service
// discount permission and the final calculations with the apportionment of
// the coupon adjustment over tax-rate groups and items.
#include <cstdlib>
#include <vector>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"
#include "vbnucleo/regras/QHTrataDadosCupomFiscal.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"

using contas::Cy;
using contas::Dec;
using contas::DeDec;
using contas::TruncaCentavos;

namespace {

// The item's net value before any apportionment. Group bases and item shares both use it, so the
// items of a group add up to the group's base.
CY ValorLiquido(const CQHDadosCupomItem& item) {
    return contas::Subtrai(contas::Soma(item.GetVlrTotalItem(), item.GetVlrTotalAcrescimo()),
                           item.GetVlrTotalDesconto());
}

// An item belongs to a group when it is sold and both rate and tax situation match. Building the
// groups, sharing and the tax correction all use this test, so an item falls into the same group
// each time.
bool DoGrupo(const CQHDadosCupomItem& item, const CQHTrataDadosCupomFiscal::REG_QH_RATEIO_ALIQUOTAS& g) {
    return item.GetSituacaoItem() == CQHDadosCupomItem::kSituacaoItemVendido &&
           item.GetAliquota().int64 == g.Aliquota.int64 &&
           item.GetSituacaoTributaria() == g.SituacaoTributaria;
}

// rate % of a value, exact, toward zero to cents.
CY PercentualCentavos(CY aliquota, CY valor) {
    // Decimal arithmetic avoids binary rounding before the cut: 7 % of 12.99 is 0.9093 and gives
    // 0.90.
    const DECIMAL fracao = DivideDecimal(Dec(aliquota), contas::DecInteiro(100));
    return DeDec(TruncaDecimal(MultiplicaDecimal(fracao, Dec(valor))));
}

}  // namespace

bool CQHTrataDadosCupomFiscal::CalcularValorDescontoEspecial(CQHDadosCupom* cupom) {
    // Reset first, so a coupon with no typed discount, or a negative one, ends with 0 and still
    // succeeds.
    cupom->SetVlrDescontoEspecial(Cy(0));
    const CY base = TruncaCentavos(contas::Subtrai(
        contas::Soma(cupom->GetVlrTotalItens(), cupom->GetVlrTotalAcrescimosItens()),
        cupom->GetVlrTotalDescontosItens()));
    if (cupom->GetDescontoEspecialDigitado().int64 <= 0) return true;
    CY desconto = TruncaCentavos(cupom->GetDescontoEspecialDigitado());
    if (cupom->GetTipoDescontoDigitado() == CQHDadosCupom::kDescontoPercentual) {
        // A typed 5.00 as percentage on a base of 200.00 gives 10.00. The base is net of the
        // items' own discounts and includes their surcharges; for a typed amount it plays no part.
        desconto = TruncaCentavos(
            contas::DeDuplo(contas::Duplo(base) * contas::Duplo(desconto) / 100.0));
    }
    cupom->SetVlrDescontoEspecial(desconto);
    return true;
}

// The branch decides when it uses differentiated discounts, otherwise the master record does. If a
// needed record cannot be read, the answer is no permission.
bool CQHTrataDadosCupomFiscal::TemPermissaoDescontoServico(uint32_t filial) {
    CQHBufferDados* conexoes = GetConexoes();
    CQHDadosMestreFilial mestreFilial;
    if (conexoes->LeBufferMestreFilial(filial, &mestreFilial, 1) != 0) return false;
    if (mestreFilial.GetUtilizaDescontoDiferenciado() != 0) {
        return mestreFilial.GetPermiteDescontoItemServico() != 0;
    }
    CQHDadosMestre mestre;
    if (conexoes->LeBufferMestre(&mestre) != 0) return false;
    return mestre.GetPermiteDescontoItemServico() != 0;
}

bool CQHTrataDadosCupomFiscal::ValidarDescontos(CQHDadosRegBase* registro, uint32_t usuario) {
    auto* cupom = dynamic_cast<CQHDadosCupom*>(registro);
    // A null record ends here as well, because the cast of null is null.
    if (cupom == nullptr) return ErroRegra(E_INVALIDARG);
    // An authorised coupon is not measured against any limit, so no record is read for it.
    if (cupom->GetDescontoAutorizado() != 0) return true;

    CQHBufferDados* conexoes = GetConexoes();
    CQHDadosMestreFilial mestreFilial;
    long status = conexoes->LeBufferMestreFilial(cupom->GetPonteiroFilial(), &mestreFilial, 0xFFFF);
    if (status != 0) return ErroRegra(static_cast<int32_t>(status));

    CY limite = Cy(0);
    uint8_t tipo = 0;
    bool achou = false;
    // The limit is looked up from the most specific source to the most general: the user's first
    // entry in the branch, then the branch itself if it uses differentiated discounts, then the
    // master record. A user's entry wins even when it is the lower one.
    for (int i = 0; i < mestreFilial.GetQuantidadeLimiteDesconto(); ++i) {
        const CQHDadosLimiteDesconto& l = mestreFilial.GetRefLimiteDesconto(i);
        if (l.GetPonteiroUsuario() == usuario) {
            limite = l.GetLimiteDesconto();
            tipo = l.GetTipoLimiteDesconto();
            achou = true;
            break;
        }
    }
    if (!achou && mestreFilial.GetUtilizaDescontoDiferenciado() != 0) {
        limite = mestreFilial.GetLimiteDesconto();
        tipo = mestreFilial.GetTipoLimiteDesconto();
    } else if (!achou) {
        CQHDadosMestre mestre;
        status = conexoes->LeBufferMestre(&mestre);
        if (status != 0) return ErroRegra(static_cast<int32_t>(status));
        limite = mestre.GetLimiteDesconto();
        tipo = mestre.GetTipoLimiteDesconto();
    }
    limite = TruncaCentavos(limite);
    // A percentage limit becomes an amount over the item total before discounts: 10 % of 250.00
    // allows 25.00. Other types are taken as amounts already.
    if (tipo == CQHDadosCupom::kDescontoPercentual) {
        limite = TruncaCentavos(MultiplicaValor(TruncaCentavos(cupom->GetVlrTotalItens()),
                                                DivideValorPorDouble(limite, 100.0)));
    }

    // A discount the card network granted does not count against the limit.
    CY rede = Cy(0);
    for (int p = 0; p < cupom->GetQuantidadePagamento(); ++p) {
        const CQHDadosCupomPagamento& pagamento = cupom->GetRefPagamento(p);
        for (int l = 0; l < pagamento.GetQuantidadeFormaPagamento(); ++l) {
            const CQHDadosCupomFormaPagamento& linha = pagamento.GetRefFormaPagamento(l);
            // Cancelled lines no longer grant anything, and within the others only sale
            // transactions count.
            if (linha.GetPagamentoCancelado() != 0) continue;
            for (int t = 0; t < linha.GetQuantidadeDadosTEF(); ++t) {
                const CQHDadosCupomTEF& tef = linha.GetRefDadosTEF(t);
                if (tef.GetComando() == CQHDadosCupomTEF::kComandoVenda) {
                    rede = contas::Soma(rede, tef.GetValorDesconto());
                }
            }
        }
    }
    CY especial = TruncaCentavos(cupom->GetVlrDescontoEspecial());
    // The special discount contains what EfetuarPagamentoParcela added for the network: 15.00 with
    // 5.00 from the network counts as 10.00. When the network sum is larger, nothing is
    // subtracted, because a negative result would leave extra room for item discounts.
    if (especial.int64 >= rede.int64) especial = contas::Subtrai(especial, rede);
    // Item discounts and special discount share one limit, and reaching it exactly is allowed.
    if (TruncaCentavos(cupom->GetVlrTotalDescontosItens()).int64 + especial.int64 > limite.int64) {
        return Aviso(156, 11);
    }
    return true;
}

// The order matters: groups get their shares, items split those shares, final values and taxes are
// derived from them, and last the taxes are matched to each group.
bool CQHTrataDadosCupomFiscal::EfetuaCalculosFinaisCupomFiscal(CQHDadosCupom* cupom) {
    // One signed amount stands for all coupon adjustments: a surcharge of 2.00 and a special
    // discount of 5.00 give -3.00. The sign later selects the discount or the surcharge side of
    // the items.
    const CY ajuste = contas::Subtrai(
        contas::Subtrai(cupom->GetVlrAcrescimosCondicaoPagto(), cupom->GetVlrDescontoCondicaoPgto()),
        cupom->GetVlrDescontoEspecial());
    T_Lista<REG_QH_RATEIO_ALIQUOTAS> grupos;
    EfetuaRateioAliquotas(cupom, &grupos, ajuste);
    EfetuaRateioItens(cupom, &grupos, ajuste);

    CY totalPis = Cy(0), totalCofins = Cy(0);
    for (int i = 0; i < cupom->GetQuantidadeItem(); ++i) {
        CQHDadosCupomItem item = cupom->GetItem(i);
        // The item's net value with its apportioned surcharge added and its apportioned discount
        // taken off. The taxes below are based on this value.
        const CY final = contas::Subtrai(
            contas::Subtrai(contas::Soma(contas::Soma(item.GetVlrTotalItem(), item.GetVlrTotalAcrescimo()),
                                         item.GetVlrAcrescimoRateio()),
                            item.GetVlrTotalDesconto()),
            item.GetVlrDescontoRateio());
        item.SetVlrFinalItem(final);
        // Exact products truncated to cents: in doubles 18 % of 10.00 came
        // out as 1.79 and an IPI of 0.57 as 0.56.
        item.SetVlrIPI(DeDec(TruncaDecimal(
            DivideDecimal(MultiplicaDecimal(Dec(item.GetVlrTotalIPI()), Dec(final)), Dec(item.GetVlrTotalItem())))));
        // A first figure for the item alone; the group pass further down may still shift it by the
        // cents lost in truncation.
        item.SetVlrAliquota(PercentualCentavos(item.GetAliquota(), final));
        item.SetVlrPis(CQHRotinasAuxiliares::CalculaPisCofins(item.GetCstPis(), item.GetFatorIncidenciaPis(),
                                                              final, item.GetQuantidade()));
        item.SetVlrCofins(CQHRotinasAuxiliares::CalculaPisCofins(
            item.GetCstCofins(), item.GetFatorIncidenciaCofins(), final, item.GetQuantidade()));
        totalPis = contas::Soma(totalPis, item.GetVlrPis());
        totalCofins = contas::Soma(totalCofins, item.GetVlrCofins());
        // Works on the local copy, so it has to run before SetItem stores the item.
        CalcularValorAproxTributos(cupom->GetPonteiroFilial(), &item);
        cupom->SetItem(i, item);
    }
    cupom->SetVlrTotalPis(totalPis);
    cupom->SetVlrTotalCofins(totalCofins);

    // The tax of each group must match what the printer computes for its
    // totaliser; the item with the largest tax value takes the difference.
    for (int g = 0; g < grupos.GetQuantidade(); ++g) {
        REG_QH_RATEIO_ALIQUOTAS& grupo = grupos.GetRef(g);
        // Without a rate there is no tax to match.
        if (grupo.Aliquota.int64 == 0) continue;
        CY soma = Cy(0);
        int maior = -1;
        for (int i = 0; i < cupom->GetQuantidadeItem(); ++i) {
            const CQHDadosCupomItem& item = cupom->GetRefItem(i);
            if (!DoGrupo(item, grupo)) continue;
            soma = contas::Soma(soma, item.GetVlrAliquota());
            // The strict comparison keeps the first of several equal items.
            if (maior < 0 || item.GetVlrAliquota().int64 > cupom->GetRefItem(maior).GetVlrAliquota().int64) {
                maior = i;
            }
        }
        if (maior < 0) continue;
        // Shares are held without a sign, so for a discount the sign is restored here to make base
        // plus share the adjusted base. It must happen after EfetuaRateioItens, which needs the
        // unsigned share.
        if (ajuste.int64 < 0) grupo.VlrRateado.int64 = -grupo.VlrRateado.int64;
        // Two items with a final value of 1.03 at 18 % have 0.18 each, 0.36 together, while the
        // group's 2.06 gives 0.37. The missing 0.01 goes to the chosen item.
        const CY esperado = PercentualCentavos(grupo.Aliquota, contas::Soma(grupo.VlrBase, grupo.VlrRateado));
        if (esperado.int64 != soma.int64) {
            CQHDadosCupomItem& item = cupom->GetRefItem(maior);
            item.SetVlrAliquota(Cy(item.GetVlrAliquota().int64 + esperado.int64 - soma.int64));
        }
    }
    return true;
}

// Comparator for qsort that puts the largest share first, then the highest rate, then the highest
// tax situation. Groups differ in rate or situation, so two of them never tie and the result does
// not depend on the order of the items.
int CQHTrataDadosCupomFiscal::OrdenaAliquotasImpressora(const void* a, const void* b) {
    const auto* x = static_cast<const REG_QH_RATEIO_ALIQUOTAS*>(a);
    const auto* y = static_cast<const REG_QH_RATEIO_ALIQUOTAS*>(b);
    if (x->VlrRateado.int64 != y->VlrRateado.int64) return x->VlrRateado.int64 > y->VlrRateado.int64 ? -1 : 1;
    if (x->Aliquota.int64 != y->Aliquota.int64) return x->Aliquota.int64 > y->Aliquota.int64 ? -1 : 1;
    if (x->SituacaoTributaria != y->SituacaoTributaria) {
        return x->SituacaoTributaria > y->SituacaoTributaria ? -1 : 1;
    }
    return 0;
}

// Collects the sold items into groups and gives each a part of the value in proportion to its net
// base. The list comes back sorted, its shares unsigned and adding up to the full value whenever
// the bases do not sum to 0.
void CQHTrataDadosCupomFiscal::EfetuaRateioAliquotas(CQHDadosCupom* cupom,
                                                     T_Lista<REG_QH_RATEIO_ALIQUOTAS>* grupos, CY valor) {
    grupos->RemoveTodos();
    // The sign is dropped so that truncation works alike for discounts and surcharges; callers
    // keep it in the original value.
    const CY v = Cy(valor.int64 < 0 ? -valor.int64 : valor.int64);
    std::vector<REG_QH_RATEIO_ALIQUOTAS> colhidos;
    CY total = Cy(0);
    for (int i = 0; i < cupom->GetQuantidadeItem(); ++i) {
        const CQHDadosCupomItem& item = cupom->GetRefItem(i);
        if (item.GetSituacaoItem() != CQHDadosCupomItem::kSituacaoItemVendido) continue;
        REG_QH_RATEIO_ALIQUOTAS* grupo = nullptr;
        for (auto& g : colhidos) {
            if (DoGrupo(item, g)) grupo = &g;
        }
        if (grupo == nullptr) {
            REG_QH_RATEIO_ALIQUOTAS novo{};
            novo.Aliquota = item.GetAliquota();
            novo.SituacaoTributaria = item.GetSituacaoTributaria();
            colhidos.push_back(novo);
            // Taken after the insertion, because growing the vector may move its elements. The
            // pointer is not kept beyond the current item.
            grupo = &colhidos.back();
        }
        grupo->VlrBase = contas::Soma(grupo->VlrBase, ValorLiquido(item));
        total = contas::Soma(total, ValorLiquido(item));
    }
    DECIMAL razao = DivideDecimal(Dec(v), Dec(total));
    TruncaDecimal14Casas(razao);
    CY partilhado = Cy(0);
    for (auto& g : colhidos) {
        // 10.00 over bases of 20.00 and 10.00 gives 6.66 and 3.33, which leaves 0.01
        // undistributed.
        g.VlrRateado = DeDec(TruncaDecimal(MultiplicaDecimal(Dec(g.VlrBase), razao)));
        partilhado = contas::Soma(partilhado, g.VlrRateado);
    }
    if (!colhidos.empty()) {
        // Sorting has to wait for the shares, its first key, and must precede the correction
        // below, which gives the rest to position 0.
        std::qsort(colhidos.data(), colhidos.size(), sizeof(REG_QH_RATEIO_ALIQUOTAS),
                   &CQHTrataDadosCupomFiscal::OrdenaAliquotasImpressora);
    }
    for (const auto& g : colhidos) grupos->Adiciona(g);
    // With nothing to share over (no sold item, or net values summing to 0)
    // every share stays 0.
    if (total.int64 != 0 && v.int64 != partilhado.int64 && grupos->GetQuantidade() > 0) {
        REG_QH_RATEIO_ALIQUOTAS& primeiro = grupos->GetRef(0);
        // The group with the largest share takes the truncation rest, so 6.66 becomes 6.67 in that
        // example.
        primeiro.VlrRateado = contas::Soma(primeiro.VlrRateado, contas::Subtrai(v, partilhado));
    }
}

// Splits each group's share over its items in proportion to their net values and writes the parts
// straight into the coupon. The groups must come from EfetuaRateioAliquotas for the same value,
// whose sign picks the field to fill.
void CQHTrataDadosCupomFiscal::EfetuaRateioItens(CQHDadosCupom* cupom,
                                                 T_Lista<REG_QH_RATEIO_ALIQUOTAS>* grupos, CY valor) {
    const bool desconto = valor.int64 < 0;
    for (int g = 0; g < grupos->GetQuantidade(); ++g) {
        const REG_QH_RATEIO_ALIQUOTAS& grupo = grupos->GetRef(g);
        const DECIMAL q = DivideDecimal(Dec(grupo.VlrRateado), Dec(grupo.VlrBase));
        CY soma = Cy(0);
        int maior = -1;
        for (int i = 0; i < cupom->GetQuantidadeItem(); ++i) {
            CQHDadosCupomItem& item = cupom->GetRefItem(i);
            if (!DoGrupo(item, grupo)) continue;
            const CY parte = DeDec(TruncaDecimal(MultiplicaDecimal(Dec(ValorLiquido(item)), q)));
            if (desconto) {
                item.SetVlrDescontoRateio(parte);
            } else {
                item.SetVlrAcrescimoRateio(parte);
            }
            soma = contas::Soma(soma, contas::Soma(item.GetVlrAcrescimoRateio(), item.GetVlrDescontoRateio()));
            // The item with the largest net value is remembered to take the rest; among equals it
            // is the first.
            if (maior < 0 || ValorLiquido(item).int64 > ValorLiquido(cupom->GetRefItem(maior)).int64) maior = i;
        }
        if (maior < 0) continue;
        CQHDadosCupomItem& item = cupom->GetRefItem(maior);
        // A group share of 1.00 over three items of 10.00 gives 0.33 each, and the remaining 0.01
        // raises the first to 0.34.
        const CY resto = contas::Subtrai(grupo.VlrRateado, soma);
        // The rest goes to the same side as the parts, so a discount never leaves a stray cent as
        // a surcharge.
        if (desconto) {
            item.SetVlrDescontoRateio(contas::Soma(item.GetVlrDescontoRateio(), resto));
        } else {
            item.SetVlrAcrescimoRateio(contas::Soma(item.GetVlrAcrescimoRateio(), resto));
        }
    }
}
