#!/usr/bin/env python3
"""Reader of the data-file check's report, written from the report's rules.

le_relatorio(caminho) parses a report: every line ends in CR LF and starts
with the prefix of its kind ("E \\t\\t" error, "A \\t" warning, "I "
information, "C \\t\\t\\t" header); sections ("Início seção X." ... "Fim
seção X.\\n") and files ("Início arquivo X." ... "Fim arquivo X.") come in
pairs, day and month lines ("Movimentos do dia N.", "Movimentos do mês N.")
only inside a file. It returns the sections with their files, periods and
lines, or raises ErroRelatorio.

recalcula(pasta) works out from a company folder the file-level findings
(size, empty file, record zero) and the MD5 positions of the files whose
check this reader knows (TABELA); confere(relatorio, pasta) compares them
with the report's lines. Later groups add their files to TABELA, or a module
of their own whose instala extends confere.

Texts are Windows-1252, as the report is.
"""

import hashlib
import os
import re
import sys

PREFIXOS = {"E \t\t": 0, "A \t": 1, "I ": 2, "C \t\t\t": 3}

# File label -> (section, name prefix, per day (True) or month, record
# length, MD5 stamp in the last 32 bytes).
TABELA = {
    "integração": ("INTEGRAÇÃO", "QHITG", False, 32, False),
    "mapa resumo": ("MAPA RESUMO", "QHMRCAB", True, 272, True),
    "totalizador": ("MAPA RESUMO", "QHMRTOT", True, 56, False),
    "contador": ("MAPA RESUMO", "QHMRCON", True, 16, False),
    "impressão": ("MAPA RESUMO", "QHMRIMP", True, 16, False),
}
import check_leitor_mestre  # noqa: E402  (the master group's tables)
TABELA.update(check_leitor_mestre.TABELA)
TABELA.update(__import__("check_cupom_tabelas").TABELA)

TAMANHO = "Tamanho do arquivo não é múltiplo do tamanho do registro."
VAZIO = "Arquivo está vazio."
ZERO = "Arquivo possui informações no registro zero."
MD5 = "Registro na posição %d está com MD5 inválido."


class ErroRelatorio(Exception):
    pass


def le_relatorio(caminho):
    with open(caminho, "rb") as f:
        bruto = f.read()
    if bruto and not bruto.endswith(b"\r\n"):
        raise ErroRelatorio("the last line does not end in CR LF")
    texto = bruto.decode("cp1252")
    linhas = texto.split("\r\n")[:-1] if texto else []
    secoes = []
    secao = arquivo = periodo = None
    for numero, linha in enumerate(linhas, 1):
        for prefixo, tipo in PREFIXOS.items():
            if linha.startswith(prefixo):
                corpo = linha[len(prefixo):]
                break
        else:
            raise ErroRelatorio("line %d has no kind prefix: %r" % (numero, linha))
        m = re.fullmatch(r"Início seção (.+)\.", corpo)
        if m:
            if tipo != 3 or secao is not None:
                raise ErroRelatorio("line %d: section start out of place" % numero)
            secao = {"nome": m.group(1), "arquivos": [], "linhas": []}
            continue
        m = re.fullmatch(r"Fim seção (.+)\.\n", corpo)
        if m:
            if tipo != 3 or secao is None or m.group(1) != secao["nome"] or arquivo:
                raise ErroRelatorio("line %d: section end without its start" % numero)
            secoes.append(secao)
            secao = None
            continue
        if secao is None:
            raise ErroRelatorio("line %d outside a section" % numero)
        m = re.fullmatch(r"Início arquivo (.+)\.", corpo)
        if m:
            if tipo != 2 or arquivo is not None:
                raise ErroRelatorio("line %d: file start out of place" % numero)
            arquivo = {"rotulo": m.group(1), "periodos": [], "linhas": []}
            periodo = None
            continue
        m = re.fullmatch(r"Fim arquivo (.+)\.", corpo)
        if m:
            if tipo != 2 or arquivo is None or m.group(1) != arquivo["rotulo"]:
                raise ErroRelatorio("line %d: file end without its start" % numero)
            secao["arquivos"].append(arquivo)
            arquivo = None
            continue
        m = re.fullmatch(r"Movimentos do (dia|mês) (\d+)\.", corpo)
        if m:
            if tipo != 2 or arquivo is None:
                raise ErroRelatorio("line %d: period line outside a file" % numero)
            periodo = {"numero": int(m.group(2)), "dia": m.group(1) == "dia", "linhas": []}
            arquivo["periodos"].append(periodo)
            continue
        alvo = periodo if periodo is not None else (arquivo if arquivo is not None else secao)
        alvo["linhas"].append((tipo, corpo))
        if alvo is not secao:
            secao["linhas"].append((tipo, corpo))
    if secao is not None or arquivo is not None:
        raise ErroRelatorio("the report ends inside a section or a file")
    return secoes


def erros(secoes):
    """Every kind-0 line of the report."""
    return [corpo for s in secoes for tipo, corpo in s["linhas"] if tipo == 0]


def _md5_ok(registro):
    return hashlib.md5(registro[:-32]).hexdigest().encode() == registro[-32:]


def recalcula(pasta):
    """(label, period) -> the file-level and MD5 lines the report must give."""
    esperado = {}
    nomes = sorted(os.listdir(pasta))
    for rotulo, (_, prefixo, dia, tamanho, carimbo) in TABELA.items():
        digitos = 8 if dia else 6
        for nome in nomes:
            m = re.fullmatch(re.escape(prefixo) + r"(\d{%d})\.DAT" % digitos, nome)
            if not m:
                continue
            with open(os.path.join(pasta, nome), "rb") as f:
                dados = f.read()
            linhas = []
            if len(dados) % tamanho:
                linhas.append(TAMANHO)
            if len(dados) <= tamanho:
                linhas.append(VAZIO)
            if len(dados) < tamanho or any(dados[:tamanho]):
                linhas.append(ZERO)
            if carimbo:
                for posicao in range(1, len(dados) // tamanho):
                    registro = dados[posicao * tamanho:(posicao + 1) * tamanho]
                    if not _md5_ok(registro):
                        linhas.append(MD5 % posicao)
            esperado[(rotulo, int(m.group(1)))] = linhas
    return esperado


def confere(secoes, pasta):
    """Differences between the report and the base, as texts (none: [])."""
    conhecidas = {TAMANHO, VAZIO, ZERO}
    visto = {}
    for s in secoes:
        for a in s["arquivos"]:
            if a["rotulo"] not in TABELA:
                continue
            for p in a["periodos"]:
                visto[(a["rotulo"], p["numero"])] = [
                    c for _, c in p["linhas"]
                    if c in conhecidas or re.fullmatch(r"Registro na posição \d+ está com MD5 "
                                                       r"inválido\.", c)]
    esperado = recalcula(pasta)
    diferencas = []
    for chave in sorted(set(visto) | set(esperado)):
        if visto.get(chave) != esperado.get(chave):
            diferencas.append("%s %d: report %r, base %r" % (chave[0], chave[1],
                                                             visto.get(chave),
                                                             esperado.get(chave)))
    diferencas += check_leitor_mestre.confere_planos(secoes, pasta)
    return diferencas


import check_leitor_velmo; check_leitor_velmo.instala(sys.modules[__name__])  # noqa: E402,E702


def main():
    if len(sys.argv) not in (2, 3):
        print("uso: check_leitor.py RELATORIO [PASTA_DA_EMPRESA]")
        return 2
    try:
        secoes = le_relatorio(sys.argv[1])
    except ErroRelatorio as e:
        print("check_leitor: %s" % e)
        return 1
    for linha in erros(secoes):
        print("check_leitor: error line: %s" % linha)
    if len(sys.argv) == 3:
        diferencas = confere(secoes, sys.argv[2])
        for d in diferencas:
            print("check_leitor: %s" % d)
        if diferencas:
            return 1
    print("check_leitor: %d sections" % len(secoes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
