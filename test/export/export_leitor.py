#!/usr/bin/env python3
"""Independent reader of the export files for peripherals: the product
export and the coupon export. Each line is parsed by its configuration
(fixed widths when the separator is 0, else the separator; the "C", "I" and
"P" letters of the coupon lines; dates and times by their format 0 to 5) and
its fields are compared with the stored records they come from, given by
field code (as vb_dados_exportacao lists them: amounts in 1/10,000, dates
yyyymmdd, times hhmmss). The payment lines' applied amounts are worked out
again from the parcels and their index entries, and must add up to each
parcel."""

import re

LARGURA_MAXIMA = 259

# Appender of each field code: v value, i integer, t text, c char, d date/time.
TIPOS_CUPOM = {}
for _c in (0, 1, 18, 45, 46):
    TIPOS_CUPOM[_c] = "i"
for _c in (2, 3, 4, 67):
    TIPOS_CUPOM[_c] = "d"
for _c in list(range(8, 16)) + list(range(31, 45)) + [64, 65, 66]:
    TIPOS_CUPOM[_c] = "v"
for _c in (6, 26, 27, 47, 48, 49, 63):
    TIPOS_CUPOM[_c] = "c"
for _c in range(0, 68):
    TIPOS_CUPOM.setdefault(_c, "t")

TIPOS_PRODUTO = {0: "v", 1: "v", 2: "i", 9: "c", 10: "c", 25: "v", 26: "v", 27: "d", 28: "c",
                 29: "t", 30: "v", 31: "v", 32: "v", 33: "t", 34: "t", 35: "c"}
for _c in range(3, 9):
    TIPOS_PRODUTO.setdefault(_c, "t")
for _base in (11, 18):
    for _o, _t in enumerate("vvvddii"):
        TIPOS_PRODUTO[_base + _o] = _t


class Leitura:
    def __init__(self):
        self.erros = []
        self.linhas = {}

    def erro(self, texto):
        if len(self.erros) < 50:
            self.erros.append(texto)

    def conta(self, letra):
        self.linhas[letra] = self.linhas.get(letra, 0) + 1


class Campo:
    def __init__(self, lista):
        (self.codigo, self.tamanho, self.decimais, self.virgula, self.formato,
         sep) = lista
        self.sep = chr(sep) if sep else ""

    def largura_data(self):
        s = len(self.sep)
        return {0: 6 + 2 * s, 1: 6 + 2 * s, 2: 8 + 2 * s, 3: 8 + 2 * s, 4: 4 + s,
                5: 6 + 2 * s}.get(self.formato, 0)


def linhas_arquivo(conteudo, leitura, sep=""):
    if conteudo and not conteudo.endswith("\r\n"):
        leitura.erro("the file does not end in CR LF")
    partes = conteudo.split("\r\n")
    if partes and partes[-1] == "":
        partes.pop()
    for p in partes:
        if "\n" in p or "\r" in p:
            leitura.erro("a line break other than CR LF")
        # Read as Latin-1: the controls and the bytes Windows-1252 leaves
        # undefined are the characters below; the file's own separator may
        # be one of them.
        fora = sorted({c for c in p if ord(c) < 0x20 or ord(c) in (0x7F, 0x81, 0x8D, 0x8F, 0x90,
                                                                  0x9D)} - {"\r", "\n", sep})
        if fora:
            leitura.erro("bytes %s are not printable Windows-1252" %
                         " ".join("0x%02x" % ord(c) for c in fora))
    return partes


def divide(texto, campos, tipos, separador, leitura, onde):
    """The line's field texts, by widths or by the separator."""
    if separador:
        valores = texto.split(separador)
        if len(valores) != len(campos):
            leitura.erro("%s: %d fields, the configuration has %d" % (onde, len(valores),
                                                                      len(campos)))
            return None
        return valores
    valores, p = [], 0
    for c in campos:
        if tipos[c.codigo] == "d":
            n = c.largura_data()
        else:
            n = min(c.tamanho, LARGURA_MAXIMA)
        valores.append(texto[p:p + n])
        p += n
    if p != len(texto):
        leitura.erro("%s: %d characters, the widths add up to %d" % (onde, len(texto), p))
        return None
    return valores


def le_valor(texto, c, fixo):
    """The amount a value field states, in units of its decimals."""
    padrao = r"\d+,\d{%d}" % c.decimais if c.virgula and c.decimais else r"\d+"
    if not re.fullmatch(padrao, texto) or (fixo and len(texto) != min(c.tamanho,
                                                                       LARGURA_MAXIMA)):
        return None
    return int(texto.replace(",", ""))


def valor_esperado(bruto, decimais):
    """The stored amount (1/10,000) at the field's decimals: sign lost,
    the rest dropped, never rounded."""
    a = abs(int(bruto))
    return a * 10 ** (decimais - 4) if decimais >= 4 else a // 10 ** (4 - decimais)


def le_data(texto, c):
    s = re.escape(c.sep)
    padroes = {0: r"(\d\d)%s(\d\d)%s(\d\d)" % (s, s), 1: r"(\d\d)%s(\d\d)%s(\d\d)" % (s, s),
               2: r"(\d\d)%s(\d\d)%s(\d{4})" % (s, s), 3: r"(\d{4})%s(\d\d)%s(\d\d)" % (s, s),
               4: r"(\d\d)%s(\d\d)" % s, 5: r"(\d\d)%s(\d\d)%s(\d\d)" % (s, s)}
    if c.formato not in padroes:
        return "" if texto == "" else None
    m = re.fullmatch(padroes[c.formato], texto)
    if not m:
        return None
    g = m.groups()
    if c.formato == 0:
        return "%s%s%s" % (g[2], g[1], g[0])  # yymmdd
    if c.formato == 1:
        return "%s%s%s" % g
    if c.formato == 2:
        return "%s%s%s" % (g[2], g[1], g[0])
    return "".join(g)


def data_esperada(bruto, c):
    t = "%08d" % int(bruto) if c.formato <= 3 else "%06d" % int(bruto)
    if c.formato in (0, 1):
        return t[2:]
    if c.formato == 4:
        return t[:4]
    if c.formato in (2, 3, 5):
        return t
    return ""


def confere(valor, campo, tipo, esperado, fixo, leitura, onde):
    """One field against its source; esperado None: only its form."""
    c = campo
    largura = min(c.tamanho, LARGURA_MAXIMA)
    nome = "%s field %d" % (onde, c.codigo)
    if tipo == "v":
        lido = le_valor(valor, c, fixo)
        if lido is None:
            leitura.erro("%s: %r is no amount with %d decimals" % (nome, valor, c.decimais))
        elif esperado is not None:
            e = valor_esperado(esperado, c.decimais)
            if fixo:
                e = int(("%0*d" % (largura, e))[:largura] or "0")
            if lido != e:
                leitura.erro("%s: %r, the stored amount gives %d" % (nome, valor, e))
        return lido
    if tipo == "i":
        if not re.fullmatch(r"\d+", valor) or (fixo and len(valor) != largura):
            leitura.erro("%s: %r is no number" % (nome, valor))
        elif esperado is not None and int(valor) != int(esperado):
            leitura.erro("%s: %r, stored %s" % (nome, valor, esperado))
        return valor
    if tipo == "d":
        lido = le_data(valor, c)
        if lido is None:
            leitura.erro("%s: %r is not in format %d" % (nome, valor, c.formato))
        elif esperado is not None and lido != data_esperada(esperado, c):
            leitura.erro("%s: %r, stored %s" % (nome, valor, esperado))
        return lido
    # Texts and characters.
    if esperado is not None:
        e = esperado if fixo else esperado.strip()
        e = e[:largura].ljust(largura) if fixo else e[:LARGURA_MAXIMA]
        if valor != e:
            leitura.erro("%s: %r, stored %r" % (nome, valor, esperado))
    return valor


def digitos(t):
    return "".join(ch for ch in t if ch.isdigit())


def fonte_cupom(codigo, cupom):
    """What the coupon line's field states, from the stored coupon."""
    v = cupom.get(str(codigo))
    if codigo == 5:
        return v.upper().replace("-", "")
    if codigo == 6:
        return "S" if int(v) == 2 else "N"
    if codigo in (17, 25):
        return digitos(v)
    if codigo == 27:
        return "S" if int(v) != 0 else "N"
    return v


def fonte_item(codigo, item):
    v = item.get(str(codigo))
    if codigo == 47:
        return "S" if int(v) == 2 else "N"
    return v


def aplica(pagamento):
    """The applied amount of each index entry, form by form: a parcel's
    open amount goes to the earlier entries first."""
    abertos = [int(p[0]) for p in pagamento["parcelas"]]
    por_forma = []
    for forma in pagamento["formas"]:
        aplicados = []
        for indice, recebido in forma["indices"]:
            if indice >= len(abertos):
                return None
            a = min(abertos[indice], int(recebido))
            abertos[indice] -= a
            aplicados.append(a)
        por_forma.append(aplicados)
    return por_forma


def le_cupons(conteudo, configuracao, cupons):
    """The coupon export file against the stored coupons, in their order."""
    leitura = Leitura()
    sep = chr(configuracao["separador"]) if configuracao["separador"] else ""
    fixo = not sep
    campos = [Campo(c) for c in configuracao["campos"] if c[0] <= 67]
    por_letra = {"C": [c for c in campos if c.codigo <= 30],
                 "I": [c for c in campos if 31 <= c.codigo <= 60],
                 "P": [c for c in campos if c.codigo >= 61]}
    linhas = linhas_arquivo(conteudo, leitura, sep)
    esperadas = []
    for cupom in cupons:
        coo = cupom["0"]
        if por_letra["C"]:
            esperadas.append(("C", coo, cupom, None))
        if por_letra["I"]:
            for item in cupom["itens"]:
                esperadas.append(("I", coo, item, None))
        for pagamento in cupom["pagamentos"]:
            aplicados = aplica(pagamento)
            if aplicados is None:
                leitura.erro("COO %s: an index entry names a missing parcel" % coo)
                continue
            for f, forma in enumerate(pagamento["formas"]):
                for k, (indice, recebido) in enumerate(forma["indices"]):
                    if por_letra["P"]:
                        esperadas.append(("P", coo, forma,
                                          (aplicados[f][k], int(recebido),
                                           pagamento["parcelas"][indice][1], pagamento, indice)))
    if len(linhas) != len(esperadas):
        leitura.erro("%d lines, the stored coupons give %d" % (len(linhas), len(esperadas)))
    # Applied amounts read back, per payment and parcel.
    somas = {}
    for n, (texto, (letra, coo, fonte, extra)) in enumerate(zip(linhas, esperadas)):
        onde = "line %d (%s, COO %s)" % (n + 1, letra, coo)
        if not texto.startswith(letra):
            leitura.erro("%s: starts with %r" % (onde, texto[:1]))
            continue
        leitura.conta(letra)
        corpo = texto[1:]
        if sep:
            if not corpo.startswith(sep):
                leitura.erro("%s: no separator after the letter" % onde)
                continue
            corpo = corpo[1:]
        valores = divide(corpo, por_letra[letra], TIPOS_CUPOM, sep, leitura, onde)
        if valores is None:
            continue
        for c, valor in zip(por_letra[letra], valores):
            tipo = TIPOS_CUPOM[c.codigo]
            if letra == "C":
                esperado = fonte_cupom(c.codigo, fonte)
            elif letra == "I":
                esperado = fonte_item(c.codigo, fonte)
            else:
                aplicado, recebido, vencimento, pagamento, indice = extra
                esperado = {61: fonte.get("61"), 62: fonte.get("62"),
                            63: "S" if int(fonte.get("63", 0)) == 1 else "N",
                            64: aplicado, 65: recebido, 66: recebido - aplicado,
                            67: vencimento}[c.codigo]
            lido = confere(valor, c, tipo, esperado, fixo, leitura, onde)
            if letra == "P" and c.codigo == 64 and lido is not None:
                chave = (id(extra[3]), extra[4])
                anterior = somas.get(chave, (0,))[0]
                somas[chave] = (anterior + lido, extra[3], extra[4], c, coo)
    # The applied amounts of a parcel add up to what was received for it,
    # never past the parcel.
    for soma, pagamento, indice, c, coo in somas.values():
        valor = int(pagamento["parcelas"][indice][0])
        recebido = sum(int(r) for f in pagamento["formas"] for i, r in f["indices"] if i == indice)
        if soma != valor_esperado(min(valor, recebido), c.decimais):
            leitura.erro("COO %s, parcel %d: applied %d, parcel %d, received %d" %
                         (coo, indice, soma, valor, recebido))
    return leitura


def le_produtos(conteudo, configuracao, produtos):
    """The product export file: one line per product, in their order."""
    leitura = Leitura()
    sep = chr(configuracao["separador"]) if configuracao["separador"] else ""
    campos = [Campo(c) for c in configuracao["campos"]]
    for c in campos:
        if c.codigo > 35:
            leitura.erro("field code %d has no product field" % c.codigo)
            return leitura
    linhas = linhas_arquivo(conteudo, leitura, sep)
    if len(linhas) != len(produtos):
        leitura.erro("%d lines, %d products" % (len(linhas), len(produtos)))
    for n, (texto, produto) in enumerate(zip(linhas, produtos)):
        onde = "line %d (%s)" % (n + 1, produto.get("7"))
        leitura.conta("produto")
        valores = divide(texto, campos, TIPOS_PRODUTO, sep, leitura, onde)
        if valores is None:
            continue
        for c, valor in zip(campos, valores):
            confere(valor, c, TIPOS_PRODUTO[c.codigo], produto.get(str(c.codigo)), not sep,
                    leitura, onde)
    return leitura
