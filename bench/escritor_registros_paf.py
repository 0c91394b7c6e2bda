#!/usr/bin/env python3
"""The reference of bench_registros_paf: a Python writer of the same lines.

Reads a PAF registers file, splits every line into its field values by the
layout of its record kind (the CampoPAF tables of the generator's sources),
then, timed: builds each line again from its values (numbers "%0*d", texts
"%-*s" cut to the width), sorts the lines of each kind by the kind's sort
fields, writes them in the file's order of kinds with CR LF and takes the
file's MD5 (where the generator signs it). Prints the timed CPU seconds, and
fails when the file written differs from the file read (less its EAD line).

    escritor_registros_paf.py FILE OUT SOURCE...
"""

import hashlib
import re
import sys
import time

ORDEM = ["U1", "A2", "P2", "E2", "E3", "D2", "D3", "D4",
         "R01", "R02", "R03", "R04", "R05", "R06", "R07"]


def tabelas(fontes):
    """{kind: (widths, sort field indexes)} from the constexpr tables."""
    campos, ordens = {}, {}
    padrao = re.compile(r"constexpr CampoPAF k(Ordem)?(\w+)\[\] = \{(.*?)\};", re.S)
    for fonte in fontes:
        with open(fonte, encoding="utf-8") as f:
            texto = f.read()
        for ordem, tipo, corpo in padrao.findall(texto):
            pares = [(int(a), int(b)) for a, b in re.findall(r"\{(\d+),\s*(\d+)\}", corpo)]
            (ordens if ordem else campos)[tipo] = pares
    resultado = {}
    for tipo in ORDEM:
        leiaute = campos[tipo]
        ids = [i for i, _ in leiaute]
        chaves = [ids.index(i) for i, _ in ordens.get(tipo, [])]
        resultado[tipo] = ([w for _, w in leiaute], chaves)
    return resultado


def tipo_da_linha(linha):
    return linha[:3] if linha[0] == "R" else linha[:2]


def main():
    arquivo, saida, fontes = sys.argv[1], sys.argv[2], sys.argv[3:]
    leiautes = tabelas(fontes)
    with open(arquivo, "rb") as f:
        original = f.read()
    linhas = original.decode("latin-1").split("\r\n")
    linhas = [l for l in linhas if l and not l.startswith("EAD")]

    # The field values, as the generator holds them before it formats them.
    valores = {t: [] for t in ORDEM}
    for linha in linhas:
        tipo = tipo_da_linha(linha)
        larguras, _ = leiautes[tipo]
        campos, inicio = [], 0
        for largura in larguras:
            texto = linha[inicio:inicio + largura]
            inicio += largura
            numero = texto.isascii() and texto.isdigit() and texto[0] == "0"
            campos.append(int(texto) if numero else texto.rstrip())
        valores[tipo].append(campos)

    cpu0 = time.process_time()
    with open(saida, "w", encoding="latin-1", newline="") as f:
        for tipo in ORDEM:
            larguras, chaves = leiautes[tipo]
            feitas = []
            for campos in valores[tipo]:
                partes = []
                for valor, largura in zip(campos, larguras):
                    if isinstance(valor, int):
                        partes.append("%0*d" % (largura, valor))
                    else:
                        partes.append(("%-*s" % (largura, valor))[:largura])
                feitas.append((partes, "".join(partes)))
            if chaves:
                feitas.sort(key=lambda p: [p[0][c] for c in chaves])
            f.writelines(l + "\r\n" for _, l in feitas)
    with open(saida, "rb") as f:
        hashlib.md5(f.read()).hexdigest()
    cpu = time.process_time() - cpu0

    with open(saida, "rb") as f:
        escrito = f.read()
    if escrito != original[:len(escrito)] or not original[len(escrito):].startswith(b"EAD"):
        print("the lines written differ from the file's", file=sys.stderr)
        return 1
    print("%.6f" % cpu)
    return 0


if __name__ == "__main__":
    sys.exit(main())
