#!/usr/bin/env python3
"""The coupon and pre-sale/DAV groups of the data-file check on the fixture day.

1. The healthy server base: no kind-0 line in the sections "CUPOM" and
   "PV DAV", the report agrees with the base (check_leitor.py's tables), and
   the kind-1 lines of both sections are printed with their files.
2. Damaged copies, each with the exact lines in their place: a coupon day
   file cut mid-record; a coupon with a bad MD5; a coupon whose branch points
   past the end; an item day file removed (that day's coupons cannot open the
   day's files, and nothing is made again); a TEF record with an empty
   "Código Controle"; a PV/DAV whose "Info DAV-OS" points past the month's
   file; the same coupon stored twice (no new line).

Exit 77 (skipped) while the fixture day holds no coupon.
"""

import argparse
import glob
import os
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_dia_fiscal as dia_fiscal  # noqa: E402
from check_dia_fiscal import Falha, check_leitor, dano_base  # noqa: E402

FALHA_ABRIR = "Falha ao abrir arquivo."
SECOES = ("CUPOM", "PV DAV")


def primeiro(empresa, prefixo, digitos):
    """The first period file of a prefix, and its period (None, 0: none)."""
    for caminho in sorted(glob.glob(os.path.join(empresa, prefixo + "*.DAT"))):
        nome = os.path.basename(caminho)
        periodo = nome[len(prefixo):-4]
        if len(periodo) == digitos and periodo.isdigit():
            return caminho, int(periodo)
    return None, 0


def registros(caminho, tamanho):
    with open(caminho, "rb") as f:
        dados = f.read()
    return [dados[i * tamanho:(i + 1) * tamanho] for i in range(1, len(dados) // tamanho)]


def linhas_secao(secoes, secao, tipo):
    """(file label, line) of the given kind in a section."""
    vistas = []
    for s in secoes:
        if s["nome"] != secao:
            continue
        for a in s["arquivos"]:
            for p in a["periodos"]:
                vistas += [(a["rotulo"], c) for t, c in p["linhas"] if t == tipo]
            vistas += [(a["rotulo"], c) for t, c in a["linhas"] if t == tipo]
    return vistas


def periodos(secoes, secao, rotulo):
    return [p["numero"] for s in secoes if s["nome"] == secao for a in s["arquivos"]
            if a["rotulo"] == rotulo for p in a["periodos"]]


def aberturas_do_dia(empresa, dia):
    """The "Falha ao abrir arquivo." lines each kind of a day gives when the
    day's files cannot be opened: one for every text position, child list
    (first and count both set) and single position set in its records."""
    def conta(prefixo, tamanho, textos=(), listas=(), unicas=()):
        caminho = os.path.join(empresa, "%s%d.DAT" % (prefixo, dia))
        total = 0
        for r in registros(caminho, tamanho):
            total += sum(1 for o in textos if struct.unpack_from("<Q", r, o)[0])
            total += sum(1 for o, q in listas
                         if struct.unpack_from("<I", r, o)[0] and struct.unpack_from("<I", r, q)[0])
            total += sum(1 for o in unicas if struct.unpack_from("<I", r, o)[0])
        return total
    return {
        "cupom fiscal": conta("QHCXCF", 312, (88, 96), ((176, 180), (184, 188), (192, 196)),
                              (200, 204)),
        "cupom pagamento": conta("QHCXPG", 64, (), ((36, 40), (44, 48))),
        "cupom forma pagamento": conta("QHCXFP", 64, (), ((20, 24), (32, 36)), (28,)),
        "cupom cheque": conta("QHCXCH", 216, (8, 16, 24)),
        "cupom dados cliente": conta("QHCXCL", 88, (0, 8, 16, 24, 32)),
    }


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    args = p.parse_args()
    sitio = os.path.abspath(args.dia)
    empresa = os.path.join(sitio, "empresas", "DEMO")
    cupons, dia = primeiro(empresa, "QHCXCF", 8)
    if cupons is None or not registros(cupons, 312):
        print("check_cupom_dia_fiscal: skipped: the fixture day holds no coupon")
        return 77
    trabalho = tempfile.mkdtemp(prefix="check_cupom_dia_fiscal_")
    etapa = "healthy server base"
    try:
        saudavel = dia_fiscal.executa_check(args.servidor, sitio)
        for secao in SECOES:
            erros = linhas_secao(saudavel, secao, 0)
            if erros:
                raise Falha("kind-0 lines in %s: %r" % (secao, erros))
            for rotulo, linha in linhas_secao(saudavel, secao, 1):
                print("check_cupom_dia_fiscal: %s / %s: kind 1: %s" % (secao, rotulo, linha))
        diferencas = check_leitor.confere(saudavel, empresa)
        if diferencas:
            raise Falha("the report disagrees with the base: %r" % diferencas)

        item = os.path.join(empresa, "QHCXIT%d.DAT" % dia)
        tef, _ = primeiro(empresa, "QHCXTF", 8)
        pvdav, _ = primeiro(empresa, "QHPV", 6)
        nome_cf = os.path.basename(cupons)
        danos = [
            ("coupon day file cut mid-record",
             lambda e: dano_base.corta(os.path.join(e, nome_cf), 100), "cupom fiscal",
             ["Tamanho do arquivo não é múltiplo do tamanho do registro."]),
            ("coupon with a bad MD5",
             lambda e: dano_base.edita(os.path.join(e, nome_cf), 312, 1, 280, "B", ord("x"),
                                       False),
             "cupom fiscal", ["Registro na posição 1 está com MD5 inválido."]),
            ("coupon whose branch points past the end",
             lambda e: dano_base.edita(os.path.join(e, nome_cf), 312, 1, 164, "I", 999, True),
             "cupom fiscal", ['Registro na posição 1 possui campo "Filial" inválido (999).']),
            ("same coupon stored twice",
             lambda e: dano_base.duplica(os.path.join(e, nome_cf), 312, 1), None, []),
        ]
        if tef is not None and registros(tef, 192):
            nome_tf = os.path.basename(tef)
            danos.append(
                ("TEF record with an empty control code",
                 lambda e: dano_base.edita(os.path.join(e, nome_tf), 192, 1, 106, "32s",
                                           bytes(32), False),
                 "cupom TEF", ['Registro na posição 1 campo "Código Controle" deve ser '
                               'informado.']))
        else:
            raise Falha("the fixture day holds no TEF record")
        if pvdav is not None and registros(pvdav, 272):
            nome_pv = os.path.basename(pvdav)
            danos.append(
                ("PV/DAV whose service order points past the month's file",
                 lambda e: dano_base.edita(os.path.join(e, nome_pv), 272, 1, 184, "I", 99999,
                                           True),
                 "PV/DAV", ["Falha ao ler registro na posição 99999."]))
        else:
            raise Falha("the fixture day holds no PV/DAV")

        for n, (nome, dano, rotulo, esperadas) in enumerate(danos):
            etapa = "damaged copy: " + nome
            copia = os.path.join(trabalho, "dano%d" % n)
            empresa_copia = dia_fiscal.copia_sitio(sitio, copia)
            dano(empresa_copia)
            secoes = dia_fiscal.executa_check(args.servidor, copia)
            for secao in SECOES:
                vistas = [c for r, c in linhas_secao(secoes, secao, 0) if r == rotulo]
                outras = [(r, c) for r, c in linhas_secao(secoes, secao, 0) if r != rotulo]
                if rotulo is not None and secao == ("PV DAV" if rotulo == "PV/DAV" else "CUPOM"):
                    if vistas != esperadas:
                        raise Falha("%s lines %r, expected %r" % (rotulo, vistas, esperadas))
                if outras and secao == "CUPOM":
                    raise Falha("other kind-0 lines in %s: %r" % (secao, outras))
            diferencas = check_leitor.confere(secoes, empresa_copia)
            if diferencas:
                raise Falha("the reader disagrees: %r" % diferencas)
            shutil.rmtree(copia)

        etapa = "damaged copy: item day file removed"
        copia = os.path.join(trabalho, "sem_item")
        empresa_copia = dia_fiscal.copia_sitio(sitio, copia)
        os.remove(os.path.join(empresa_copia, os.path.basename(item)))
        esperadas = aberturas_do_dia(empresa_copia, dia)
        secoes = dia_fiscal.executa_check(args.servidor, copia)
        erros = linhas_secao(secoes, "CUPOM", 0)
        if any(c != FALHA_ABRIR for _, c in erros):
            raise Falha("lines other than %r: %r" % (FALHA_ABRIR, erros))
        for rotulo, quantas in esperadas.items():
            vistas = sum(1 for r, _ in erros if r == rotulo)
            if vistas != quantas:
                raise Falha("%s: %d failed opens, expected %d" % (rotulo, vistas, quantas))
        if dia in periodos(secoes, "CUPOM", "cupom item"):
            raise Falha("the removed item day was walked")
        if os.path.exists(os.path.join(empresa_copia, os.path.basename(item))):
            raise Falha("the check made the item day file again")
        print("check_cupom_dia_fiscal: passed")
        return 0
    except (Falha, check_leitor.ErroRelatorio, OSError) as e:
        print("check_cupom_dia_fiscal: failed at %s: %s" % (etapa, e))
        return 1
    finally:
        shutil.rmtree(trabalho, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
