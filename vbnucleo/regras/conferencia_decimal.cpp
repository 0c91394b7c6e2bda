// Prints a generated table of money cases worked by the rule calculators
// (item and kit totals, payment conditions, the coupon apportionment) for
// conferencia_decimal.py, which works the same cases with Python's decimal
// module and compares. Amounts are raw CURRENCY counts (ten-thousandths).

#include <cstdint>
#include <cstdio>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/regras/QHCalculoCondicaoPagto.h"
#include "vbnucleo/regras/QHCalculoItens.h"
#include "vbnucleo/regras/QHTrataDadosCupomFiscal.h"

namespace {

// A small deterministic generator, so the table is the same on every run.
class Gerador {
public:
    explicit Gerador(uint64_t semente) : m_estado(semente) {}
    // The multiplication wraps modulo 2^64, which is well defined for unsigned types. The shift
    // drops the low bits, the weakest ones of such a generator, and leaves values below 2^31.
    uint64_t Proximo() {
        m_estado = m_estado * 6364136223846793005ULL + 1442695040888963407ULL;
        return m_estado >> 33;
    }
    // Both ends are included, so Entre(0, 0) gives 0. The maximum must not be below the minimum,
    // and a span over 2^31 could not be covered by what Proximo returns.
    int64_t Entre(int64_t minimo, int64_t maximo) {
        return minimo + static_cast<int64_t>(Proximo() % static_cast<uint64_t>(maximo - minimo + 1));
    }
    // Picks by position, so repeating an option makes it likelier: in {0, 0, 33, 67} zero comes up
    // about half the time. The list must not be empty, as its size is the divisor.
    template <class T>
    T Um(const std::vector<T>& opcoes) {
        return opcoes[Proximo() % opcoes.size()];
    }

private:
    uint64_t m_estado;
};

CY Cy(int64_t v) {
    CY c{};
    c.int64 = v;
    return c;
}

void Itens(Gerador& g) {
    CQHCalculoItens calculo;
    for (int n = 0; n < 300; ++n) {
        CQHCalculoItens::REG_QH_CALCULO_ITEM i{};
        // 10000 is one whole unit, so a factor of 3333 gives quantities such as 0.3333 or 0.6666,
        // whose totals do not end on a cent.
        i.Quantidade = Cy(g.Entre(1, 500) * g.Um<int64_t>({1, 10, 100, 1000, 3333, 2500}));
        i.VlrUnitario = Cy(g.Entre(1, 99999) * g.Um<int64_t>({1, 10, 100}));
        // At most half the price, so the net unit price stays above zero; a price of one raw count
        // gets no discount.
        i.VlrDescontoUnitario = Cy(g.Entre(0, i.VlrUnitario.int64 / 2));
        i.VlrUnitarioIPI = Cy(g.Entre(0, 5000));
        calculo.CalculaValoresTotais(&i);
        // Inputs stand before the bar and results after it, without labels. Column order is the
        // whole format, here and in the other tables, so a change must be made in the comparing
        // script too.
        std::printf("ITEM %lld %lld %lld %lld | %lld %lld %lld %lld\n", (long long)i.Quantidade.int64,
                    (long long)i.VlrUnitario.int64, (long long)i.VlrDescontoUnitario.int64,
                    (long long)i.VlrUnitarioIPI.int64, (long long)i.VlrTotalItem.int64,
                    (long long)i.VlrTotalDesconto.int64, (long long)i.VlrTotalIPI.int64,
                    (long long)i.VlrFinalItem.int64);
    }
}

void Kits(Gerador& g) {
    for (int n = 0; n < 300; ++n) {
        // One calculator per kit keeps the error code of a refused case out of the next one.
        CQHCalculoItens calculo;
        CQHCalculoItens::REG_QH_CALCULO_ITEM kit{};
        kit.Quantidade = Cy(g.Um<int64_t>({10000, 20000, 15000, 30000, 25000}));
        T_Lista<CQHCalculoItens::REG_QH_CALCULO_ITEM_KIT> lista;
        const int componentes = static_cast<int>(g.Entre(1, 4));
        int64_t soma = 0;
        for (int c = 0; c < componentes; ++c) {
            CQHCalculoItens::REG_QH_CALCULO_ITEM_KIT k{};
            k.QuantidadeNoKit = Cy(g.Um<int64_t>({10000, 20000, 30000, 5000, 3330, 15000}));
            k.VlrUnitario = Cy(g.Entre(1, 2000) * 100 + g.Um<int64_t>({0, 0, 5, 33}));
            // Each product is cut to a raw count before it is added: 10033 x 3330 / 10000 gives
            // 3340, dropping 0.989.
            soma += k.VlrUnitario.int64 * k.QuantidadeNoKit.int64 / 10000;
            lista.Adiciona(k);
        }
        // Puts the kit price close to the components' sum. For a sum of 33456 the base is 33400,
        // the reduction is 0 or 100, and a third of the draws add 100, so the price may reach
        // 33500 and exceed the sum. Sums under one cent can give a price of 0.
        kit.VlrUnitario = Cy(soma / 100 * 100 - g.Entre(0, soma / 300) / 100 * 100 + g.Um<int64_t>({0, 100, 0}));
        kit.VlrDescontoUnitario = Cy(g.Um<int64_t>({0, 0, 100, 333, 1000}));
        const bool ok = calculo.CalculaValoresKit(&kit, &lista);
        std::printf("KIT %lld %lld %lld %d", (long long)kit.Quantidade.int64, (long long)kit.VlrUnitario.int64,
                    (long long)kit.VlrDescontoUnitario.int64, componentes);
        for (int c = 0; c < componentes; ++c) {
            std::printf(" %lld %lld", (long long)lista.GetRef(c).QuantidadeNoKit.int64,
                        (long long)lista.GetRef(c).VlrUnitario.int64);
        }
        // The flag and the error code come first, because a refused kit has no component results:
        // the loop below does not run and the line ends here.
        std::printf(" | %d %u", ok ? 1 : 0, ok ? 0u : calculo.GetCodigoErro());
        for (int c = 0; ok && c < componentes; ++c) {
            const auto& k = lista.GetRef(c);
            std::printf(" %lld %lld %lld %lld %lld", (long long)k.Quantidade.int64,
                        (long long)k.VlrRateadoDescontoEmRazaoDoKit.int64,
                        (long long)k.VlrRateadoDescontoUnitarioNoKit.int64, (long long)k.VlrFinalItem.int64,
                        (long long)k.VlrLiquidoPorKit.int64);
        }
        std::printf("\n");
    }
}

void Condicoes(Gerador& g) {
    // Pairs of percentage and days, with 10000 as one percent. Every list adds up to exactly
    // 1000000, that is 100%; the uneven thirds put the remainder on the last instalment.
    const std::vector<std::vector<std::pair<int64_t, uint32_t>>> parcelas = {
        {{333300, 30}, {333300, 60}, {333400, 90}},
        {{500000, 0}, {500000, 30}},
        {{100000, 0}, {300000, 30}, {300000, 60}, {300000, 90}},
        {{250000, 30}, {250000, 60}, {250000, 90}, {250000, 120}},
        {{1000000, 45}},
        {{200000, 0}, {266700, 28}, {266600, 56}, {266700, 84}},
    };
    for (int n = 0; n < 400; ++n) {
        CQHDadosCondicaoPagto c;
        const auto& lista = g.Um(parcelas);
        for (auto [pct, dias] : lista) {
            CQHDadosCondicaoPagtoParcela p;
            p.SetPercentualParcela(Cy(pct));
            p.SetQtdDias(dias);
            c.AdicionaParcela(p);
        }
        const uint8_t descAcresc = static_cast<uint8_t>(g.Entre(0, 2));
        const uint8_t acrescimo = static_cast<uint8_t>(g.Entre(1, 2));
        const uint8_t juros = static_cast<uint8_t>(g.Entre(1, 2));
        const uint8_t amortizacao = static_cast<uint8_t>(g.Entre(1, 2));
        // A down payment is recognised by a first instalment at 0 days, so in a new list it has to
        // stand first.
        const uint8_t entrada = lista.front().second == 0 ? 1 : 0;
        // Drawn only when there is a down payment to deduct. The other conditions use up one draw
        // fewer, which shifts the numbers that follow.
        const uint8_t abater = entrada != 0 ? static_cast<uint8_t>(g.Entre(0, 1)) : 0;
        const int64_t pct = g.Um<int64_t>({100000, 25000, 125000, 333300, 19900, 0});
        // From 0.01 to 5000.00, with an extra half cent in about a third of the cases.
        const int64_t total = g.Entre(1, 500000) * 100 + g.Um<int64_t>({0, 0, 50});
        c.SetTipoDescAcresc(descAcresc);
        c.SetTipoAcrescimo(acrescimo);
        c.SetTipoJuros(juros);
        c.SetTipoAmortizacao(amortizacao);
        c.SetPossuiEntrada(entrada);
        c.SetAbaterEntrada(abater);
        c.SetPercentualDescAcresc(Cy(pct));
        CQHCalculoCondicaoPagto calculo;
        // All settings must be in the condition before this call. The last argument is a constant
        // and not the clock, so the results do not depend on the day of the run.
        calculo.SetCondicaoPagamento(&c, Cy(total), 20260105);
        const CQHDadosPagamento* r = calculo.GetDadosPagamento();
        // The list size is printed ahead of the pairs, so the reader knows how many to take.
        std::printf("COND %u %u %u %u %u %u %lld %lld %zu", descAcresc, acrescimo, juros, amortizacao, entrada,
                    abater, (long long)pct, (long long)total, lista.size());
        for (auto [p, dias] : lista) std::printf(" %lld %u", (long long)p, dias);
        std::printf(" | %lld %lld %lld", (long long)r->GetVlrDescontos().int64,
                    (long long)r->GetVlrAcrescimos().int64, (long long)r->GetVlrTotalPagar().int64);
        // The count comes from the result and not from the list, so a wrong number of instalments
        // shows up in the line.
        for (int i = 0; i < r->GetQuantidadeParcela(); ++i) {
            std::printf(" %lld", (long long)r->GetParcela(i).GetValorParcela().int64);
        }
        std::printf("\n");
    }
}

void Rateios(Gerador& g) {
    // The test back end has to be installed before the rule is initialised, and outlives it as it
    // is declared first.
    CInstalaAcessoTeste instala;
    CQHTrataDadosCupomFiscal regra;
    regra.Inicializa("CONF", 1, 1);
    for (int n = 0; n < 300; ++n) {
        CQHDadosCupom cupom;
        const int itens = static_cast<int>(g.Entre(1, 6));
        for (int i = 0; i < itens; ++i) {
            CQHDadosCupomItem item;
            item.SetSituacaoItem(1);
            item.SetQuantidade(Cy(10000));
            item.SetVlrTotalItem(Cy(g.Entre(1, 20000) * 100 + g.Um<int64_t>({0, 0, 33, 67})));
            // Rate and status are drawn independently, so items that are not 'T' may carry a rate
            // above zero, and 'T' items a rate of zero.
            item.SetAliquota(Cy(g.Um<int64_t>({180000, 120000, 70000, 0, 250000})));
            item.SetSituacaoTributaria(g.Um<uint8_t>({'T', 'T', 'F', 'I', 'N', 'S'}));
            cupom.AdicionaItem(item);
        }
        // Between -50.00 and about 50.01, with odd raw counts that do not divide evenly among the
        // items. A discount can be larger than the whole coupon when the items are few and cheap.
        const int64_t ajuste = g.Entre(-5000, 5000) * 100 + g.Um<int64_t>({0, 0, 1, 99});
        // The sign selects the field, since a discount is stored as a positive amount: -499901
        // becomes a special discount of 49.9901. Zero goes through as a surcharge of 0.
        if (ajuste >= 0) {
            cupom.SetVlrAcrescimosCondicaoPagto(Cy(ajuste));
        } else {
            cupom.SetVlrDescontoEspecial(Cy(-ajuste));
        }
        regra.EfetuaCalculosFinaisCupomFiscal(&cupom);
        std::printf("RATEIO %lld %d", (long long)ajuste, itens);
        for (int i = 0; i < itens; ++i) {
            // The final calculation works on the coupon's own items. Inputs of all items are
            // listed first and the results after the bar, in the same order; the status prints as
            // its character code, 84 for 'T'.
            const auto& item = cupom.GetRefItem(i);
            std::printf(" %lld %lld %u", (long long)item.GetVlrTotalItem().int64, (long long)item.GetAliquota().int64,
                        item.GetSituacaoTributaria());
        }
        std::printf(" |");
        for (int i = 0; i < itens; ++i) {
            const auto& item = cupom.GetRefItem(i);
            std::printf(" %lld %lld %lld %lld", (long long)item.GetVlrDescontoRateio().int64,
                        (long long)item.GetVlrAcrescimoRateio().int64, (long long)item.GetVlrFinalItem().int64,
                        (long long)item.GetVlrAliquota().int64);
        }
        std::printf("\n");
    }
}

// PIS and COFINS of each item, through the coupon's final calculations: the
// CSTs that charge (1, 2, 5 a percentage of the final value, 3 a value per
// unit) at the usual rates, and a few that charge nothing.
void PisCofins(Gerador& g) {
    // The charging codes appear twice, so about 8 of 11 draws charge something.
    const std::vector<uint16_t> csts = {1, 2, 3, 5, 1, 2, 3, 5, 4, 6, 49};
    // 16500 is 1.65 percent for the percentage codes, and 1.65 per unit when code 3 is drawn.
    const std::vector<int64_t> aliquotas = {16500, 6500, 76000, 30000};
    CInstalaAcessoTeste instala;
    CQHTrataDadosCupomFiscal regra;
    regra.Inicializa("CONF", 1, 1);
    for (int n = 0; n < 100; ++n) {
        CQHDadosCupom cupom;
        const int itens = static_cast<int>(g.Entre(1, 4));
        for (int i = 0; i < itens; ++i) {
            CQHDadosCupomItem item;
            item.SetSituacaoItem(1);
            item.SetQuantidade(Cy(g.Entre(1, 99999) * g.Um<int64_t>({10, 100, 10000})));
            // No surcharge or discount is set on these coupons, so no apportionment mixes with the
            // two contributions.
            item.SetVlrTotalItem(Cy(g.Entre(1, 9999999) * 100));
            item.SetAliquota(Cy(180000));
            item.SetSituacaoTributaria('T');
            item.SetCstPis(g.Um(csts));
            item.SetFatorIncidenciaPis(Cy(g.Um(aliquotas)));
            item.SetCstCofins(g.Um(csts));
            item.SetFatorIncidenciaCofins(Cy(g.Um(aliquotas)));
            cupom.AdicionaItem(item);
        }
        regra.EfetuaCalculosFinaisCupomFiscal(&cupom);
        for (int i = 0; i < itens; ++i) {
            const auto& item = cupom.GetRefItem(i);
            std::printf("PISCOFINS %u %lld %u %lld %lld %lld | %lld %lld\n", item.GetCstPis(),
                        (long long)item.GetFatorIncidenciaPis().int64, item.GetCstCofins(),
                        (long long)item.GetFatorIncidenciaCofins().int64,
                        (long long)item.GetVlrFinalItem().int64, (long long)item.GetQuantidade().int64,
                        (long long)item.GetVlrPis().int64, (long long)item.GetVlrCofins().int64);
        }
    }
}

}  // namespace

int main() {
    // A single generator runs through all the tables. Adding, removing or moving a draw, or
    // reordering these calls, changes every case after that point.
    Gerador g(20121120);
    Itens(g);
    Kits(g);
    Condicoes(g);
    Rateios(g);
    PisCofins(g);
    return 0;
}
