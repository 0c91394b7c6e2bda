#!/usr/bin/env python3
"""The report screens' logic on the fixture period, against a server program
on loopback over a copy of the fixture's site (its "LocalVelmo" written by
the report program's set-up step, as the run command does):

1. The coupons-issued report of the first day through the report factory
   and the filter's logic: nothing shown to the user, the report program's
   argument vector (the ERP folder's VbListagens, a fresh bare -E name,
   -TV). The client has a temporary folder of its own, as on another
   machine: the file the server wrote was fetched into it and the server's
   copy removed; the report program started with the vector reads it, logs
   it, and that file (read by the independent reader of
   relatorios_dia_fiscal.py) lists the day's stored coupons, under the
   branch's legal name.
2. The totalisers dialog's search for every day of the period, for all
   tills, the branch, and its till: each row and the grand total equal the
   decimal sums of the stored payments (vb_lista_cupons), the change given
   and the stored cash movements (the day's movement file read here); the
   rows sorted by their descriptions' bytes, change and withdrawals
   subtracted. The fixture's one till belongs to branch 1: branch 2 has no
   row and a zero total.
3. The financial position dialog's read of the demo client with open
   titles: the titles grid's rows (branch code, document, dates, amount,
   payment form) are the ERP's open titles of that client.
"""

import argparse
import decimal
import glob
import os
import re
import sqlite3
import struct
import subprocess
import sys
import tempfile
from decimal import Decimal

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", "..", ".."))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(RAIZ, "test", "paf"))
from check_dia_fiscal import copia_sitio, dias_resumo  # noqa: E402
from relatorios_dia_fiscal import (ORIGENS, confere_cfe, cupons_do_dia, servidor_no_ar,  # noqa: E402
                                   le_relatorio, pagtos)
import paf_leitor  # noqa: E402

decimal.getcontext().prec = 40
# The situations the totals take (issued, with an invoice); any other bit
# (cancelled) leaves a coupon out.
SITUACOES = 1 | 4
MOVIMENTOS = {1: "Sangria", 2: "Suprimento", 4: "Abertura do dia", 8: "Sangria de Cheque"}
SUBTRAEM = (1, 8)
DEZ_MIL = Decimal(10000)


def valor(texto):
    """vb_lista_cupons's "1234,56"."""
    return Decimal(texto.replace(",", "."))


def texto_total(v):
    """The total as the dialog's control shows it: "-1.234,56"."""
    sinal = "-" if v < 0 else ""
    inteiro, _, dec = ("%.2f" % abs(v)).partition(".")
    grupos = []
    while len(inteiro) > 3:
        grupos.insert(0, inteiro[-3:])
        inteiro = inteiro[:-3]
    grupos.insert(0, inteiro)
    return sinal + ".".join(grupos) + "," + dec


def movimentos(empresa, dia):
    """The day's cash-movement records: (till, kind, amount)."""
    caminho = os.path.join(empresa, "QHCXMC%d.DAT" % dia)
    if not os.path.exists(caminho):
        return []
    dados = open(caminho, "rb").read()
    r = []
    for i in range(1, len(dados) // 24):  # the first slot is the header
        acumulado, ecf, data, tipo = struct.unpack_from("<qIIB", dados, i * 24)
        if data == dia:
            r.append((ecf, tipo, Decimal(acumulado) / DEZ_MIL))
    return r


def esperado(cupons, movs, dia, formas):
    """{(description, subtracts): amount} and the grand total."""
    linhas, total = {}, Decimal(0)

    def soma(chave, v):
        linhas[chave] = linhas.get(chave, Decimal(0)) + v

    troco = Decimal(0)
    for c in cupons:
        sit = int(c["situacao"])
        if int(c["dia"]) != dia or not int(c["origem"]) & ORIGENS or sit == 0 or \
                sit & ~SITUACOES:
            continue
        recebido = Decimal(0)
        for p in pagtos(c):
            soma((formas[int(p["forma"])], 0), valor(p["valor"]))
            recebido += valor(p["valor"])
            total += valor(p["valor"])
        if recebido > valor(c["total"]):
            troco += recebido - valor(c["total"])
    if troco:
        soma(("Troco", 1), troco)
        total -= troco
    for _, tipo, v in movs:
        soma((MOVIMENTOS[tipo], 1 if tipo in SUBTRAEM else 0), v)
        total += -v if tipo in SUBTRAEM else v
    return linhas, total


def executa(programa, argumentos, env, senha):
    r = subprocess.run([programa, "DEMO", "SUPERVISOR", *argumentos], env=env, input=senha,
                       capture_output=True, timeout=120)
    return r.returncode, r.stdout.decode("cp1252"), r.stderr.decode("utf-8", "replace")


def confere_cupons(a, sitio, env, env_servidor, senha, dia, cupons):
    falhas = []
    rc, saida, erro = executa(a.telas, ["cupons", str(dia)], env, senha)
    if rc != 0:
        return ["cupons: the client ended %d: %s" % (rc, erro)]
    caixas = [l for l in saida.splitlines() if l.startswith("CAIXA ")]
    if caixas:
        falhas.append("cupons: boxes shown: %s" % caixas)
    if "EXECUCAO 33" not in saida.splitlines():
        falhas.append("cupons: the report program was not started: %r" % saida)
    inicios = [l.split("\t")[1:] for l in saida.splitlines() if l.startswith("INICIO\t")]
    if len(inicios) != 1:
        return falhas + ["cupons: %d starts of the report program" % len(inicios)]
    argv = inicios[0]
    pasta_erp = os.path.dirname(os.path.abspath(a.listagens)) + "/"
    nome = argv[1][2:] if len(argv) == 3 else ""
    if argv[0] != pasta_erp + "VbListagens" or not re.fullmatch(r"CFE[0-9A-Z]{3}\d+\.tmp", nome) \
            or argv[1] != "-E" + nome or argv[2] != "-TV":
        return falhas + ["cupons: the report program's arguments %r" % argv]
    # The window is for people; the text mode finds and reads the same file.
    r = subprocess.run(argv + ["--texto"], env=env, capture_output=True, timeout=60)
    if r.returncode != 0:
        return falhas + ["cupons: VbListagens ended %d: %s" % (r.returncode, r.stderr)]
    caminho = os.path.join(env["TMPDIR"], "vbqh-%d" % os.getuid(), "emp-DEMO", nome)
    do_servidor = os.path.join(env_servidor["TMPDIR"], "vbqh-%d" % os.getuid(), "emp-DEMO", nome)
    if os.path.exists(do_servidor):
        falhas.append("cupons: the server's copy %s was left" % do_servidor)
    log = open(os.path.join(sitio, "listagens.log"), "rb").read().decode("cp1252").splitlines()
    linhas_arquivo = open(caminho, "rb").read().count(b"\r\n")
    if log[-1:] != ["%s %s | %s | %d" % (argv[1], argv[2], caminho, linhas_arquivo)]:
        falhas.append("cupons: listagens.log %r, the file %s of %d lines" % (
            log[-1:], caminho, linhas_arquivo))
    rel = le_relatorio(caminho)
    falhas += ["cupons: %s" % e for e in rel.erros]
    base = sqlite3.connect(os.path.join(sitio, "erp", "velmo.db"))
    razao = base.execute("SELECT razao_social FROM filiais WHERE id = 1").fetchone()[0]
    base.close()
    if (rel.codigo, rel.razao) != ("CFE", razao):
        falhas.append("cupons: the file's header %r, expected CFE and %r" % (
            (rel.codigo, rel.razao), razao))
    if not rel.erros:
        falhas += ["cupons: " + f for f in confere_cfe(rel, cupons_do_dia(cupons, dia))]
    return falhas


def data_br(iso):
    a, m, d = iso.split("-")
    return "%s/%s/%s" % (d, m, a)


def confere_posicao(a, sitio, env, senha, cliente):
    rc, saida, erro = executa(a.telas, ["posicao", cliente], env, senha)
    if rc != 0:
        return ["posicao: the client ended %d: %s %s" % (rc, saida, erro)]
    obtidas = sorted(tuple(l.split("\t")[1:]) for l in saida.splitlines()
                     if l.startswith("TITULO\t"))
    base = sqlite3.connect(os.path.join(sitio, "erp", "velmo.db"))
    titulos = base.execute(
        "SELECT f.codigo, t.numero_documento, t.data_emissao, t.data_vencimento, t.valor, "
        "COALESCE(p.descricao, '') FROM titulos_abertos t JOIN clientes c ON c.id = t.cliente_id "
        "JOIN filiais f ON f.id = t.filial_id LEFT JOIN formas_pagamento p ON p.id = t.forma_id "
        "WHERE c.codigo = ?", (cliente,)).fetchall()
    base.close()
    esperadas = sorted((filial, numero, data_br(emissao), data_br(vencimento),
                        texto_total(Decimal(valor) / DEZ_MIL), forma)
                       for filial, numero, emissao, vencimento, valor, forma in titulos)
    if not esperadas:
        return ["posicao: the ERP holds no open title of %s" % cliente]
    if obtidas != esperadas:
        return ["posicao: titles grid %s, the ERP's titles %s" % (obtidas, esperadas)]
    return []


def le_totalizadores(saida):
    formas, linhas, total = {}, [], None
    for l in saida.splitlines():
        partes = l.split(" ", 3)
        if partes[0] == "FORMA":
            formas[int(partes[1])] = l.split(" ", 2)[2]
        elif partes[0] == "LINHA":
            linhas.append((partes[3], int(partes[1]), Decimal(int(partes[2])) / DEZ_MIL))
        elif partes[0] == "TOTAL":
            total = (Decimal(int(partes[1])) / DEZ_MIL, l.split(" ", 2)[2])
    return formas, linhas, total


def confere_totalizadores(a, empresa, env, senha, dias, cupons):
    falhas, comparados = [], 0
    for dia in dias:
        movs = movimentos(empresa, dia)
        caixas = {ecf for ecf, _, _ in movs}
        if len(caixas) != 1:
            falhas.append("day %d: movements of tills %s, the fixture has one" % (dia, caixas))
            continue
        caixa = caixas.pop()
        for selecao, deste in (((0, 0), True), ((0, 1), True), ((caixa, 1), True),
                               ((0, 2), False)):
            onde = "day %d till %d branch %d" % (dia, *selecao)
            rc, saida, erro = executa(a.telas, ["totalizadores", str(dia), *map(str, selecao)],
                                      env, senha)
            if rc != 0:
                falhas.append("%s: the client ended %d: %s" % (onde, rc, erro))
                continue
            formas, linhas, total = le_totalizadores(saida)
            if [l for l in saida.splitlines() if l.startswith("CAIXA ")] or total is None:
                falhas.append("%s: %r" % (onde, saida))
                continue
            esperadas, soma = esperado(cupons, movs, dia, formas) if deste else ({}, Decimal(0))
            obtidas = {}
            for descricao, subtrai, v in linhas:
                if (descricao, subtrai) in obtidas:
                    falhas.append("%s: row %r twice" % (onde, descricao))
                obtidas[(descricao, subtrai)] = v
            if obtidas != esperadas:
                falhas.append("%s: rows %s, the stored data %s" % (onde, obtidas, esperadas))
            chaves = [d.encode("cp1252") for d, _, _ in linhas]
            if chaves != sorted(chaves):
                falhas.append("%s: rows not in byte order: %s" % (onde, chaves))
            if total != (soma, texto_total(soma)):
                falhas.append("%s: grand total %s, the stored data %s" % (onde, total, soma))
            comparados += 1
    return falhas, comparados


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    p.add_argument("--telas", required=True)
    p.add_argument("--lista", required=True)
    p.add_argument("--listagens", required=True)
    a = p.parse_args()
    a.dia = os.path.abspath(a.dia)
    falhas = []
    with tempfile.TemporaryDirectory(prefix="telas_relatorios_dia_") as pasta:
        sitio = os.path.join(pasta, "sitio")
        empresa = copia_sitio(a.dia, sitio)
        primeiro = dias_resumo(empresa)[0]
        dias = sorted(int(os.path.basename(c)[6:14])
                      for c in glob.glob(os.path.join(empresa, "QHCXMC*.DAT")))
        if len(dias) != 3:
            print("telas_relatorios_dia_fiscal: the fixture period should hold three till "
                  "days: %r" % dias)
            return 1
        env_servidor = dict(os.environ, VB_REGISTRY=sitio, TMPDIR=pasta)
        # The client's private temporary folder is not the server's.
        os.mkdir(os.path.join(pasta, "cliente"))
        env = dict(env_servidor, TMPDIR=os.path.join(pasta, "cliente"))
        lista = subprocess.run([a.lista, "servidor", "DEMO"], env=env, capture_output=True,
                               text=True, timeout=120)
        if lista.returncode != 0:
            print("telas_relatorios_dia_fiscal: vb_lista_cupons: " + lista.stderr)
            return 1
        cupons = paf_leitor.le_listagem(lista.stdout)
        configura = subprocess.run([a.listagens, "--configura"], env=env, capture_output=True,
                                   timeout=60)
        if configura.returncode != 0:
            print("telas_relatorios_dia_fiscal: VbListagens --configura failed")
            return 1
        senha = open(os.path.join(sitio, "senhas_demo"), "rb").readline()
        with servidor_no_ar(a.servidor, sitio, env_servidor):
            falhas += confere_cupons(a, sitio, env, env_servidor, senha, primeiro, cupons)
            f, comparados = confere_totalizadores(a, empresa, env, senha, dias, cupons)
            falhas += f
            falhas += confere_posicao(a, sitio, env, senha, "C1007")
    for f in falhas:
        print("telas_relatorios_dia_fiscal: " + f)
    if falhas:
        return 1
    print("telas_relatorios_dia_fiscal: passed (%d totaliser selections)" % comparados)
    return 0


if __name__ == "__main__":
    sys.exit(main())
