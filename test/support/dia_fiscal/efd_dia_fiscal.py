#!/usr/bin/env python3
"""The EFD ICMS/IPI file of the fixture period, made in process on the
server program's back end from a copy of its site, on profiles A and B and
on an empty period, read by the independent reader (fields, order and
hierarchy, block counts, 9900, block-0 references, EAD, E110 against the
analytic lines) and compared with the printer's tape and the coupons stored
on the server: each C405 against the tape's Z, its C420 lines against the
Z's totalisers above 0, its C410 against the coupons' PIS and COFINS, profile A's C460 lines
against the stored coupons of that printer and day (and their items' total
against C490 per Z), profile B's days of manual sales, the 1600 totals against the stored card payments; and damaged
copies of the profile A file that the reader must refuse."""

import argparse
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
sys.path.insert(0, os.path.join(RAIZ, "vbnucleo", "sped"))
from check_dia_fiscal import copia_sitio, dias_resumo  # noqa: E402
import efd_leitor  # noqa: E402
import paf_leitor  # noqa: E402

# Origins the printer never printed: manual sale, loose invoice, the coupon
# screen's manual-sale companion.
NAO_IMPRESSOS = (8, 32, 128)


def ddmmaaaa(aaaammdd):
    t = "%08d" % aaaammdd
    return t[6:] + t[4:6] + t[:4]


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
                z["totais"][TOTALIZADORES_Z[chave]] = efd_leitor.centavos(valor)
            else:
                # "01T1800   47,73", "F1   8,96": a partial totaliser.
                partes = l2.split()
                if len(partes) == 2 and re.fullmatch(r"\d\d[TS]\d{4}|[FIN]S?1", partes[0]):
                    z["totais"][partes[0]] = efd_leitor.centavos(partes[1])
        zs.append(z)
    return zs


def gera(efd, env, inicio, fim, perfil):
    r = subprocess.run([efd, "DEMO", "1", str(inicio), str(fim), perfil], env=env,
                       capture_output=True, text=True, timeout=300)
    if r.returncode != 0:
        raise RuntimeError("profile %s %d-%d: %s%s" % (perfil, inicio, fim, r.stdout, r.stderr))
    return r.stdout.strip().split(" ", 1)[1]


def confere_c405(linhas, zs):
    falhas = []
    c405 = [l for l in linhas if l["REG"] == "C405"]
    if len(c405) != len(zs):
        falhas.append("%d C405 lines, %d Zs on the tape" % (len(c405), len(zs)))
    for c, z in zip(c405, zs):
        obtido = (c["DT_DOC"], int(c["CRO"]), int(c["CRZ"]), int(c["NUM_COO_FIN"]), c["GT_FIN"],
                  c["VL_BRT"])
        esperado = (z["data"], z["cro"], z["crz"], z["coo_final"], z["gt"], z["bruta"])
        if obtido != esperado:
            falhas.append("C405 %s, the tape's Z %s" % (obtido, esperado))
    return falhas


def sem_sequencia(codigo):
    """A rate totaliser's code without its two-digit number: the map numbers
    the ISSQN rates from 1 within their kind, the printer by its table."""
    return codigo[2:] if re.fullmatch(r"\d\d[TS]\d{4}", codigo) else codigo


def confere_c420(linhas, zs):
    """Under each C405, one C420 per totaliser of its map above 0 (the tape's
    Z), with its value."""
    falhas, por_dia, dia = [], {}, None
    for l in linhas:
        if l["REG"] == "C405":
            dia = l["DT_DOC"]
            por_dia[dia] = {}
        elif l["REG"] == "C420":
            codigo = sem_sequencia(l["COD_TOT_PAR"])
            por_dia[dia][codigo] = efd_leitor.centavos(l["VLR_ACUM_TOT"])
    for z in zs:
        esperado = {sem_sequencia(k): v for k, v in z["totais"].items() if v > 0}
        if por_dia.get(z["data"]) != esperado:
            falhas.append("day %s: C420 %s, the Z's totalisers above 0 %s" % (
                z["data"], por_dia.get(z["data"]), esperado))
    return falhas


def trunca_centavos(decimos_milesimos):
    """Ten-thousandths cut toward zero to whole cents."""
    return int(decimos_milesimos / 100) * 100


def confere_c410(linhas, cupons):
    """Each C410 is the running total of the PIS and COFINS of the day's
    printed coupons that were not cancelled, cut to the cent after each
    coupon."""
    falhas, dia = [], None
    for l in linhas:
        if l["REG"] == "C405":
            dia = l["DT_DOC"]
        elif l["REG"] == "C410":
            somas = [0, 0]
            for c in cupons:
                if ddmmaaaa(int(c["dia"])) != dia or int(c["origem"]) in NAO_IMPRESSOS or \
                        int(c["situacao"]) == 2:
                    continue
                for i, campo in enumerate(("pis", "cofins")):
                    somas[i] = trunca_centavos(somas[i] + int(c[campo]))
            obtido = (efd_leitor.centavos(l["VL_PIS"]), efd_leitor.centavos(l["VL_COFINS"]))
            esperado = (somas[0] // 100, somas[1] // 100)
            if obtido != esperado:
                falhas.append("day %s: C410 PIS and COFINS %s cents, the coupons %s" % (
                    dia, obtido, esperado))
    return falhas


def confere_c460(linhas, cupons):
    """Profile A: under each C405, one C460 per stored coupon of its day
    (one printer) printed by it, the cancelled ones 02 without items."""
    falhas = []
    por_dia, dia, somas = {}, None, {}
    for l in linhas:
        if l["REG"] == "C405":
            dia = l["DT_DOC"]
            por_dia[dia] = {}
            somas[dia] = [0, 0]
        elif l["REG"] == "C460":
            por_dia[dia][int(l["NUM_DOC"])] = l["COD_SIT"]
        elif l["REG"] in ("C470", "C490"):
            campo = "VL_ITEM" if l["REG"] == "C470" else "VL_OPR"
            somas[dia][l["REG"] == "C490"] += efd_leitor.centavos(l[campo])
    for dia, (c470, c490) in somas.items():
        if c470 != c490:
            falhas.append("day %s: C470 items %d cents, C490 operations %d" % (dia, c470, c490))
    for dia, c460 in por_dia.items():
        guardados = {int(c["coo"]): "02" if int(c["situacao"]) == 2 else "00" for c in cupons
                     if ddmmaaaa(int(c["dia"])) == dia and int(c["origem"]) not in NAO_IMPRESSOS}
        if c460 != guardados:
            falhas.append("day %s: C460 %s, stored coupons %s" % (dia, c460, guardados))
    return falhas


def confere_perfil_b(linhas, cupons):
    """Profile B: one C300 per day of manual sales (origins 8 and 128) in date
    order, its cancelled COOs in C310; no coupon lines of the C400 group."""
    falhas = []
    manuais = [c for c in cupons if int(c["origem"]) in (8, 128)]
    dias = sorted({int(c["dia"]) for c in manuais})
    c300 = [l for l in linhas if l["REG"] == "C300"]
    if [l["DT_DOC"] for l in c300] != [ddmmaaaa(d) for d in dias]:
        falhas.append("C300 days %s, manual-sale days %s" % ([l["DT_DOC"] for l in c300], dias))
    c310 = sorted(int(l["NUM_DOC_CANC"]) for l in linhas if l["REG"] == "C310")
    cancelados = sorted(int(c["coo"]) for c in manuais if int(c["situacao"]) == 2)
    if c310 != cancelados:
        falhas.append("C310 %s, cancelled manual sales %s" % (c310, cancelados))
    for reg in ("C350", "C460", "C470"):
        if any(l["REG"] == reg for l in linhas):
            falhas.append("profile B holds %s lines" % reg)
    return falhas


def confere_1600(linhas, cupons):
    """The 1600 lines' credit and debit together are the stored card payments
    of the period's issued coupons of the origins block 1 takes."""
    falhas = []
    em_1600 = sum(efd_leitor.centavos(l["TOT_CREDITO"]) + efd_leitor.centavos(l["TOT_DEBITO"])
                  for l in linhas if l["REG"] == "1600")
    cartoes = sum(paf_leitor.centavos(p["valor"]) for c in cupons
                  if int(c["situacao"]) in (1, 4) and int(c["origem"]) in (1, 2, 4, 8, 16, 64)
                  for p in c["pagtos"] if int(p["tipo"]) == 4)
    if em_1600 != cartoes:
        falhas.append("1600 totals %d cents, stored card payments %d" % (em_1600, cartoes))
    return falhas


def danifica(arquivo, chave):
    """The reader finds what a damaged copy of a good file lacks: a unit with
    no 0190 line, an E110 that is not the analytic lines' ICMS, items under a
    cancelled coupon."""
    bruto = open(arquivo, "rb").read().split(b"\r\n")

    def primeira(reg):
        return next(i for i, l in enumerate(bruto) if l.startswith(b"|" + reg + b"|"))

    casos = []
    sem_0190 = list(bruto)
    del sem_0190[primeira(b"0190")]
    casos.append(("no 0190", sem_0190, "has no 0190 line"))
    e110 = list(bruto)
    i = primeira(b"E110")
    e110[i] = b"|E110|1" + e110[i][len(b"|E110|"):]
    casos.append(("E110", e110, "E110 VL_TOT_DEBITOS"))
    cancelado = next(i for i, l in enumerate(bruto) if l.startswith(b"|C460|2D|02|"))
    com_itens = list(bruto)
    com_itens.insert(cancelado + 1, bruto[primeira(b"C470")])
    casos.append(("cancelled coupon's items", com_itens, "cancelled C460 has C470"))
    falhas = []
    for nome, linhas, texto in casos:
        copia = arquivo + ".danificado"
        with open(copia, "wb") as f:
            f.write(b"\r\n".join(linhas))
        leitura, _ = efd_leitor.le(copia, chave)
        if not any(texto in e for e in leitura.erros):
            falhas.append("damage %s: the reader did not say %r: %s" % (nome, texto, leitura.erros))
    return falhas


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--efd", required=True)
    p.add_argument("--lista", required=True)
    a = p.parse_args()
    a.dia = os.path.abspath(a.dia)
    fitas = glob.glob(os.path.join(a.dia, "ecf", "*_bobina.txt"))
    if len(fitas) != 1:
        print("efd_dia_fiscal: the fixture should hold one printer's tape: %r" % fitas)
        return 1
    zs = zs_da_fita(fitas[0])
    falhas = []
    with tempfile.TemporaryDirectory(prefix="efd_dia_") as pasta:
        sitio = os.path.join(pasta, "sitio")
        empresa = copia_sitio(a.dia, sitio)
        env = dict(os.environ, VB_REGISTRY=sitio)
        chave = os.path.join(sitio, "ChaveEAD.pem")
        # The period: the fixture's first and last day of sales (the folders
        # of the day's coupon numbers).
        dias = sorted(int(os.path.basename(c)[5:13])
                      for c in glob.glob(os.path.join(empresa, "QHCOO*.DAT")))
        inicio, fim = dias[0], dias[-1]
        resumos = dias_resumo(empresa)
        if len(resumos) != 2 or len(zs) != 2 or fim in resumos:
            print("efd_dia_fiscal: the fixture should hold two days with a Z and one without")
            return 1
        cupons = None
        # The year before the period: no coupon, invoice or Z.
        vazio = (inicio - 10000, fim - 10000)
        for perfil, (de, ate) in (("A", (inicio, fim)), ("B", (inicio, fim)), ("A", vazio)):
            try:
                arquivo = gera(a.efd, env, de, ate, perfil)
            except RuntimeError as e:
                falhas.append(str(e))
                continue
            if cupons is None:
                # The listing reads the server's company as the generator left it.
                lista = subprocess.run([a.lista, "servidor", "DEMO"], env=env,
                                       capture_output=True, text=True, timeout=120)
                if lista.returncode != 0:
                    print("efd_dia_fiscal: vb_lista_cupons: " + lista.stderr)
                    return 1
                cupons = paf_leitor.le_listagem(lista.stdout)
            leitura, linhas = efd_leitor.le(arquivo, chave)
            onde = "profile %s %d-%d" % (perfil, de, ate)
            falhas += ["%s: %s" % (onde, e) for e in leitura.erros]
            regs = {}
            for l in linhas:
                regs[l["REG"]] = regs.get(l["REG"], 0) + 1
            print("efd_dia_fiscal: %s: %s" % (onde, ", ".join("%s %d" % r for r in regs.items())))
            if (de, ate) == vazio:
                cheios = [r for r in regs if r[0] == "C" and r not in ("C001", "C990")]
                c001 = [l["IND_MOV"] for l in linhas if l["REG"] == "C001"]
                if cheios or c001 != ["1"]:
                    falhas.append("%s: block C holds %s" % (onde, cheios))
                continue
            falhas += ["%s: %s" % (onde, f) for f in confere_c405(linhas, zs)]
            falhas += ["%s: %s" % (onde, f) for f in confere_c420(linhas, zs)]
            falhas += ["%s: %s" % (onde, f) for f in confere_c410(linhas, cupons)]
            if not regs.get("C100") or not regs.get("H010") or not regs.get("1600"):
                falhas.append("%s: the invoices, the stock or the card totals are missing" % onde)
            falhas += ["%s: %s" % (onde, f) for f in confere_1600(linhas, cupons)]
            if perfil == "A":
                falhas += ["%s: %s" % (onde, f) for f in confere_c460(linhas, cupons)]
                falhas += danifica(arquivo, chave)
                if not regs.get("C350"):
                    falhas.append("%s: no C350 for the manual sale" % onde)
            else:
                falhas += ["%s: %s" % (onde, f) for f in confere_perfil_b(linhas, cupons)]
    for f in falhas:
        print("efd_dia_fiscal: " + f)
    if falhas:
        return 1
    print("efd_dia_fiscal: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
