#!/usr/bin/env python3
"""An auditor's reader of the EFD ICMS/IPI file: pipe-separated lines ending
CR LF, the fields of each register, the order and hierarchy of the
registers, the opening and closing line of each block and their counts, the
9900 lines (one per register present, its true count, in register order),
9990 and 9999, every participant, item, unit, nature and observation that a
line names having its block-0 line, and the EAD last line recovered with the
public key.

    efd_leitor.py ARQUIVO CHAVE.pem

Import it to read the registers: le(arquivo, chave) gives (Leitura, lines),
each line a dict of field name to text with "REG" and "linha" (from 1)."""

import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(AQUI, "..", "..", "test", "paf"))
import leitor_comum  # noqa: E402
from leitor_comum import centavos, centavos_lidos  # noqa: E402,F401
from paf_leitor import Leitura, confere_ead  # noqa: E402

# Each register's fields in line order, with the width the field is cut at
# (an item code may carry an "S" for a service ahead of its width).
CAMPOS = leitor_comum.leiautes("""
0000 COD_VER:3 COD_FIN:1 DT_INI:8 DT_FIN:8 NOME:100 CNPJ:14 CPF:11 UF:2 IE:14 COD_MUN:7 IM:255
    SUFRAMA:9 IND_PERFIL:1 IND_ATIV:1
0001 IND_MOV:1
0005 FANTASIA:60 CEP:8 END:60 NUM:10 COMPL:60 BAIRRO:60 FONE:11 FAX:11 EMAIL:255
0015 UF_ST:2 IE_ST:14
0100 NOME:100 CPF:11 CRC:15 CNPJ:14 CEP:8 END:60 NUM:10 COMPL:60 BAIRRO:60 FONE:10 FAX:10
    EMAIL:255 COD_MUN:7
0150 COD_PART:60 NOME:100 COD_PAIS:5 CNPJ:14 CPF:11 IE:14 COD_MUN:7 SUFRAMA:9 END:60 NUM:10
    COMPL:60 BAIRRO:60
0190 UNID:6 DESCR:255
0200 COD_ITEM:60 DESCR_ITEM:255 COD_BARRA:255 COD_ANT_ITEM:60 UNID_INV:6 TIPO_ITEM:2 COD_NCM:8
    EX_IPI:3 COD_GEN:2 COD_LST:4 ALIQ_ICMS:6
0400 COD_NAT:10 DESCR_NAT:255
0460 COD_OBS:6 TXT:255
0990 QTD_LIN_0:255
C001 IND_MOV:1
C100 IND_OPER:1 IND_EMIT:1 COD_PART:60 COD_MOD:2 COD_SIT:2 SER:3 NUM_DOC:9 CHV_NFE:44 DT_DOC:8
    DT_E_S:8 VL_DOC:255 IND_PGTO:1 VL_DESC:255 VL_ABAT_NT:255 VL_MERC:255 IND_FRT:1 VL_FRT:255
    VL_SEG:255 VL_OUT_DA:255 VL_BC_ICMS:255 VL_ICMS:255 VL_BC_ICMS_ST:255 VL_ICMS_ST:255
    VL_IPI:255 VL_PIS:255 VL_COFINS:255 VL_PIS_ST:255 VL_COFINS_ST:255
C170 NUM_ITEM:3 COD_ITEM:60 DESCR_COMPL:255 QTD:255 UNID:6 VL_ITEM:255 VL_DESC:255 IND_MOV:1
    CST_ICMS:3 CFOP:4 COD_NAT:10 VL_BC_ICMS:255 ALIQ_ICMS:6 VL_ICMS:255 VL_BC_ICMS_ST:255
    ALIQ_ST:255 VL_ICMS_ST:255 IND_APUR:1 CST_IPI:2 COD_ENQ:3 VL_BC_IPI:255 ALIQ_IPI:6
    VL_IPI:255 CST_PIS:2 VL_BC_PIS:255 ALIQ_PIS:8 QUANT_BC_PIS:255 ALIQ_PIS_QUANT:255 VL_PIS:255
    CST_COFINS:2 VL_BC_COFINS:255 ALIQ_COFINS:8 QUANT_BC_COFINS:255 ALIQ_COFINS_QUANT:255
    VL_COFINS:255 COD_CTA:255
C190 CST_ICMS:3 CFOP:4 ALIQ_ICMS:6 VL_OPR:255 VL_BC_ICMS:255 VL_ICMS:255 VL_BC_ICMS_ST:255
    VL_ICMS_ST:255 VL_RED_BC:255 VL_IPI:255 COD_OBS:6
C195 COD_OBS:6 TXT_COMPL:255
C300 COD_MOD:2 SER:4 SUB:3 NUM_DOC_INI:6 NUM_DOC_FIN:6 DT_DOC:8 VL_DOC:255 VL_PIS:255
    VL_COFINS:255 COD_CTA:255
C310 NUM_DOC_CANC:255
C320 CST_ICMS:3 CFOP:4 ALIQ_ICMS:6 VL_OPR:255 VL_BC_ICMS:255 VL_ICMS:255 VL_RED_BC:255 COD_OBS:6
C321 COD_ITEM:60 QTD:255 UNID:6 VL_ITEM:255 VL_DESC:255 VL_BC_ICMS:255 VL_ICMS:255 VL_PIS:255
    VL_COFINS:255
C350 SER:3 SUB_SER:3 NUM_DOC:6 DT_DOC:8 CNPJ_CPF:14 VL_MERC:255 VL_DOC:255 VL_DESC:255
    VL_PIS:255 VL_COFINS:255 COD_CTA:255
C370 NUM_ITEM:3 COD_ITEM:60 QTD:255 UNID:6 VL_ITEM:255 VL_DESC:255
C390 CST_ICMS:3 CFOP:4 ALIQ_ICMS:6 VL_OPR:255 VL_BC_ICMS:255 VL_ICMS:255 VL_RED_BC:255 COD_OBS:6
C400 COD_MOD:2 ECF_MOD:20 ECF_FAB:21 ECF_CX:3
C405 DT_DOC:8 CRO:3 CRZ:6 NUM_COO_FIN:6 GT_FIN:255 VL_BRT:255
C410 VL_PIS:255 VL_COFINS:255
C420 COD_TOT_PAR:7 VLR_ACUM_TOT:255 NR_TOT:2 DESCR_NR_TOT:255
C425 COD_ITEM:60 QTD:255 UNID:6 VL_ITEM:255 VL_PIS:255 VL_COFINS:255
C460 COD_MOD:2 COD_SIT:2 NUM_DOC:6 DT_DOC:8 VL_DOC:255 VL_PIS:255 VL_COFINS:255 CPF_CNPJ:14
    NOM_ADQ:60
C470 COD_ITEM:60 QTD:255 QTD_CANC:255 UNID:6 VL_ITEM:255 CST_ICMS:3 CFOP:4 ALIQ_ICMS:6
    VL_PIS:255 VL_COFINS:255
C490 CST_ICMS:3 CFOP:4 ALIQ_ICMS:6 VL_OPR:255 VL_BC_ICMS:255 VL_ICMS:255 COD_OBS:6
C495 ALIQ_ICMS:6 COD_ITEM:60 QTD:255 QTD_CANC:255 UNID:6 VL_ITEM:255 VL_DESC:255 VL_CANC:255
    VL_ACMO:255 VL_BC_ICMS:255 VL_ICMS:255 VL_ISEN:255 VL_NT:255 VL_ICMS_ST:255
C990 QTD_LIN_C:255
D001 IND_MOV:1
D990 QTD_LIN_D:255
E001 IND_MOV:1
E100 DT_INI:8 DT_FIN:8
E110 VL_TOT_DEBITOS:255 VL_AJ_DEBITOS:255 VL_TOT_AJ_DEBITOS:255 VL_ESTORNOS_CRED:255
    VL_TOT_CREDITOS:255 VL_AJ_CREDITOS:255 VL_TOT_AJ_CREDITOS:255 VL_ESTORNOS_DEB:255
    VL_SLD_CREDOR_ANT:255 VL_SLD_APURADO:255 VL_TOT_DED:255 VL_ICMS_RECOLHER:255
    VL_SLD_CREDOR_TRANSPORTAR:255 DEB_ESP:255
E116 COD_OR:3 VL_OR:255 DT_VCTO:8 COD_REC:255 NUM_PROC:15 IND_PROC:1 PROC:255 TXT_COMPL:255
    MES_REF:6
E990 QTD_LIN:255
G001 IND_MOV:1
G990 QTD_LIN:255
H001 IND_MOV:1
H005 DT_INV:8 VL_INV:255 MOT_INV:2
H010 COD_ITEM:60 UNID:6 QTD:255 VL_UNIT:255 VL_ITEM:255 IND_PROP:1 COD_PART:60 TXT_COMPL:255
    COD_CTA:255
H990 QTD_LIN:255
1001 IND_MOV:1
1010 IND_EXP:1 IND_CCRF:1 IND_COMB:1 IND_USINA:1 IND_VA:1 IND_EE:1 IND_CART:1 IND_FORM:1
    IND_AER:1
1600 COD_PART:60 TOT_CREDITO:255 TOT_DEBITO:255
1990 QTD_LIN:255
9001 IND_MOV:1
9900 REG_BLC:4 QTD_REG_BLC:255
9990 QTD_LIN_9:255
9999 QTD_LIN:255
""")

# The file's register order; a register's place in it also orders siblings.
ORDEM = list(CAMPOS)

# Each register's parent (None: a block's opening or closing line, or the
# file's own 0000 and 9999).
PAI = {
    "0005": "0001", "0015": "0001", "0100": "0001", "0150": "0001", "0190": "0001",
    "0200": "0001", "0400": "0001", "0460": "0001",
    "C100": "C001", "C170": "C100", "C190": "C100", "C195": "C100",
    "C300": "C001", "C310": "C300", "C320": "C300", "C321": "C320",
    "C350": "C001", "C370": "C350", "C390": "C350",
    "C400": "C001", "C405": "C400", "C410": "C405", "C420": "C405", "C425": "C420",
    "C460": "C405", "C470": "C460", "C490": "C405", "C495": "C001",
    "E100": "E001", "E110": "E100", "E116": "E110",
    "H005": "H001", "H010": "H005",
    "1010": "1001", "1600": "1001",
    "9900": "9001",
}
BLOCOS = ["0", "C", "D", "E", "G", "H", "1", "9"]

# Fields that name a line of block 0: (register, field) -> (block-0 register, key field).
REFERENCIAS = {
    ("C100", "COD_PART"): ("0150", "COD_PART"), ("1600", "COD_PART"): ("0150", "COD_PART"),
    ("H010", "COD_PART"): ("0150", "COD_PART"),
    ("0200", "UNID_INV"): ("0190", "UNID"), ("C170", "COD_NAT"): ("0400", "COD_NAT"),
    ("C195", "COD_OBS"): ("0460", "COD_OBS"),
}
for _r in ("C170", "C321", "C370", "C425", "C470", "C495", "H010"):
    REFERENCIAS[(_r, "COD_ITEM")] = ("0200", "COD_ITEM")
    REFERENCIAS[(_r, "UNID")] = ("0190", "UNID")


def _valor(nome):
    return nome.startswith("VL_") or nome.startswith("TOT_")


def _folga(nome, v):
    """An item code may carry an "S" for a service ahead of its width."""
    return 1 if nome == "COD_ITEM" and v.startswith("S") else 0


def _confere_ordem(linhas, leitura):
    """Block order, each register under its parent, siblings in register order."""
    if not linhas or linhas[0]["REG"] != "0000":
        leitura.erro("the file does not open with 0000")
    if not linhas or linhas[-1]["REG"] != "9999":
        leitura.erro("the file does not close with 9999")
    bloco_atual = -1
    pilha = []  # the open lines, from the block's opening down
    for l in linhas:
        reg, n = l["REG"], l["linha"]
        if reg in ("0000", "9999"):
            continue
        b = BLOCOS.index(reg[0]) if reg[0] in BLOCOS else -1
        if reg.endswith("001"):
            if b <= bloco_atual:
                leitura.erro("line %d: block %s opens out of order" % (n, reg[0]))
            bloco_atual, pilha = b, [reg]
            continue
        if b != bloco_atual:
            leitura.erro("line %d: %s outside its block's lines" % (n, reg))
            continue
        if reg.endswith("990"):
            pilha = []
            continue
        pai = PAI.get(reg)
        if pai not in pilha:
            leitura.erro("line %d: %s is not under a %s" % (n, reg, pai))
            continue
        k = len(pilha) - 1 - pilha[::-1].index(pai)
        if k + 1 < len(pilha) and ORDEM.index(pilha[k + 1]) > ORDEM.index(reg):
            leitura.erro("line %d: %s after its sibling %s" % (n, reg, pilha[k + 1]))
        pilha = pilha[:k + 1] + [reg]


def _confere_blocos(linhas, leitura):
    """X001's indicator, X990's count (0990 counting 0000 too), 9900, 9990, 9999."""
    por_bloco = {}
    for l in linhas:
        if l["REG"] not in ("0000", "9999"):
            por_bloco.setdefault(l["REG"][0], []).append(l)
    for b in BLOCOS:
        ls = por_bloco.get(b, [])
        if not ls or ls[0]["REG"] != b + "001":
            leitura.erro("block %s does not open with %s001" % (b, b))
            continue
        if b != "9" and ls[-1]["REG"] != b + "990":
            leitura.erro("block %s does not close with %s990" % (b, b))
            continue
        if b != "9":
            esperado = "1" if len(ls) == 2 else "0"
            if ls[0]["IND_MOV"] != esperado:
                leitura.erro("%s001 IND_MOV %s with %d lines in the block" %
                    (b, ls[0]["IND_MOV"], len(ls)))
            contagem = len(ls) + (1 if b == "0" else 0)
            if ls[-1]["QTD_LIN"] != str(contagem):
                leitura.erro("%s990 counts %s lines, the block has %d" %
                    (b, ls[-1]["QTD_LIN"], contagem))
    bloco9 = por_bloco.get("9", [])
    if bloco9 and bloco9[-1]["REG"] != "9990":
        leitura.erro("block 9 does not close with 9990")
    elif bloco9 and bloco9[-1]["QTD_LIN"] != str(len(bloco9) + 1):
        leitura.erro("9990 counts %s lines, block 9 and 9999 have %d" %
            (bloco9[-1]["QTD_LIN"], len(bloco9) + 1))
    # Without its 9001 (reported above) block 9 has no indicator to check.
    if bloco9 and bloco9[0]["REG"] == "9001" and bloco9[0]["IND_MOV"] != "0":
        leitura.erro("9001 IND_MOV %s" % bloco9[0]["IND_MOV"])
    contagens = {}
    for l in linhas:
        contagens[l["REG"]] = contagens.get(l["REG"], 0) + 1
    l9900 = [(l["REG_BLC"], l["QTD_REG_BLC"]) for l in linhas if l["REG"] == "9900"]
    esperado = [(r, str(contagens[r])) for r in ORDEM if r in contagens]
    if l9900 != esperado:
        leitura.erro("9900 lines differ from the file's registers: %s, not %s" % (
            [r for r in l9900 if r not in esperado], [r for r in esperado if r not in l9900]))
    if linhas and linhas[-1]["REG"] == "9999" and linhas[-1]["QTD_LIN"] != str(len(linhas)):
        leitura.erro("9999 counts %s lines, the file has %d" % (linhas[-1]["QTD_LIN"], len(linhas)))


def _confere_referencias(linhas, leitura):
    chaves = {}
    for l in linhas:
        for (ref, campo) in set(REFERENCIAS.values()):
            if l["REG"] == ref:
                v = l[campo]
                if v in chaves.setdefault((ref, campo), set()):
                    leitura.erro("line %d: %s %s %r twice in block 0" % (l["linha"], ref, campo, v))
                chaves[(ref, campo)].add(v)
    for l in linhas:
        for (reg, campo), (ref, chave) in REFERENCIAS.items():
            if l["REG"] == reg and l.get(campo) and l[campo] not in chaves.get((ref, chave), set()):
                leitura.erro("line %d: %s %s %r has no %s line" %
                    (l["linha"], reg, campo, l[campo], ref))


def _confere_documentos(linhas, leitura):
    """A cancelled, denied or unused invoice has only its identifying fields and
    no child lines; E110 and E116 carry the ICMS of the analytic lines, to the
    cent, as the tax authority's validator adds them."""
    identifica = {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "NUM_DOC", "CHV_NFE"}
    for i, l in enumerate(linhas):
        if l["REG"] == "C100" and l["COD_SIT"] in ("02", "04", "05"):
            cheios = [c for c, v in l.items() if v and c not in identifica and c != "linha"]
            if cheios:
                leitura.erro("line %d: C100 of COD_SIT %s fills %s" %
                    (l["linha"], l["COD_SIT"], cheios))
            if i + 1 < len(linhas) and PAI.get(linhas[i + 1]["REG"]) == "C100":
                leitura.erro("line %d: C100 of COD_SIT %s has child lines" %
                    (l["linha"], l["COD_SIT"]))
        if l["REG"] == "C460" and l["COD_SIT"] == "02":
            if i + 1 < len(linhas) and linhas[i + 1]["REG"] == "C470":
                leitura.erro("line %d: cancelled C460 has C470 lines" % l["linha"])
    analiticas = [l for l in linhas if l["REG"] in ("C190", "C320", "C390", "C490")]
    icms = sum(centavos_lidos(l["VL_ICMS"]) for l in analiticas)
    for l in linhas:
        campos = {"E110": ("VL_TOT_DEBITOS", "VL_SLD_APURADO", "VL_ICMS_RECOLHER"),
                  "E116": ("VL_OR",)}.get(l["REG"], ())
        for c in campos:
            if centavos_lidos(l[c]) != icms:
                leitura.erro("%s %s %s, the analytic lines' ICMS %d cents" %
                    (l["REG"], c, l[c], icms))
    h005 = [l for l in linhas if l["REG"] == "H005"]
    h010 = sum(centavos_lidos(l["VL_ITEM"]) for l in linhas if l["REG"] == "H010")
    if len(h005) == 1 and abs(centavos_lidos(h005[0]["VL_INV"]) - h010) > 0:
        leitura.erro("H005 VL_INV %s, the H010 lines %d cents" % (h005[0]["VL_INV"], h010))


def le(arquivo, chave):
    leitura = Leitura()
    dados = open(arquivo, "rb").read()
    confere_ead(dados, chave, leitura)
    p = dados.rfind(b"\r\nEAD")
    corpo = dados[:p + 2] if p >= 0 else dados
    linhas = leitor_comum.le_linhas(corpo, CAMPOS, leitura, _valor, datas_vazias=True,
                                    folga=_folga)
    for l in linhas:
        # Every closing count read under one name: QTD_LIN_0, QTD_LIN_9...
        if l["REG"][1:] == "990" or l["REG"] in ("9990", "9999"):
            l["QTD_LIN"] = l[CAMPOS[l["REG"]][1][0]]
    _confere_ordem(linhas, leitura)
    _confere_blocos(linhas, leitura)
    _confere_referencias(linhas, leitura)
    _confere_documentos(linhas, leitura)
    return leitura, linhas


def main():
    if len(sys.argv) != 3:
        print("usage: efd_leitor.py ARQUIVO CHAVE.pem")
        return 2
    leitura, linhas = le(sys.argv[1], sys.argv[2])
    return leitor_comum.relata("efd_leitor", leitura, linhas)


if __name__ == "__main__":
    sys.exit(main())
