"""Reader tables of the ERP master-data group ("CONEXÃO VELMO") for
check_leitor.py: its files have fixed names (the stock balances a number of
four digits), so their lines sit in the file and not in periods.

instala(leitor) makes leitor.confere also compare these files: the
file-level lines (size, empty file, record zero; the company file's single
record) and the MD5 positions that the base gives, in the report's order.
"""

import hashlib
import os
import re

SECAO = "CONEXÃO VELMO"
UNICO = "Este arquivo deve ter somente um registro."

# File label -> (file name, record length, MD5 stamp in the last 32 bytes).
TABELA = {
    "controle atualização": ("QHCCONTR.DAT", 512, False),
    "empresa": ("QHEMPRES.DAT", 512, True),
    "filial": ("QHFILIAL.DAT", 752, True),
    "usuário": ("QHUSUARI.DAT", 184, True),
    "usuário filial": ("QHUSUFIL.DAT", 8, False),
    "usuário permissão": ("QHUSUPRM.DAT", 256, False),
    "cliente": ("QHCLIENT.DAT", 520, True),
    "vendedor": ("QHVENDED.DAT", 112, True),
    "forma pagamento": ("QHFRMPGT.DAT", 144, True),
    "condição pagamento": ("QHCNDPGT.DAT", 128, True),
    "condição pagamento parcelas": ("QHCNDPCL.DAT", 16, False),
    "mensagem": ("QHMENSGM.DAT", 552, True),
    "tabela preço": ("QHTABPRE.DAT", 120, True),
    "tabela preço item": ("QHTPRITM.DAT", 32, False),
    "unidade medida": ("QHMEDIDA.DAT", 96, True),
    "produto serviço chave": ("QHPSCHAV.DAT", 16, False),
    "produto serviço": ("QHPROSRV.DAT", 384, True),
    "produto serviço código": ("QHPSCODI.DAT", 24, False),
    "produto serviço ICMS": ("QHPSICMS.DAT", 56, False),
    "produto serviço ISS": ("QHPSAISS.DAT", 16, False),
    "produto serviço IPI": ("QHPSAIPI.DAT", 40, False),
    "produto serviço PIS COFINS": ("QHPSPCOF.DAT", 48, False),
    "produto serviço composição": ("QHPSCOMP.DAT", 32, False),
    "produto serviço info fiscal": ("QHPSINFI.DAT", 40, False),
    "produto serviço info extra": ("QHPSINEX.DAT", 56, False),
    "produto grade": ("QHPRGRAD.DAT", 48, True),
    "produto grade item": ("QHPRGRIT.DAT", 64, False),
    "controle estoque": ("QHCTRES.DAT", 24, False),
    # One file per stock-control record: "QHSLDES" and its number.
    "saldo estoque": ("QHSLDES%04d.DAT", 104, True),
    "ECF": ("QHECFCAB.DAT", 248, True),
    "ECF alíquota": ("QHECFALI.DAT", 16, False),
    "equipamento": ("QHEQPCAB.DAT", 48, False),
    "marca modelo": ("QHMARMOD.DAT", 40, False),
    "categoria": ("QHCATEGO.DAT", 96, False),
}


def _md5_ok(registro):
    return hashlib.md5(registro[:-32]).hexdigest().encode() == registro[-32:]


def _linhas_arquivo(leitor, dados, tamanho, carimbo, unico):
    linhas = []
    if unico:
        if len(dados) // tamanho != 1:
            linhas.append(UNICO)
        primeiro = 0
    else:
        if len(dados) % tamanho:
            linhas.append(leitor.TAMANHO)
        if len(dados) <= tamanho:
            linhas.append(leitor.VAZIO)
        if len(dados) < tamanho or any(dados[:tamanho]):
            linhas.append(leitor.ZERO)
        primeiro = 1
    if carimbo:
        for posicao in range(primeiro, len(dados) // tamanho):
            if not _md5_ok(dados[posicao * tamanho:(posicao + 1) * tamanho]):
                linhas.append(leitor.MD5 % posicao)
    return linhas


def _le(caminho):
    with open(caminho, "rb") as f:
        return f.read()


def recalcula(leitor, pasta):
    """label -> the file-level and MD5 lines of the group's existing files."""
    esperado = {}
    for rotulo, (nome, tamanho, carimbo) in TABELA.items():
        if rotulo == "saldo estoque":
            controle = os.path.join(pasta, TABELA["controle estoque"][0])
            n = len(_le(controle)) // 24 - 1 if os.path.exists(controle) else 0
            linhas = []
            for i in range(1, n + 1):
                caminho = os.path.join(pasta, nome % i)
                if os.path.exists(caminho):
                    linhas += _linhas_arquivo(leitor, _le(caminho), tamanho, carimbo, False)
            esperado[rotulo] = linhas
            continue
        caminho = os.path.join(pasta, nome)
        if os.path.exists(caminho):
            esperado[rotulo] = _linhas_arquivo(leitor, _le(caminho), tamanho, carimbo,
                                               rotulo == "empresa")
    return esperado


def confere(leitor, secoes, pasta):
    """Differences between the group's files in the report and the base."""
    conhecidas = {leitor.TAMANHO, leitor.VAZIO, leitor.ZERO, UNICO}
    visto = {}
    for s in secoes:
        if s["nome"] != SECAO:
            continue
        for a in s["arquivos"]:
            if a["rotulo"] in TABELA:
                visto[a["rotulo"]] = [
                    c for _, c in a["linhas"]
                    if c in conhecidas or re.fullmatch(r"Registro na posição \d+ está com MD5 "
                                                       r"inválido\.", c)]
    if not visto and not any(s["nome"] == SECAO for s in secoes):
        return []
    esperado = recalcula(leitor, pasta)
    return ["%s: report %r, base %r" % (r, visto.get(r), esperado.get(r))
            for r in TABELA if visto.get(r) != esperado.get(r)]


def instala(leitor):
    anterior = leitor.confere

    def confere_todos(secoes, pasta):
        return anterior(secoes, pasta) + confere(leitor, secoes, pasta)

    leitor.confere = confere_todos
