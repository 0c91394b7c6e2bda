#!/usr/bin/env python3
"""The invoice program on the fixture day: on a copy of its site, the
program's list search over the server program's own back end lists exactly
the stored coupons of the till, pre-sale, DAV, DAV-OS, standalone-invoice
and manual-note origins; "Gerar Nota Fiscal" on an issued coupon without a
client shows warning 402 and changes nothing; on the client's coupon it
generates the nota fiscal (situation 4, one invoice link), whose DANFE,
read back with pdftotext, shows each item's total, the invoice's total and
the payments as Python decimal sums of the stored coupon give them."""

import argparse
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
from decimal import Decimal

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
from check_dia_fiscal import copia_sitio  # noqa: E402
from leitura_pdf import VALOR, impresso, le_pdf  # noqa: E402

ORIGENS = 0x77


def campos(linha):
    partes = linha.split()
    r = {"rotulo": partes[0], "chave": partes[1]}
    for p in partes[2:]:
        nome, _, valor = p.partition("=")
        r[nome] = valor
    return r


def quatro(texto):
    """vb_lista_cupons's ten-thousandths."""
    return Decimal(int(texto)) / 10000


def confere_danfe(sitio, lista, env, coo):
    """The last DANFE of the site's ERP against the stored coupon coo."""
    base = sqlite3.connect(os.path.join(sitio, "erp", "velmo.db"))
    linha = base.execute("SELECT danfe FROM nota_nfe ORDER BY nota_id DESC LIMIT 1").fetchone()
    base.close()
    if not linha:
        return ["the ERP kept no DANFE"]
    pdf = os.path.join(sitio, "danfe.pdf")
    open(pdf, "wb").write(linha[0])
    try:
        texto = le_pdf(pdf)
    except RuntimeError as e:
        return ["the DANFE: %s" % e]
    r = subprocess.run([lista, "servidor", "DEMO"], env=env, capture_output=True, text=True,
                       timeout=120)
    if r.returncode != 0:
        return ["vb_lista_cupons: " + r.stderr]
    cupom, itens, pagamentos, dentro = None, [], [], False
    for l in r.stdout.splitlines():
        valores = dict(p.partition("=")[::2] for p in l.split()[1:])
        if l.startswith("CUPOM "):
            dentro = int(valores["coo"]) == coo
            if dentro:
                cupom = valores
        elif dentro and l.startswith("ITEM ") and valores["cancelado"] == "0":
            itens.append(quatro(valores["final4"]))
        elif dentro and l.startswith("PAGTO ") and valores["cancelado"] == "0":
            pagamentos.append(quatro(valores["valor4"]))
    if cupom is None:
        return ["the coupon COO %d is not stored" % coo]
    falhas = []
    totais = [impresso(m.group(1)) for m in
              re.finditer(r"^\s*Qtde .*\bTotal\s+" + VALOR + r"\s*$", texto, re.M)]
    if sorted(totais) != sorted(itens) or sum(totais) != sum(itens):
        falhas.append("the DANFE's item totals %s, the coupon's %s" % (totais, itens))
    nota = re.search(r"Valor total da nota:\s+" + VALOR, texto)
    total = Decimal(cupom["total"].replace(",", "."))
    if not nota or impresso(nota.group(1)) != total:
        falhas.append("the DANFE's total %s, the coupon's %s" % (nota and nota.group(1), total))
    pagos = []
    if "PAGAMENTO" in texto:
        for l in texto[texto.rindex("PAGAMENTO"):].splitlines()[1:]:
            m = re.search(r":\s+" + VALOR + r"\s*$", l)
            if m:
                pagos.append(impresso(m.group(1)))
    if sorted(pagos) != sorted(pagamentos):
        falhas.append("the DANFE's payments %s, the coupon's %s" % (pagos, pagamentos))
    for campo in ("DESTINATARIO", "Chave de acesso: "):
        if campo not in texto:
            falhas.append("the DANFE has no %r" % campo)
    return falhas


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--ferramenta", required=True)
    p.add_argument("--lista", required=True)
    a = p.parse_args()
    falhas = []
    with tempfile.TemporaryDirectory(prefix="notas_dia_") as pasta:
        sitio = os.path.join(pasta, "sitio")
        copia_sitio(os.path.abspath(a.dia), sitio)
        env = dict(os.environ, VB_REGISTRY=sitio)
        r = subprocess.run([a.ferramenta, "DEMO"], env=env, capture_output=True, text=True,
                           timeout=240)
        if r.returncode != 0:
            print("notas_dia_fiscal: vb_notas_dia ended %d: %s" % (r.returncode, r.stderr))
            return 1
        linhas = [campos(l) for l in r.stdout.splitlines() if l.strip()]
        notas = [l for l in linhas if l["rotulo"] == "NOTA"]
        if notas and notas[0]["notas"] == "1":
            falhas += ["DANFE: " + f for f in
                       confere_danfe(sitio, os.path.abspath(a.lista), env, int(notas[0]["coo"]))]
    lista = [l["chave"] for l in linhas if l["rotulo"] == "LISTA"]
    cupons = [l for l in linhas if l["rotulo"] == "CUPOM"]
    esperadas = [c["chave"] for c in cupons if int(c["origem"]) & ORIGENS]
    if not cupons:
        falhas.append("the fixture day holds no coupon")
    if sorted(lista) != sorted(esperadas) or len(lista) != len(set(lista)):
        falhas.append("listed keys %r, stored coupons of the allowed origins %r"
                      % (lista, esperadas))
    if lista != sorted(lista):
        falhas.append("the list is not in movement-date and record order: %r" % lista)
    resultados = {l["rotulo"]: l for l in linhas if l["rotulo"] in ("SEMCLIENTE", "NOTA")}
    sem = resultados.get("SEMCLIENTE")
    if not sem:
        falhas.append("no issued till coupon without a client was tried")
    elif sem["mensagens"] != "402" or sem["situacao"] != "1" or sem["notas"] != "0":
        falhas.append("the coupon without a client: %r" % sem)
    nota = resultados.get("NOTA")
    if not nota:
        falhas.append("no issued till coupon with a client was tried")
    elif nota["situacao"] != "4" or nota["notas"] != "1":
        falhas.append("the client's coupon after Gerar Nota Fiscal: %r" % nota)
    for f in falhas:
        print("notas_dia_fiscal: " + f)
    if falhas:
        return 1
    print("notas_dia_fiscal: passed (%d coupons listed of %d stored)" % (len(lista), len(cupons)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
