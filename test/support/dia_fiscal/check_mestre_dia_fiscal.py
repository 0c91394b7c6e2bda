#!/usr/bin/env python3
"""The check's master group on the fixture day.

1. A copy of the healthy server base: the report agrees with the base for
   the group's files (check_leitor, with the master tables), and the check
   changes no file.
2. Damaged copies, each compared with the healthy copy's report, so that
   only the damage's own lines appear in its place:
   - "QHMESFIL.DAT" removed: its "não existe" line right between the
     "mestre" file and the "controle ECF" file, and nothing recreated;
   - "Versão PVDAV" set to 4: the server refuses the base (0x800407BE)
     before the check runs;
   - a shortcut moved to screen 17;
   - the last COO log record of the last day with COO 0 (its range line in
     that day; the coupon group reports the coupons that refer to it);
   - "QHLIMDES.DAT" removed: "Arquivo limite de desconto não existe.", no
     frame for it, and no file appears.
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_dia_fiscal as dia_fiscal  # noqa: E402
from check_dia_fiscal import Falha, check_leitor, dano_base  # noqa: E402

SECAO = "MESTRE"
PREFIXOS = {"E \t\t": 0, "A \t": 1, "I ": 2, "C \t\t\t": 3}


def executa(servidor, sitio):
    """(the report's lines as (kind, text), its sections)."""
    secoes, texto = dia_fiscal.executa_check_com_texto(servidor, sitio)
    linhas = []
    for linha in texto.split("\r\n")[:-1]:
        for prefixo, tipo in PREFIXOS.items():
            if linha.startswith(prefixo):
                linhas.append((tipo, linha[len(prefixo):]))
                break
    return linhas, secoes


def do_arquivo(secoes, rotulo, tipo):
    """Lines of one kind of a file of the group, periods included."""
    for s in secoes:
        if s["nome"] != SECAO:
            continue
        for a in s["arquivos"]:
            if a["rotulo"] == rotulo:
                todas = a["linhas"] + [l for p in a["periodos"] for l in p["linhas"]]
                return [c for t, c in todas if t == tipo]
    return None


def novas(danificadas, saudaveis):
    """The lines of the damaged report that the healthy one lacks, in order."""
    resto = list(saudaveis or [])
    saida = []
    for l in danificadas or []:
        if l in resto:
            resto.remove(l)
        else:
            saida.append(l)
    return saida


def registros(caminho, tamanho):
    with open(caminho, "rb") as f:
        return len(f.read()) // tamanho


def ultimo_coo(empresa):
    dias = sorted(n for n in os.listdir(empresa) if re.fullmatch(r"QHCOO\d{8}\.DAT", n))
    if not dias:
        raise Falha("the fixture day has no COO log file")
    caminho = os.path.join(empresa, dias[-1])
    posicao = registros(caminho, 144) - 1
    if posicao < 1:
        raise Falha("the COO log file %s holds no record" % dias[-1])
    with open(caminho, "rb") as f:
        f.seek(posicao * 144 + 24)
        (coo,) = struct.unpack("<I", f.read(4))
    return caminho, posicao, coo


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    args = p.parse_args()
    dia = os.path.abspath(args.dia)
    trabalho = tempfile.mkdtemp(prefix="check_mestre_dia_fiscal_")
    etapa = "healthy server base"
    try:
        # A copy: the fixture's own site may be checked by another test at once.
        saudavel = os.path.join(trabalho, "saudavel")
        empresa_saudavel = dia_fiscal.copia_sitio(dia, saudavel)
        antes = dia_fiscal.digestos(empresa_saudavel)
        _, base = executa(args.servidor, saudavel)
        diferencas = check_leitor.confere(base, empresa_saudavel)
        if diferencas:
            raise Falha("the report disagrees with the base: %r" % diferencas)
        if dia_fiscal.digestos(empresa_saudavel) != antes:
            raise Falha("the check changed the base")
        for c in check_leitor.erros([s for s in base if s["nome"] == SECAO]):
            print("check_mestre_dia_fiscal: healthy base, kind-0 line: %s" % c)

        def copia(nome):
            return dia_fiscal.copia_sitio(saudavel, os.path.join(trabalho, nome))

        etapa = "QHMESFIL.DAT removed"
        empresa = copia("filial")
        os.remove(os.path.join(empresa, "QHMESFIL.DAT"))
        linhas, _ = executa(args.servidor, os.path.dirname(os.path.dirname(empresa)))
        falta = (0, "Arquivo mestre filial não existe.")
        if falta not in linhas:
            raise Falha("no line %r" % (falta,))
        i = linhas.index(falta)
        if linhas[i - 1] != (2, "Fim arquivo mestre.") or \
                linhas[i + 1] != (2, "Início arquivo controle ECF."):
            raise Falha("the line is not between the master and ECF control files: %r"
                        % linhas[i - 1:i + 2])
        if (2, "Início arquivo mestre filial.") in linhas:
            raise Falha("a missing file has a frame")
        if os.path.exists(os.path.join(empresa, "QHMESFIL.DAT")):
            raise Falha("the check recreated QHMESFIL.DAT")

        # A base whose groups are newer than this build is refused by the
        # server's session before any group runs (the version record's own
        # range lines are covered by the group's unit tests).
        etapa = "Versão PVDAV 4"
        empresa = copia("versao")
        dano_base.edita(os.path.join(empresa, "QHVERSAO.DAT"), 64, 0, 22, "H", 4, False)
        r = subprocess.run([args.servidor, "--check", "DEMO"],
                           env=dict(os.environ, VB_REGISTRY=os.path.dirname(os.path.dirname(
                               empresa))), capture_output=True, timeout=120)
        if r.returncode == 0 or b"status 0x800407BE" not in r.stderr:
            raise Falha("a base newer than this build was not refused: %d %r"
                        % (r.returncode, r.stderr))

        etapa = "shortcut on screen 17"
        empresa = copia("atalho")
        atalhos = os.path.join(empresa, "QHATALHO.DAT")
        if registros(atalhos, 24) < 2:
            raise Falha("the base holds no shortcut")
        with open(atalhos, "rb") as f:
            f.seek(24 + 4)
            (comando,) = struct.unpack("<I", f.read(4))
        dano_base.edita(atalhos, 24, 1, 0, "I", 17, False)
        _, secoes = executa(args.servidor, os.path.dirname(os.path.dirname(empresa)))
        vistas = novas(do_arquivo(secoes, "de atalhos", 1), do_arquivo(base, "de atalhos", 1))
        esperadas = ["Registro na posição 1 possui campo Tela fora dos valores permitidos (17).",
                     "Registro na posição 1 possui campo Comando fora dos valores permitidos "
                     "(%d)." % comando]
        if vistas != esperadas:
            raise Falha("lines %r, expected %r" % (vistas, esperadas))

        etapa = "COO log record with COO 0"
        empresa = copia("coo")
        caminho, posicao, coo = ultimo_coo(empresa)
        dano_base.edita(caminho, 144, posicao, 24, "I", 0, True)
        _, secoes = executa(args.servidor, os.path.dirname(os.path.dirname(empresa)))
        vistas = novas(do_arquivo(secoes, "COO", 0), do_arquivo(base, "COO", 0))
        linha = ('Registro na posição %d possui campo "Contador de Ordem de Operação" fora '
                 'dos valores permitidos (0). Valor deve estar entre 1 e 4294967295.' % posicao)
        esperadas = [linha] if coo != 0 else []
        if vistas != esperadas:
            raise Falha("lines %r, expected %r" % (vistas, esperadas))
        if linha not in do_arquivo(secoes, "COO", 0):
            raise Falha("no line %r" % linha)
        if check_leitor.confere(secoes, empresa):
            raise Falha("the reader disagrees: %r" % check_leitor.confere(secoes, empresa))

        etapa = "QHLIMDES.DAT removed"
        empresa = copia("limite")
        os.remove(os.path.join(empresa, "QHLIMDES.DAT"))
        nomes = sorted(os.listdir(empresa))
        linhas, secoes = executa(args.servidor, os.path.dirname(os.path.dirname(empresa)))
        if (0, "Arquivo limite de desconto não existe.") not in linhas:
            raise Falha("no line for the missing discount-limit file")
        if do_arquivo(secoes, "limite de desconto", 0) is not None:
            raise Falha("a missing file has a frame")
        if sorted(os.listdir(empresa)) != nomes:
            raise Falha("the check made files: %r" % sorted(set(os.listdir(empresa)) -
                                                            set(nomes)))
        if check_leitor.confere(secoes, empresa):
            raise Falha("the reader disagrees: %r" % check_leitor.confere(secoes, empresa))
        print("check_mestre_dia_fiscal: passed")
        return 0
    except (Falha, check_leitor.ErroRelatorio, subprocess.SubprocessError, OSError,
            ValueError) as e:
        print("check_mestre_dia_fiscal: failed at %s: %s" % (etapa, e))
        return 1
    finally:
        shutil.rmtree(trabalho, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
