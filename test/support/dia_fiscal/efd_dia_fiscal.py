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
import os
import subprocess
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", "..", ".."))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(RAIZ, "test", "paf"))
sys.path.insert(0, os.path.join(RAIZ, "vbnucleo", "sped"))
from check_dia_fiscal import dias_resumo  # noqa: E402
import efd_leitor  # noqa: E402
import leitor_comum  # noqa: E402
import paf_leitor  # noqa: E402
import periodo_fiscal  # noqa: E402
from periodo_fiscal import zs_da_fita  # noqa: E402,F401 - the end-to-end tests import it here

# Origins the printer never printed: manual sale, loose invoice, the coupon
# screen's manual-sale companion.
NAO_IMPRESSOS = (8, 32, 128)


def ddmmaaaa(aaaammdd):
    t = "%08d" % aaaammdd
    return t[6:] + t[4:6] + t[:4]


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


def confere_c420(linhas, zs):
    """Under each C405, one C420 per totaliser of its map above 0 (the tape's
    Z), with its value and the very code the Z printed ("05S0500": the
    printer's own number of the rate, ISS included)."""
    falhas, por_dia, dia = [], {}, None
    for l in linhas:
        if l["REG"] == "C405":
            dia = l["DT_DOC"]
            por_dia[dia] = {}
        elif l["REG"] == "C420":
            por_dia[dia][l["COD_TOT_PAR"]] = efd_leitor.centavos(l["VLR_ACUM_TOT"])
    for z in zs:
        esperado = {k: v for k, v in z["totais"].items() if v > 0}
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
    (one printer) printed by it, the cancelled ones 02 without items; every
    C470 under a C490 of its own CST, CFOP and rate, a service (taxed by
    ISS, not ICMS) under 090, 5933 and 0,00."""
    falhas = []
    por_dia, dia, somas, grupos, classes = {}, None, {}, {}, {}
    for l in linhas:
        if l["REG"] == "C405":
            dia = l["DT_DOC"]
            por_dia[dia] = {}
            somas[dia] = [0, 0]
            grupos[dia], classes[dia] = set(), []
        elif l["REG"] == "C460":
            por_dia[dia][int(l["NUM_DOC"])] = l["COD_SIT"]
        elif l["REG"] in ("C470", "C490"):
            campo = "VL_ITEM" if l["REG"] == "C470" else "VL_OPR"
            somas[dia][l["REG"] == "C490"] += efd_leitor.centavos(l[campo])
            classe = (l["CST_ICMS"], l["CFOP"], l["ALIQ_ICMS"])
            if l["REG"] == "C490":
                grupos[dia].add(classe)
            else:
                classes[dia].append((l["COD_ITEM"], classe))
    for dia, (c470, c490) in somas.items():
        if c470 != c490:
            falhas.append("day %s: C470 items %d cents, C490 operations %d" % (dia, c470, c490))
    servicos = 0
    for dia, itens in classes.items():
        for item, classe in itens:
            if classe not in grupos[dia]:
                falhas.append("day %s: C470 %s under %s, which no C490 groups" % (dia, item, classe))
            if item.startswith("S"):
                servicos += 1
                if classe != ("090", "5933", "0,00"):
                    falhas.append("day %s: service C470 %s under %s" % (dia, item, classe))
    if servicos == 0:
        falhas.append("no service item in the C470 lines")
    # The ERP client's name (a line break, a tab, UTF-8 and a C1 byte in the
    # ERP; "|" the file's separator) as a field of a pipe file.
    nome = "Ana Souza   R04 FALSO \u20ac    Fim"
    nomes = {l["NOM_ADQ"] for l in linhas if l["REG"] == "C460" and l.get("NOM_ADQ")}
    if nome not in nomes:
        falhas.append("no C460 names the ERP client as %r: %s" % (nome, sorted(nomes)))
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
    cancelled coupon; and reports, without failing, a file with no 9001
    indicator, a byte that is no Windows-1252 character or an EAD that is
    not hexadecimal."""
    bruto = open(arquivo, "rb").read().split(b"\r\n")

    def primeira(reg):
        return next(i for i, l in enumerate(bruto) if l.startswith(b"|" + reg + b"|"))

    def troca(reg, nova):
        copia = list(bruto)
        copia[primeira(reg)] = nova
        return b"\r\n".join(copia)

    casos = []
    sem_0190 = list(bruto)
    del sem_0190[primeira(b"0190")]
    casos.append(("no 0190", b"\r\n".join(sem_0190), "has no 0190 line"))
    e110 = bruto[primeira(b"E110")]
    casos.append(("E110", troca(b"E110", b"|E110|1" + e110[len(b"|E110|"):]),
                  "E110 VL_TOT_DEBITOS"))
    cancelado = next(i for i, l in enumerate(bruto) if l.startswith(b"|C460|2D|02|"))
    com_itens = list(bruto)
    com_itens.insert(cancelado + 1, bruto[primeira(b"C470")])
    casos.append(("cancelled coupon's items", b"\r\n".join(com_itens),
                  "cancelled C460 has C470"))
    casos.append(("9001 without its indicator", troca(b"9001", b"|9001|"),
                  "block 9 does not open with 9001"))
    c001 = bruto[primeira(b"C001")]
    casos.append(("C001 without its indicator", troca(b"C001", b"|C001|"),
                  "block C does not open with C001"))
    casos.append(("a byte outside Windows-1252", troca(b"C001", c001 + b"\x81"),
                  "byte 0x81 is no Windows-1252 character"))
    ead = [b"EAD" + b"g" * 256 if l.startswith(b"EAD") else l for l in bruto]
    casos.append(("an EAD of letters beyond hexadecimal", b"\r\n".join(ead),
                  "the EAD is not 256 lower-case hexadecimal digits"))
    return periodo_fiscal.recusas(arquivo, casos, lambda c: efd_leitor.le(c, chave)[0].erros)


def confere_perfil(a, per, perfil, de, ate, cupons):
    """One profile's files over days de to ate, one a calendar month (the
    file is monthly), each read alone and their lines compared as one: the
    failures and the stored coupons (read once, after the generator left the
    server's company)."""
    onde = "profile %s %d-%d" % (perfil, de, ate)
    chave = os.path.join(per.sitio, "ChaveEAD.pem")
    arquivos, linhas, falhas = [], [], []
    for de_mes, ate_mes in periodo_fiscal.meses(de, ate):
        onde_mes = "profile %s %d-%d" % (perfil, de_mes, ate_mes)
        try:
            arquivo, _ = periodo_fiscal.gera(
                [a.efd, "DEMO", "1", str(de_mes), str(ate_mes), perfil], per.env, onde_mes)
        except RuntimeError as e:
            return [str(e)], cupons
        # A month's file keeps its own name: the next month's may take the same.
        arquivo = periodo_fiscal.guarda_como_do_mes(arquivo, de_mes)
        leitura, do_mes = efd_leitor.le(arquivo, chave)
        falhas += ["%s: %s" % (onde_mes, e) for e in leitura.erros]
        print("efd_dia_fiscal: %s: %s" % (onde_mes, leitor_comum.resumo(do_mes)))
        arquivos.append(arquivo)
        linhas += do_mes
    if cupons is None:
        lista = subprocess.run([a.lista, "servidor", "DEMO"], env=per.env,
                               capture_output=True, text=True, timeout=120)
        if lista.returncode != 0:
            raise RuntimeError("vb_lista_cupons: " + lista.stderr)
        cupons = paf_leitor.le_listagem(lista.stdout)
    regs = leitor_comum.contagem(linhas)
    if (de, ate) == per.vazio:
        cheios = [r for r in regs if r[0] == "C" and r not in ("C001", "C990")]
        c001 = [l["IND_MOV"] for l in linhas if l["REG"] == "C001"]
        if cheios or c001 != ["1"] * len(arquivos):
            falhas.append("%s: block C holds %s" % (onde, cheios))
        return falhas, cupons
    verificacoes = [confere_c405(linhas, per.zs), confere_c420(linhas, per.zs),
                    confere_c410(linhas, cupons)]
    if not regs.get("C100") or not regs.get("H010") or not regs.get("1600"):
        falhas.append("%s: the invoices, the stock or the card totals are missing" % onde)
    verificacoes.append(confere_1600(linhas, cupons))
    if perfil == "A":
        verificacoes.append(confere_c460(linhas, cupons))
    else:
        verificacoes.append(confere_perfil_b(linhas, cupons))
    falhas += ["%s: %s" % (onde, f) for v in verificacoes for f in v]
    if perfil == "A":
        # The damaged copies are made of the month that holds a cancelled coupon.
        cancelado = next((f for f in arquivos if b"|C460|2D|02|" in open(f, "rb").read()), None)
        if cancelado is None:
            falhas.append("%s: no month's file holds a cancelled coupon" % onde)
        else:
            falhas += danifica(cancelado, chave)
        if not regs.get("C350"):
            falhas.append("%s: no C350 for the manual sale" % onde)
    return falhas, cupons


def confere_periodo(a, per):
    """Profiles A and B over the fixture period and A over the empty one."""
    if per.fim in dias_resumo(per.empresa):
        return ["the fixture should hold two days with a Z and one without"]
    falhas, cupons = [], None
    for perfil, (de, ate) in (("A", (per.inicio, per.fim)), ("B", (per.inicio, per.fim)),
                              ("A", per.vazio)):
        try:
            novas, cupons = confere_perfil(a, per, perfil, de, ate, cupons)
        except RuntimeError as e:
            return [str(e)]
        falhas += novas
    return falhas


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--efd", required=True)
    p.add_argument("--lista", required=True)
    a = p.parse_args()
    return periodo_fiscal.executa("efd_dia_fiscal", a.dia, lambda per: confere_periodo(a, per))


if __name__ == "__main__":
    sys.exit(main())
