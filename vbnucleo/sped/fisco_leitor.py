#!/usr/bin/env python3
"""An auditor's reader of the pipe-separated tax-authority files that carry
no signature: the register 1600 file, the SEF II file and the LFPD file.
Common to all three: lines that start and end with "|" and end in CR LF,
Windows-1252 text, no "|" inside a field (a field count per register), no
EAD line. Each kind then checks its own order, grouping and totals; the
LFPD part lives in fisco_leitor_lfpd.py.

    fisco_leitor.py 1600|sef|lfpd ARQUIVO

Import it to read the registers: le(tipo, arquivo) gives (Leitura, lines),
each line a dict of field name to text with "REG" and "linha" (from 1)."""

import importlib
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(AQUI, "..", "..", "test", "paf"))
import leitor_comum  # noqa: E402
from leitor_comum import centavos, centavos_lidos, leiautes  # noqa: E402,F401
from paf_leitor import Leitura  # noqa: E402


def confere_documento(l, campo, digitos, vazio, leitura):
    """A CNPJ or CPF field: its digits, or `vazio` when the kind writes none."""
    v = l[campo]
    if v != vazio and not (len(v) == digitos and v.isdigit()):
        leitura.erro("line %d: %s %s %r is neither %d digits nor %r" %
                     (l["linha"], l["REG"], campo, v, digitos, vazio))


# The register 1600 file: 0000, the 0150 lines, the 1600 lines.
CAMPOS_1600 = leiautes("""
0000 COD_VER:3 COD_FIN:1 DT_INI:8 DT_FIN:8 NOME:100 CNPJ:14 CPF:11 UF:2 IE:14 COD_MUN:7 IM:255
    SUFRAMA:9 IND_PERFIL:1 IND_ATIV:1
0150 COD_PART:60 NOME:100 COD_PAIS:5 CNPJ:14 CPF:11 IE:14 COD_MUN:7 SUFRAMA:9 END:60 NUM:10
    COMPL:60 BAIRRO:60
1600 COD_PART:60 TOT_CREDITO:255 TOT_DEBITO:255
""")

# The SEF II file: 0000, C550 groups, C600 groups.
CAMPOS_SEF = leiautes("""
0000 LFPD:4 DT_INI:8 DT_FIN:8 NOME_EMPR:60 CNPJ:14 UF:2 IE:0 COD_MUN:7 IM:0 VAZIO1:0
    SUFRAMA:9 COD_VER:4 COD_FIN:1 COD_CTD:2 PAIS:6 FANTASIA:60 NIRE:11 CPF:11 VAZIO2:0
C550 CPF_CONS:11 CNPJ:14 COD_MOD:2 COD_SIT:2 SER:3 SUB:2 NUM_DOC:9 DT_DOC:8 COP:4 VL_DOC:0
    VL_DESC:0 VL_ACMO:0 VL_MERC:0 VL_BC_ICMS:0 VL_ICMS:0 COD_INF:0
C560 NUM_ITEM:0 COD_ITEM:28 UNID:10 VL_UNIT:0 QTD:0 VL_DESC_I:0 VL_ACMO_I:0 VL_ITEM:0 CST:4
    CFOP:4 VL_BC_ICMS_I:0 ALIQ_ICMS:0 VL_ICMS_I:0
C600 CPF_CONS:11 CNPJ:14 COD_MOD:2 COD_SIT:2 ECF_CX:0 ECF_FAB:20 CRO:0 CRZ:0 NUM_DOC:9 DT_DOC:8
    COP:4 VL_DOC:0 VL_CANC_ICMS:0 VL_DESC_ICMS:0 VL_ACMO_ICMS:0 VL_OP_ISS:0 VL_BC_ICMS:0
    VL_ICMS:0 VL_ISN:0 VL_NT:0 VL_ST:0
C605 VL_CANC_ISS:0 VL_DESC_ISS:0 VL_ACMO_ISS:0 VL_BC_ISS:0 VL_ISS:0 VL_ISN_ISS:0 VL_NT_ISS:0
C610 NUM_ITEM:0 COD_ITEM:28 UNID:10 VL_UNIT:0 QTD:0 VL_DESC_I:0 VL_ACMO_I:0 VL_ITEM:0 CST:4
    CFOP:4 VL_BC_ICMS_I:0 ALIQ_ICMS:0 VL_ICMS_I:0 VL_ISN_I:0 VL_NT_I:0 VL_ST_I:0
C615 VL_BC_ISS_I:0 ALIQ_ISS:0 VL_ISS_I:0 VL_ISN_ISS_I:0 VL_NT_ISS_I:0
""")

# Fields holding amounts besides the VL_ ones.
_VALORES = ("TOT_CREDITO", "TOT_DEBITO", "QTD", "ALIQ_ICMS", "ALIQ_ISS")


def _valor(nome):
    return nome.startswith("VL_") or nome in _VALORES


def confere_1600(linhas, leitura):
    """0000 once, first; then every 0150, then every 1600, the administrators
    in the same order and each once; totals without sign."""
    regs = [l["REG"] for l in linhas]
    if not regs or regs[0] != "0000" or regs.count("0000") != 1:
        leitura.erro("the file does not open with its one 0000 line")
    corpo = regs[1:]
    ordem = {"0150": 0, "1600": 1}
    outras = sorted(set(r for r in corpo if r not in ordem))
    if outras:
        leitura.erro("lines other than 0150 and 1600 after the 0000 line: %s" % outras)
    elif corpo != sorted(corpo, key=ordem.get):
        leitura.erro("a 0150 line after a 1600 line")
    p0150 = [l["COD_PART"] for l in linhas if l["REG"] == "0150"]
    p1600 = [l["COD_PART"] for l in linhas if l["REG"] == "1600"]
    if p0150 != p1600:
        leitura.erro("0150 participants %s, 1600 participants %s" % (p0150, p1600))
    if len(set(p0150)) != len(p0150):
        leitura.erro("an administrator listed twice: %s" % p0150)
    for l in linhas:
        n = l["linha"]
        if l["REG"] == "0000":
            if l["COD_VER"] != "006":
                leitura.erro("line %d: 0000 COD_VER %r, not 006" % (n, l["COD_VER"]))
            if l["IND_PERFIL"] not in ("A", "B") or l["COD_FIN"] not in ("0", "1"):
                leitura.erro("line %d: 0000 profile %r, purpose %r" %
                             (n, l["IND_PERFIL"], l["COD_FIN"]))
            if l["DT_FIN"][4:] + l["DT_FIN"][2:4] + l["DT_FIN"][:2] < \
                    l["DT_INI"][4:] + l["DT_INI"][2:4] + l["DT_INI"][:2]:
                leitura.erro("line %d: 0000 ends before it starts" % n)
            confere_documento(l, "CNPJ", 14, "", leitura)
        elif l["REG"] == "0150":
            confere_documento(l, "CNPJ", 14, "", leitura)
            confere_documento(l, "CPF", 11, "", leitura)
            if l["COD_PAIS"] == "01058" and not l["COD_MUN"]:
                leitura.erro("line %d: 0150 in Brazil without COD_MUN" % n)
        elif l["REG"] == "1600":
            for c in ("TOT_CREDITO", "TOT_DEBITO"):
                if l[c].startswith("-") or not l[c]:
                    leitura.erro("line %d: 1600 %s %r" % (n, c, l[c]))


def confere_sef(linhas, leitura):
    """0000 once, first; the C550 groups (C550 then its C560 lines) before the
    C600 groups (C600, at most one C605, its C610 lines, a C615 after each
    C610 exactly when the group has the C605); a cancelled document has no
    ICMS base or ICMS; CPF and CNPJ digits or "0"."""
    regs = [l["REG"] for l in linhas]
    if not regs or regs[0] != "0000" or regs.count("0000") != 1:
        leitura.erro("the file does not open with its one 0000 line")
    visto_c600 = False
    atual = None  # the open document's register
    com_c605 = False
    anterior = None
    for l in linhas[1:]:
        reg, n = l["REG"], l["linha"]
        if reg == "C550":
            if visto_c600:
                leitura.erro("line %d: C550 after a C600 group" % n)
            atual = "C550"
        elif reg == "C560":
            if atual != "C550":
                leitura.erro("line %d: C560 outside a C550 group" % n)
        elif reg == "C600":
            if com_c605 and anterior == "C610":
                leitura.erro("line %d: the C610 before it has no C615" % n)
            visto_c600, atual, com_c605 = True, "C600", False
        elif reg == "C605":
            if anterior != "C600":
                leitura.erro("line %d: C605 not right after its C600" % n)
            com_c605 = True
        elif reg == "C610":
            if atual != "C600":
                leitura.erro("line %d: C610 outside a C600 group" % n)
            if com_c605 and anterior == "C610":
                leitura.erro("line %d: a C610 without its C615" % n)
        elif reg == "C615":
            if not com_c605 or anterior != "C610":
                leitura.erro("line %d: C615 not after a C610 of a group with C605" % n)
        elif reg == "0000":
            leitura.erro("line %d: a second 0000" % n)
        anterior = reg
    if com_c605 and anterior == "C610":
        leitura.erro("the last C610 has no C615")
    for l in linhas:
        n, reg = l["linha"], l["REG"]
        if reg in ("C550", "C600"):
            confere_documento(l, "CPF_CONS", 11, "0", leitura)
            confere_documento(l, "CNPJ", 14, "0", leitura)
            if l["COD_SIT"] not in ("00", "90"):
                leitura.erro("line %d: %s COD_SIT %r" % (n, reg, l["COD_SIT"]))
            if l["COD_SIT"] == "90" and (centavos_lidos(l["VL_BC_ICMS"]) or
                                         centavos_lidos(l["VL_ICMS"])):
                leitura.erro("line %d: cancelled %s with ICMS base %s and ICMS %s" %
                             (n, reg, l["VL_BC_ICMS"], l["VL_ICMS"]))
            if not l["NUM_DOC"].isdigit():
                leitura.erro("line %d: %s NUM_DOC %r" % (n, reg, l["NUM_DOC"]))
        if reg == "C600" and not (l["CRO"].isdigit() and l["CRZ"].isdigit()):
            leitura.erro("line %d: C600 CRO %r, CRZ %r" % (n, l["CRO"], l["CRZ"]))
        if reg in ("C560", "C610"):
            if l["CST"] and not (len(l["CST"]) == 3 and l["CST"].isdigit()):
                leitura.erro("line %d: %s CST %r" % (n, reg, l["CST"]))
            elif l["CST"][1:] in ("10", "30", "70"):
                leitura.erro("line %d: %s CST %s is not written as the file's code" %
                             (n, reg, l["CST"]))
            if l["CFOP"] and not (len(l["CFOP"]) == 4 and l["CFOP"].isdigit()):
                leitura.erro("line %d: %s CFOP %r" % (n, reg, l["CFOP"]))
    # A document's items: C560/C610 numbered in order within their group.
    grupo = []
    for l in linhas + [{"REG": "FIM", "linha": 0}]:
        if l["REG"] in ("C550", "C600", "FIM"):
            numeros = [int(i["NUM_ITEM"]) for i in grupo if i["NUM_ITEM"].isdigit()]
            if numeros != sorted(numeros):
                leitura.erro("line %d: items out of order %s" % (grupo[0]["linha"], numeros))
            grupo = []
        elif l["REG"] in ("C560", "C610"):
            grupo.append(l)


def _lfpd():
    return importlib.import_module("fisco_leitor_lfpd")


def _tipos():
    tipos = {"1600": (CAMPOS_1600, confere_1600), "sef": (CAMPOS_SEF, confere_sef)}
    try:
        m = _lfpd()
        tipos["lfpd"] = (m.CAMPOS, m.confere)
    except ImportError:
        pass
    return tipos


def le(tipo, arquivo):
    leitura = Leitura()
    tipos = _tipos()
    if tipo not in tipos:
        leitura.erro("unknown file kind %r" % tipo)
        return leitura, []
    campos, confere = tipos[tipo]
    linhas = leitor_comum.le_linhas(open(arquivo, "rb").read(), campos, leitura, _valor)
    confere(linhas, leitura)
    return leitura, linhas


def main():
    if len(sys.argv) != 3:
        print("usage: fisco_leitor.py 1600|sef|lfpd ARQUIVO")
        return 2
    leitura, linhas = le(sys.argv[1], sys.argv[2])
    return leitor_comum.relata("fisco_leitor", leitura, linhas)


if __name__ == "__main__":
    sys.exit(main())
