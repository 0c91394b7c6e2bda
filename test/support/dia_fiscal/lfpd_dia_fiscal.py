#!/usr/bin/env python3
"""The LFPD file (Ato COTEPE/ICMS 35/05) of the fixture period, made in
process on the server program's back end from a copy of its site, and of an
empty period, read by the independent reader (framing, fields, block order
and counts, X001 indicators, 9900/9990/9999, sorting of 0150 and 0200, every
code used present in block 0) and compared with the coupons stored on the
server: each coupon routed to A300/C550 (manual-sale and coupon screens) or
A350/C600 (the others), origin 32 in none, with its total, situation and
item sums, and A350/C600's CRO and CRZ equal to the tape's Z of that day (0
for the day without a Z); and damaged copies the reader must refuse."""

import argparse
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", "..", ".."))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(RAIZ, "vbnucleo", "sped"))
from efd_dia_fiscal import ddmmaaaa  # noqa: E402
import fisco_leitor_lfpd  # noqa: E402
import leitor_comum  # noqa: E402
import periodo_fiscal  # noqa: E402

TELAS = (8, 128)  # manual-sale and coupon screens
NF_AVULSA = 32


def gera(lfpd, env, inicio, fim):
    """The file's path and the stored coupons, each with its items."""
    arquivo, linhas = periodo_fiscal.gera([lfpd, "DEMO", "1", str(inicio), str(fim)], env,
                                          "%d-%d" % (inicio, fim))
    cupons = []
    for l in linhas:
        partes = l.split()
        d = dict(p.split("=", 1) for p in partes[1:])
        if partes[0] == "CUPOM":
            d = {k: (int(v) if k != "coo" else int(v)) for k, v in d.items()}
            d["itens"] = []
            cupons.append(d)
        elif partes[0] == "ITEM":
            d = {k: (v if k in ("tipo", "st") else int(v)) for k, v in d.items()}
            cupons[-1]["itens"].append(d)
    return arquivo, cupons


def soma2(valores):
    """A running total cut to cents after every addition (values in 1/10000)."""
    t = 0
    for v in valores:
        t = int((t + v) / 100) * 100
    return t // 100


def cents(v):
    return int(v / 100)


def esperado(cupons, zs):
    """Per register: {(COO, date ddmmyyyy): the fields the stored coupon gives}."""
    z_do_dia = {z["data"]: (z["cro"], z["crz"]) for z in zs}
    r = {"A300": {}, "C550": {}, "A350": {}, "C600": {}}
    for c in cupons:
        if c["origem"] == NF_AVULSA:
            continue
        cancelado = c["situacao"] == 2
        sit = "02" if cancelado else "00"
        bens = [i for i in c["itens"] if i["tipo"] == "P"]
        if c["origem"] in TELAS:
            servicos = [i for i in c["itens"] if i["tipo"] == "S" and i["situacao"] != 2]
            vivos = [i for i in bens if i["situacao"] != 2]
            if servicos:
                total = cents(sum(i["final"] for i in servicos))
                r["A300"][(c["coo"], ddmmaaaa(c["movimento"]))] = {
                    5: sit, 11: cents(c["total"]), 13: total, 16: total,
                    17: cents(sum(i["imposto"] for i in servicos))}
            if vivos:
                total = soma2(i["final"] for i in vivos)
                r["C550"][(c["coo"], ddmmaaaa(c["emissao"]))] = {
                    5: sit, 10: cents(c["total"]), 12: total, 13: total,
                    14: soma2(i["imposto"] for i in vivos)}
            continue
        cro, crz = z_do_dia.get(ddmmaaaa(c["movimento"]), (0, 0))
        servicos = [i for i in c["itens"] if i["tipo"] != "P"]

        def vivo(i):
            return not cancelado and i["situacao"] != 2

        if servicos:
            r["A350"][(c["coo"], ddmmaaaa(c["emissao"]))] = {
                5: sit, 8: cro, 9: crz, 13: cents(c["total"]),
                16: soma2(i["total"] for i in c["itens"] if not vivo(i)),
                23: soma2(i["final"] for i in servicos if vivo(i)),
                24: soma2(i["imposto"] for i in servicos if vivo(i))}
        if bens:
            def por_st(f):
                return soma2(i["final"] for i in bens if vivo(i) and f(i["st"]))
            r["C600"][(c["coo"], ddmmaaaa(c["emissao"]))] = {
                5: sit, 8: cro, 9: crz, 12: cents(c["total"]),
                14: soma2(i["final"] for i in bens if not vivo(i)),
                15: soma2(i["final"] for i in c["itens"] if not vivo(i)),
                23: por_st(lambda s: s not in "FIN"), 25: por_st(lambda s: s == "I"),
                26: por_st(lambda s: s == "N"), 27: por_st(lambda s: s == "F")}
    return r


def confere_cupons(leitura, cupons, zs):
    falhas = []
    for reg, guardados in esperado(cupons, zs).items():
        coo, data = (8, 9) if reg in ("A300", "C550") else (10, 11)
        linhas = {}
        for l in leitura.reg(reg):
            chave = (int(l[coo - 1]), l[data - 1])
            if chave in linhas:
                falhas.append("%s: two lines for COO %d of %s" % (reg, chave[0], chave[1]))
            linhas[chave] = l
        if set(linhas) != set(guardados):
            falhas.append("%s COOs %s, stored coupons %s" % (reg, sorted(linhas),
                                                              sorted(guardados)))
        for chave, campos in guardados.items():
            l = linhas.get(chave)
            if l is None:
                continue
            for n, v in campos.items():
                obtido = l[n - 1]
                if isinstance(v, int) and n not in (8, 9):
                    obtido = fisco_leitor_lfpd.centavos(obtido)
                elif isinstance(v, int):
                    obtido = int(obtido)
                if obtido != v:
                    falhas.append("%s COO %d field %d: %r, stored %r" % (reg, chave[0], n,
                                                                       obtido, v))
    avulsas = [c for c in cupons if c["origem"] == NF_AVULSA]
    print("lfpd_dia_fiscal: %d stored coupons, %d of origin 32" % (len(cupons), len(avulsas)))
    return falhas


def danifica(arquivo):
    """Damaged copies of a good file that the reader must refuse."""
    bruto = open(arquivo, "rb").read().split(b"\r\n")

    def primeira(reg):
        return next(i for i, l in enumerate(bruto) if l.startswith(b"|" + reg + b"|"))

    casos = []
    if any(l.startswith(b"|0200|") for l in bruto):
        sem_0200 = list(bruto)
        del sem_0200[primeira(b"0200")]
        casos.append(("no 0200", b"\r\n".join(sem_0200), "absent from block 0"))
    barra = list(bruto)
    i = primeira(b"0005")
    barra[i] = barra[i].replace(b"|0005|", b"|0005|a|b", 1)
    casos.append(("'|' inside a field", b"\r\n".join(barra), "0005 has"))
    contagem = list(bruto)
    i = primeira(b"9900")
    campos = contagem[i].split(b"|")
    campos[3] = str(int(campos[3]) + 1).encode()
    contagem[i] = b"|".join(campos)
    casos.append(("9900 count", b"\r\n".join(contagem), "9900 of"))
    return periodo_fiscal.recusas(arquivo, casos, lambda c: fisco_leitor_lfpd.le(c).erros)


def confere_periodo(a, per):
    """The files of the period and of the empty period: the failures."""
    falhas = []
    for de, ate in ((per.inicio, per.fim), per.vazio):
        onde = "%d-%d" % (de, ate)
        try:
            arquivo, cupons = gera(a.lfpd, per.env, de, ate)
        except RuntimeError as e:
            falhas.append(str(e))
            continue
        leitura = fisco_leitor_lfpd.le(arquivo)
        falhas += ["%s: %s" % (onde, e) for e in leitura.erros]
        print("lfpd_dia_fiscal: %s: %s" % (onde, leitor_comum.resumo(leitura.linhas)))
        if (de, ate) == per.vazio:
            cheios = [r for r in ("A020", "A300", "A350", "C020", "C550", "C600", "0150")
                      if leitura.reg(r)]
            if cheios or cupons:
                falhas.append("%s: an empty period holds %s" % (onde, cheios))
            continue
        falhas += ["%s: %s" % (onde, f) for f in confere_cupons(leitura, cupons, per.zs)]
        for reg in ("C020", "C300", "0150", "0200", "C600", "A350"):
            if not leitura.reg(reg):
                falhas.append("%s: no %s line" % (onde, reg))
        falhas += danifica(arquivo)
    return falhas


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--lfpd", required=True)
    a = p.parse_args()
    return periodo_fiscal.executa("lfpd_dia_fiscal", a.dia, lambda per: confere_periodo(a, per))


if __name__ == "__main__":
    sys.exit(main())
