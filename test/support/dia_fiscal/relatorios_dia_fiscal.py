#!/usr/bin/env python3
"""The nine data reports of the fixture's first day, asked of a server
program on loopback (a copy of the fixture's site, the ERP stand-in's report
generator behind it) by a client that logs in as a module program and
fetches each file by the transfer of the temporary kind; each file read by
an independent reader of the report file (header, column descriptions, one
line per main and subordinate line, fields tab-separated) and compared:
CFE with the stored coupons, COO with the printer's tape, MAP and TAQ with
the Z on the tape, TOT per form with the tape's means of payment and
"Troco", TVE's totals with the items sold, TEF with the card payments, TRO
with the stored payments before the operator change, PGT with the stored
payments. Then the report program lays each file out as a person reads it
(its text, the one the window shows, saves and prints): the report's title
and legal name, column titles, one row a record, and the totals; CFE's rows
and totals, PGT's and TVE's totals read back from that text against decimal
sums of the stored coupons: the live coupons and their live items (the day
holds a cancelled coupon and a cancelled item), a cancelled coupon shown as
cancelled without a negative change."""

import argparse
import contextlib
import decimal
import os
import re
import signal
import subprocess
import sys
import tempfile
import glob
import shutil
from decimal import Decimal

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", "..", ".."))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(RAIZ, "test", "paf"))
from check_dia_fiscal import copia_sitio, dias_resumo  # noqa: E402
import paf_leitor  # noqa: E402
from periodo_fiscal import zs_da_fita  # noqa: E402

CODIGOS = ("CFE", "COO", "MAP", "TOT", "TAQ", "TVE", "TEF", "TRO", "PGT")
# The origins the data reports take (till, pre-sale, DAV, DAV-OS, manual
# invoice) and the situations of the totals (issued, and 4).
ORIGENS = 0x57
SITUACOES_VENDA = (1, 4)
# Payment kinds by their names on the reports.
TIPOS_PAGAMENTO = {1: "Dinheiro", 2: "Cheque", 4: "TEF"}
centavos = paf_leitor.centavos


class Relatorio:
    def __init__(self):
        self.codigo = self.razao = None
        self.colunas, self.subordinadas, self.linhas, self.erros = [], [], [], []


def le_relatorio(caminho):
    """The report file as the stand-in's README lays it out: Windows-1252,
    CR LF, "RELATORIO", "COLUNAS", optional "COLUNAS-SUBORDINADAS", then "L"
    and "S" lines whose fields match the columns in number and width."""
    r = Relatorio()
    dados = open(caminho, "rb").read()
    if not dados.endswith(b"\r\n") or b"\n" in dados.replace(b"\r\n", b""):
        r.erros.append("lines do not all end in CR LF")
    linhas = dados.decode("cp1252").split("\r\n")[:-1]
    if len(linhas) < 2:
        r.erros.append("no header")
        return r
    cab = linhas[0].split("\t")
    if cab[0] != "RELATORIO" or len(cab) != 3:
        r.erros.append("bad header %r" % linhas[0])
    else:
        r.codigo, r.razao = cab[1], cab[2]

    def colunas(linha, marca):
        partes = linha.split("\t")
        if partes[0] != marca:
            r.erros.append("expected %s: %r" % (marca, linha[:40]))
            return []
        c = []
        for p in partes[1:]:
            m = re.fullmatch(r"(\d{3})/(1|32|34)/(\d+)", p)
            if not m:
                r.erros.append("bad column description %r" % p)
                continue
            c.append((m.group(1), int(m.group(2)), int(m.group(3))))
        return c

    r.colunas = colunas(linhas[1], "COLUNAS")
    resto = linhas[2:]
    if resto and resto[0].startswith("COLUNAS-SUBORDINADAS\t"):
        r.subordinadas = colunas(resto[0], "COLUNAS-SUBORDINADAS")
        resto = resto[1:]
    if [c for c, _, _ in r.subordinadas] not in ([], [c for c, _, _ in r.colunas]):
        r.erros.append("the subordinate columns are not the main line's codes")
    # The operator-change report marks its texts money too: no number check.
    numeros = r.codigo != "TRO"
    anterior = None
    for n, l in enumerate(resto):
        partes = l.split("\t")
        tipo = partes[0]
        cols = r.colunas if tipo == "L" else r.subordinadas
        if tipo not in ("L", "S") or (tipo == "S" and anterior is None):
            r.erros.append("line %d: %r out of place" % (n, tipo))
            continue
        if len(partes) - 1 != len(cols):
            r.erros.append("line %d: %d fields, %d columns" % (n, len(partes) - 1, len(cols)))
            continue
        campos = {}
        for (codigo, tipo_campo, largura), texto in zip(cols, partes[1:]):
            if len(texto.encode("cp1252")) > largura:
                r.erros.append("line %d field %s: %r wider than %d" % (n, codigo, texto, largura))
            if numeros and tipo_campo != 1 and texto and not re.fullmatch(r"-?[\d.]+(,\d+)?", texto):
                r.erros.append("line %d field %s: %r is no number" % (n, codigo, texto))
            campos[codigo] = texto
        r.linhas.append((tipo, campos))
        anterior = tipo
    return r


def z_da_fita(fita, dia):
    """The Z of the movement day dia (yyyymmdd) on the tape: its own COO,
    its "key: value" and "name value" lines, and the COO and CCF of each
    fiscal coupon opened that day."""
    linhas = open(fita, "rb").read().decode("cp1252").split("\r\n")
    data = "%02d/%02d/%04d" % (dia % 100, dia // 100 % 100, dia // 10000)
    cupons, coo = [], None
    for i, l in enumerate(linhas):
        m = re.search(r"^(\d\d/\d\d/\d{4}) .*?(?:CCF:(\d+) )?COO:(\d+)$", l)
        if m:
            coo = int(m.group(3))
            if m.group(1) == data and i + 1 < len(linhas) and \
                    linhas[i + 1].strip() == "CUPOM FISCAL":
                cupons.append((coo, int(m.group(2))))
            continue
        if l.strip() != "REDUÇÃO Z" or data not in linhas[i + 1]:
            continue
        z = {"coo": coo, "cupons": cupons}
        for l2 in linhas[i + 1:]:
            if l2.startswith("BEMATECH"):
                break
            chave, _, valor = l2.rpartition(":") if ":" in l2 else (None, None, None)
            if chave is None:
                partes = l2.rsplit(None, 1)
                if len(partes) == 2 and re.fullmatch(r"-?[\d.]+,\d\d|\d+", partes[1]):
                    z[partes[0].strip()] = partes[1]
                continue
            z[chave.strip()] = valor.strip()
        return z
    return None


def documento_da_fita(fita, coo):
    """The "key: value" lines of the document of that COO on the tape (the
    installation's X reading at COO 1, say); None when the tape lacks it."""
    linhas = open(fita, "rb").read().decode("cp1252").split("\r\n")
    for i, l in enumerate(linhas):
        m = re.search(r"^\d\d/\d\d/\d{4} .*COO:(\d+)$", l)
        if not m or int(m.group(1)) != coo:
            continue
        doc = {}
        for l2 in linhas[i + 1:]:
            if l2.startswith("BEMATECH"):
                break
            if ":" in l2:
                chave, _, valor = l2.rpartition(":")
                doc[chave.strip()] = valor.strip()
        return doc
    return None


def confere_primeiro_registro(rel, primeiro):
    """The COO log's first record, the installation's X reading at COO 1,
    carries the counters that reading printed."""
    if primeiro is None:
        return ["the tape has no document at COO 1"]
    entradas = [f for t, f in rel.linhas if int(f["212"]) == 1]
    if len(entradas) != 1:
        return ["COO log: %d entries of COO 1, the installation's reading" % len(entradas)]
    f = entradas[0]
    obtido = (int(f["213"]), int(f["214"]), int(f["215"]), int(f["216"]), int(f["217"]))
    esperado = (int(primeiro["Contador de Cupom Fiscal CCF"]),
                int(primeiro["Comprovante de Crédito ou Débito CDC"]),
                int(primeiro["Reinício de Operação CRO"]),
                int(primeiro["Geral de Operação Não-Fiscal GNF"]),
                int(primeiro["Contador de Relatório Gerencial GRG"]))
    if obtido != esperado:
        return ["COO log COO 1 CCF, CDC, CRO, GNF, GRG %s, the tape's reading %s" %
                (obtido, esperado)]
    return []


def cupons_do_dia(cupons, dia):
    return [c for c in cupons if int(c["dia"]) == dia and int(c["origem"]) & ORIGENS]


def pagtos(c):
    return [p for p in c["pagtos"] if int(p["cancelado"]) == 0]


def confere_cfe(rel, cupons):
    """Each coupon's main line also carries its first item's fields."""
    falhas, por_coo, atual = [], {}, None
    for tipo, f in rel.linhas:
        if tipo == "L":
            atual = por_coo.setdefault(int(f["101"]), {"linha": f, "itens": []})
        if f["201"]:
            atual["itens"].append(f)
    guardados = {int(c["coo"]): c for c in cupons}
    if sorted(por_coo) != sorted(guardados):
        falhas.append("CFE COOs %s, stored coupons %s" % (sorted(por_coo), sorted(guardados)))
    for coo, c in guardados.items():
        r = por_coo.get(coo)
        if r is None:
            continue
        f = r["linha"]
        obtido = (int(f["102"]), centavos(f["121"]), f["129"])
        esperado = (int(c["ccf"]), centavos(c["total"]),
                    "Cancelado" if int(c["situacao"]) == 2 else "Emitido")
        if obtido != esperado:
            falhas.append("CFE COO %d: %s, stored %s" % (coo, obtido, esperado))
        itens = [(centavos(i["219"]), i["217"] == "Cancelado") for i in r["itens"]]
        esperado = [(centavos(i["total"]), i["cancelado"] == "1") for i in c["itens"]]
        if itens != esperado:
            falhas.append("CFE COO %d items %s, stored %s" % (coo, itens, esperado))
    return falhas


def confere_coo(rel, z, bruta_anterior):
    """The COO log's entries of the day against the tape: a coupon opening
    per fiscal coupon printed (COO and CCF), the day's closing with the Z's
    counters and grand total, and on every entry the gross sales of the
    printer's last Z: bruta_anterior (cents; 0 before the first Z) before
    the day's Z, the Z's own after it."""
    falhas = []
    entradas = [f for t, f in rel.linhas]
    for f in entradas:
        esperada = centavos(z["VENDA BRUTA DIÁRIA"]) if int(f["212"]) >= z["coo"] \
            else bruta_anterior
        if centavos(f["211"]) != esperada:
            falhas.append("COO log %s COO %s: last Z's gross %s, the tape's %s"
                          % (f["208"], f["212"], f["211"], esperada))
    aberturas = sorted((int(f["212"]), int(f["213"])) for f in entradas
                       if f["208"] == "Abertura CF")
    if aberturas != sorted(z["cupons"]):
        falhas.append("COO log openings %s, coupons on the tape %s" % (aberturas, z["cupons"]))
    fechamento = [f for f in entradas if f["208"].startswith("Fechamento do Dia : OK")]
    if len(fechamento) != 1:
        falhas.append("COO log: %d day closings" % len(fechamento))
    else:
        f = fechamento[0]
        obtido = (int(f["212"]), int(f["213"]), int(f["214"]), int(f["215"]), int(f["216"]),
                  int(f["217"]), centavos(f["209"]))
        esperado = (z["coo"], int(z["Contador de Cupom Fiscal CCF"]),
                    int(z["Comprovante de Crédito ou Débito CDC"]),
                    int(z["Reinício de Operação CRO"]),
                    int(z["Geral de Operação Não-Fiscal GNF"]),
                    int(z["Contador de Relatório Gerencial GRG"]),
                    centavos(z["TOTALIZADOR GERAL"]))
        if obtido != esperado:
            falhas.append("COO log day closing %s, the tape's Z %s" % (obtido, esperado))
    return falhas


def parciais(z):
    """The Z's partial totalisers: {(situation, rate in hundredths): cents}."""
    r = {}
    for chave, valor in z.items():
        m = re.fullmatch(r"\d\d([TS])(\d{4})", chave)
        if m:
            r[(m.group(1), int(m.group(2)))] = centavos(valor)
        elif chave in ("F1", "I1", "N1"):
            r[(chave[0], 0)] = centavos(valor)
        elif chave in ("FS1", "IS1", "NS1"):
            r[(chave[:2], 0)] = centavos(valor)
    return r


def confere_map(rel, z, dia):
    falhas = []
    principais = [f for t, f in rel.linhas if t == "L"]
    if len(principais) != 1:
        return ["MAP: %d maps for one Z" % len(principais)]
    f = principais[0]
    data = "%02d/%02d/%04d" % (dia % 100, dia // 100 % 100, dia // 10000)
    c = centavos
    obtido = (c(f["101"]), c(f["102"]), c(f["103"]), f["104"], int(f["107"]), int(f["108"]),
              int(f["109"]), int(f["112"]), c(f["201"]), c(f["202"]), c(f["203"]), c(f["204"]),
              c(f["205"]), c(f["206"]), c(f["211"]), c(f["212"]), c(f["213"]), c(f["214"]),
              c(f["215"]), c(f["216"]))
    esperado = (c(z["VENDA BRUTA DIÁRIA"]), c(z["VENDA LÍQUIDA"]), c(z["TOTALIZADOR GERAL"]),
                data, int(z["Reinício de Operação CRO"]), int(z["Redução Z CRZ"]), z["coo"],
                max(coo for coo, _ in z["cupons"]), c(z["I1"]), c(z["N1"]), c(z["F1"]),
                c(z["DESCONTO ICMS"]), c(z["ACRÉSCIMO ICMS"]), c(z["CANCELAMENTO ICMS"]),
                c(z["IS1"]), c(z["NS1"]), c(z["FS1"]), c(z["DESCONTO ISSQN"]),
                c(z["ACRÉSCIMO ISSQN"]), c(z["CANCELAMENTO ISSQN"]))
    if obtido != esperado:
        falhas.append("MAP %s, the tape's Z %s" % (obtido, esperado))
    taxas = {}
    for t, f in rel.linhas:
        sit = "S" if f["303"].endswith("ISSQN") else "T"
        taxas[(sit, centavos(f["302"]))] = centavos(f["301"])
    da_fita = {k: v for k, v in parciais(z).items() if k[0] in "TS"}
    if taxas != da_fita:
        falhas.append("MAP rates %s, the tape's Z %s" % (taxas, da_fita))
    return falhas


def confere_taq(rel, z):
    obtido = {}
    for t, f in rel.linhas:
        sit, taxa = f["201"], centavos(f["202"])
        obtido[(sit, taxa)] = obtido.get((sit, taxa), 0) + centavos(f["203"])
    # Totalisers with nothing sold are not lines of the report.
    esperado = {k: v for k, v in parciais(z).items() if v}
    obtido = {k: v for k, v in obtido.items() if v}
    return [] if obtido == esperado else ["TAQ %s, the tape's Z %s" % (obtido, esperado)]


def confere_tot(rel, z, tef):
    """Per payment form, the tape's means of payment: the forms' received
    totals (the cash form also holds the day's supplies, as the printer
    counts them), "Troco" and the non-fiscal supply and withdrawal."""
    falhas, primeiro, segundo = [], {}, {}
    for t, f in rel.linhas:
        d = f["201"]
        primeiro[d] = primeiro.get(d, 0) + centavos(f["202"])
        segundo[d] = segundo.get(d, 0) + centavos(f["203"])
    suprimentos = primeiro.pop("Abertura do dia", 0) + primeiro.pop("Suprimento", 0)
    sangrias = segundo.get("Sangria", 0)
    primeiro.pop("Sangria", None)
    troco = segundo.get("Troco", 0)
    primeiro.pop("Troco", None)
    # The printer names the card forms by their TEF totaliser.
    nome_ecf = {f["202"]: f["203"] for t, f in tef.linhas if f.get("202")}
    meios = {}
    for d, v in primeiro.items():
        n = nome_ecf.get(d, d)
        meios[n] = meios.get(n, 0) + v
    meios["Dinheiro"] = meios.get("Dinheiro", 0) + suprimentos
    fita = {}
    em = False
    for chave, valor in z.items():
        if chave == "Troco":
            break
        if chave == "Dinheiro":
            em = True
        if em:
            fita[chave] = centavos(valor)
    if {k: v for k, v in meios.items() if v} != {k: v for k, v in fita.items() if v}:
        falhas.append("TOT forms %s, the tape's means of payment %s" % (meios, fita))
    esperado = (centavos(z["Troco"]), centavos(z["Suprimento (0001)"]),
                centavos(z["Sangria (0001)"]))
    if (troco, suprimentos, sangrias) != esperado:
        falhas.append("TOT change, supplies, withdrawals %s, the tape %s" % (
            (troco, suprimentos, sangrias), esperado))
    return falhas


def confere_tve(rel, cupons):
    vendidos = [i for c in cupons if int(c["situacao"]) in SITUACOES_VENDA
                for i in c["itens"] if i["cancelado"] == "0"]
    obtido = (sum(centavos(f["209"]) for _, f in rel.linhas),
              sum(centavos(f["204"]) for _, f in rel.linhas))
    esperado = (sum(centavos(i["total"]) for i in vendidos),
                sum(centavos(i["quantidade"]) for i in vendidos))
    return [] if obtido == esperado else [
        "TVE items total and quantity %s, the items sold %s" % (obtido, esperado)]


def confere_tef(rel, cupons, z):
    obtido = sorted((centavos(f["104"]), centavos(f["301"]), f["317"]) for _, f in rel.linhas)
    esperado = sorted((centavos(c["total"]), centavos(p["valor"]), "Transação Confirmada")
                      for c in cupons if int(c["situacao"]) in SITUACOES_VENDA
                      for p in pagtos(c) if int(p["tipo"]) == 4)
    falhas = [] if obtido == esperado else [
        "TEF lines %s, stored card payments %s" % (obtido, esperado)]
    cartoes = sum(centavos(v) for k, v in z.items() if k.startswith("Cartao"))
    if sum(v for _, v, _ in obtido) != cartoes:
        falhas.append("TEF total %d, the tape's card means %d" % (
            sum(v for _, v, _ in obtido), cartoes))
    return falhas


def confere_tro(rel, cupons, dia):
    """The operator change: its sales, change and payments are those of the
    stored coupons before its COO."""
    falhas = []
    principais = [f for t, f in rel.linhas if t == "L"]
    if len(principais) != 1:
        return ["TRO: %d operator changes, the fixture makes one" % len(principais)]
    f = principais[0]
    coo = int(f["112"])
    antes = [c for c in cupons if int(c["coo"]) < coo]
    vendas = [c for c in antes if int(c["situacao"]) in SITUACOES_VENDA]
    recebido = sum(centavos(p["valor"]) for c in antes for p in pagtos(c))
    liquida = sum(centavos(c["total"]) for c in vendas)
    troco = sum(sum(centavos(p["valor"]) for p in pagtos(c)) - centavos(c["total"])
                for c in vendas)
    pagos = sum(centavos(l["202"]) for _, l in rel.linhas)
    data = "%02d/%02d/%04d" % (dia % 100, dia // 100 % 100, dia // 10000)
    obtido = (f["107"], centavos(f["114"]), centavos(f["117"]), pagos)
    esperado = (data, liquida, troco, recebido)
    if obtido != esperado:
        falhas.append("TRO date, net sales, change, payments %s, stored coupons %s" % (
            obtido, esperado))
    return falhas


def confere_pgt(rel, cupons):
    falhas, por_coo, atual = [], {}, None
    for t, f in rel.linhas:
        if t == "L":
            atual = por_coo.setdefault(int(f["106"]), [])
        atual.append(f)
    guardados = {int(c["coo"]): c for c in cupons}
    if sorted(por_coo) != sorted(guardados):
        falhas.append("PGT COOs %s, stored coupons %s" % (sorted(por_coo), sorted(guardados)))
    for coo, c in guardados.items():
        linhas = por_coo.get(coo, [])
        obtido = sorted((l["303"], centavos(l["302"])) for l in linhas if l["303"])
        esperado = sorted((TIPOS_PAGAMENTO.get(int(p["tipo"]), p["tipo"]), centavos(p["valor"]))
                          for p in pagtos(c))
        if obtido != esperado:
            falhas.append("PGT COO %d payments %s, stored %s" % (coo, obtido, esperado))
        aplicado = sum(centavos(l["402"]) for l in linhas)
        if int(c["situacao"]) in SITUACOES_VENDA and aplicado != centavos(c["total"]):
            falhas.append("PGT COO %d applies %d cents to a total of %s" % (
                coo, aplicado, c["total"]))
    return falhas


def valor_texto(texto):
    """ "-1.234,56" as a Decimal."""
    return Decimal(texto.replace(".", "").replace(",", "."))


class Listagem:
    """The report program's text: title, legal name, the main table and the
    detail table (indented) with their column titles and spans (from the
    rule of dashes under the titles), rows, the count and the totals."""

    def __init__(self):
        self.titulo = self.razao = None
        self.colunas, self.detalhes = [], []
        self.registros = []  # (main row {title: text}, [detail rows])
        self.contagem = None
        self.totais, self.totais_detalhes = {}, {}
        self.erros = []


def le_texto_listagem(texto):
    r = Listagem()
    linhas = texto.split("\n")
    if len(linhas) < 6 or linhas[2] != "":
        r.erros.append("no title, legal name and blank line: %r" % linhas[:3])
        return r
    r.titulo, r.razao = linhas[0], linhas[1]

    def colunas(titulos, tracos):
        spans = [(m.start(), m.end()) for m in re.finditer(r"-+", tracos)]
        return [(titulos[a:b].strip(), a, b) for a, b in spans]

    def celulas(linha, cols):
        return {t: linha[a:b].strip() for t, a, b in cols}

    i = 3
    r.colunas = colunas(linhas[i], linhas[i + 1])
    i += 2
    if linhas[i].startswith("    ") and re.fullmatch(r" {4}[- ]+", linhas[i + 1]):
        r.detalhes = colunas(linhas[i], linhas[i + 1])
        i += 2
    # With a detail table each record is a block after a blank line: its
    # main row, then its indented detail rows.
    novo = not r.detalhes
    while i < len(linhas) and not linhas[i].startswith("Totais: "):
        l = linhas[i]
        i += 1
        if l == "":
            novo = True
        elif novo:
            r.registros.append((celulas(l, r.colunas), []))
            novo = not r.detalhes
        elif not l.startswith("    ") or not r.registros:
            r.erros.append("a row out of its block: %r" % l)
        else:
            r.registros[-1][1].append(celulas(l, r.detalhes))
    m = re.fullmatch(r"Totais: (\d+) registros?(?:, (\d+) detalhes?)?",
                     linhas[i] if i < len(linhas) else "")
    if not m:
        r.erros.append("no count line after the rows")
        return r
    r.contagem = (int(m.group(1)), int(m.group(2) or 0))
    # The main rows' sums on the next line, the detail rows' on the one after.
    somas = linhas[i + 1:i + 3] + ["", ""]
    r.totais = {t: v for t, v in celulas(somas[0], r.colunas).items() if v}
    if r.detalhes:
        r.totais_detalhes = {t: v for t, v in celulas(somas[1], r.detalhes).items() if v}
    return r


TITULOS = {"CFE": "Cupons Fiscais Emitidos", "TVE": "Total de Vendas"}


def confere_listagem(codigo, lst, rel):
    """Every report: its title, legal name, one row per main line of the
    file, the count; amounts right-aligned under their titles."""
    falhas = ["%s text: %s" % (codigo, e) for e in lst.erros]
    if falhas:
        return falhas
    if not lst.titulo.endswith("Relatório " + codigo) or \
            (codigo in TITULOS and not lst.titulo.startswith(TITULOS[codigo] + " - ")):
        falhas.append("%s text: title %r" % (codigo, lst.titulo))
    if lst.razao != rel.razao:
        falhas.append("%s text: legal name %r, the file's %r" % (codigo, lst.razao, rel.razao))
    principais = sum(1 for t, _ in rel.linhas if t == "L")
    detalhes = sum(len(d) for _, d in lst.registros)
    if lst.contagem != (principais, detalhes) or len(lst.registros) != principais:
        falhas.append("%s text: %d rows, count %s, the file's %d main lines" % (
            codigo, len(lst.registros), lst.contagem, principais))
    return falhas


def confere_listagem_cfe(lst, cupons):
    """A row per stored coupon with its amount to pay, its items under it,
    a cancelled one shown so without a negative change, and the totals: the
    decimal sums of the live coupons' amounts and of their live items."""
    falhas = []
    por_coo = {int(c["coo"]): c for c in cupons}
    vistos = []
    for linha, itens in lst.registros:
        coo = int(linha["COO"])
        vistos.append(coo)
        c = por_coo.get(coo)
        if c is None:
            continue
        if valor_texto(linha["Total a Pagar"]) != valor_texto(c["total"]):
            falhas.append("CFE text COO %d: to pay %s, stored %s" % (
                coo, linha["Total a Pagar"], c["total"]))
        obtidos = [valor_texto(i["Total Item"]) for i in itens]
        esperados = [valor_texto(i["total"]) for i in c["itens"]]
        if obtidos != esperados:
            falhas.append("CFE text COO %d: item totals %s, stored %s" % (coo, obtidos, esperados))
        if c["situacao"] == "2" and (linha.get("Troco", "").startswith("-") or
                                     "Cancelado" not in linha.get("Situação", "")):
            falhas.append("CFE text COO %d: cancelled, shown as %r change %r" % (
                coo, linha.get("Situação"), linha.get("Troco")))
    if sorted(vistos) != sorted(por_coo):
        falhas.append("CFE text: rows of COOs %s, stored %s" % (sorted(vistos), sorted(por_coo)))
    pagar, itens = totais_vivos(cupons)
    obtido = (valor_texto(lst.totais.get("Total a Pagar", "0")),
              valor_texto(lst.totais_detalhes.get("Total Item", "0")))
    if obtido != (pagar, itens):
        falhas.append("CFE text totals (to pay, items) %s, the live coupons and items %s" % (
            obtido, (pagar, itens)))
    return falhas


def totais_vivos(cupons):
    """The decimal sums of the live coupons' amounts to pay and of their
    live items: what a report's totals count."""
    vivos = [c for c in cupons if int(c["situacao"]) in SITUACOES_VENDA]
    pagar = sum((valor_texto(c["total"]) for c in vivos), Decimal(0))
    itens = sum((valor_texto(i["total"]) for c in vivos for i in c["itens"]
                 if i["cancelado"] == "0"), Decimal(0))
    return pagar, itens


def confere_listagem_pgt(lst, cupons, rel):
    """The payments per coupon: its total to pay is the live coupons' sum,
    its payments' amounts to pay the sum of the file's payment lines of live
    coupons; a cancelled coupon shows no negative change."""
    falhas = []
    pagar, _ = totais_vivos(cupons)
    vivos = {int(c["coo"]) for c in cupons if int(c["situacao"]) in SITUACOES_VENDA}
    pagamentos, coo = Decimal(0), None
    for t, f in rel.linhas:
        if t == "L":
            coo = int(f["106"])
        if coo in vivos and f.get("201"):
            pagamentos += valor_texto(f["201"])
    obtido = (valor_texto(lst.totais.get("Total a Pagar", "0")),
              valor_texto(lst.totais_detalhes.get("A Pagar", "0")))
    if obtido != (pagar, pagamentos):
        falhas.append("PGT text totals (to pay, payments to pay) %s, the live coupons' %s" % (
            obtido, (pagar, pagamentos)))
    for linha, _ in lst.registros:
        if "Cancelado" in linha.get("Situação", "") and linha.get("Troco", "").startswith("-"):
            falhas.append("PGT text COO %s: cancelled with change %s" % (
                linha.get("COO"), linha["Troco"]))
    return falhas


def confere_listagem_tve(lst, cupons):
    vendidos = [i for c in cupons if int(c["situacao"]) in SITUACOES_VENDA
                for i in c["itens"] if i["cancelado"] == "0"]
    total = sum((valor_texto(i["total"]) for i in vendidos), Decimal(0))
    linhas = sum((valor_texto(l["Total"]) for l, _ in lst.registros), Decimal(0))
    obtido = (valor_texto(lst.totais.get("Total", "0")), linhas)
    return [] if obtido == (total, total) else [
        "TVE text total and its rows' sum %s, the items sold %s" % (obtido, total)]


def texto_listagem(listagens, arquivos, codigo, env):
    """The report program's text of a report file, found as it finds one:
    by its bare name in a company folder of the private temporary folder."""
    temporaria = os.path.join(arquivos, "tmp")
    empresa = os.path.join(temporaria, "vbqh-%d" % os.getuid(), "emp-DEMO")
    os.makedirs(empresa, exist_ok=True)
    # The private temporary folder is the user's alone, as the programs make it.
    for pasta in (os.path.dirname(empresa), empresa):
        os.chmod(pasta, 0o700)
    shutil.copy(os.path.join(arquivos, codigo + ".txt"), os.path.join(empresa, codigo + "1.tmp"))
    r = subprocess.run([listagens, "-E%s1.tmp" % codigo, "-TV", "--texto"],
                       env=dict(env, TMPDIR=temporaria), capture_output=True, timeout=60)
    if r.returncode != 0:
        return "ERRO %d %s" % (r.returncode, r.stdout.decode("utf-8", "replace") +
                               r.stderr.decode("utf-8", "replace"))
    return r.stdout.decode("utf-8")


def inicia_servidor(servidor, sitio, env):
    """The server program on a free loopback port; the site's channel
    settings then name that port."""
    saida = open(os.path.join(sitio, "relatorios_servidor.err"), "w")
    processo = subprocess.Popen([servidor, "--porta", "0"], env=env, stdout=subprocess.PIPE,
                                stderr=saida, text=True)
    linha = processo.stdout.readline()
    m = re.search(r"vbservidor: porta (\d+)", linha)
    if not m:
        processo.kill()
        processo.wait()
        raise RuntimeError("the server program did not start: %r" % linha)
    maquina = os.path.join(sitio, "maquina.ini")
    texto = open(maquina, "rb").read()
    texto, n = re.subn(rb"(\[SOFTWARE\\ZV Revevuvo\\RE RUR\\Servidor\][^\[]*?Porta=)\d+",
                       lambda x: x.group(1) + m.group(1).encode(), texto)
    if n != 1:
        processo.kill()
        processo.wait()
        raise RuntimeError("the site's channel settings name no port")
    open(maquina, "wb").write(texto)
    return processo


@contextlib.contextmanager
def servidor_no_ar(servidor, sitio, env):
    """The server program (inicia_servidor) for the time of a with block,
    stopped with SIGTERM after it."""
    processo = inicia_servidor(servidor, sitio, env)
    try:
        yield processo
    finally:
        processo.send_signal(signal.SIGTERM)
        try:
            processo.wait(timeout=30)
        except subprocess.TimeoutExpired:
            processo.kill()
            processo.wait()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    p.add_argument("--relatorios", required=True)
    p.add_argument("--lista", required=True)
    p.add_argument("--listagens", required=True)
    a = p.parse_args()
    a.dia = os.path.abspath(a.dia)
    decimal.getcontext().prec = 40
    fitas = glob.glob(os.path.join(a.dia, "ecf", "*_bobina.txt"))
    if len(fitas) != 1:
        print("relatorios_dia_fiscal: the fixture should hold one printer's tape: %r" % fitas)
        return 1
    falhas = []
    with tempfile.TemporaryDirectory(prefix="relatorios_dia_") as pasta:
        sitio = os.path.join(pasta, "sitio")
        empresa = copia_sitio(a.dia, sitio)
        dia = dias_resumo(empresa)[0]
        z = z_da_fita(fitas[0], dia)
        if z is None:
            print("relatorios_dia_fiscal: no Z of %d on the tape" % dia)
            return 1
        # The server's temporary folder inside the test's own.
        env = dict(os.environ, VB_REGISTRY=sitio, TMPDIR=pasta)
        lista = subprocess.run([a.lista, "servidor", "DEMO"], env=env, capture_output=True,
                               text=True, timeout=120)
        if lista.returncode != 0:
            print("relatorios_dia_fiscal: vb_lista_cupons: " + lista.stderr)
            return 1
        cupons = cupons_do_dia(paf_leitor.le_listagem(lista.stdout), dia)
        # The totals are checked against what was cancelled that day.
        if not any(c["situacao"] == "2" for c in cupons) or not any(
                i["cancelado"] == "1" for c in cupons if c["situacao"] != "2"
                for i in c["itens"]):
            print("relatorios_dia_fiscal: the day holds no cancelled coupon and item")
            return 1
        arquivos = os.path.join(pasta, "relatorios")
        os.mkdir(arquivos)
        with servidor_no_ar(a.servidor, sitio, env):
            senha = open(os.path.join(sitio, "senhas_demo")).readline()
            r = subprocess.run([a.relatorios, "DEMO", "SUPERVISOR", str(dia), arquivos],
                               env=env, input=senha, capture_output=True, text=True, timeout=240)
        print(r.stdout, end="")
        if r.returncode != 0:
            print("relatorios_dia_fiscal: the client failed: " + r.stderr)
            return 1
        rels = {}
        for codigo in CODIGOS:
            caminho = os.path.join(arquivos, codigo + ".txt")
            if not os.path.exists(caminho):
                falhas.append("%s: no file (no data on a day of sales)" % codigo)
                continue
            rel = le_relatorio(caminho)
            falhas += ["%s: %s" % (codigo, e) for e in rel.erros]
            if rel.codigo != codigo:
                falhas.append("%s: the file names report %r" % (codigo, rel.codigo))
            if not rel.linhas:
                falhas.append("%s: no line" % codigo)
            rels[codigo] = rel
        if len(rels) == len(CODIGOS) and not falhas:
            falhas += confere_cfe(rels["CFE"], cupons)
            anteriores = [int(centavos(y["bruta"])) for y in zs_da_fita(fitas[0])
                          if y["crz"] == int(z["Redução Z CRZ"]) - 1]
            falhas += confere_coo(rels["COO"], z, anteriores[0] if anteriores else 0)
            falhas += confere_primeiro_registro(rels["COO"], documento_da_fita(fitas[0], 1))
            falhas += confere_map(rels["MAP"], z, dia)
            falhas += confere_taq(rels["TAQ"], z)
            falhas += confere_tot(rels["TOT"], z, rels["TEF"])
            falhas += confere_tve(rels["TVE"], cupons)
            falhas += confere_tef(rels["TEF"], cupons, z)
            falhas += confere_tro(rels["TRO"], cupons, dia)
            falhas += confere_pgt(rels["PGT"], cupons)
            for codigo in CODIGOS:
                texto = texto_listagem(a.listagens, arquivos, codigo, env)
                if texto.startswith("ERRO "):
                    falhas.append("%s: the report program refused the file: %s" % (codigo, texto))
                    continue
                lst = le_texto_listagem(texto)
                erros = confere_listagem(codigo, lst, rels[codigo])
                falhas += erros
                if codigo == "CFE" and not erros:
                    falhas += confere_listagem_cfe(lst, cupons)
                if codigo == "PGT" and not erros:
                    falhas += confere_listagem_pgt(lst, cupons, rels["PGT"])
                if codigo == "TVE" and not erros:
                    falhas += confere_listagem_tve(lst, cupons)
    for f in falhas:
        print("relatorios_dia_fiscal: " + f)
    if falhas:
        return 1
    print("relatorios_dia_fiscal: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
