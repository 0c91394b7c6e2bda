#!/usr/bin/env python3
"""A reader of the Convenio ICMS 57/95 file, written from the public layout
apart from the stand-in that writes it: every line 126 printable
Windows-1252 characters ending in CR LF, 10 and 11 first, the types in
ascending order, each 60M followed by its 60A, 60D and 60I and the 60R
after every 60M, the numeric fields digits, the 90 counts equal to the
lines, and the sums that tie the registers together (60A to 60M, 60I to 60D
and 60R, a 75 for every product of the 60 lines). A signed file (the Menu
Fiscal's) ends with one EAD line, "EAD" and 256 lower-case hexadecimal
digits, outside the registers and the 90 counts.

    sintegra_leitor.py FILE      prints the faults; exit 1 when there are any
"""

import collections
import sys

LARGURA = 126
INDEFINIDOS = {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}

# (name, width, numeric) of each register, after its type (and subtype).
LEIAUTES = {
    "10": [("cnpj", 14, 1), ("ie", 14, 0), ("nome", 35, 0), ("municipio", 30, 0), ("uf", 2, 0),
           ("fax", 10, 1), ("inicio", 8, 1), ("fim", 8, 1), ("estrutura", 1, 0),
           ("natureza", 1, 0), ("finalidade", 1, 0)],
    "11": [("logradouro", 34, 0), ("numero", 5, 1), ("complemento", 22, 0), ("bairro", 15, 0),
           ("cep", 8, 1), ("contato", 28, 0), ("telefone", 12, 1)],
    "60M": [("data", 8, 1), ("serie", 20, 0), ("ordem", 3, 1), ("modelo", 2, 0),
            ("coo_inicial", 6, 1), ("coo_final", 6, 1), ("crz", 6, 1), ("cro", 3, 1),
            ("bruta", 16, 1), ("gt", 16, 1), ("brancos", 37, 0)],
    "60A": [("data", 8, 1), ("serie", 20, 0), ("situacao", 4, 0), ("valor", 12, 1),
            ("brancos", 79, 0)],
    "60D": [("data", 8, 1), ("serie", 20, 0), ("produto", 14, 0), ("quantidade", 13, 1),
            ("valor", 16, 1), ("base", 16, 1), ("situacao", 4, 0), ("icms", 13, 1),
            ("brancos", 19, 0)],
    "60I": [("data", 8, 1), ("serie", 20, 0), ("modelo", 2, 0), ("coo", 6, 1), ("item", 3, 1),
            ("produto", 14, 0), ("quantidade", 13, 1), ("unitario", 13, 1), ("base", 12, 1),
            ("situacao", 4, 0), ("icms", 12, 1), ("brancos", 16, 0)],
    "60R": [("mes_ano", 6, 1), ("produto", 14, 0), ("quantidade", 13, 1), ("valor", 16, 1),
            ("base", 16, 1), ("situacao", 4, 0), ("brancos", 54, 0)],
    "61": [("brancos1", 14, 0), ("brancos2", 14, 0), ("data", 8, 1), ("modelo", 2, 1),
           ("serie", 3, 0), ("subserie", 2, 0), ("numero_inicial", 6, 1), ("numero_final", 6, 1),
           ("valor", 13, 1), ("base", 13, 1), ("icms", 12, 1), ("isenta", 13, 1),
           ("outras", 13, 1), ("aliquota", 4, 1), ("branco", 1, 0)],
    "75": [("inicio", 8, 1), ("fim", 8, 1), ("produto", 14, 0), ("ncm", 8, 0),
           ("descricao", 53, 0), ("unidade", 6, 0), ("ipi", 5, 1), ("icms", 4, 1),
           ("reducao", 5, 1), ("base_st", 13, 1)],
}
SITUACOES = {"F", "I", "N", "CANC", "DESC", "ISS"}


class Leitura:
    def __init__(self):
        self.erros = []
        self.linhas = []  # dicts with "tipo" and the fields, numbers as int
        self.ead = None  # the signature's hexadecimal digits, when signed

    def erro(self, texto):
        self.erros.append(texto)


def _campos(tipo, resto, n, leitura):
    r = {"tipo": tipo, "linha": n}
    p = 0
    for nome, largura, numerico in LEIAUTES[tipo]:
        valor = resto[p:p + largura]
        p += largura
        if numerico:
            if not valor.isdigit():
                leitura.erro("line %d (%s): field %s %r is not digits" % (n, tipo, nome, valor))
                valor = "0"
            r[nome] = int(valor)
        else:
            r[nome] = valor.rstrip()
    return r


def _le_90(t, n, leitura, dez):
    r = {"tipo": "90", "linha": n, "cnpj": t[2:16], "ie": t[16:30].rstrip(), "contagens": {}}
    if dez and (r["cnpj"] != "%014d" % dez["cnpj"] or r["ie"] != dez["ie"]):
        leitura.erro("line %d: 90 names another taxpayer than 10" % n)
    pares = t[30:125]
    for i in range(0, len(pares) - 9, 10):
        par = pares[i:i + 10]
        if not par.strip():
            if pares[i:].strip():
                leitura.erro("line %d: 90 has a gap between its counts" % n)
            break
        if not par.isdigit():
            leitura.erro("line %d: 90 count %r is not digits" % (n, par))
            continue
        r["contagens"][par[:2]] = int(par[2:])
    if not t[125].isdigit():
        leitura.erro("line %d: 90 does not end in the number of 90 lines" % n)
    r["quantos_90"] = int(t[125]) if t[125].isdigit() else 0
    return r


def le(dados):
    """Reads the file's bytes; a Leitura with the lines and the faults."""
    leitura = Leitura()
    if not dados.endswith(b"\r\n"):
        leitura.erro("the file does not end in CR LF")
    partes = dados.split(b"\r\n")
    if partes and partes[-1] == b"":
        partes.pop()
    if partes and partes[-1].startswith(b"EAD"):
        ead = partes.pop()[3:]
        if len(ead) != 256 or any(b not in b"0123456789abcdef" for b in ead):
            leitura.erro("line %d: the EAD is not 256 lower-case hexadecimal digits" %
                         (len(partes) + 1))
        leitura.ead = ead.decode("ascii", "replace")
    dez = None
    for n, bruta in enumerate(partes, 1):
        fora = sorted({b for b in bruta if b < 0x20 or b in INDEFINIDOS})
        if fora:
            leitura.erro("line %d: bytes %s are not printable Windows-1252" %
                         (n, " ".join("0x%02x" % b for b in fora)))
        t = bruta.decode("cp1252", "replace")
        if len(t) != LARGURA:
            leitura.erro("line %d: %d characters, not %d" % (n, len(t), LARGURA))
            continue
        tipo = t[:2]
        if tipo == "60":
            tipo = t[:3]
            resto = t[3:]
        else:
            resto = t[2:]
        if tipo == "90":
            leitura.linhas.append(_le_90(t, n, leitura, dez))
            continue
        if tipo not in LEIAUTES:
            leitura.erro("line %d: unknown register %r" % (n, tipo))
            continue
        r = _campos(tipo, resto, n, leitura)
        if tipo == "10":
            dez = r
        if tipo in ("60A", "60D", "60I", "60R") and r["situacao"] not in SITUACOES and not (
                len(r["situacao"]) == 4 and r["situacao"].isdigit()):
            leitura.erro("line %d: tax situation %r" % (n, r["situacao"]))
        leitura.linhas.append(r)
    _confere_ordem(leitura)
    _confere_90(leitura, len(partes))
    _confere_somas(leitura)
    return leitura


def _confere_ordem(leitura):
    tipos = [l["tipo"] for l in leitura.linhas]
    if tipos[:2] != ["10", "11"]:
        leitura.erro("the file does not start with 10 and 11: %s" % tipos[:2])
    anterior, m_visto, r_visto, sub = "", None, False, ""
    ordem_sub = {"60M": 0, "60A": 1, "60D": 2, "60I": 3}
    for l in leitura.linhas:
        tipo = l["tipo"]
        if tipo[:2] < anterior[:2]:
            leitura.erro("line %d: %s after %s" % (l["linha"], tipo, anterior))
        if tipo in ordem_sub:
            if r_visto:
                leitura.erro("line %d: %s after a 60R" % (l["linha"], tipo))
            if tipo == "60M":
                m_visto = l
            elif m_visto is None:
                leitura.erro("line %d: %s before any 60M" % (l["linha"], tipo))
            elif ordem_sub[tipo] < ordem_sub.get(sub, 0):
                leitura.erro("line %d: %s after %s" % (l["linha"], tipo, sub))
            elif (l["data"], l["serie"]) != (m_visto["data"], m_visto["serie"]):
                leitura.erro("line %d: %s of another day or printer than its 60M" %
                             (l["linha"], tipo))
            sub = tipo
        elif tipo == "60R":
            r_visto = True
        anterior = tipo
    if not tipos or tipos[-1] != "90":
        leitura.erro("the file does not end with 90")


def _confere_90(leitura, total):
    noventas = [l for l in leitura.linhas if l["tipo"] == "90"]
    contados = collections.Counter(l["tipo"][:2] for l in leitura.linhas)
    declarados = {}
    for l in noventas:
        if l["quantos_90"] != len(noventas):
            leitura.erro("line %d: says %d lines 90, the file has %d" %
                         (l["linha"], l["quantos_90"], len(noventas)))
        declarados.update(l["contagens"])
    for tipo, n in contados.items():
        if tipo in ("10", "11", "90"):
            continue
        if declarados.get(tipo) != n:
            leitura.erro("90 counts %s lines of type %s, the file has %d" %
                         (declarados.get(tipo), tipo, n))
    for tipo in declarados:
        if tipo != "99" and tipo not in contados:
            leitura.erro("90 counts type %s, which the file does not hold" % tipo)
    if declarados.get("99") != total:
        leitura.erro("90 counts %s lines in all, the file has %d" % (declarados.get("99"), total))


def _confere_somas(leitura):
    m, a, i_por_m, d_por_m = None, {}, {}, {}
    mensal, produtos, vendidos = collections.Counter(), set(), set()

    def fecha():
        if m is None:
            return
        soma = sum(a.values())
        if soma != m["bruta"]:
            leitura.erro("60M of line %d: gross sales %d cents, its 60A sum to %d" %
                         (m["linha"], m["bruta"], soma))
        if i_por_m != d_por_m:
            leitura.erro("60M of line %d: the 60D lines are not the sums of its 60I lines" %
                         m["linha"])

    for l in leitura.linhas:
        tipo = l["tipo"]
        if tipo == "60M":
            fecha()
            m, a, i_por_m, d_por_m = l, {}, collections.Counter(), collections.Counter()
        elif tipo == "60A":
            if l["situacao"] in a:
                leitura.erro("line %d: a second 60A %s under its 60M" % (l["linha"], l["situacao"]))
            a[l["situacao"]] = l["valor"]
        elif tipo == "60I":
            chave = (l["produto"], l["situacao"])
            for campo in ("quantidade", "base", "icms"):
                i_por_m[chave + (campo,)] += l[campo]
            mes = l["data"] // 100
            mensal[("%02d%04d" % (mes % 100, mes // 100), l["produto"], l["situacao"],
                    "quantidade")] += l["quantidade"]
            mensal[("%02d%04d" % (mes % 100, mes // 100), l["produto"], l["situacao"],
                    "base")] += l["base"]
            vendidos.add(l["produto"])
        elif tipo == "60D":
            chave = (l["produto"], l["situacao"])
            for campo in ("quantidade", "base", "icms"):
                d_por_m[chave + (campo,)] += l[campo]
            # 60I carries no item value: the 60D values are summed by month.
            mes = l["data"] // 100
            mensal[("%02d%04d" % (mes % 100, mes // 100), l["produto"], l["situacao"],
                    "valor")] += l["valor"]
            vendidos.add(l["produto"])
        elif tipo == "60R":
            chave = ("%06d" % l["mes_ano"], l["produto"], l["situacao"])
            for campo in ("quantidade", "base", "valor"):
                mensal[chave + (campo,)] -= l[campo]
            vendidos.add(l["produto"])
        elif tipo == "75":
            if l["produto"] in produtos:
                leitura.erro("line %d: a second 75 of %s" % (l["linha"], l["produto"]))
            produtos.add(l["produto"])
    fecha()
    if any(mensal.values()):
        leitura.erro("the 60R lines are not the sums of the 60I and 60D lines by month and "
                     "product")
    for p in sorted(vendidos - produtos):
        leitura.erro("product %s of the 60 lines has no 75" % p)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    leitura = le(open(sys.argv[1], "rb").read())
    for e in leitura.erros:
        print("sintegra_leitor: " + e)
    return 1 if leitura.erros else 0


if __name__ == "__main__":
    sys.exit(main())
