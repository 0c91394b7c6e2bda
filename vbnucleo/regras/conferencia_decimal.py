#!/usr/bin/env python3
"""Works the money cases that the conferencia_decimal driver prints with
Python's decimal module and compares every result.

DECIMAL steps follow the 96-bit, 28-place type of the platform (halves to
even where it rounds, the fraction dropped where it truncates); CURRENCY is a
count of ten-thousandths; the few steps that go through a double use Python
floats (the same IEEE doubles) and math.pow.
"""

import math
import subprocess
import sys
from decimal import ROUND_DOWN, ROUND_HALF_EVEN, Context, Decimal, localcontext

EXATO = Context(prec=250, rounding=ROUND_HALF_EVEN)
LIMITE96 = 2 ** 96
UM = Decimal(1)
CEM = Decimal(100)
CENTAVO = Decimal("0.01")


def escala(v):
    return max(0, -v.as_tuple().exponent)


def em_escala(v, s, modo=ROUND_HALF_EVEN):
    return v.quantize(Decimal(1).scaleb(-s), rounding=modo, context=EXATO)


def cabe(q, s):
    return abs(q.scaleb(s, context=EXATO)) < LIMITE96


def ajusta(v, s):
    """Keeps as many places (at most 28) as fit in 96 bits."""
    for corte in range(max(0, s - 28), s + 1):
        q = em_escala(v, s - corte)
        if cabe(q, s - corte):
            return q
    return Decimal(0)  # overflow: the helpers answer 0


def tira_zeros(q):
    s = escala(q)
    while s > 0 and q == em_escala(q, s - 1, ROUND_DOWN):
        s -= 1
        q = em_escala(q, s)
    return q


def soma(a, b):
    return ajusta(EXATO.add(a, b), max(escala(a), escala(b)))


def subtrai(a, b):
    return ajusta(EXATO.subtract(a, b), max(escala(a), escala(b)))


def multiplica(a, b):
    return ajusta(EXATO.multiply(a, b), escala(a) + escala(b))


def divide(a, b):
    if b == 0:
        return Decimal(0)
    exato = EXATO.divide(a, b)
    minima = max(escala(a) - escala(b), 0)
    for s in range(28, minima - 1, -1):
        q = em_escala(exato, s)
        if cabe(q, s):
            return tira_zeros(q)
    return Decimal(0)


def arredonda(v):  # VarDecRound to 2 places
    return v if escala(v) <= 2 else em_escala(v, 2)


def fix(v):
    return em_escala(v, 0, ROUND_DOWN)


def trunca_centavos(v):  # x 100, fix, / 100
    return divide(fix(multiplica(v, CEM)), CEM)


def trunca_14(v):
    f = Decimal(10) ** 14
    return divide(fix(multiplica(v, f)), f)


def dec(cy):
    return Decimal(cy).scaleb(-4, context=EXATO)


def cy(v):
    return int(em_escala(v, 4).scaleb(4, context=EXATO))


def dec_de_r8(x):
    if x == 0.0:
        return Decimal(0)
    v = Decimal("%.14e" % abs(x))
    s = -v.as_tuple().exponent
    if s < 0:
        v = em_escala(v, 0)
    elif s > 28:
        v = em_escala(v, 28)
    v = tira_zeros(v)
    return -v if x < 0 else v


def r8_de_dec(v):
    s = min(escala(v), 28)
    m = int(abs(v).scaleb(s, context=EXATO))
    r = (float(m & (2 ** 64 - 1)) + float(m >> 64) * 18446744073709551616.0) / float("1e%d" % s)
    return -r if v < 0 else r


def potencia(base, expoente):
    return dec_de_r8(math.pow(r8_de_dec(base), r8_de_dec(expoente)))


# CURRENCY steps.
def cy_mul(a, b):  # VarCyMul
    return cy(multiplica(dec(a), dec(b)))


def r8(a):  # VarR8FromCy
    return float(a) / 10000.0


def cy_de_r8(x):  # VarCyFromR8: the double product, halves to even
    return int(Decimal(x * 10000.0).quantize(UM, rounding=ROUND_HALF_EVEN))


def quociente_duplo(a, b):
    return 0 if b == 0 else cy_de_r8(r8(a) / r8(b))


def centavos(v):  # toward zero to cents
    return int(Decimal(v).scaleb(-2).quantize(UM, rounding=ROUND_DOWN)) * 100


def centavos_acima(v):
    return v if v % 100 == 0 else centavos(v) + 100


# Item and kit totals.
def item(q, u, d, ipi):
    total = centavos(cy_mul(q, u))
    desconto = centavos(cy_mul(q, d))
    return [total, desconto, centavos(cy_mul(q, ipi)), centavos(total - desconto)]


def componente(c):
    c["du"] = centavos(c["r1"] + c["r2"])
    c["kpk"] = cy_mul(c["r1"], c["nk"])
    c["dpk"] = cy_mul(c["r2"], c["nk"])
    c["liq"] = centavos(cy_mul(c["u"], c["nk"]) - c["kpk"])
    c["final"] = item(c["q"], c["u"], c["du"], 0)[3]


def kit(kq, ku, kd, partes):
    comps = [{"nk": nk, "u": u} for nk, u in partes]
    s = 0
    for c in comps:
        c["q"] = cy_mul(c["nk"], kq)
        if c["q"] >= 10000 * 10000:
            return [0, 278]
        s += cy_mul(c["u"], c["nk"])
    s = centavos(s)
    if ku > s:
        return [0, 153]
    kd_total = s - ku
    r1 = quociente_duplo(kd_total, s)
    r2 = quociente_duplo(kd, ku)
    maior, a, b = 0, 0, 0
    for i, c in enumerate(comps):
        c["r1"] = centavos(cy_mul(c["u"], r1))
        c["r2"] = centavos(cy_mul(c["u"] - c["r1"], r2))
        componente(c)
        if c["final"] > comps[maior]["final"]:
            maior = i
        a += c["kpk"]
        b += c["dpk"]
    m = comps[maior]
    m["kpk"] += kd_total - a
    m["dpk"] += kd - b
    m["r1"] = centavos_acima(quociente_duplo(m["kpk"], m["nk"]))
    m["r2"] = centavos_acima(quociente_duplo(m["dpk"], m["nk"]))
    componente(m)
    r = [1, 0]
    for c in comps:
        r += [c["q"], c["r1"], c["r2"], c["final"], c["liq"]]
    return r


# Payment conditions.
def aplica_diferenca(valores, diferenca, pulado):
    for i in range(len(valores) - 1, -1, -1):
        if pulado(i):
            continue
        if diferenca + valores[i] > 0:
            valores[i] += diferenca
            return


def condicao(desc_acresc, acrescimo, juros, amortizacao, entrada, abater, pct, total, parcelas):
    cem = dec_de_r8(100.0)
    n = len(parcelas)
    parte = cy(divide(cem, dec_de_r8(float(n)))) if n else 0
    diferentes = sum(1 for p, _ in parcelas if p != centavos(parte))
    pcts = [parte] * n if (diferentes & 0xFFFF) <= 1 else [p for p, _ in parcelas]
    descontos = acrescimos = 0
    base = total
    if desc_acresc == 1:
        descontos = cy(arredonda(multiplica(divide(dec(pct), cem), dec(total))))
        base = cy(subtrai(dec(total), dec(descontos)))
    valores = []
    soma_valores = 0
    for p in pcts:
        v = cy(arredonda(multiplica(divide(dec(p), cem), dec(base))))
        valores.append(v)
        soma_valores = cy(soma(dec(soma_valores), dec(v)))
    if soma_valores != base:
        aplica_diferenca(valores, base - soma_valores, lambda i: False)
    if desc_acresc == 2:
        b = total - valores[0] if abater else total
        if acrescimo == 1:
            taxa = cy(divide(dec(pct), cem))
            acrescimos = cy(arredonda(multiplica(dec(b), dec(taxa))))
        elif juros == 1:
            if amortizacao == 1:
                dias = dec_de_r8(float(parcelas[-1][1]))
            else:
                dias = divide(dec_de_r8(float(sum(d for _, d in parcelas))), dec_de_r8(float(n)))
            taxa = cy(divide(dec(pct), cem))
            meses = divide(dias, dec_de_r8(30.0))
            acrescimos = cy(arredonda(dec(cy(multiplica(multiplica(meses, dec(taxa)), dec(b))))))
        elif juros == 2:
            nn = divide(dec_de_r8(float(parcelas[-1][1])), dec_de_r8(30.0))
            i = divide(dec(pct), cem)
            um = dec_de_r8(1.0)
            umi = soma(um, i)
            if amortizacao == 1:
                j = multiplica(dec(b), subtrai(potencia(umi, nn), um))
            else:
                if entrada and not abater:
                    pagamentos = soma(nn, um)
                    numerador = multiplica(multiplica(dec(b), i), potencia(umi, nn))
                    divisor = subtrai(potencia(umi, pagamentos), um)
                else:
                    pagamentos = nn
                    numerador = multiplica(dec(b), i)
                    divisor = subtrai(um, potencia(umi, -nn))
                if divisor == 0:
                    j = Decimal(0)
                else:
                    j = subtrai(multiplica(arredonda(divide(numerador, divisor)), pagamentos), dec(b))
            acrescimos = cy(arredonda(j))
        inicio = 1 if abater else 0
        soma_pct = cy(sum((dec(p) for p in pcts[inicio:]), Decimal(0)))
        partes = 0
        for k in range(inicio, n):
            parte_k = cy(arredonda(multiplica(divide(dec(pcts[k]), dec(soma_pct)), dec(acrescimos))))
            valores[k] += parte_k
            partes += parte_k
        if partes != acrescimos:
            aplica_diferenca(valores, acrescimos - partes, lambda k: abater and k == 0)
    total_pagar = cy(subtrai(soma(dec(total), dec(acrescimos)), dec(descontos)))
    return [descontos, acrescimos, total_pagar] + valores


# Coupon apportionment and the final values.
def percentual_centavos(aliquota, valor):
    return cy(trunca_centavos(multiplica(divide(dec(aliquota), CEM), dec(valor))))


def rateio(ajuste, itens):
    v = abs(ajuste)
    grupos = []
    total = 0
    for t, aliq, sit in itens:
        g = next((g for g in grupos if g["aliq"] == aliq and g["sit"] == sit), None)
        if g is None:
            g = {"aliq": aliq, "sit": sit, "base": 0, "rat": 0}
            grupos.append(g)
        g["base"] += t
        total += t
    r = trunca_14(divide(dec(v), dec(total)))
    partilhado = 0
    for g in grupos:
        g["rat"] = cy(trunca_centavos(multiplica(dec(g["base"]), r)))
        partilhado += g["rat"]
    grupos.sort(key=lambda g: (-g["rat"], -g["aliq"], -g["sit"]))
    if total != 0 and v != partilhado and grupos:
        grupos[0]["rat"] += v - partilhado
    desc = [0] * len(itens)
    acr = [0] * len(itens)
    for g in grupos:
        q = divide(dec(g["rat"]), dec(g["base"]))
        soma_partes, maior = 0, -1
        for k, (t, aliq, sit) in enumerate(itens):
            if (aliq, sit) != (g["aliq"], g["sit"]):
                continue
            parte = cy(trunca_centavos(multiplica(dec(t), q)))
            if ajuste < 0:
                desc[k] = parte
            else:
                acr[k] = parte
            soma_partes += acr[k] + desc[k]
            if maior < 0 or t > itens[maior][0]:
                maior = k
        if maior >= 0:
            if ajuste < 0:
                desc[maior] += g["rat"] - soma_partes
            else:
                acr[maior] += g["rat"] - soma_partes
    finais = [t + acr[k] - desc[k] for k, (t, _, _) in enumerate(itens)]
    impostos = [percentual_centavos(aliq, finais[k]) for k, (_, aliq, _) in enumerate(itens)]
    for g in grupos:
        if g["aliq"] == 0:
            continue
        membros = [k for k, (_, aliq, sit) in enumerate(itens) if (aliq, sit) == (g["aliq"], g["sit"])]
        if not membros:
            continue
        s = sum(impostos[k] for k in membros)
        maior = membros[0]
        for k in membros:
            if impostos[k] > impostos[maior]:
                maior = k
        rat = -g["rat"] if ajuste < 0 else g["rat"]
        esperado = percentual_centavos(g["aliq"], g["base"] + rat)
        if esperado != s:
            impostos[maior] += esperado - s
    r = []
    for k in range(len(itens)):
        r += [desc[k], acr[k], finais[k], impostos[k]]
    return r


# PIS and COFINS: the rate over 100 times the base, or the rate per unit, in
# doubles, back to CURRENCY by the OLE conversion (halves to even).
def pis_cofins(cst, aliquota, base, quantidade):
    if cst in (1, 2, 5):
        return cy_de_r8(r8(aliquota) / 100.0 * r8(base))
    if cst == 3:
        return cy_de_r8(r8(aliquota) * r8(quantidade))
    return 0


def confere(linha):
    entrada, saida = linha.split("|")
    campos = entrada.split()
    tipo, n = campos[0], [int(x) for x in campos[1:]]
    obtido = [int(x) for x in saida.split()]
    if tipo == "ITEM":
        esperado = item(*n)
    elif tipo == "KIT":
        k = n[3]
        esperado = kit(n[0], n[1], n[2], [(n[4 + 2 * i], n[5 + 2 * i]) for i in range(k)])
    elif tipo == "COND":
        k = n[8]
        parcelas = [(n[9 + 2 * i], n[10 + 2 * i]) for i in range(k)]
        esperado = condicao(*n[:8], parcelas)
    elif tipo == "RATEIO":
        k = n[1]
        esperado = rateio(n[0], [tuple(n[2 + 3 * i: 5 + 3 * i]) for i in range(k)])
    elif tipo == "PISCOFINS":
        cst_pis, aliq_pis, cst_cofins, aliq_cofins, final, quantidade = n
        esperado = [pis_cofins(cst_pis, aliq_pis, final, quantidade),
                    pis_cofins(cst_cofins, aliq_cofins, final, quantidade)]
    else:
        raise ValueError(tipo)
    return esperado == obtido, esperado, obtido


def main():
    if len(sys.argv) != 2:
        print("use: conferencia_decimal.py <driver>")
        return 2
    saida = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    linhas = [l for l in saida.splitlines() if l.strip()]
    falhas = 0
    for linha in linhas:
        ok, esperado, obtido = confere(linha)
        if not ok:
            falhas += 1
            if falhas <= 20:
                print("DIFFERS:", linha)
                print("  python:", esperado)
    print("%d cases, %d differ" % (len(linhas), falhas))
    return 1 if falhas or not linhas else 0


if __name__ == "__main__":
    with localcontext(EXATO):
        sys.exit(main())
