#!/usr/bin/env python3
"""The DAV the ERP printed as a PDF on the fixture day, read back with
pdftotext: each live item's total, the items' total (their gross, as the
DAV's screen shows it), the discounts, the total to pay and each
instalment of its payment equal Python decimal sums of the DAV as the
server stores it (vb_lista_pvdav), and the items less the discounts are the
total to pay; a cancelled item is marked and left out of the items' total."""

import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile
from decimal import ROUND_HALF_UP, Decimal

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
from check_dia_fiscal import copia_sitio  # noqa: E402
from leitura_pdf import VALOR, impresso, le_pdf  # noqa: E402

CANCELADO = 0x02 | 0x04  # item situation: cancelled, cancellation stored


def centavos(valor):
    """A stored value at the print's two decimals (half away from zero)."""
    sinal = -1 if valor < 0 else 1
    return sinal * abs(valor).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


def itens_impressos(texto):
    """[(total, cancelled)] of the print's item blocks, in order."""
    itens, cancelado = [], None
    for linha in texto.splitlines():
        if re.match(r"^\s*\d{3} ", linha):
            cancelado = "(CANCELADO)" in linha
        m = re.search(r"^\s*Qtde .*\bTotal\s+" + VALOR + r"\s*$", linha)
        if m and cancelado is not None:
            itens.append((impresso(m.group(1)), cancelado))
            cancelado = None
    return itens


def rotulado(texto, rotulo):
    m = re.search(r"^\s*" + re.escape(rotulo) + r":\s+" + VALOR + r"\s*$", texto, re.M)
    return impresso(m.group(1)) if m else None


def parcelas_impressas(texto):
    """[(due date dd/mm/yyyy, value)] of the PAGAMENTO block."""
    if "PAGAMENTO" not in texto:
        return []
    return [(m.group(1), impresso(m.group(2))) for m in re.finditer(
        r"^\s*Parcela \d+ vencimento (\d\d/\d\d/\d{4}):\s+" + VALOR + r"\s*$",
        texto[texto.rindex("PAGAMENTO"):], re.M)]


def armazenado(pvdav, env, chave):
    """(header, items, instalments) of vb_lista_pvdav for the key."""
    r = subprocess.run([pvdav, "DEMO", chave], env=env, capture_output=True, text=True,
                       timeout=120)
    if r.returncode != 0:
        raise RuntimeError("vb_lista_pvdav: " + r.stderr)
    cabecalho, itens, parcelas = None, [], []
    for linha in r.stdout.splitlines():
        campos = dict(c.split("=", 1) for c in linha.split()[1:])
        if linha.startswith("PVDAV "):
            cabecalho = campos
        elif linha.startswith("ITEM "):
            itens.append(campos)
        elif linha.startswith("PARCELA "):
            parcelas.append(campos)
    if cabecalho is None:
        raise RuntimeError("the DAV %s is not stored" % chave)
    return cabecalho, itens, parcelas


def confere(texto, cabecalho, itens, parcelas):
    falhas = []
    vivos = [Decimal(i["final"]) for i in itens if not int(i["situacao"]) & CANCELADO]
    cancelados = [i for i in itens if int(i["situacao"]) & CANCELADO]
    impressos = itens_impressos(texto)
    totais = [t for t, c in impressos if not c]
    if sorted(totais) != sorted(centavos(v) for v in vivos):
        falhas.append("live item totals printed %s, stored %s" % (totais, vivos))
    if sum(1 for _, c in impressos if c) != len(cancelados):
        falhas.append("%d items printed as cancelled, %d stored cancelled"
                      % (sum(1 for _, c in impressos if c), len(cancelados)))
    # The items' total is the gross of the live items, as the DAV's screen
    # shows it ("Total dos Itens"); with the discounts and the increases it
    # gives the total to pay.
    brutos = sum((Decimal(i["total"]) for i in itens if not int(i["situacao"]) & CANCELADO),
                 Decimal(0))
    if brutos != Decimal(cabecalho["itens"]):
        falhas.append("the stored items' gross %s is not the DAV's items' total %s"
                      % (brutos, cabecalho["itens"]))
    esperados = {
        "Total dos itens": centavos(brutos),
        "Descontos": centavos(Decimal(cabecalho["descontoitens"]) +
                              Decimal(cabecalho["desconto"])),
        "Total a pagar": centavos(Decimal(cabecalho["total"])),
    }
    for rotulo, valor in esperados.items():
        lido = rotulado(texto, rotulo)
        if lido != valor:
            falhas.append("%s printed %s, stored %s" % (rotulo, lido, valor))
    if esperados["Total dos itens"] - esperados["Descontos"] + centavos(
            Decimal(cabecalho["acrescimo"])) != esperados["Total a pagar"]:
        falhas.append("items %s less discounts %s plus increases %s is not the total %s"
                      % (esperados["Total dos itens"], esperados["Descontos"],
                         cabecalho["acrescimo"], esperados["Total a pagar"]))
    if not esperados["Descontos"]:
        falhas.append("the fixture's DAV has no discount to print")
    pagas = parcelas_impressas(texto)
    guardadas = [("%s/%s/%s" % (p["vencimento"][6:8], p["vencimento"][4:6],
                                p["vencimento"][0:4]), centavos(Decimal(p["valor"])))
                 for p in parcelas]
    if not guardadas:
        falhas.append("the stored DAV has no instalment to print")
    if pagas != guardadas:
        falhas.append("instalments printed %s, stored %s" % (pagas, guardadas))
    if sum((v for _, v in pagas), Decimal(0)) != esperados["Total a pagar"]:
        falhas.append("the instalments %s do not add up to the total to pay" % pagas)
    return falhas


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--pvdav", required=True)
    a = p.parse_args()
    pdfs = sorted(glob.glob(os.path.join(a.dia, "erp", "arquivos", "DAV_*.PDF")))
    if len(pdfs) != 1:
        print("dav_pdf_dia_fiscal: the fixture should hold one DAV the ERP printed: %r" % pdfs)
        return 1
    falhas = []
    with tempfile.TemporaryDirectory(prefix="dav_pdf_dia_") as pasta:
        sitio = os.path.join(pasta, "sitio")
        copia_sitio(os.path.abspath(a.dia), sitio)
        env = dict(os.environ, VB_REGISTRY=sitio)
        try:
            texto = le_pdf(pdfs[0])
            m = re.search(r"DAV numero: \d+\s+Chave: (\d+-\d+)", texto)
            if not m:
                raise RuntimeError("the print names no key:\n" + texto)
            falhas = confere(texto, *armazenado(os.path.abspath(a.pvdav), env, m.group(1)))
        except RuntimeError as e:
            falhas = [str(e)]
    for f in falhas:
        print("dav_pdf_dia_fiscal: " + f)
    if falhas:
        return 1
    print("dav_pdf_dia_fiscal: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
