#!/usr/bin/env python3
"""The PAF registers file of the fixture day, made from a copy of its site
by "vbservidor --registros-paf" for the day of its summary, read by the
independent reader: every line, the sort, the EAD, the identification, and
R04/R05/R07 against the coupons stored on the server; then what the day
puts there on purpose: the DAV change log (D4), the three ICMS rates and a
condition's surcharge; and the file of the whole period against the
tape: each Z's date and time, the very totaliser codes each Z printed (R03
and every item's R05), the printer's type and firmware in R01 and E3."""

import argparse
import datetime
import glob
import os
import re
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", "..", ".."))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(RAIZ, "test", "paf"))
from check_dia_fiscal import copia_sitio, dia_e_mes  # noqa: E402
import paf_leitor  # noqa: E402


def confere_dia(tipos):
    """What the fixture day puts in the file on purpose: the stored DAV's
    change log (altered, excluded and included items, the included goods at
    12% and 7%), the sales at the printer's three ICMS rates, the
    condition's surcharge on a coupon and the ERP client's name (a line
    break, a tab, UTF-8 and a C1 byte in the ERP) as fiscal text."""
    falhas = []
    d2 = {c[6009] for c in tipos["D2"]}
    d4 = tipos["D4"]
    if not {"A", "E", "I"} <= {c[8018] for c in d4}:
        falhas.append("D4 kinds %s lack A, E or I" % sorted({c[8018] for c in d4}))
    for c in d4:
        if c[8002] not in d2:
            falhas.append("D4 names DAV %s, which has no D2" % c[8002])
    incluidas = {c[8014] for c in d4 if c[8018] == "I" and c[8013] == "T"}
    if not {"1200", "0700"} <= incluidas:
        falhas.append("D4 inclusions taxed at %s, not 12%% and 7%%" % sorted(incluidas))
    for taxa in ("1800", "1200", "0700"):
        r03 = [c for c in tipos["R03"] if c[12007].strip().endswith("T" + taxa)]
        if not r03 or all(int(c[12008]) == 0 for c in r03):
            falhas.append("R03 holds no sales at rate %s" % taxa)
        if not any(c[14017].strip().endswith("T" + taxa) for c in tipos["R05"]):
            falhas.append("no R05 item at rate %s" % taxa)
    if not any(int(c[13012]) > 0 and c[13013] == "V" for c in tipos["R04"]):
        falhas.append("no R04 coupon carries a surcharge on its subtotal")
    nome = "Ana Souza  |R04|FALSO \u20ac    Fim"
    if not any(c[13018].strip() == nome for c in tipos["R04"]):
        falhas.append("no R04 carries the ERP client's name as fiscal text %r: %s" %
                      (nome, sorted({c[13018].strip() for c in tipos["R04"]})))
    return falhas


def fita_zs(fita):
    """Each Z on the tape: its date (yyyymmdd) and time (hhmmss) as its
    header prints them, and the codes of its rate totalisers; and the
    printer's type and firmware as every footer prints them."""
    linhas = open(fita, "rb").read().decode("cp1252").split("\r\n")
    zs, tipo, versao = [], None, None
    for i, l in enumerate(linhas):
        m = re.match(r"(\d\d)/(\d\d)/(\d{4}) (\d\d):(\d\d):(\d\d)", l)
        if l.strip() == "REDUÇÃO Z" and i > 0:
            c = re.match(r"(\d\d)/(\d\d)/(\d{4}) (\d\d):(\d\d):(\d\d)", linhas[i - 1])
            z = {"data": c.group(3) + c.group(2) + c.group(1),
                 "hora": c.group(4) + c.group(5) + c.group(6), "codigos": set()}
            for l2 in linhas[i + 1:]:
                if l2.startswith("BEMATECH"):
                    break
                partes = l2.split()
                if len(partes) == 2 and re.fullmatch(r"\d\d[TS]\d{4}", partes[0]):
                    z["codigos"].add(partes[0])
            zs.append(z)
        elif m is None and l.startswith("BEMATECH ") and tipo is None:
            tipo = l.split()[1]
        elif "VERSÃO:" in l and versao is None:
            versao = l.split("VERSÃO:")[1].strip()
    return zs, tipo, versao


def confere_periodo(tipos, fita):
    """The file of the whole period against the tape: R02 carries each Z's
    own date and time; R03 the very codes each Z printed (the printer's
    number of each rate, the ISS too), and every item's R05 code one of
    them; R01 and E3 the printer's type and firmware."""
    falhas = []
    zs, tipo, versao = fita_zs(fita)
    r02 = sorted(tipos["R02"], key=lambda c: c[11006])
    if [(c[11010], c[11011]) for c in r02] != [(z["data"], z["hora"]) for z in zs]:
        falhas.append("R02 Z dates and times %s, the tape's Zs %s" % (
            [(c[11010], c[11011]) for c in r02], [(z["data"], z["hora"]) for z in zs]))
    impressos = set().union(*(z["codigos"] for z in zs)) if zs else set()
    r03 = {c[12007].strip() for c in tipos["R03"] if re.fullmatch(r"\d\d[TS]\d{4}",
                                                                  c[12007].strip())}
    if r03 != impressos:
        falhas.append("R03 rate codes %s, the tape's Zs %s" % (sorted(r03), sorted(impressos)))
    r05 = {c[14017].strip() for c in tipos["R05"]}
    taxados = {c for c in r05 if re.fullmatch(r"\d\d[TS]\d{4}", c)}
    if not taxados <= impressos:
        falhas.append("R05 codes %s the Zs never printed" % sorted(taxados - impressos))
    if not any(c.endswith("S0500") for c in taxados):
        falhas.append("no R05 item of the ISS service")
    for c in tipos["R01"]:
        if (c[10004].strip(), c[10007].strip()) != (tipo, versao) or int(c[10008]) == 0:
            falhas.append("R01 type %r firmware %r of %s, the tape %r %r" % (
                c[10004], c[10007], c[10008], tipo, versao))
    for c in tipos["E3"]:
        if c[5004].strip() != tipo:
            falhas.append("E3 type %r, the tape %r" % (c[5004], tipo))
    return falhas


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    p.add_argument("--lista", required=True)
    a = p.parse_args()
    with tempfile.TemporaryDirectory(prefix="paf_dia_") as pasta:
        sitio = os.path.join(pasta, "sitio")
        empresa = copia_sitio(a.dia, sitio)
        dia, _ = dia_e_mes(empresa)
        env = dict(os.environ, VB_REGISTRY=sitio)
        r = subprocess.run([a.servidor, "--registros-paf", "DEMO", "0", str(dia), str(dia)],
                           env=env, capture_output=True, text=True, timeout=300)
        if r.returncode != 0:
            print("paf_dia_fiscal: " + r.stdout + r.stderr)
            return 1
        marca = "vbservidor: registros PAF "
        arquivo = [l[len(marca):] for l in r.stdout.splitlines() if l.startswith(marca)][0]
        cupons = subprocess.run([a.lista, "servidor", "DEMO"], env=env, capture_output=True,
                                text=True, timeout=120)
        if cupons.returncode != 0:
            print("paf_dia_fiscal: vb_lista_cupons: " + cupons.stderr)
            return 1
        # The period's first day: the file was made for it alone.
        do_dia = [c for c in paf_leitor.le_listagem(cupons.stdout) if int(c["dia"]) == dia]
        leitura, tipos = paf_leitor.le_registros(
            arquivo, os.path.join(sitio, "ChaveEAD.pem"), None, do_dia, str(dia))
        for e in leitura.erros:
            print("paf_dia_fiscal: " + e)
        print("paf_dia_fiscal: %s: %s" % (os.path.basename(arquivo),
                                          ", ".join("%s %d" % (t, len(l)) for t, l in tipos.items())))
        if leitura.erros:
            return 1
        if not tipos["R04"] or not tipos["R02"]:
            print("paf_dia_fiscal: the day's coupons or its Z are missing from the file")
            return 1
        falhas = confere_dia(tipos)
        # The whole period: the three days, two closed by a Z.
        dias = [datetime.date(dia // 10000, dia // 100 % 100, dia % 100) +
                datetime.timedelta(days=n) for n in range(3)]
        fim = int(dias[-1].strftime("%Y%m%d"))
        r = subprocess.run([a.servidor, "--registros-paf", "DEMO", "0", str(dia), str(fim)],
                           env=env, capture_output=True, text=True, timeout=300)
        if r.returncode != 0:
            print("paf_dia_fiscal: " + r.stdout + r.stderr)
            return 1
        periodo = [l[len(marca):] for l in r.stdout.splitlines() if l.startswith(marca)][0]
        leitura, tipos_periodo = paf_leitor.le_registros(
            periodo, os.path.join(sitio, "ChaveEAD.pem"))
        falhas += ["period: " + e for e in leitura.erros]
        fitas = glob.glob(os.path.join(a.dia, "ecf", "*_bobina.txt"))
        falhas += confere_periodo(tipos_periodo, fitas[0])
        for f in falhas:
            print("paf_dia_fiscal: " + f)
        if falhas:
            return 1
    print("paf_dia_fiscal: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
