#!/usr/bin/env python3
"""The register 1600 and SEF II files of the fixture period, made in process
on the server program's back end from a copy of its site, read by the
auditor's reader (fields, order and grouping, CR LF, no "|" inside a field,
no EAD line) and compared with what is stored: the 1600 totals per
administrator and account kind against the stored card payments of the
coupons the file takes plus the card bills of the ERP's normal invoices;
one C550 (with a C560 per item) per stored coupon of origin 8 or 128 and a
C600 group (a C610 per item) per other coupon the printer printed (not the
stand-alone invoice, origin 32), cancelled coupons without items left out, with the stored total and situation, and CRO/CRZ of the
tape's Z of that day (0 on the day without a Z); and damaged copies the
reader must refuse. The LFPD file, when its command exists, goes through
the same reader."""

import argparse
import os
import sqlite3
import subprocess
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", "..", ".."))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(RAIZ, "test", "paf"))
sys.path.insert(0, os.path.join(RAIZ, "vbnucleo", "sped"))
from efd_dia_fiscal import ddmmaaaa  # noqa: E402
import fisco_leitor  # noqa: E402
import leitor_comum  # noqa: E402
import paf_leitor  # noqa: E402
import periodo_fiscal  # noqa: E402

# Coupons the register 1600 file takes: issued or invoice (mask 0x05) of
# the origins 1, 2, 4, 16 and 64 (mask 0x57).
SITUACOES_1600 = (0, 1, 4, 5)
MANUAIS = (8, 128)
# The stand-alone invoice: a stored document the fiscal printer never printed.
NF_AVULSA = 32


def faturas_cartao(velmo, inicio, fim):
    """(administrator's code, account kind) -> cents of the card bills of the
    branch's normal invoices issued in the period, from the ERP's base."""
    de = "%04d-%02d-%02d" % (inicio // 10000, inicio // 100 % 100, inicio % 100)
    ate = "%04d-%02d-%02d" % (fim // 10000, fim // 100 % 100, fim % 100)
    db = sqlite3.connect("file:%s?mode=ro" % velmo, uri=True)
    try:
        linhas = db.execute(
            "SELECT c.codigo, f.tipo_conta, SUM(t.valor) FROM notas_fiscais n "
            "JOIN nota_faturas t ON t.nota_id = n.id JOIN formas_pagamento f ON f.id = t.forma_id "
            "JOIN clientes c ON c.id = f.administradora_id WHERE n.filial_id = 1 "
            "AND n.situacao = 'N' AND n.data_emissao BETWEEN ? AND ? "
            "GROUP BY c.codigo, f.tipo_conta", (de, ate)).fetchall()
    finally:
        db.close()
    return {(codigo, int(conta)): valor // 100 for codigo, conta, valor in linhas}


def confere_1600(linhas, cupons, faturas):
    falhas = []
    esperado = dict(faturas)
    for c in cupons:
        if int(c["situacao"]) not in SITUACOES_1600 or not int(c["origem"]) & 0x57:
            continue
        for p in c["pagtos"]:
            if "adm" in p:
                chave = (p["adm"], int(p["conta"]))
                esperado[chave] = esperado.get(chave, 0) + paf_leitor.centavos(p["valor"])
    obtido = {}
    for l in linhas:
        if l["REG"] == "1600":
            # One line an administrator a month: the period's are added.
            for conta, campo in ((1, "TOT_CREDITO"), (2, "TOT_DEBITO")):
                chave = (l["COD_PART"], conta)
                obtido[chave] = obtido.get(chave, 0) + fisco_leitor.centavos(l[campo])
    administradoras = sorted({a for a, _ in esperado})
    if sorted({a for a, _ in obtido}) != administradoras:
        falhas.append("1600 administrators %s, stored %s" %
                      (sorted({a for a, _ in obtido}), administradoras))
    for chave in set(obtido) | {k for k in esperado if k[1] in (1, 2)}:
        if obtido.get(chave, 0) != esperado.get(chave, 0):
            falhas.append("1600 %s kind %d: %d cents, stored %d" %
                          (chave[0], chave[1], obtido.get(chave, 0), esperado.get(chave, 0)))
    if len(administradoras) < 2:
        falhas.append("the period should pay both card administrators: %s" % administradoras)
    if not faturas:
        falhas.append("the period's invoices carry no card bill")
    return falhas


def grupos(linhas, cabeca, item):
    """[(head line, [its item lines])] of the head register."""
    r, atual = [], None
    for l in linhas:
        if l["REG"] == cabeca:
            atual = (l, [])
            r.append(atual)
        elif l["REG"] in ("C550", "C600"):
            atual = None
        elif l["REG"] == item and atual is not None:
            atual[1].append(l)
    return r


def confere_sef(linhas, cupons, zs):
    falhas = []
    z_do_dia = {z["data"]: (z["cro"], z["crz"]) for z in zs}
    for cabeca, item, manual in (("C550", "C560", True), ("C600", "C610", False)):
        guardados = {}
        for c in cupons:
            if (int(c["origem"]) in MANUAIS) != manual or int(c["origem"]) == NF_AVULSA:
                continue
            if int(c["situacao"]) == 2 and not c["itens"]:
                continue
            guardados[int(c["coo"])] = c
        escritos = {}
        for l, itens in grupos(linhas, cabeca, item):
            coo = int(l["NUM_DOC"])
            if coo in escritos:
                falhas.append("%s COO %d written twice" % (cabeca, coo))
            escritos[coo] = (l, itens)
        if sorted(escritos) != sorted(guardados):
            falhas.append("%s COOs %s, stored coupons %s" %
                          (cabeca, sorted(escritos), sorted(guardados)))
        for coo, (l, itens) in escritos.items():
            c = guardados.get(coo)
            if c is None:
                continue
            cancelado = int(c["situacao"]) == 2
            if (l["COD_SIT"], l["VL_DOC"], len(itens)) != \
                    ("90" if cancelado else "00", c["total"], len(c["itens"])):
                falhas.append("%s COO %d: situation %s, total %s, %d items; stored %s, %s, %d" %
                              (cabeca, coo, l["COD_SIT"], l["VL_DOC"], len(itens),
                               c["situacao"], c["total"], len(c["itens"])))
            if cabeca == "C600":
                cro_crz = z_do_dia.get(ddmmaaaa(int(c["dia"])), (0, 0))
                if (int(l["CRO"]), int(l["CRZ"])) != cro_crz:
                    falhas.append("C600 COO %d of %s: CRO/CRZ %s/%s, the tape's Z %s" %
                                  (coo, c["dia"], l["CRO"], l["CRZ"], cro_crz))
    # Every item line names its CST: a service the EFD's 090, an item
    # stored without one the code of its tax situation.
    servicos = 0
    for cabeca, item in (("C550", "C560"), ("C600", "C610")):
        for _, itens in grupos(linhas, cabeca, item):
            for i in itens:
                if not i["CST"]:
                    falhas.append("%s item %s %s: no CST" % (item, i["NUM_ITEM"], i["COD_ITEM"]))
                if i["COD_ITEM"].startswith("S"):
                    servicos += 1
                    if i["CST"] != "090":
                        falhas.append("%s service %s: CST %s" % (item, i["COD_ITEM"], i["CST"]))
    if servicos == 0:
        falhas.append("no service among the item lines")
    origens = {int(c["origem"]) for c in cupons}
    for o in (1, 8, 32, 128):
        if o not in origens:
            falhas.append("the fixture holds no coupon of origin %d" % o)
    if not any(int(c["situacao"]) == 2 and c["itens"] for c in cupons):
        falhas.append("the fixture holds no cancelled coupon with items")
    return falhas


def danifica(tipo, arquivo):
    """Damaged copies of a good file that the reader must refuse."""
    bruto = open(arquivo, "rb").read()
    linhas = bruto.split(b"\r\n")[:-1]

    def troca(i, velho, novo):
        c = list(linhas)
        c[i] = c[i].replace(velho, novo, 1)
        return b"\r\n".join(c) + b"\r\n"

    casos = [
        ("LF endings", bruto.replace(b"\r\n", b"\n"), "pipe-delimited"),
        ("EAD line", bruto + b"EAD" + b"0" * 256 + b"\r\n", "EAD line"),
        ("a bar inside a field", troca(0, b"|LFPD|" if tipo == "sef" else b"|006|",
                                       b"|LF|PD|" if tipo == "sef" else b"|0|06|"),
         "fields, the register"),
    ]
    if tipo == "sef":
        i = next((i for i, l in enumerate(linhas) if l.startswith(b"|C615|")), None)
        if i is not None:
            casos.append(("C610 without C615", b"\r\n".join(linhas[:i] + linhas[i + 1:]) +
                          b"\r\n", "C615"))
        i = next(i for i, l in enumerate(linhas) if l.startswith(b"|C600|"))
        campos = linhas[i].split(b"|")
        campos[5] = b"90"
        campos[18] = b"1,00"
        c = list(linhas)
        c[i] = b"|".join(campos)
        casos.append(("cancelled with ICMS", b"\r\n".join(c) + b"\r\n", "cancelled C600"))
    else:
        i = next(i for i, l in enumerate(linhas) if l.startswith(b"|1600|"))
        casos.append(("1600 before its 0150", b"\r\n".join(linhas[:1] + [linhas[i]] +
                                                         linhas[1:i] + linhas[i + 1:]) + b"\r\n",
                      "0150 line after a 1600"))
        casos.append(("0000 twice", b"\r\n".join(linhas[:1] + linhas) + b"\r\n",
                      "one 0000 line"))
    return periodo_fiscal.recusas(arquivo, [("%s %s" % (tipo, n), d, t) for n, d, t in casos],
                                  lambda copia: fisco_leitor.le(tipo, copia)[0].erros)


def confere_periodo(a, per):
    """The files of the period and of the empty period: the failures."""
    lista = subprocess.run([a.lista, "servidor", "DEMO"], env=per.env, capture_output=True,
                           text=True, timeout=120)
    if lista.returncode != 0:
        return ["vb_lista_cupons: " + lista.stderr]
    cupons = paf_leitor.le_listagem(lista.stdout)
    velmo = os.path.join(a.dia, "erp", "velmo.db")
    falhas = []
    todo, vazio = (per.inicio, per.fim), per.vazio
    for tipo, (de, ate) in (("1600", todo), ("sef", todo), ("lfpd", todo), ("1600", vazio),
                            ("sef", vazio)):
        onde = "%s %d-%d" % (tipo, de, ate)
        # The register 1600 file is monthly: one a calendar month of the
        # period, their lines compared as one.
        partes = periodo_fiscal.meses(de, ate) if tipo == "1600" else [(de, ate)]
        arquivos, linhas, erro = [], [], False
        for de_parte, ate_parte in partes:
            onde_parte = "%s %d-%d" % (tipo, de_parte, ate_parte)
            try:
                gerado = periodo_fiscal.gera(
                    [a.fisco, tipo, "DEMO", "1", str(de_parte), str(ate_parte)], per.env,
                    onde_parte, opcional=True)
            except RuntimeError as e:
                falhas.append(str(e))
                erro = True
                break
            if gerado is None:
                print("fisco_dia_fiscal: %s: no such command here" % tipo)
                erro = True
                break
            # A month's file keeps its own name: the next month's may take the same.
            gerado = (periodo_fiscal.guarda_como_do_mes(gerado[0], de_parte),) + tuple(gerado[1:])
            leitura, da_parte = fisco_leitor.le(tipo, gerado[0])
            falhas += ["%s: %s" % (onde_parte, e) for e in leitura.erros]
            print("fisco_dia_fiscal: %s: %s" % (onde_parte, leitor_comum.resumo(da_parte)))
            arquivos.append(gerado[0])
            linhas += da_parte
        if erro:
            continue
        regs = leitor_comum.contagem(linhas)
        # The damaged copies are made of a file that holds what they damage.
        arquivo = next((f for f in arquivos if b"|1600|" in open(f, "rb").read()), arquivos[0])
        if tipo == "lfpd":
            continue
        if (de, ate) == vazio:
            if list(regs) != ["0000"]:
                falhas.append("%s: the empty period holds %s" % (onde, regs))
            continue
        if tipo == "1600":
            falhas += ["%s: %s" % (onde, f)
                       for f in confere_1600(linhas, cupons, faturas_cartao(velmo, de, ate))]
        else:
            falhas += ["%s: %s" % (onde, f) for f in confere_sef(linhas, cupons, per.zs)]
            if not regs.get("C605"):
                falhas.append("%s: no C605 for the service sold by card" % onde)
        falhas += danifica(tipo, arquivo)
    return falhas


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--fisco", required=True)
    p.add_argument("--lista", required=True)
    a = p.parse_args()
    return periodo_fiscal.executa("fisco_dia_fiscal", a.dia, lambda per: confere_periodo(a, per))


if __name__ == "__main__":
    sys.exit(main())
