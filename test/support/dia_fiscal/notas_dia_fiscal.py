#!/usr/bin/env python3
"""The invoice program on the fixture day: on a copy of its site, the
program's list search over the server program's own back end lists exactly
the stored coupons of the till, pre-sale, DAV, DAV-OS, standalone-invoice
and manual-note origins; "Gerar Nota Fiscal" on an issued coupon without a
client shows warning 402 and changes nothing; on the client's coupon it
generates the nota fiscal (situation 4, one invoice link)."""

import argparse
import os
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
from check_dia_fiscal import copia_sitio  # noqa: E402

ORIGENS = 0x77


def campos(linha):
    partes = linha.split()
    r = {"rotulo": partes[0], "chave": partes[1]}
    for p in partes[2:]:
        nome, _, valor = p.partition("=")
        r[nome] = valor
    return r


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--ferramenta", required=True)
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
