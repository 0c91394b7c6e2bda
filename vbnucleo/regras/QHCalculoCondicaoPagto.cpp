/*
 * Splits a sale total into instalments by a payment condition. SetCondicaoPagamento copies the
 * condition and starts an empty payment; CarregarPagamento then takes off a discount, splits the
 * rest by percentage, and adds a surcharge on top. AlteraParcela instead starts from a finished
 * payment and spreads what is left after one amount was changed. Both work on m_condicao and
 * m_pagamento, calculate in DECIMAL and round shares to cents, so AplicaDiferenca must place the
 * cents that rounding leaves over.
 */
#include "vbnucleo/regras/QHCalculoCondicaoPagto.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/regras/ContasMoeda.h"

using contas::Cy;
using contas::Dec;
using contas::DeDec;

namespace {

// Integers reach DECIMAL through a double, as the platform call does.
DECIMAL DecDeInteiro(double valor) {
    DECIMAL d{};
    VarDecFromR8(valor, &d);
    return d;
}

DECIMAL Cem() { return DecDeInteiro(100); }

// To cents half to even, then as currency.
CY Centavos(const DECIMAL& valor) { return DeDec(ArredondaDecimal(valor)); }

bool EhZero(const DECIMAL& valor) { return MagnitudeDecimal(valor) == 0; }

}  // namespace

// Puts the whole difference on one instalment, the last one that is not skipped and stays above
// zero with it. With -0.02 and a last instalment of 0.01 it moves on to the one before. If none
// qualifies, the amounts stay as they are.
template <class Pula>
void CQHCalculoCondicaoPagto::AplicaDiferenca(CY diferenca, Pula pulado) {
    for (int i = m_pagamento.GetQuantidadeParcela() - 1; i >= 0; --i) {
        if (pulado(i)) continue;
        CQHDadosPagamentoParcela& p = m_pagamento.GetRefParcela(i);
        if (diferenca.int64 + p.GetValorParcela().int64 > 0) {
            p.SetValorParcela(Cy(diferenca.int64 + p.GetValorParcela().int64));
            return;
        }
    }
}

void CQHCalculoCondicaoPagto::SetCondicaoPagamento(const CQHDadosCondicaoPagto* condicao, CY total,
                                                   uint32_t dataBase) {
    m_dataBase = dataBase;
    // A base date of 0 means today.
    if (m_dataBase == 0) {
        CQHDataEx hoje;
        hoje.SetDataHoraAtual();
        m_dataBase = hoje.GetData();
    }
    m_condicao.Limpar();
    m_condicao.Copiar(condicao);
    // CarregarPagamento appends instalments, so those of an earlier calculation must be gone
    // first.
    m_pagamento.Limpar();
    m_pagamento.SetVlrInicial(total);
    CarregarPagamento();
}

// Evens the percentages when at most one differs from the equal share cut to two decimals. 33.33,
// 33.33 and 33.34 become 33.3333 each, while 30 and 70 both differ from 50 and stay. A single
// instalment therefore becomes 100.
void CQHCalculoCondicaoPagto::RecalculaPercentualParcelas() {
    const int c = m_condicao.GetQuantidadeParcela();
    CY parte = Cy(0);
    if (c != 0) parte = DeDec(DivideDecimal(Cem(), DecDeInteiro(c)));
    const CY parteCentavos = contas::Centavos(parte);
    int diferentes = 0;
    for (int i = 0; i < c; ++i) {
        if (m_condicao.GetRefParcela(i).GetPercentualParcela().int64 != parteCentavos.int64) {
            ++diferentes;
        }
    }
    if (static_cast<uint16_t>(diferentes) > 1) return;
    for (int i = 0; i < c; ++i) m_condicao.GetRefParcela(i).SetPercentualParcela(parte);
}

void CQHCalculoCondicaoPagto::CarregarPagamento() {
    CY base = m_pagamento.GetVlrInicial();
    // The discount comes off before the split: 200.00 at 10 % leaves 180.00 to divide.
    if (m_condicao.GetTipoDescAcresc() == kDesconto) {
        m_pagamento.SetVlrDescontos(CalcularVlrDesconto());
        base = DeDec(SubtraiDecimal(Dec(m_pagamento.GetVlrInicial()), Dec(m_pagamento.GetVlrDescontos())));
    }
    RecalculaPercentualParcelas();

    CY soma = Cy(0);
    const bool entrada = m_condicao.GetPossuiEntrada() != 0;
    for (int i = 0; i < m_condicao.GetQuantidadeParcela(); ++i) {
        const CQHDadosCondicaoPagtoParcela& c = m_condicao.GetRefParcela(i);
        CQHDataEx vencimento(m_dataBase);
        vencimento.SomaDias(static_cast<int32_t>(c.GetQtdDias()));
        const DECIMAL fracao = DivideDecimal(Dec(c.GetPercentualParcela()), Cem());
        // For 100.00 in three at 33.3333 % each share is 33.33 and the sum 99.99; the missing 0.01
        // goes to the last instalment below, making it 33.34.
        const CY valor = Centavos(MultiplicaDecimal(fracao, Dec(base)));
        soma = DeDec(SomaDecimal(Dec(soma), Dec(valor)));
        CQHDadosPagamentoParcela p;
        // With a down payment the numbering starts at 0, so the first later instalment is number 1
        // either way.
        p.SetNroParcela(entrada ? static_cast<uint32_t>(i) : static_cast<uint32_t>(i + 1));
        p.SetNroDias(c.GetQtdDias());
        p.SetDataVencimento(vencimento.GetData());
        p.SetPercentualParcela(c.GetPercentualParcela());
        p.SetValorParcela(valor);
        m_pagamento.AdicionaParcela(p);
    }
    if (soma.int64 != base.int64) {
        AplicaDiferenca(contas::Subtrai(base, soma), [](int) { return false; });
    }

    // Must follow the split: the surcharge may depend on the value of the first instalment, and
    // its parts are added to amounts already set.
    if (m_condicao.GetTipoDescAcresc() == kAcrescimo) {
        m_pagamento.SetVlrAcrescimos(CalcularVlrAcrescimo());
        DistribuirAcrescimo();
    }
    m_pagamento.SetVlrTotalPagar(DeDec(SubtraiDecimal(
        SomaDecimal(Dec(m_pagamento.GetVlrInicial()), Dec(m_pagamento.GetVlrAcrescimos())),
        Dec(m_pagamento.GetVlrDescontos()))));
}

CY CQHCalculoCondicaoPagto::CalcularVlrDesconto() {
    const DECIMAL fracao = DivideDecimal(Dec(m_condicao.GetPercentualDescAcresc()), Cem());
    // A tie goes to the even cent: 10 % of 1.25 is 0.125 and gives 0.12.
    return Centavos(MultiplicaDecimal(fracao, Dec(m_pagamento.GetVlrInicial())));
}

CY CQHCalculoCondicaoPagto::CalcularVlrAcrescimo() {
    CY base = m_pagamento.GetVlrInicial();
    if (m_condicao.GetAbaterEntrada() != 0) {
        // No instalment: the list's invalid-argument exception.
        base = contas::Subtrai(base, m_pagamento.GetRefParcela(0).GetValorParcela());
    }
    if (m_condicao.GetTipoAcrescimo() == kAcrescimoPercentual) {
        // The rate is rounded to four places before use, unlike in the discount: 2.556 % becomes
        // 0.0256, so 1000.00 gives 25.60 and not 25.56.
        const CY taxa = DeDec(DivideDecimal(Dec(m_condicao.GetPercentualDescAcresc()), Cem()));
        return Centavos(MultiplicaDecimal(Dec(base), Dec(taxa)));
    }
    if (m_condicao.GetTipoAcrescimo() == kAcrescimoJuros) {
        if (m_condicao.GetTipoJuros() == kJurosSimples) return CalcularJurosSimples(base);
        if (m_condicao.GetTipoJuros() == kJurosComposto) return CalcularJurosComposto(base);
    }
    // An unknown surcharge or interest type adds nothing.
    return Cy(0);
}

// Interest is months x rate x base, with months of 30 days. For 1000.00 at 2 % over 30, 60 and 90
// days, charging to the last due date gives 3 months and 60.00; equal amortisation uses the mean
// of 60 days and gives 40.00. Another amortisation type leaves 0 days and no interest. The
// condition needs at least one instalment.
CY CQHCalculoCondicaoPagto::CalcularJurosSimples(CY base) {
    DECIMAL dias{};
    const int c = m_condicao.GetQuantidadeParcela();
    if (m_condicao.GetTipoAmortizacao() == kAmortizacaoUltima) {
        dias = DecDeInteiro(m_condicao.GetRefParcela(c - 1).GetQtdDias());
    } else if (m_condicao.GetTipoAmortizacao() == kAmortizacaoIguais) {
        double soma = 0;
        for (int i = 0; i < c; ++i) soma += m_condicao.GetRefParcela(i).GetQtdDias();
        dias = DivideDecimal(DecDeInteiro(soma), DecDeInteiro(c));
    }
    const CY taxa = DeDec(DivideDecimal(Dec(m_condicao.GetPercentualDescAcresc()), Cem()));
    const DECIMAL meses = DivideDecimal(dias, DecDeInteiro(30));
    const CY juros = DeDec(MultiplicaDecimal(MultiplicaDecimal(meses, Dec(taxa)), Dec(base)));
    // This is a second rounding, after the one to four places: 10.01496 becomes 10.0150 and then
    // 10.02, where a single step would give 10.01.
    return Centavos(Dec(juros));
}

CY CQHCalculoCondicaoPagto::CalcularJurosComposto(CY base) {
    const int c = m_condicao.GetQuantidadeParcela();
    // The term comes from the last due date, not from the number of instalments, and may be
    // fractional: 45 days are 1.5 months.
    const DECIMAL n = DivideDecimal(DecDeInteiro(m_condicao.GetRefParcela(c - 1).GetQtdDias()),
                                    DecDeInteiro(30));
    const DECIMAL i = DivideDecimal(Dec(m_condicao.GetPercentualDescAcresc()), Cem());
    const DECIMAL um = DecDeInteiro(1);
    const DECIMAL umMaisI = SomaDecimal(um, i);
    const DECIMAL b = Dec(base);
    DECIMAL juros{};
    if (m_condicao.GetTipoAmortizacao() == kAmortizacaoUltima) {
        // Everything falls due at the end: 1000.00 at 2 % for 3 months grows by 61.208, rounded to
        // 61.21.
        juros = MultiplicaDecimal(b, SubtraiDecimal(PotenciaDecimal(umMaisI, n), um));
    } else if (m_condicao.GetTipoAmortizacao() == kAmortizacaoIguais) {
        DECIMAL numerador{}, divisor{}, pagamentos{};
        if (m_condicao.GetPossuiEntrada() != 0 && m_condicao.GetAbaterEntrada() == 0) {
            // The down payment is one of N = n + 1 equal payments.
            pagamentos = SomaDecimal(n, um);
            // With 1000.00 at 2 % and n = 1, 20.40 / 0.0404 gives two payments of 504.95, so the
            // interest is 9.90.
            numerador = MultiplicaDecimal(MultiplicaDecimal(b, i), PotenciaDecimal(umMaisI, n));
            divisor = SubtraiDecimal(PotenciaDecimal(umMaisI, pagamentos), um);
        } else {
            pagamentos = n;
            numerador = MultiplicaDecimal(b, i);
            DECIMAL menosN = n;
            // Negates a copy of n by its sign bit for the power (1 + i)^-n. With 1000.00 at 2 %
            // and n = 2 the payment is 515.05 and the interest 30.10.
            menosN.sign ^= DECIMAL_NEG;
            divisor = SubtraiDecimal(um, PotenciaDecimal(umMaisI, menosN));
        }
        // A rate of 0 (or no term) leaves nothing to divide by: no interest,
        // never a negative one that would give the sale away.
        if (EhZero(divisor)) return Cy(0);
        const DECIMAL parcela = DivideDecimal(numerador, divisor);
        // The payment is rounded before it is multiplied, so the interest matches what whole-cent
        // payments add up to.
        juros = SubtraiDecimal(MultiplicaDecimal(ArredondaDecimal(parcela), pagamentos), b);
    }
    return Centavos(juros);
}

// Shares the surcharge by percentage, leaving out the first instalment when the down payment is
// deducted. Three shares of 33.3333 divide 10.00 into 3.33 each, and the last takes the remaining
// 0.01.
void CQHCalculoCondicaoPagto::DistribuirAcrescimo() {
    const bool abater = m_condicao.GetAbaterEntrada() != 0;
    const int n = m_pagamento.GetQuantidadeParcela();
    DECIMAL somaPercentuais{};
    for (int i = abater ? 1 : 0; i < n; ++i) {
        somaPercentuais = SomaDecimal(somaPercentuais, Dec(m_pagamento.GetRefParcela(i).GetPercentualParcela()));
    }
    somaPercentuais = Dec(DeDec(somaPercentuais));
    const CY acrescimo = m_pagamento.GetVlrAcrescimos();
    CY somaPartes = Cy(0);
    for (int i = abater ? 1 : 0; i < n; ++i) {
        CQHDadosPagamentoParcela& p = m_pagamento.GetRefParcela(i);
        const DECIMAL fracao = DivideDecimal(Dec(p.GetPercentualParcela()), somaPercentuais);
        const CY parte = Centavos(MultiplicaDecimal(fracao, Dec(acrescimo)));
        p.SetValorParcela(contas::Soma(p.GetValorParcela(), parte));
        somaPartes = contas::Soma(somaPartes, parte);
    }
    if (somaPartes.int64 != acrescimo.int64) {
        // The same exclusion applies here, so the leftover cents cannot reach a deducted down
        // payment.
        AplicaDiferenca(contas::Subtrai(acrescimo, somaPartes), [abater](int i) { return abater && i == 0; });
    }
}

// The payment passed in already holds the changed amount at indice. Its total, dates and numbers
// are kept; only the values of the free instalments are recalculated. The condition must have an
// entry for each free instalment of the payment.
void CQHCalculoCondicaoPagto::AlteraParcela(int indice, const CQHDadosCondicaoPagto* condicao,
                                            const CQHDadosPagamento* pagamento) {
    m_pagamento = *pagamento;
    m_condicao.Limpar();
    m_condicao.Copiar(condicao);
    RecalculaPercentualParcelas();

    DECIMAL restante = Dec(m_pagamento.GetVlrTotalPagar());
    const int c = m_condicao.GetQuantidadeParcela();
    const bool ultima = indice == c - 1;
    // A changed last instalment is the only fixed one; otherwise it and all before it are fixed.
    // With 300.00 in three equal parts, setting the first to 150.00 leaves 75.00 for each of the
    // others, and setting the last to 50.00 gives the first two 125.00 each.
    auto fixa = [&](int i) { return ultima ? i == indice : i <= indice; };

    DECIMAL somaPercentuais{};
    for (int i = 0; i < m_pagamento.GetQuantidadeParcela(); ++i) {
        if (fixa(i)) {
            restante = Dec(DeDec(SubtraiDecimal(restante, Dec(m_pagamento.GetRefParcela(i).GetValorParcela()))));
        } else {
            somaPercentuais =
                SomaDecimal(somaPercentuais, Dec(m_condicao.GetRefParcela(i).GetPercentualParcela()));
        }
    }
    DECIMAL somaNovos{};
    for (int i = 0; i < m_pagamento.GetQuantidadeParcela(); ++i) {
        if (fixa(i)) continue;
        // Divides by the free percentages only, so that the free instalments share the whole
        // remainder. With nothing free, this line is not reached.
        const DECIMAL fracao =
            DivideDecimal(Dec(m_condicao.GetRefParcela(i).GetPercentualParcela()), somaPercentuais);
        const CY valor = Centavos(MultiplicaDecimal(fracao, restante));
        m_pagamento.GetRefParcela(i).SetValorParcela(valor);
        somaNovos = SomaDecimal(somaNovos, Dec(valor));
    }
    const CY alvo = DeDec(restante);
    const CY soma = DeDec(ArredondaDecimal(somaNovos));
    // Passing fixa keeps the leftover cents away from the changed amount and the others held
    // fixed.
    if (alvo.int64 != soma.int64) AplicaDiferenca(contas::Subtrai(alvo, soma), fixa);
}
