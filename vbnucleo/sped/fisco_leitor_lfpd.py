#!/usr/bin/env python3
"""An auditor's reader of the LFPD file of Ato COTEPE/ICMS 35/05, written
from the layout's tables: every line framed by "|" and ended by CR LF, the
field count of each register, the blocks in the order 0, A, B, C, D, E, H, 8,
9, each opened by its X001 and closed by its X990 with the block's true line
count, A001 and C001 indicators, 0175 under its 0150, A200 under an A020,
C300 under a C020, 0150 and 0200 sorted without regard to case, every
participant, product and nature code used in A020, A200, C020 and C300
present in block 0, one 9900 per register present with its true count, 9990
and 9999, and no EAD signature line.

    fisco_leitor_lfpd.py ARQUIVO      prints the register counts, exit 1 on errors
"""

import sys

import fisco_leitor
import leitor_comum
from leitor_comum import centavos  # noqa: F401

# The fields of each register after its code, from the layout's tables.
NOMES = {
    "0000": "LEIAUTE COD_VER COD_FIN IND_ED DT_INI DT_FIN IND_CONT IND_ORIG NOME CNPJ CPF CEI UF "
            "IE COD_MUN IM SUFRAMA",
    "0001": "IND_MOV",
    "0005": "NOME_FANT CEP END NUM COMPL BAIRRO CEP_CP CP FONE FAX EMAIL",
    "0015": "UF_ST IE_ST DATA_ST",
    "0020": "COD_ICMS COD_ISSQN",
    "0100": "NOME CNPJ CPF CRC UF CEP END NUM COMPL BAIRRO CEP_CP CP FONE FAX EMAIL",
    "0125": "NOME CNPJ CPF FONE FAX EMAIL",
    "0150": "COD_PART NOME COD_PAIS CNPJ CPF CEI NIT UF IE IE_ST COD_MUN IM SUFRAMA",
    "0175": "CEP END NUM COMPL BAIRRO CEP_CP CP FONE FAX",
    "0200": "COD_ITEM DESCR_ITEM COD_GEN COD_LST",
    "0400": "COD_NAT DESCR_NAT",
    "0990": "QTD_LIN_X",
    "A001": "IND_MOV COD_MUN",
    "A020": "IND_OPER IND_EMIT COD_PART COD_MOD COD_SIT SER SUB NUM_DOC DT_DOC COD_CFPS "
            "COD_MUN_SERV COD_NAT VL_DOC IND_PGTO VL_DESC_A VL_DESC VL_SERV VL_MERC VL_OUT_DA "
            "VL_DA VL_BC_ISS VL_ISS VL_BC_RT VL_ISS_RT COD_INF_OBS",
    "A200": "NUM_ITEM COD_ITEM VL_UNIT QTD UNID VL_ITEM VL_DESC COD_TRIB VL_BC_ISS ALIQ_ISS VL_ISS",
    "A300": "CPF CNPJ COD_MOD COD_SIT SER SUB NUM_DOC DT_DOC COD_CFPS VL_DOC VL_DESC VL_SERV "
            "VL_MERC VL_OUT VL_BC_ISS VL_ISS COD_INF_OBS",
    "A350": "CPF CNPJ COD_MOD COD_SIT ECF_CX ECF_FAB CRO CRZ NUM_DOC DT_DOC COD_CFPS VL_DOC "
            "VL_CANC_ISS VL_CANC_ICMS VL_CANC VL_DESC_ISS VL_DESC_ICMS VL_DESC VL_ACMO_ISS "
            "VL_ACMO_ICMS VL_ACMO VL_SERV VL_ISS VL_BC_ISS_RT VL_ISS_RT VL_OUT",
    "A990": "QTD_LIN_X",
    "B001": "IND_MOV COD_MUN",
    "B990": "QTD_LIN_X",
    "C001": "IND_MOV",
    "C020": "IND_OPER IND_EMIT COD_PART COD_MOD COD_SIT SER NUM_DOC DT_DOC DT_E_S COD_NAT VL_DOC "
            "IND_PGTO VL_DESC VL_MERC IND_FRT VL_FRT VL_SEG VL_OUT_DA VL_BC_ICMS VL_ICMS VL_BC_ST "
            "VL_ST VL_IPI COD_INF_OBS",
    "C300": "NUM_ITEM COD_ITEM VL_UNIT QTD UNID VL_ITEM VL_DESC IND_MOV COD_NCM COD_TIPI EX_IPI CST "
            "CFOP VL_BC_ICMS ALIQ_ICMS VL_ICMS VL_BC_ST ALIQ_ST VL_ICMS_ST COD_ENQ VL_BC_IPI "
            "ALIQ_IPI VL_IPI",
    "C550": "CPF CNPJ COD_MOD COD_SIT SER SUB NUM_DOC DT_DOC VL_DOC VL_DESC VL_MERC VL_BC_ICMS "
            "VL_ICMS COD_INF_OBS",
    "C600": "CPF CNPJ COD_MOD COD_SIT ECF_CX ECF_FAB CRO CRZ NUM_DOC DT_DOC VL_DOC VL_CANC_ISS "
            "VL_CANC_ICMS VL_CANC VL_DESC_ISS VL_DESC_ICMS VL_DESC VL_ACMO_ISS VL_ACMO_ICMS "
            "VL_ACMO VL_ISS VL_BC_ICMS VL_ICMS VL_ISN VL_NT VL_ST",
    "C990": "QTD_LIN_X",
    "D001": "IND_MOV", "D990": "QTD_LIN_X", "E001": "IND_MOV", "E990": "QTD_LIN_X",
    "H001": "IND_MOV", "H020": "DT_INV VL_INV", "H990": "QTD_LIN_X",
    "8001": "IND_MOV COD_UF", "8990": "QTD_LIN_X",
    "9001": "IND_MOV", "9900": "REG_BLC QTD_REG_BLC", "9990": "QTD_LIN_X", "9999": "QTD_LIN",
}
# The general reader's form: register -> [(field, width)], width 0 free.
CAMPOS = {reg: [("REG", 4)] + [(n, 0) for n in texto.split()] for reg, texto in NOMES.items()}
BLOCOS = "0ABCDEH89"
# Order of the registers inside a block (a register may repeat in place).
ORDEM = {
    "0": ["0000", "0001", "0005", "0015", "0020", "0100", "0125", "0150", "0200", "0400",
          "0990"],
    "A": ["A001", "A020", "A300", "A350", "A990"],
    "C": ["C001", "C020", "C550", "C600", "C990"],
}
# Registers that hang under the last line of another.
FILHOS = {"0175": "0150", "A200": "A020", "C300": "C020"}


class Leitura(fisco_leitor.Leitura):
    def __init__(self):
        super().__init__()
        self.linhas = []  # dicts of field name to text, with "REG" and "linha"
        self.por_reg = {}  # register -> its lines as lists of fields, the code first

    def reg(self, codigo):
        return self.por_reg.get(codigo, [])


def le(caminho):
    """Reads and checks the file through the general reader, fisco_leitor.py
    (which frames the lines and calls confere), keeping each register's lines
    as lists of fields too, for checks that name fields by their number."""
    geral, linhas = fisco_leitor.le("lfpd", caminho)
    leitura = Leitura()
    leitura.erros, leitura.linhas = geral.erros, linhas
    for l in linhas:
        campos = [l[nome] for nome, _ in CAMPOS[l["REG"]]]
        leitura.por_reg.setdefault(l["REG"], []).append(campos)
    return leitura


def confere(linhas, leitura):
    """The LFPD's own checks on framed lines (dicts with "REG" and "linha")."""
    _confere_blocos(linhas, leitura)
    _confere_bloco9(linhas, leitura)
    _confere_referencias(linhas, leitura)


def _confere_blocos(linhas, leitura):
    blocos = []
    for l in linhas:
        bloco = l["REG"][0]
        if not blocos or blocos[-1][0] != bloco:
            blocos.append((bloco, []))
        blocos[-1][1].append(l)
    ordem = [b for b, _ in blocos]
    if ordem != list(BLOCOS):
        leitura.erro("blocks %s, the layout %s" % ("".join(ordem), BLOCOS))
    if linhas and linhas[0]["REG"] != "0000":
        leitura.erro("the file does not begin with 0000")
    for bloco, grupo in blocos:
        abre, fecha = bloco + "001", bloco + "990"
        if bloco == "0":
            grupo = grupo[1:]  # 0000 comes before the opening line
        if not grupo or grupo[0]["REG"] != abre:
            leitura.erro("block %s does not open with %s" % (bloco, abre))
            continue
        if bloco == "9":
            continue
        if grupo[-1]["REG"] != fecha:
            leitura.erro("block %s does not close with %s" % (bloco, fecha))
            continue
        total = len(grupo) + (1 if bloco == "0" else 0)
        if grupo[-1]["QTD_LIN_X"] != str(total):
            leitura.erro("%s says %s lines, the block has %d" % (fecha, grupo[-1]["QTD_LIN_X"],
                                                                total))
        if bloco in ("A", "C"):
            esperado = "1" if len(grupo) == 2 else "0"
            if grupo[0]["IND_MOV"] != esperado:
                leitura.erro("%s indicator %s, the block has %d lines" % (
                    abre, grupo[0]["IND_MOV"], len(grupo)))
        if bloco == "0" and grupo[0]["IND_MOV"] != "0":
            leitura.erro("0001 indicator %s" % grupo[0]["IND_MOV"])
        if bloco in ORDEM:
            posicao, anterior = -1, None
            for l in grupo:
                codigo = l["REG"]
                if codigo in FILHOS:
                    pai = FILHOS[codigo]
                    permitido = (pai,) if pai == "0150" else (pai, codigo)
                    if anterior not in permitido:
                        leitura.erro("line %d: %s after %s, not under its %s" % (
                            l["linha"], codigo, anterior, pai))
                elif codigo in ORDEM[bloco]:
                    p = ORDEM[bloco].index(codigo)
                    if p < posicao:
                        leitura.erro("line %d: %s out of order in block %s" % (
                            l["linha"], codigo, bloco))
                    posicao = p
                anterior = codigo


def _confere_bloco9(linhas, leitura):
    contagem = {}
    for l in linhas:
        contagem[l["REG"]] = contagem.get(l["REG"], 0) + 1
    declarado = {}
    for l in linhas:
        if l["REG"] != "9900":
            continue
        if l["REG_BLC"] in declarado:
            leitura.erro("two 9900 lines for %s" % l["REG_BLC"])
        q = l["QTD_REG_BLC"]
        declarado[l["REG_BLC"]] = int(q) if q.isdigit() else -1
    for codigo, n in sorted(contagem.items()):
        if declarado.get(codigo) != n:
            leitura.erro("9900 of %s says %s, the file has %d" % (codigo, declarado.get(codigo), n))
    for codigo in declarado:
        if codigo not in contagem:
            leitura.erro("9900 for %s, which the file does not hold" % codigo)
    bloco9 = sum(1 for l in linhas if l["REG"][0] == "9")
    r9990 = [l["QTD_LIN_X"] for l in linhas if l["REG"] == "9990"]
    if r9990 != [str(bloco9)]:
        leitura.erro("9990 %s, block 9 has %d lines" % (r9990, bloco9))
    r9999 = [l["QTD_LIN"] for l in linhas if l["REG"] == "9999"]
    if r9999 != [str(len(linhas))]:
        leitura.erro("9999 %s, the file has %d lines" % (r9999, len(linhas)))
    if linhas and linhas[-1]["REG"] != "9999":
        leitura.erro("the file does not end with 9999")


def _confere_referencias(linhas, leitura):
    def de(reg, campo):
        return [l[campo] for l in linhas if l["REG"] == reg]

    def ordenado(codigos, reg):
        chaves = [c.lower() for c in codigos]
        if chaves != sorted(chaves):
            leitura.erro("%s not sorted by code without regard to case" % reg)
        if len(set(chaves)) != len(chaves):
            leitura.erro("%s lists a code twice" % reg)

    participantes = de("0150", "COD_PART")
    produtos = de("0200", "COD_ITEM")
    naturezas = de("0400", "COD_NAT")
    ordenado(participantes, "0150")
    ordenado(produtos, "0200")
    if len(set(naturezas)) != len(naturezas):
        leitura.erro("0400 lists a nature twice")
    for l in linhas:
        if l["REG"] == "0400" and not l["COD_NAT"] and not l["DESCR_NAT"]:
            leitura.erro("line %d: an empty 0400 line" % l["linha"])
    for reg, campo, onde in (("A020", "COD_PART", participantes), ("C020", "COD_PART",
                                                                    participantes),
                             ("A200", "COD_ITEM", produtos), ("C300", "COD_ITEM", produtos),
                             ("A020", "COD_NAT", naturezas), ("C020", "COD_NAT", naturezas)):
        faltam = sorted({v for v in de(reg, campo) if v and v not in onde})
        if faltam:
            leitura.erro("%s %s uses %s, absent from block 0" % (reg, campo, faltam))


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    leitura = le(argv[1])
    return leitor_comum.relata("fisco_leitor_lfpd", leitura, leitura.linhas)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
