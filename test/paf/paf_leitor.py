#!/usr/bin/env python3
"""Independent reader of the PAF-ECF identification file and of the PAF
registers file, written from the record tables of their format, not from the
program that writes them. Checks every line (widths, digit, date and time
fields, CR LF, record order, sort inside each kind), the EAD signature
(openssl pkeyutl -verifyrecover), the stored identification and the N3
digests, and, when given, the coupons stored in a base.

  paf_leitor.py identificacao ARQUIVO --instalacao PASTA --chave PEM
  paf_leitor.py registros ARQUIVO --chave PEM [--identificacao MD5]
                [--cupons LISTAGEM] [--dia AAAAMMDD]
  paf_leitor.py movimento ARQUIVO --chave PEM [--cupons LISTAGEM]
  paf_leitor.py davs ARQUIVO --chave PEM
Exit 0 when the file is accepted, 1 with the reasons otherwise."""

import argparse
import hashlib
import os
import subprocess
import sys
import tempfile

# Field kinds: T text, N digits (numbers, values, padded digits), S digits
# then blanks, D date yyyymmdd, H time hhmmss, C one character.
# (id, width, kind) per record, in line order; then the sort keys.
REGISTROS = {
    "U1": ([(1001, 2, "T"), (1002, 14, "N"), (1003, 14, "T"), (1004, 14, "N"), (1005, 50, "T")], []),
    "A2": ([(2001, 2, "T"), (2002, 8, "D"), (2003, 25, "T"), (2004, 1, "N"), (2005, 12, "N")],
           [2002, 2003, 2004]),
    "P2": ([(3001, 2, "T"), (3002, 14, "N"), (3003, 14, "T"), (3004, 50, "T"), (3005, 6, "T"),
            (3006, 1, "T"), (3007, 1, "T"), (3008, 1, "T"), (3009, 4, "N"), (3010, 12, "N")], [3003]),
    "E2": ([(4001, 2, "T"), (4002, 14, "N"), (4003, 14, "T"), (4004, 50, "T"), (4005, 6, "T"),
            (4006, 1, "T"), (4007, 9, "N")], [4003]),
    "E3": ([(5001, 2, "T"), (5002, 20, "T"), (5003, 1, "C"), (5004, 7, "T"), (5005, 20, "T"),
            (5006, 20, "T"), (5007, 8, "D"), (5008, 6, "H")], []),
    "D2": ([(6001, 2, "T"), (6002, 14, "N"), (6003, 20, "T"), (6004, 1, "C"), (6005, 7, "T"),
            (6006, 20, "T"), (6007, 20, "T"), (6008, 6, "N"), (6009, 13, "N"), (6010, 8, "D"),
            (6011, 30, "T"), (6012, 8, "N"), (6013, 6, "N"), (6014, 3, "N"), (6015, 40, "T"),
            (6016, 14, "N")], [6009]),
    "D3": ([(7001, 2, "T"), (7002, 13, "N"), (7003, 8, "D"), (7004, 3, "N"), (7005, 14, "T"),
            (7006, 100, "T"), (7007, 7, "N"), (7008, 3, "T"), (7009, 8, "N"), (7010, 8, "N"),
            (7011, 8, "N"), (7012, 14, "N"), (7013, 1, "C"), (7014, 4, "N"), (7015, 1, "T"),
            (7016, 1, "N"), (7017, 1, "N")], [7002, 7004]),
    "D4": ([(8001, 2, "T"), (8002, 13, "N"), (8003, 8, "D"), (8004, 6, "H"), (8005, 14, "T"),
            (8006, 100, "T"), (8007, 7, "N"), (8008, 3, "T"), (8009, 8, "N"), (8010, 8, "N"),
            (8011, 8, "N"), (8012, 14, "N"), (8013, 1, "C"), (8014, 4, "N"), (8015, 1, "T"),
            (8016, 1, "N"), (8017, 1, "N"), (8018, 1, "C")], [8002, 8003, 8004]),
    "R01": ([(10001, 3, "T"), (10002, 20, "T"), (10003, 1, "C"), (10004, 7, "T"), (10005, 20, "T"),
             (10006, 20, "T"), (10007, 10, "T"), (10008, 8, "D"), (10009, 6, "H"), (10010, 3, "N"),
             (10011, 14, "N"), (10012, 14, "T"), (10013, 14, "S"), (10014, 14, "T"),
             (10015, 14, "N"), (10016, 40, "T"), (10017, 40, "T"), (10018, 10, "T"),
             (10029, 32, "T"), (10020, 8, "D"), (10021, 8, "D"), (10022, 4, "S")], [10002]),
    "R02": ([(11001, 3, "T"), (11002, 20, "T"), (11003, 1, "C"), (11004, 20, "T"), (11005, 2, "N"),
             (11006, 6, "N"), (11007, 6, "N"), (11008, 6, "N"), (11009, 8, "D"), (11010, 8, "D"),
             (11011, 6, "H"), (11012, 14, "N"), (11013, 1, "T")], [11002, 11005, 11006, 11008]),
    "R03": ([(12001, 3, "T"), (12002, 20, "T"), (12003, 1, "C"), (12004, 20, "T"), (12005, 2, "N"),
             (12006, 6, "N"), (12007, 7, "T"), (12008, 13, "N")], [12002, 12005, 12006, 12007]),
    "R04": ([(13001, 3, "T"), (13002, 20, "T"), (13003, 1, "C"), (13004, 20, "T"), (13005, 2, "N"),
             (13006, 6, "N"), (13007, 6, "N"), (13008, 8, "D"), (13009, 14, "N"), (13010, 13, "N"),
             (13011, 1, "T"), (13012, 13, "N"), (13013, 1, "T"), (13014, 14, "N"), (13015, 1, "T"),
             (13016, 13, "N"), (13017, 1, "T"), (13018, 40, "T"), (13019, 14, "N")],
            [13002, 13005, 13006]),
    "R05": ([(14001, 3, "T"), (14002, 20, "T"), (14003, 1, "C"), (14004, 20, "T"), (14005, 2, "N"),
             (14006, 6, "N"), (14007, 6, "N"), (14008, 3, "N"), (14009, 14, "T"), (14010, 100, "T"),
             (14011, 7, "N"), (14012, 3, "T"), (14013, 8, "N"), (14014, 8, "N"), (14015, 8, "N"),
             (14016, 14, "N"), (14017, 7, "T"), (14018, 1, "T"), (14019, 7, "N"), (14020, 13, "N"),
             (14021, 13, "N"), (14022, 1, "C"), (14023, 1, "C"), (14024, 1, "N"), (14025, 1, "N")],
            [14002, 14005, 14007, 14008]),
    "R06": ([(15001, 3, "T"), (15002, 20, "T"), (15003, 1, "C"), (15004, 20, "T"), (15005, 2, "N"),
             (15006, 6, "N"), (15007, 6, "N"), (15008, 6, "N"), (15009, 4, "N"), (15010, 2, "T"),
             (15011, 8, "D"), (15012, 6, "H")], [15002, 15005, 15006]),
    "R07": ([(16001, 3, "T"), (16002, 20, "T"), (16003, 1, "C"), (16004, 20, "T"), (16005, 2, "N"),
             (16006, 6, "N"), (16007, 6, "N"), (16008, 6, "N"), (16009, 15, "T"), (16010, 13, "N"),
             (16011, 1, "T"), (16012, 13, "N")], [16002, 16005, 16006]),
}
ORDEM = ["U1", "A2", "P2", "E2", "E3", "D2", "D3", "D4", "R01", "R02", "R03", "R04", "R05", "R06", "R07"]
IDENTIFICACAO = {
    "N1": [(1, 2, "T"), (2, 14, "S"), (3, 14, "T"), (4, 14, "T"), (5, 50, "T")],
    "N2": [(1, 2, "T"), (2, 10, "T"), (3, 50, "T"), (4, 10, "T")],
    "N3": [(1, 2, "T"), (2, 50, "T"), (3, 32, "T")],
    "N9": [(1, 2, "T"), (2, 14, "S"), (3, 14, "T"), (4, 6, "N")],
}


# The movement-per-ECF file: the R records with ids 1000 x record + field
# (R01 field 19 is 1029), the user's CNPJ, its state registration and the
# developer's municipal registration as bare digits, the developer's state
# registration as configured; every sort key has the model after the serial
# and R07 sorts by the means of payment after the COO.
def _movimento():
    tabelas = {}
    ordens = {"R01": [], "R02": [2002, 2004, 2005, 2006, 2008],
              "R03": [3002, 3004, 3005, 3006, 3007], "R04": [4002, 4004, 4005, 4006],
              "R05": [5002, 5004, 5005, 5007, 5008], "R06": [6002, 6004, 6005, 6006],
              "R07": [7002, 7004, 7005, 7006, 7009]}
    tipos = {1011: "S", 1012: "S", 1014: "T", 1015: "S"}
    for k in range(1, 8):
        tipo = "R%02d" % k
        campos = []
        for ident, largura, t in REGISTROS[tipo][0]:
            n = ident - 9000 if ident != 10029 else 1029
            campos.append((n, largura, tipos.get(n, t)))
        tabelas[tipo] = (campos, ordens[tipo])
    return tabelas


MOVIMENTO = _movimento()
ORDEM_MOVIMENTO = ["R01", "R02", "R03", "R04", "R05", "R06", "R07"]
# The issued-DAVs file: D1 establishment, D2 DAV, D3 item, D9 counts.
DAVS = {
    "D1": ([(1001, 2, "T"), (1002, 14, "S"), (1003, 14, "S"), (1004, 14, "S"), (1005, 50, "T")], []),
    "D2": ([(2001, 2, "T"), (2002, 14, "S"), (2003, 20, "T"), (2004, 1, "C"), (2005, 7, "T"),
            (2006, 20, "T"), (2007, 20, "T"), (2008, 6, "N"), (2009, 13, "N"), (2010, 8, "D"),
            (2011, 30, "T"), (2012, 8, "N"), (2013, 6, "N"), (2014, 3, "N"), (2015, 40, "T"),
            (2016, 14, "N")], [2009]),
    "D3": ([(3001, 2, "T"), (3002, 13, "N"), (3003, 8, "D"), (3004, 3, "N"), (3005, 14, "T"),
            (3006, 100, "T"), (3007, 7, "N"), (3008, 3, "T"), (3009, 8, "N"), (3010, 8, "N"),
            (3011, 8, "N"), (3012, 14, "N"), (3013, 1, "C"), (3014, 4, "N"), (3015, 1, "T"),
            (3016, 1, "N"), (3017, 1, "N")], [3002, 3004]),
    "D9": ([(4001, 2, "T"), (4002, 14, "S"), (4003, 14, "T"), (4004, 6, "N"), (4005, 6, "N")], []),
}
ORDEM_DAVS = ["D1", "D2", "D3", "D9"]


class Leitura:
    def __init__(self):
        self.erros = []

    def erro(self, texto):
        self.erros.append(texto)


def data_valida(t):
    """yyyymmdd; all zeros stands for a date the source does not hold."""
    if not t.isdigit():
        return False
    if t == "00000000":
        return True
    a, m, d = int(t[:4]), int(t[4:6]), int(t[6:])
    return a >= 2000 and 1 <= m <= 12 and 1 <= d <= 31


def hora_valida(t):
    return t.isdigit() and int(t[:2]) < 24 and int(t[2:4]) < 60 and int(t[4:]) < 60


def campos(linha, leiaute, leitura, onde):
    """The fields of a line by id; checks width and each field's kind."""
    largura = sum(w for _, w, _ in leiaute)
    if len(linha) != largura:
        leitura.erro("%s: %d characters, the record has %d" % (onde, len(linha), largura))
        return None
    r, p = {}, 0
    for ident, w, tipo in leiaute:
        v = linha[p:p + w]
        p += w
        r[ident] = v
        verifica = {"N": str.isdigit, "S": lambda t: t.rstrip(" ").isdigit() or t.strip() == "",
                    "D": lambda t: len(t) == 8 and data_valida(t),
                    "H": lambda t: len(t) == 6 and hora_valida(t)}.get(tipo)
        ok = verifica(v) if verifica else True
        if not ok:
            leitura.erro("%s: field %d %r is not of kind %s" % (onde, ident, v, tipo))
    return r


# Bytes a line of a fiscal file may not hold: the controls and the bytes
# Windows-1252 leaves undefined.
FORA_DO_1252 = set(range(0x20)) | {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}


def linhas_crlf(dados, leitura):
    if not dados.endswith(b"\r\n"):
        leitura.erro("the file does not end in CR LF")
    partes = dados.split(b"\r\n")
    if partes and partes[-1] == b"":
        partes.pop()
    for i, l in enumerate(partes):
        if b"\n" in l or b"\r" in l:
            leitura.erro("line %d: a bare line feed or carriage return" % (i + 1))
        fora = sorted({b for b in l if b in FORA_DO_1252} - {0x0A, 0x0D})
        if fora:
            leitura.erro("line %d: bytes %s are not printable Windows-1252" %
                         (i + 1, " ".join("0x%02x" % b for b in fora)))
    return [l.decode("cp1252", "replace") for l in partes]


def confere_ead(dados, chave, leitura):
    """The last line: "EAD" and 256 hex digits, the RSA block [16, MD5 of the
    bytes before it, zeros] recovered with the public key."""
    p = dados.rfind(b"EAD")
    if p < 0 or len(dados) != p + 261 or not dados.endswith(b"\r\n"):
        leitura.erro("no EAD last line")
        return
    hexa = dados[p + 3:p + 259].decode("ascii", "replace")
    if len(hexa) != 256 or any(c not in "0123456789abcdef" for c in hexa):
        leitura.erro("the EAD is not 256 lower-case hexadecimal digits")
        return
    with tempfile.TemporaryDirectory() as pasta:
        publica = os.path.join(pasta, "pub.pem")
        entrada = os.path.join(pasta, "ead.bin")
        saida = os.path.join(pasta, "rec.bin")
        r = subprocess.run(["openssl", "pkey", "-in", chave, "-pubout", "-out", publica],
                           capture_output=True)
        if r.returncode != 0:
            r = subprocess.run(["cp", chave, publica])
        with open(entrada, "wb") as f:
            f.write(bytes.fromhex(hexa))
        r = subprocess.run(["openssl", "pkeyutl", "-verifyrecover", "-pubin", "-inkey", publica,
                            "-pkeyopt", "rsa_padding_mode:none", "-in", entrada, "-out", saida],
                           capture_output=True)
        if r.returncode != 0:
            leitura.erro("openssl could not recover the EAD: %s" % r.stderr.decode().strip())
            return
        bloco = open(saida, "rb").read()
    if len(bloco) != 128 or bloco[0] != 16 or bloco[1:17] != hashlib.md5(dados[:p]).digest():
        leitura.erro("the EAD does not sign the file's content")


def le_identificacao(arquivo, instalacao, chave):
    leitura = Leitura()
    dados = open(arquivo, "rb").read()
    linhas = linhas_crlf(dados, leitura)
    confere_ead(dados, chave, leitura)
    corpo = linhas[:-1]
    tipos = [l[:2] for l in corpo]
    if not corpo or tipos[0] != "N1" or tipos[1] != "N2" or tipos[-1] != "N9" or \
            any(t != "N3" for t in tipos[2:-1]):
        leitura.erro("records out of order: %s" % tipos)
        return leitura
    n3 = []
    for i, l in enumerate(corpo):
        c = campos(l, IDENTIFICACAO[l[:2]], leitura, "line %d %s" % (i + 1, l[:2]))
        if c and l[:2] == "N3":
            n3.append(c)
    if corpo[0] != corpo[0].upper():
        leitura.erro("N1 is not in capitals")
    nomes = [c[2].rstrip(" ") for c in n3]
    if nomes != sorted(nomes):
        leitura.erro("N3 names out of order")
    for c in n3:
        nome = c[2].rstrip(" ")
        # The list's names as they stand in the installation folder.
        caminho = next((os.path.join(instalacao, n) for n in os.listdir(instalacao)
                        if n.upper() == nome), None)
        esperado = hashlib.md5(open(caminho, "rb").read()).hexdigest().upper() \
            if caminho and os.path.exists(caminho) else " " * 32
        if c[3] != esperado:
            leitura.erro("N3 %s: digest %r, the file has %r" % (nome, c[3], esperado))
    if int(corpo[-1][30:36]) != len(n3):
        leitura.erro("N9 counts %s N3 lines, there are %d" % (corpo[-1][30:36], len(n3)))
    pivo = os.path.join(instalacao, "VbPivo.ini")
    guardada = ""
    if os.path.exists(pivo):
        for l in open(pivo, encoding="cp1252"):
            if l.strip().startswith("IdentificacaoPAF="):
                guardada = l.strip().split("=", 1)[1]
    if guardada != hashlib.md5(dados).hexdigest():
        leitura.erro("stored identification %r is not the file's MD5" % guardada)
    return leitura


def valor(t):
    return int(t)


def le_registros(arquivo, chave, identificacao=None, cupons=None, dia=None):
    leitura = Leitura()
    dados = open(arquivo, "rb").read()
    linhas = linhas_crlf(dados, leitura)
    confere_ead(dados, chave, leitura)
    porTipo = {t: [] for t in ORDEM}
    ultimo = -1
    for i, l in enumerate(linhas[:-1]):
        tipo = l[:3] if l.startswith("R") else l[:2]
        if tipo not in REGISTROS:
            leitura.erro("line %d: unknown record %r" % (i + 1, tipo))
            continue
        if ORDEM.index(tipo) < ultimo:
            leitura.erro("line %d: %s after %s" % (i + 1, tipo, ORDEM[ultimo]))
        ultimo = max(ultimo, ORDEM.index(tipo))
        c = campos(l, REGISTROS[tipo][0], leitura, "line %d %s" % (i + 1, tipo))
        if c:
            porTipo[tipo].append(c)
    for tipo, lista in porTipo.items():
        chaves = [tuple(c[k] for k in REGISTROS[tipo][1]) for c in lista]
        if chaves != sorted(chaves):
            leitura.erro("%s lines are not sorted by %s" % (tipo, REGISTROS[tipo][1]))
    if len(porTipo["U1"]) != 1 or len(porTipo["E3"]) != 1:
        leitura.erro("U1 and E3 must stand once")
    for c in porTipo["R01"]:
        if identificacao and c[10029] != identificacao:
            leitura.erro("R01 carries identification %r, stored %r" % (c[10029], identificacao))
    # Item totaliser codes must be codes that R03 writes (or F1, I1, N1...).
    codigos = {c[12007].strip() for c in porTipo["R03"]}
    for c in porTipo["R05"]:
        cod = c[14017].strip()
        if porTipo["R03"] and cod not in codigos:
            leitura.erro("R05 COO %s item %s: code %r matches no R03" % (c[14006], c[14008], cod))
    if cupons is not None:
        compara_cupons(porTipo, cupons, dia, leitura)
    return leitura, porTipo


def le_tipos(arquivo, chave, tabelas, ordem, leitura):
    """Every line of a signed file of fixed-width records, by kind: width,
    field kinds, record order and the sort inside each kind."""
    dados = open(arquivo, "rb").read()
    linhas = linhas_crlf(dados, leitura)
    confere_ead(dados, chave, leitura)
    porTipo = {t: [] for t in ordem}
    ultimo = -1
    for i, l in enumerate(linhas[:-1]):
        tipo = l[:3] if l.startswith("R") else l[:2]
        if tipo not in tabelas:
            leitura.erro("line %d: unknown record %r" % (i + 1, tipo))
            continue
        if ordem.index(tipo) < ultimo:
            leitura.erro("line %d: %s after %s" % (i + 1, tipo, ordem[ultimo]))
        ultimo = max(ultimo, ordem.index(tipo))
        c = campos(l, tabelas[tipo][0], leitura, "line %d %s" % (i + 1, tipo))
        if c:
            porTipo[tipo].append(c)
    for tipo, lista in porTipo.items():
        chaves = [tuple(c[k] for k in tabelas[tipo][1]) for c in lista]
        if chaves != sorted(chaves):
            leitura.erro("%s lines are not sorted by %s" % (tipo, tabelas[tipo][1]))
    return porTipo


def le_movimento(arquivo, chave, cupons=None):
    """The movement-per-ECF file; with the stored coupons (of its one
    printer), its R04, R05 and R07 against them."""
    leitura = Leitura()
    porTipo = le_tipos(arquivo, chave, MOVIMENTO, ORDEM_MOVIMENTO, leitura)
    if len(porTipo["R01"]) != 1:
        leitura.erro("R01 must stand once, it stands %d times" % len(porTipo["R01"]))
    for c in porTipo["R01"]:
        if c[1020] > c[1021]:
            leitura.erro("R01 period %s to %s" % (c[1020], c[1021]))
    for c in porTipo["R07"]:
        # Never a reversal in this file.
        if c[7011] != "N" or int(c[7012]) != 0:
            leitura.erro("R07 COO %s: reversal %s %s" % (c[7006], c[7011], c[7012]))
    if cupons is not None:
        compara_movimento(porTipo, cupons, leitura)
    return leitura, porTipo


def compara_movimento(porTipo, cupons, leitura):
    """R04 for each coupon with a CCF, "S" only for the exact cancelled
    situation 2, the total unless cancelled with nothing received; R05 per
    item; R07 amounts adding up to what the coupon's forms paid (each line
    one payment, never the coupon's total again)."""
    impressos = [c for c in cupons if int(c["coo"]) != 0]
    r04 = {int(c[4007]): c for c in porTipo["R04"]}
    comCCF = {int(c["coo"]) for c in impressos if int(c.get("ccf", 0)) != 0}
    if set(r04) != comCCF:
        leitura.erro("R04 COOs %s, stored coupons with a CCF %s" % (sorted(r04), sorted(comCCF)))
    for c in impressos:
        coo = int(c["coo"])
        linha = r04.get(coo)
        situacao = int(c["situacao"])
        if linha:
            if (linha[4015] == "S") != (situacao == 2):
                leitura.erro("R04 COO %d: cancellation %s, situation %d" % (coo, linha[4015], situacao))
            if situacao != 2 and valor(linha[4014]) != centavos(c["total"]):
                leitura.erro("R04 COO %d: total %s, stored %s" % (coo, linha[4014], c["total"]))
        itens = [r for r in porTipo["R05"] if int(r[5006]) == coo]
        if len(itens) != len(c["itens"]):
            leitura.erro("COO %d: %d R05 lines, %d stored items" % (coo, len(itens), len(c["itens"])))
        pagos = sum(valor(r[7010]) for r in porTipo["R07"] if int(r[7006]) == coo)
        esperado = sum(centavos(p["valor"]) for p in c["pagtos"])
        if pagos != esperado:
            leitura.erro("COO %d: R07 amounts add up to %d, the forms paid %d" % (coo, pagos, esperado))


def le_davs(arquivo, chave):
    """The issued-DAVs file: one D1, the D2 and D3 lines, a D9 that counts
    them, every D3 under a D2, item numbers 1, 2, ... per DAV."""
    leitura = Leitura()
    porTipo = le_tipos(arquivo, chave, DAVS, ORDEM_DAVS, leitura)
    if len(porTipo["D1"]) != 1 or len(porTipo["D9"]) != 1:
        leitura.erro("D1 and D9 must stand once")
        return leitura, porTipo
    d9 = porTipo["D9"][0]
    if int(d9[4004]) != len(porTipo["D2"]) or int(d9[4005]) != len(porTipo["D3"]):
        leitura.erro("D9 counts %s D2 and %s D3, there are %d and %d" % (
            d9[4004], d9[4005], len(porTipo["D2"]), len(porTipo["D3"])))
    if d9[4002] != porTipo["D1"][0][1002]:
        leitura.erro("D9 CNPJ %r, D1 %r" % (d9[4002], porTipo["D1"][0][1002]))
    numeros = [c[2009] for c in porTipo["D2"]]
    for numero in numeros:
        itens = [int(c[3004]) for c in porTipo["D3"] if c[3002] == numero]
        if itens != list(range(1, len(itens) + 1)):
            leitura.erro("DAV %s: item numbers %s" % (numero, itens))
    for c in porTipo["D3"]:
        if c[3002] not in numeros:
            leitura.erro("D3 names DAV %s, which has no D2" % c[3002])
        if c[3013] not in "TS" and c[3014] != "0000":
            leitura.erro("D3 DAV %s item %s: rate %s for situation %s" % (
                c[3002], c[3004], c[3014], c[3013]))
    return leitura, porTipo


def le_listagem(texto):
    """vb_lista_cupons output: CUPOM, ITEM and PAGTO lines."""
    cupons = []
    for l in texto.splitlines():
        partes = l.split()
        if not partes:
            continue
        d = dict(p.split("=", 1) for p in partes[1:] if "=" in p)
        if partes[0] == "CUPOM":
            d["itens"], d["pagtos"] = [], []
            cupons.append(d)
        elif partes[0] == "ITEM" and cupons:
            cupons[-1]["itens"].append(d)
        elif partes[0] == "PAGTO" and cupons:
            cupons[-1]["pagtos"].append(d)
    return cupons


def centavos(t):
    negativo = t.startswith("-")
    inteiro, _, dec = t.lstrip("-").partition(",")
    v = int(inteiro) * 100 + int((dec + "00")[:2])
    return -v if negativo else v


def compara_cupons(porTipo, cupons, dia, leitura):
    """R04/R05/R07 against the coupons stored in the base."""
    r04 = {int(c[13007]): c for c in porTipo["R04"]}
    # The file takes the coupons of the origins till, pre-sale, DAV, DAV-OS
    # and manual invoice (0x57): a manual invoice's companion (128), a
    # manual sale (8) and a loose invoice (32) were never printed.
    guardados = {int(c["coo"]): c for c in cupons if int(c.get("origem", 1)) & 0x57}
    if set(r04) != set(guardados):
        leitura.erro("R04 COOs %s, stored coupons %s" % (sorted(r04), sorted(guardados)))
    for coo, c in guardados.items():
        linha = r04.get(coo)
        if not linha:
            continue
        cancelado = int(c["situacao"]) & 2 != 0
        if (linha[13015] == "S") != cancelado:
            leitura.erro("R04 COO %d: cancellation %s" % (coo, linha[13015]))
        if not cancelado and valor(linha[13014]) != centavos(c["total"]):
            leitura.erro("R04 COO %d: total %s, stored %s" % (coo, linha[13014], c["total"]))
        itens = [r for r in porTipo["R05"] if int(r[14006]) == coo]
        if len(itens) != len(c["itens"]):
            leitura.erro("COO %d: %d R05 lines, %d stored items" % (coo, len(itens), len(c["itens"])))
        for r, i in zip(itens, c["itens"]):
            if (r[14018] == "S") != (i["cancelado"] == "1"):
                leitura.erro("COO %d item %s: cancellation differs" % (coo, r[14008]))
        pagos = sorted(valor(r[16010]) for r in porTipo["R07"] if int(r[16006]) == coo)
        esperados = sorted(centavos(p["valor"]) for p in c["pagtos"])
        if pagos and pagos != esperados:
            leitura.erro("COO %d: R07 amounts %s, stored %s" % (coo, pagos, esperados))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("modo", choices=["identificacao", "registros", "movimento", "davs"])
    p.add_argument("arquivo")
    p.add_argument("--chave", required=True)
    p.add_argument("--instalacao")
    p.add_argument("--identificacao")
    p.add_argument("--cupons")
    p.add_argument("--dia")
    a = p.parse_args()
    if a.modo == "identificacao":
        leitura = le_identificacao(a.arquivo, a.instalacao, a.chave)
    elif a.modo == "movimento":
        cupons = le_listagem(open(a.cupons).read()) if a.cupons else None
        leitura, _ = le_movimento(a.arquivo, a.chave, cupons)
    elif a.modo == "davs":
        leitura, _ = le_davs(a.arquivo, a.chave)
    else:
        cupons = le_listagem(open(a.cupons).read()) if a.cupons else None
        leitura, _ = le_registros(a.arquivo, a.chave, a.identificacao, cupons, a.dia)
    for e in leitura.erros:
        print("paf_leitor: " + e)
    if leitura.erros:
        return 1
    print("paf_leitor: %s accepted" % a.arquivo)
    return 0


if __name__ == "__main__":
    sys.exit(main())
