#!/usr/bin/env python3
"""The data-file check on the fixture day.

The fixture period sold three days through the coupon engine, closed the
first two with a Z and uploaded them to the server, which handed coupons and
the summaries to the ERP: its bases hold two summary days and an integration
month. The damaged copies below work on the first day.

1. The healthy server base: "vbservidor --check DEMO" exits 0, the report is
   accepted by check_leitor.py and agrees with the base, no kind-0 line, and
   no file of the base changed.
   The same for the till's base ("--replicado"). The kind-1 lines of both
   are printed.
2. A copy without write permission gives the same report and stays as it
   was.
3. Damaged copies of the fixture's own files, each with the exact line in
   its place: a summary file cut
   mid-record, a bad MD5, a dangling ECF reference, an integration record
   with key 0 and deleted flag 2, a summary stored twice (no new line), a
   totaliser day file removed.
"""

import argparse
import glob
import hashlib
import os
import shutil
import stat
import struct
import subprocess
import sys
import tempfile

RAIZ = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(RAIZ, "vbnucleo", "check", "ferramentas"))
import check_leitor  # noqa: E402
import dano_base  # noqa: E402

class Falha(Exception):
    pass


def digestos(pasta):
    resultado = {}
    for raiz, _, nomes in os.walk(pasta):
        for nome in nomes:
            caminho = os.path.join(raiz, nome)
            with open(caminho, "rb") as f:
                resultado[os.path.relpath(caminho, pasta)] = hashlib.md5(f.read()).hexdigest()
    return resultado


def executa_check_com_texto(servidor, sitio, *extra):
    """The report's sections and its whole text; the report is removed."""
    env = dict(os.environ, VB_REGISTRY=sitio)
    r = subprocess.run([servidor, "--check", "DEMO", *extra], env=env, capture_output=True,
                       timeout=120)
    saida = r.stdout.decode()
    if r.returncode != 0:
        raise Falha("vbservidor --check exited %d: %s %s" % (r.returncode, saida,
                                                             r.stderr.decode()))
    marca = "vbservidor: check report "
    caminho = [l[len(marca):] for l in saida.splitlines() if l.startswith(marca)][0]
    with open(caminho, "rb") as f:
        texto = f.read().decode("cp1252")
    secoes = check_leitor.le_relatorio(caminho)
    os.remove(caminho)
    return secoes, texto


def executa_check(servidor, sitio, *extra):
    return executa_check_com_texto(servidor, sitio, *extra)[0]


def copia_sitio(origem, destino):
    shutil.copytree(origem, destino, symlinks=True)
    maquina = os.path.join(destino, "maquina.ini")
    with open(maquina, "rb") as f:
        texto = f.read()
    with open(maquina, "wb") as f:
        f.write(texto.replace(origem.encode(), destino.encode()))
    return os.path.join(destino, "empresas", "DEMO")


def dias_resumo(empresa):
    """The days of the fixture period that a Z closed (their summary files),
    in date order."""
    return [int(os.path.basename(c)[7:15])
            for c in sorted(glob.glob(os.path.join(empresa, "QHMRCAB*.DAT")))]


def dia_e_mes(empresa):
    """The fixture's first day (the first of the period's summary days, the
    day the tests of "the day" read) and that day's month."""
    dias = dias_resumo(empresa)
    if len(dias) != 2:
        raise Falha("the fixture period should hold two summary days: %r" % dias)
    return dias[0], dias[0] // 100


def listas_do_mapa(caminho):
    """How many of the summary's four child lists (ICMS, ISSQN and NF
    totalisers, counters) are not empty."""
    with open(caminho, "rb") as f:
        f.seek(272 + 208)
        return sum(1 for q in struct.unpack("<HHHH", f.read(8)) if q)


def avisos(secoes):
    """The kind-1 lines, with their section and file."""
    r = []
    for s in secoes:
        nos_arquivos = [(s["nome"], a["rotulo"], c) for a in s["arquivos"]
                        for t, c in a["linhas"] + [l for p in a["periodos"] for l in p["linhas"]]
                        if t == 1]
        r += nos_arquivos
        # Lines outside any file.
        r += [(s["nome"], "-", c) for t, c in s["linhas"]
              if t == 1][:sum(1 for t, _ in s["linhas"] if t == 1) - len(nos_arquivos)]
    return r


def espera_sem_erros(secoes, empresa, onde):
    erros = check_leitor.erros(secoes)
    if erros:
        raise Falha("%s: kind-0 lines: %r" % (onde, erros))
    diferencas = check_leitor.confere(secoes, empresa)
    if diferencas:
        raise Falha("%s: the report disagrees with the base: %r" % (onde, diferencas))


def linhas_de(secoes, secao, rotulo):
    for s in secoes:
        if s["nome"] != secao:
            continue
        if rotulo is None:
            return [c for t, c in s["linhas"] if t == 0]
        for a in s["arquivos"]:
            if a["rotulo"] == rotulo:
                return [c for p in a["periodos"] for t, c in p["linhas"] if t == 0]
    return []


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    args = p.parse_args()
    dia = os.path.abspath(args.dia)
    trabalho = tempfile.mkdtemp(prefix="check_dia_fiscal_")
    etapa = "healthy server base"
    try:
        empresa = os.path.join(dia, "empresas", "DEMO")
        replicado = os.path.join(dia, "instalacao", "Replicado")
        DIA, MES = dia_e_mes(empresa)
        # The healthy bases: the server's and the till's.
        base = None
        for etapa, extra, pasta in (("healthy server base", (), empresa),
                                    ("healthy till base", ("--replicado",), replicado)):
            antes = digestos(pasta)
            secoes = executa_check(args.servidor, dia, *extra)
            espera_sem_erros(secoes, pasta, etapa)
            if digestos(pasta) != antes:
                raise Falha("the check changed the base")
            for aviso in avisos(secoes):
                print("check_dia_fiscal: %s: kind 1: %s / %s: %s" % ((etapa,) + aviso))
            if base is None:
                base = secoes

        etapa = "read-only copy"
        somente = os.path.join(trabalho, "somente")
        empresa_somente = copia_sitio(dia, somente)
        for raiz, _, nomes in os.walk(empresa_somente):
            for nome in nomes:
                os.chmod(os.path.join(raiz, nome), stat.S_IRUSR | stat.S_IRGRP)
        os.chmod(empresa_somente, stat.S_IRUSR | stat.S_IXUSR)
        antes = digestos(empresa_somente)
        if executa_check(args.servidor, somente) != base:
            raise Falha("the read-only copy gives another report")
        if digestos(empresa_somente) != antes:
            raise Falha("the check changed the read-only copy")
        os.chmod(empresa_somente, stat.S_IRWXU)

        cab = "QHMRCAB%d.DAT" % DIA
        danos = [
            ("summary cut mid-record", lambda e: dano_base.corta(os.path.join(e, cab), 100),
             "MAPA RESUMO", "mapa resumo",
             ["Tamanho do arquivo não é múltiplo do tamanho do registro."]),
            ("bad MD5", lambda e: dano_base.edita(os.path.join(e, cab), 272, 1, 240, "B",
                                                  ord("x"), False),
             "MAPA RESUMO", "mapa resumo", ["Registro na posição 1 está com MD5 inválido."]),
            ("dangling ECF reference",
             lambda e: dano_base.edita(os.path.join(e, cab), 272, 1, 168, "I", 999, True),
             "MAPA RESUMO", "mapa resumo",
             ['Registro na posição 1 possui campo "ECF" inválido (999).']),
            ("integration key 0 and deleted 2",
             lambda e: (dano_base.edita(os.path.join(e, "QHITG%d.DAT" % MES), 32, 1, 0, "Q", 0,
                                        False),
                        dano_base.edita(os.path.join(e, "QHITG%d.DAT" % MES), 32, 1, 24, "B", 2,
                                        False)),
             "INTEGRAÇÃO", "integração",
             ["Registro na posição 1 possui campo Chave inválida (0).",
              'Registro na posição 1 possui campo "Excluído" fora dos valores permitidos (2). '
              "Valor deve estar entre 0 e 1."]),
            ("summary stored twice", lambda e: dano_base.duplica(os.path.join(e, cab), 272, 1),
             "MAPA RESUMO", None, []),
            ("totaliser day file removed",
             lambda e: os.remove(os.path.join(e, "QHMRTOT%d.DAT" % DIA)),
             "MAPA RESUMO", "mapa resumo",
             ["Falha ao abrir arquivo."] * listas_do_mapa(os.path.join(empresa, cab))),
        ]
        for n, (nome, dano, secao, rotulo, esperadas) in enumerate(danos):
            etapa = "damaged copy: " + nome
            copia = os.path.join(trabalho, "dano%d" % n)
            empresa_copia = copia_sitio(dia, copia)
            dano(empresa_copia)
            secoes = executa_check(args.servidor, copia)
            vistas = linhas_de(secoes, secao, rotulo)
            if vistas != esperadas:
                raise Falha("lines %r, expected %r" % (vistas, esperadas))
            if check_leitor.confere(secoes, empresa_copia):
                raise Falha("the reader disagrees: %r" % check_leitor.confere(secoes,
                                                                            empresa_copia))
            shutil.rmtree(copia)
        print("check_dia_fiscal: passed")
        return 0
    except (Falha, check_leitor.ErroRelatorio, subprocess.SubprocessError, OSError) as e:
        print("check_dia_fiscal: failed at %s: %s" % (etapa, e))
        return 1
    finally:
        for raiz, pastas, _ in os.walk(trabalho):
            for p in pastas:
                os.chmod(os.path.join(raiz, p), stat.S_IRWXU)
        shutil.rmtree(trabalho, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
