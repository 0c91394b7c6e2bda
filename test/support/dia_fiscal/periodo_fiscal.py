"""What the scripts that make a tax-authority file over the fixture period
share: a copy of the fixture's site to make it on, the period and the tape's
Zs, the program that makes the file, the damaged copies its reader must
refuse, and the verdict."""

import calendar
import collections
import contextlib
import glob
import os
import re
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(AQUI, "..", "..", "..", "vbnucleo", "sped"))
from check_dia_fiscal import copia_sitio, dias_resumo  # noqa: E402
from leitor_comum import centavos  # noqa: E402


# The Z's totals of discounts, increases and cancellations by their C420 codes.
TOTALIZADORES_Z = {"DESCONTO ICMS": "DT", "ACRÉSCIMO ICMS": "AT", "CANCELAMENTO ICMS": "Can-T",
                   "DESCONTO ISSQN": "DS", "ACRÉSCIMO ISSQN": "AS", "CANCELAMENTO ISSQN": "Can-S"}


def zs_da_fita(fita):
    """Each Z on the tape: movement day (ddmmyyyy), CRO, CRZ, the COO of the
    day's last fiscal coupon, the grand total, the gross sales and its
    totalisers in cents by their C420 codes (the summary map holds the same:
    each C405 is checked against both)."""
    linhas = open(fita, "rb").read().decode("cp1252").split("\r\n")
    zs, ultimo_coo = [], None
    for i, l in enumerate(linhas):
        m = re.search(r"CCF:\d+ COO:(\d+)", l)
        if m:
            ultimo_coo = int(m.group(1))
        if l.strip() != "REDUÇÃO Z":
            continue
        z = {"coo_final": ultimo_coo, "totais": {}}
        for l2 in linhas[i + 1:]:
            if l2.startswith("BEMATECH"):
                break
            chave, _, valor = l2.rpartition(":")
            chave, valor = chave.strip(), valor.strip()
            if chave == "MOVIMENTO DO DIA":
                z["data"] = valor.replace("/", "")
            elif chave == "Reinício de Operação CRO":
                z["cro"] = int(valor)
            elif chave == "Redução Z CRZ":
                z["crz"] = int(valor)
            elif chave == "TOTALIZADOR GERAL":
                z["gt"] = valor
            elif chave == "VENDA BRUTA DIÁRIA":
                z["bruta"] = valor
            elif chave in TOTALIZADORES_Z:
                z["totais"][TOTALIZADORES_Z[chave]] = centavos(valor)
            else:
                # "01T1800   47,73", "F1   8,96": a partial totaliser.
                partes = l2.split()
                if len(partes) == 2 and re.fullmatch(r"\d\d[TS]\d{4}|[FIN]S?1", partes[0]):
                    z["totais"][partes[0]] = centavos(partes[1])
        zs.append(z)
    return zs


# How many years before the fixture period its empty period lies.
ANOS_VAZIO = 8


class _FixtureInesperada(Exception):
    """The fixture is not the period the scripts are written for."""


# env: the environment whose VB_REGISTRY is the copy; inicio, fim: the first
# and last days of sales (yyyymmdd); vazio: the same days eight years before
# (a leap day stays one), with no coupon, invoice or Z whatever today is (the
# ERP's demo invoices stand at fixed dates of 2026).
Periodo = collections.namedtuple("Periodo", "sitio empresa env zs inicio fim vazio")


@contextlib.contextmanager
def _periodo(dia, prefixo):
    """A Periodo over a temporary copy of the fixture's site (dia), removed
    afterwards. _FixtureInesperada unless the fixture holds one printer's tape
    and two days with a Z."""
    fitas = glob.glob(os.path.join(dia, "ecf", "*_bobina.txt"))
    if len(fitas) != 1:
        raise _FixtureInesperada("the fixture should hold one printer's tape: %r" % fitas)
    zs = zs_da_fita(fitas[0])
    with tempfile.TemporaryDirectory(prefix=prefixo) as pasta:
        sitio = os.path.join(pasta, "sitio")
        empresa = copia_sitio(dia, sitio)
        # The folders of each day's coupon numbers.
        dias = sorted(int(os.path.basename(c)[5:13])
                      for c in glob.glob(os.path.join(empresa, "QHCOO*.DAT")))
        if len(dias_resumo(empresa)) != 2 or len(zs) != 2:
            raise _FixtureInesperada("the fixture should hold two days with a Z")
        inicio, fim = dias[0], dias[-1]
        yield Periodo(sitio, empresa, dict(os.environ, VB_REGISTRY=sitio), zs, inicio, fim,
                      (inicio - ANOS_VAZIO * 10000, fim - ANOS_VAZIO * 10000))


def meses(de, ate):
    """The calendar months of the days de to ate (yyyymmdd), each as its
    first and last day within them: a monthly file is made for each, since
    the fixture's days cross a month's end on a month's last two days."""
    partes = []
    while de <= ate:
        ano, mes = de // 10000, de // 100 % 100
        fim_mes = ano * 10000 + mes * 100 + calendar.monthrange(ano, mes)[1]
        partes.append((de, min(ate, fim_mes)))
        de = (ano + mes // 12) * 10000 + (mes % 12 + 1) * 100 + 1
    return partes


def guarda_como_do_mes(arquivo, de):
    """arquivo renamed after the month its period starts on (yyyymmdd), so
    that the next month's file, which may be given the same name, leaves it:
    the new path."""
    raiz, extensao = os.path.splitext(arquivo)
    novo = "%s_%d%s" % (raiz, de // 100, extensao)
    os.replace(arquivo, novo)
    return novo


def executa(script, dia, corpo):
    """Runs corpo(Periodo) over a copy of the fixture's site (dia) and prints
    the failures it answers, or that the script passed; the exit status."""
    try:
        with _periodo(os.path.abspath(dia), script + "_") as per:
            falhas = corpo(per)
    except _FixtureInesperada as e:
        falhas = [str(e)]
    for f in falhas:
        print("%s: %s" % (script, f))
    if falhas:
        return 1
    print("%s: passed" % script)
    return 0


def gera(argumentos, env, onde, opcional=False):
    """Runs a program that makes a file and prints "<program>: <path>" first:
    the path and the other lines it printed. RuntimeError naming `onde` when
    it fails; None when it answers 2 (a command it lacks) and it is opcional."""
    r = subprocess.run(argumentos, env=env, capture_output=True, text=True, timeout=300)
    if opcional and r.returncode == 2:
        return None
    if r.returncode != 0:
        raise RuntimeError("%s: %s%s" % (onde, r.stdout, r.stderr))
    linhas = r.stdout.splitlines()
    return linhas[0].split(" ", 1)[1], linhas[1:]


def recusas(arquivo, casos, le):
    """Each damaged copy (name, its bytes, a text the reader must say) written
    beside the file and read by le(path), which answers the reader's errors;
    a failure for each copy whose errors lack the text."""
    falhas = []
    copia = arquivo + ".danificado"
    for nome, dados, texto in casos:
        with open(copia, "wb") as f:
            f.write(dados)
        erros = le(copia)
        if not any(texto in e for e in erros):
            falhas.append("damage %s: the reader did not say %r: %s" % (nome, texto, erros))
    return falhas
