/*
 * Computes item totals in fixed-point CY, cutting them to cents, and spreads a kit's discounts
 * over its components. The overloads for coupon and pre-sale items copy their fields into plain
 * records, run the shared arithmetic and write the results back. A kit split first derives
 * component quantities and checks the limits, then shares by ratio, and finally hands the rounding
 * remainder to one component. The sole state is the error code, which is set on refusal and not
 * cleared on success, so it has meaning just after a false return.
 */
#include "vbnucleo/regras/QHCalculoItens.h"

#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosPVDAVItem.h"

using contas::Cy;
using contas::Multiplica;
using contas::Soma;
using contas::Subtrai;

namespace {
// CY holds four decimals, so this is a quantity of 10000. The comparison below uses >=, so exactly
// 10000 is already refused.
const CY kLimiteQuantidade = Cy(10000LL * 10000);
}

CY CQHCalculoItens::Floor(CY valor) { return contas::Centavos(valor); }

CY CQHCalculoItens::Ceil(CY valor) { return contas::CentavosAcima(valor); }

// Each product is cut to cents on its own before the subtraction: 1.5 * 0.999 = 1.4985 becomes
// 1.49, and a discount of 1.5 * 0.001 = 0.0015 becomes 0. IPI is reported beside the final value
// and is not added to it.
bool CQHCalculoItens::CalculaValoresTotais(REG_QH_CALCULO_ITEM* item) {
    item->VlrTotalItem = Floor(Multiplica(item->Quantidade, item->VlrUnitario));
    item->VlrTotalDesconto = Floor(Multiplica(item->Quantidade, item->VlrDescontoUnitario));
    item->VlrTotalIPI = Floor(Multiplica(item->Quantidade, item->VlrUnitarioIPI));
    item->VlrFinalItem = Floor(Subtrai(item->VlrTotalItem, item->VlrTotalDesconto));
    return true;
}

// Expects the two unit shares, the quantities and the unit price to be filled in; everything else
// is derived and overwritten. The per-kit amounts use QuantidadeNoKit, the totals use Quantidade.
bool CQHCalculoItens::CalculaValoresTotais(REG_QH_CALCULO_ITEM_KIT* c) {
    c->VlrDescontoUnitario =
        Floor(Soma(c->VlrRateadoDescontoEmRazaoDoKit, c->VlrRateadoDescontoUnitarioNoKit));
    c->VlrDescontoKitPorKit = Multiplica(c->VlrRateadoDescontoEmRazaoDoKit, c->QuantidadeNoKit);
    c->VlrDescontoDigitadoPorKit = Multiplica(c->VlrRateadoDescontoUnitarioNoKit, c->QuantidadeNoKit);
    c->VlrDescontoPorKit = Floor(Soma(c->VlrDescontoKitPorKit, c->VlrDescontoDigitadoPorKit));
    c->VlrTotalDescontoKit = Multiplica(c->VlrRateadoDescontoEmRazaoDoKit, c->Quantidade);
    c->VlrTotalDescontoDigitado = Multiplica(c->VlrRateadoDescontoUnitarioNoKit, c->Quantidade);
    // Only the discount that comes from the kit price is taken off here. The typed discount stays
    // out, because the pre-sale overload sums these values into the kit's unit price while the kit
    // keeps its typed discount separately.
    c->VlrLiquidoPorKit =
        Floor(Subtrai(Multiplica(c->VlrUnitario, c->QuantidadeNoKit), c->VlrDescontoKitPorKit));

    // Goes through the plain item record so that components follow the same cent rules as ordinary
    // items.
    REG_QH_CALCULO_ITEM item{};
    item.Quantidade = c->Quantidade;
    item.VlrUnitario = c->VlrUnitario;
    item.VlrDescontoUnitario = c->VlrDescontoUnitario;
    item.VlrUnitarioIPI = c->VlrUnitarioIPI;
    CalculaValoresTotais(&item);
    c->VlrTotalItem = item.VlrTotalItem;
    c->VlrTotalDesconto = item.VlrTotalDesconto;
    c->VlrTotalIPI = item.VlrTotalIPI;
    c->VlrFinalItem = item.VlrFinalItem;
    return true;
}

bool CQHCalculoItens::CalculaValoresKit(REG_QH_CALCULO_ITEM* kit,
                                        T_Lista<REG_QH_CALCULO_ITEM_KIT>* componentes) {
    // Work on a copy: a refused split leaves the caller's components alone.
    T_Lista<REG_QH_CALCULO_ITEM_KIT> lista(*componentes);
    const int n = lista.GetQuantidade();
    // Without components nothing could take the remainders.
    if (n == 0) {
        // A kit priced 0 would pass the price test further down, since 0 is not above a sum of 0,
        // so the empty list has to be refused here.
        m_codigoErro = kErroPrecoKit;
        return false;
    }

    CY soma = Cy(0);
    for (int i = 0; i < n; ++i) {
        REG_QH_CALCULO_ITEM_KIT& c = lista.GetRef(i);
        // Quantities are validated for the whole list before any share is computed. A kit quantity
        // of 5000 with 2 per kit gives 10000 and is refused.
        c.Quantidade = Multiplica(c.QuantidadeNoKit, kit->Quantidade);
        if (c.Quantidade.int64 >= kLimiteQuantidade.int64) {
            m_codigoErro = kErroQuantidadeKit;
            return false;
        }
        soma = Soma(soma, Multiplica(c.VlrUnitario, c.QuantidadeNoKit));
    }
    soma = Floor(soma);
    if (kit->VlrUnitario.int64 > soma.int64) {
        m_codigoErro = kErroPrecoKit;
        return false;
    }

    // Not negative, thanks to the check above. For a kit at 10.00 with parts 1 x 6.00 and 2 x
    // 2.50, the sum is 11.00 and the discount to share is 1.00.
    const CY descontoKit = Subtrai(soma, kit->VlrUnitario);
    // The ratio is kept to four decimals, 1 / 11 = 0.0909. Together with the cut to cents this
    // makes the shares fall short, which is why a remainder has to be placed afterwards.
    const CY razaoKit = contas::QuocienteDuplo(descontoKit, soma);
    const CY razaoDigitado = contas::QuocienteDuplo(kit->VlrDescontoUnitario, kit->VlrUnitario);

    int maior = 0;
    CY somaKit = Cy(0), somaDigitado = Cy(0);
    for (int i = 0; i < n; ++i) {
        REG_QH_CALCULO_ITEM_KIT& c = lista.GetRef(i);
        c.VlrRateadoDescontoEmRazaoDoKit = Floor(Multiplica(c.VlrUnitario, razaoKit));
        // The typed ratio is relative to the kit price, so it applies to the component price
        // already reduced by the kit discount: (6.00 - 0.54) * 0.1 = 0.546, cut to 0.54.
        c.VlrRateadoDescontoUnitarioNoKit =
            Floor(Multiplica(Subtrai(c.VlrUnitario, c.VlrRateadoDescontoEmRazaoDoKit), razaoDigitado));
        CalculaValoresTotais(&c);
        // The strict comparison keeps the first component when final values tie. The totals must
        // be computed before this line, as it reads VlrFinalItem.
        if (c.VlrFinalItem.int64 > lista.GetRef(maior).VlrFinalItem.int64) maior = i;
        somaKit = Soma(somaKit, c.VlrDescontoKitPorKit);
        somaDigitado = Soma(somaDigitado, c.VlrDescontoDigitadoPorKit);
    }

    REG_QH_CALCULO_ITEM_KIT& m = lista.GetRef(maior);
    // In the example the shares are 0.54 and 2 * 0.22 = 0.44, together 0.98, so the component with
    // the largest final value takes the missing 0.02 and reaches 0.56.
    m.VlrDescontoKitPorKit = Soma(m.VlrDescontoKitPorKit, Subtrai(descontoKit, somaKit));
    m.VlrDescontoDigitadoPorKit =
        Soma(m.VlrDescontoDigitadoPorKit, Subtrai(kit->VlrDescontoUnitario, somaDigitado));
    // The amount per kit has to go back to a unit share, because the recalculation below rebuilds
    // the per-kit fields from the unit shares. Rounding up keeps the division from losing part of
    // the remainder: 0.45 over 2 units becomes 0.23, not 0.22.
    m.VlrRateadoDescontoEmRazaoDoKit =
        Ceil(contas::QuocienteDuplo(m.VlrDescontoKitPorKit, m.QuantidadeNoKit));
    m.VlrRateadoDescontoUnitarioNoKit =
        Ceil(contas::QuocienteDuplo(m.VlrDescontoDigitadoPorKit, m.QuantidadeNoKit));
    CalculaValoresTotais(&m);

    *componentes = lista;
    return true;
}

bool CQHCalculoItens::CalculaValoresTotais(CQHDadosPVDAVItem* item) {
    REG_QH_CALCULO_ITEM r{};
    r.Quantidade = item->GetQuantidade();
    r.VlrUnitario = item->GetVlrUnitario();
    r.VlrUnitarioIPI = item->GetVlrUnitarioIPI();
    r.VlrDescontoUnitario = item->GetVlrDescontoUnitario();
    CalculaValoresTotais(&r);
    item->SetVlrTotalItem(r.VlrTotalItem);
    item->SetVlrTotalDesconto(r.VlrTotalDesconto);
    item->SetVlrTotalIPI(r.VlrTotalIPI);
    item->SetVlrFinalItem(r.VlrFinalItem);
    return true;
}

// Takes the typed discount as an amount per unit, the form in which the kit split leaves it on
// components.
bool CQHCalculoItens::CalculaValoresTotais(CQHDadosCupomItem* item) {
    REG_QH_CALCULO_ITEM r{};
    r.Quantidade = item->GetQuantidade();
    r.VlrUnitario = item->GetVlrUnitario();
    r.VlrUnitarioIPI = item->GetVlrUnitarioIPI();
    r.VlrDescontoUnitario = item->GetDescontoUnitarioDigitado();
    CalculaValoresTotais(&r);
    item->SetVlrTotalItem(r.VlrTotalItem);
    item->SetVlrTotalDesconto(r.VlrTotalDesconto);
    item->SetVlrTotalIPI(r.VlrTotalIPI);
    item->SetVlrFinalItem(r.VlrFinalItem);
    return true;
}

bool CQHCalculoItens::CalculaValoresKit(CQHDadosCupomItem* kit,
                                        T_Lista<CQHDadosCupomItem>* componentes) {
    REG_QH_CALCULO_ITEM k{};
    k.Quantidade = kit->GetQuantidade();
    k.VlrUnitario = kit->GetVlrUnitario();
    k.VlrDescontoUnitario = kit->GetDescontoUnitarioDigitado();
    if (kit->GetTipoDescontoDigitado() == CQHDadosCupom::kDescontoPercentual) {
        // A typed 10 becomes the fraction 0.10 and, on a price of 10.00, a unit discount of 1.00.
        // The kit item itself is only read.
        CY fracao = contas::DeDuplo(contas::Duplo(kit->GetDescontoUnitarioDigitado()) / 100.0);
        k.VlrDescontoUnitario = Multiplica(fracao, k.VlrUnitario);
    }

    T_Lista<REG_QH_CALCULO_ITEM_KIT> lista;
    for (int i = 0; i < componentes->GetQuantidade(); ++i) {
        const CQHDadosCupomItem& item = componentes->GetRef(i);
        REG_QH_CALCULO_ITEM_KIT c{};
        // Coupon components carry the quantity sold, not the quantity per kit: 6 pieces for 3 kits
        // give 2. The split multiplies it back by the kit quantity.
        c.QuantidadeNoKit = contas::QuocienteDuplo(item.GetQuantidade(), k.Quantidade);
        c.VlrUnitario = item.GetVlrUnitario();
        c.VlrUnitarioIPI = item.GetVlrUnitarioIPI();
        lista.Adiciona(c);
    }
    if (!CalculaValoresKit(&k, &lista)) return false;

    for (int i = 0; i < componentes->GetQuantidade(); ++i) {
        CQHDadosCupomItem& item = componentes->GetRef(i);
        const REG_QH_CALCULO_ITEM_KIT& c = lista.GetRef(i);
        // The share is money, so the kind must change with it; otherwise it could be read as a
        // percentage. The one field holds the kit discount and the typed discount together.
        item.SetTipoDescontoDigitado(CQHDadosCupom::kDescontoValor);
        item.SetDescontoUnitarioDigitado(c.VlrDescontoUnitario);
        item.SetVlrTotalItem(c.VlrTotalItem);
        item.SetVlrTotalDesconto(c.VlrTotalDesconto);
        item.SetVlrTotalIPI(c.VlrTotalIPI);
        item.SetVlrFinalItem(c.VlrFinalItem);
    }
    return true;
}

bool CQHCalculoItens::CalculaValoresKit(CQHDadosPVDAVItem* kit) {
    REG_QH_CALCULO_ITEM k{};
    k.Quantidade = kit->GetQuantidade();
    k.VlrUnitario = kit->GetVlrUnitario();
    k.VlrDescontoUnitario = kit->GetVlrDescontoUnitario();

    T_Lista<REG_QH_CALCULO_ITEM_KIT> lista;
    for (int i = 0; i < kit->GetQuantidadeComposicao(); ++i) {
        const CQHDadosPVDAVItemComposicao& e = kit->GetRefComposicao(i);
        REG_QH_CALCULO_ITEM_KIT c{};
        // Unlike coupon components, a composition entry already states its quantity per kit, so no
        // division is needed.
        c.QuantidadeNoKit = e.GetQuantidade();
        c.VlrUnitario = e.GetVlrUnitario();
        c.VlrUnitarioIPI = e.GetVlrUnitarioIPI();
        lista.Adiciona(c);
    }
    if (!CalculaValoresKit(&k, &lista)) return false;

    CY liquido = Cy(0);
    for (int i = 0; i < kit->GetQuantidadeComposicao(); ++i) {
        CQHDadosPVDAVItemComposicao& e = kit->GetRefComposicao(i);
        const REG_QH_CALCULO_ITEM_KIT& c = lista.GetRef(i);
        e.SetVlrRateadoDescontoEmRazaoDoKit(c.VlrRateadoDescontoEmRazaoDoKit);
        e.SetVlrRateadoDescontoUnitarioNoKit(c.VlrRateadoDescontoUnitarioNoKit);
        e.SetVlrDescontoUnitario(c.VlrDescontoUnitario);
        e.SetVlrTotalItem(c.VlrTotalItem);
        e.SetVlrTotalDesconto(c.VlrTotalDesconto);
        e.SetVlrTotalIPI(c.VlrTotalIPI);
        e.SetVlrFinalItem(c.VlrFinalItem);
        liquido = Soma(liquido, c.VlrLiquidoPorKit);
    }
    // When the net sum equals the price, the kit's totals are left as they were. Otherwise they
    // depend on the new price and are recomputed.
    if (kit->GetVlrUnitario().int64 != liquido.int64) {
        kit->SetVlrUnitario(liquido);
        CalculaValoresTotais(kit);
    }
    return true;
}
