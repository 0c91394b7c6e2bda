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

# Number of fields of each register, its code included.
CAMPOS = {
    "0000": 18, "0001": 2, "0005": 12, "0015": 4, "0020": 3, "0100": 16, "0125": 7,
    "0150": 14, "0175": 10, "0200": 5, "0400": 3, "0990": 2,
    "A001": 3, "A020": 26, "A200": 12, "A300": 18, "A350": 27, "A990": 2,
    "B001": 3, "B990": 2,
    "C001": 2, "C020": 25, "C300": 24, "C550": 15, "C600": 27, "C990": 2,
    "D001": 2, "D990": 2, "E001": 2, "E990": 2,
    "H001": 2, "H020": 3, "H990": 2, "8001": 3, "8990": 2,
    "9001": 2, "9900": 3, "9990": 2, "9999": 2,
}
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


class Leitura:
    def __init__(self):
        self.erros = []
        self.linhas = []  # lists of fields, the code first
        self.por_reg = {}

    def erro(self, texto):
        self.erros.append(texto)

    def reg(self, codigo):
        return self.por_reg.get(codigo, [])


def _sem_caixa(texto):
    return texto.lower()


def le(caminho):
    leitura = Leitura()
    bruto = open(caminho, "rb").read()
    if not bruto.endswith(b"\r\n"):
        leitura.erro("the file does not end in CR LF")
    partes = bruto.split(b"\r\n")
    if partes and partes[-1] == b"":
        partes.pop()
    for n, b in enumerate(partes, 1):
        if b"\r" in b or b"\n" in b:
            leitura.erro("line %d: a loose CR or LF" % n)
        texto = b.decode("cp1252")
        if texto.startswith("EAD"):
            leitura.erro("line %d: an EAD signature line" % n)
            continue
        if not (texto.startswith("|") and texto.endswith("|")) or len(texto) < 2:
            leitura.erro("line %d: not framed by '|': %r" % (n, texto))
            continue
        campos = texto[1:-1].split("|")
        codigo = campos[0]
        if codigo not in CAMPOS:
            leitura.erro("line %d: unknown register %r" % (n, codigo))
        elif len(campos) != CAMPOS[codigo]:
            leitura.erro("line %d: %s has %d fields, the layout %d (a '|' inside a field?)"
                         % (n, codigo, len(campos), CAMPOS[codigo]))
        leitura.linhas.append(campos)
        leitura.por_reg.setdefault(codigo, []).append(campos)
    _confere_blocos(leitura)
    _confere_bloco9(leitura)
    _confere_referencias(leitura)
    return leitura


def _confere_blocos(leitura):
    linhas = leitura.linhas
    blocos = []
    for campos in linhas:
        bloco = campos[0][0]
        if not blocos or blocos[-1][0] != bloco:
            blocos.append((bloco, []))
        blocos[-1][1].append(campos)
    ordem = [b for b, _ in blocos]
    if ordem != list(BLOCOS):
        leitura.erro("blocks %s, the layout %s" % ("".join(ordem), BLOCOS))
    if linhas and linhas[0][0] != "0000":
        leitura.erro("the file does not begin with 0000")
    for bloco, grupo in blocos:
        abre, fecha = bloco + "001", bloco + "990"
        if bloco == "0":
            abre = "0001"
            grupo = grupo[1:]  # 0000 comes before the opening line
        if not grupo or grupo[0][0] != abre:
            leitura.erro("block %s does not open with %s" % (bloco, abre))
        if bloco == "9":
            continue
        if grupo[-1][0] != fecha:
            leitura.erro("block %s does not close with %s" % (bloco, fecha))
            continue
        total = len(grupo) + (1 if bloco == "0" else 0)
        if grupo[-1][1] != str(total):
            leitura.erro("%s says %s lines, the block has %d" % (fecha, grupo[-1][1], total))
        if bloco in ("A", "C"):
            esperado = "1" if len(grupo) == 2 else "0"
            if grupo[0][1] != esperado:
                leitura.erro("%s indicator %s, the block has %d lines" % (abre, grupo[0][1],
                                                                         len(grupo)))
        if bloco == "0" and grupo[0][1] != "0":
            leitura.erro("0001 indicator %s" % grupo[0][1])
        if bloco in ORDEM:
            posicao = -1
            anterior = None
            for campos in grupo:
                codigo = campos[0]
                if codigo in FILHOS:
                    if anterior not in (FILHOS[codigo], codigo):
                        leitura.erro("%s after %s, not under a %s" % (codigo, anterior,
                                                                       FILHOS[codigo]))
                    if FILHOS[codigo] == "0150" and anterior != "0150":
                        leitura.erro("0175 not right after its 0150")
                elif codigo in ORDEM[bloco]:
                    p = ORDEM[bloco].index(codigo)
                    if p < posicao:
                        leitura.erro("%s out of order in block %s" % (codigo, bloco))
                    posicao = p
                anterior = codigo


def _confere_bloco9(leitura):
    contagem = {}
    for campos in leitura.linhas:
        contagem[campos[0]] = contagem.get(campos[0], 0) + 1
    declarado = {}
    for campos in leitura.reg("9900"):
        if len(campos) < 3:
            continue
        if campos[1] in declarado:
            leitura.erro("two 9900 lines for %s" % campos[1])
        declarado[campos[1]] = int(campos[2]) if campos[2].isdigit() else -1
    for codigo, n in sorted(contagem.items()):
        if declarado.get(codigo) != n:
            leitura.erro("9900 of %s says %s, the file has %d" % (codigo, declarado.get(codigo), n))
    for codigo in declarado:
        if codigo not in contagem:
            leitura.erro("9900 for %s, which the file does not hold" % codigo)
    bloco9 = sum(1 for c in leitura.linhas if c[0][0] == "9")
    r9990 = leitura.reg("9990")
    if len(r9990) != 1 or r9990[0][1] != str(bloco9):
        leitura.erro("9990 %s, block 9 has %d lines" % (r9990, bloco9))
    r9999 = leitura.reg("9999")
    if len(r9999) != 1 or r9999[0][1] != str(len(leitura.linhas)):
        leitura.erro("9999 %s, the file has %d lines" % (r9999, len(leitura.linhas)))
    if leitura.linhas and leitura.linhas[-1][0] != "9999":
        leitura.erro("the file does not end with 9999")


def _confere_referencias(leitura):
    def ordenado(codigos, reg):
        chaves = [_sem_caixa(c) for c in codigos]
        if chaves != sorted(chaves):
            leitura.erro("%s not sorted by code without regard to case" % reg)
        if len(set(chaves)) != len(chaves):
            leitura.erro("%s lists a code twice" % reg)

    participantes = [c[1] for c in leitura.reg("0150") if len(c) > 1]
    produtos = [c[1] for c in leitura.reg("0200") if len(c) > 1]
    naturezas = {c[1] for c in leitura.reg("0400") if len(c) > 1}
    ordenado(participantes, "0150")
    ordenado(produtos, "0200")
    for c in leitura.reg("0400"):
        if len(c) > 2 and not c[1] and not c[2]:
            leitura.erro("an empty 0400 line")
    usados = {}
    for reg, campo, onde in (("A020", 3, participantes), ("C020", 3, participantes),
                             ("A200", 2, produtos), ("C300", 2, produtos),
                             ("A020", 12, naturezas), ("C020", 10, naturezas)):
        for c in leitura.reg(reg):
            if len(c) > campo and c[campo] and c[campo] not in onde:
                usados.setdefault((reg, campo), set()).add(c[campo])
    for (reg, campo), faltam in sorted(usados.items()):
        leitura.erro("%s field %d uses %s, absent from block 0" % (reg, campo + 1,
                                                                   sorted(faltam)))


def centavos(texto):
    """A value field ("1234,56", "-0,50") in cents; the decimals are cut."""
    negativo = texto.startswith("-")
    inteiro, _, dec = texto.lstrip("-").partition(",")
    v = int(inteiro or "0") * 100 + int((dec + "00")[:2])
    return -v if negativo else v


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    leitura = le(argv[1])
    for e in leitura.erros:
        print("fisco_leitor_lfpd: " + e)
    print("fisco_leitor_lfpd: " + ", ".join("%s %d" % (r, len(l))
                                             for r, l in leitura.por_reg.items()))
    return 1 if leitura.erros else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
