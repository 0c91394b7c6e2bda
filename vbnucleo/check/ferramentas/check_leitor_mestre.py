"""Reader tables of the check's master group, for check_leitor.py.

TABELA: the group's day files, in check_leitor's TABELA form (the COO log
with its record MD5, the operator changes and their payments).

confere_planos(secoes, pasta) compares the group's plain files with the
report: a file of the master buffer that is missing must have its "Arquivo
X não existe." line (kind 0) and no file lines; a present one its
file-level lines ("Este arquivo deve ter somente um registro." for the
version and master files) and one MD5 line per bad stamp (branch settings,
ECF control). The monitor and export files are skipped silently when
missing. Differences come back as texts (none: []).
"""

import hashlib
import os
import re

SECAO = "MESTRE"

# Label -> (section, name prefix, per day, record length, MD5 stamp).
TABELA = {
    "COO": (SECAO, "QHCOO", True, 144, True),
    "troca operador": (SECAO, "QHTRO", True, 104, False),
    "troca operador pagamento": (SECAO, "QHTOP", True, 32, False),
}

# Label -> (file name, record length, MD5 stamp, data is record 0 alone,
# reported when missing).
PLANOS = {
    "versão": ("QHVERSAO.DAT", 64, False, True, True),
    "mestre": ("QHMESTRE.DAT", 512, False, True, True),
    "mestre filial": ("QHMESFIL.DAT", 256, True, False, True),
    "controle ECF": ("QHCTRECF.DAT", 72, True, False, True),
    "de atalhos": ("QHATALHO.DAT", 24, False, False, True),
    "limite de desconto": ("QHLIMDES.DAT", 16, False, False, True),
    "monitoramento sincronização": ("QHSINCRO.DAT", 192, False, False, False),
    "exportação": ("QHEXPCAB.DAT", 136, False, False, False),
    "exportação campo": ("QHEXPCMP.DAT", 24, False, False, False),
    "exportação categoria": ("QHEXPCTG.DAT", 24, False, False, False),
}

NAO_EXISTE = "Arquivo %s não existe."
UNICO = "Este arquivo deve ter somente um registro."
TAMANHO = "Tamanho do arquivo não é múltiplo do tamanho do registro."
VAZIO = "Arquivo está vazio."
ZERO = "Arquivo possui informações no registro zero."
MD5 = "Registro na posição %d está com MD5 inválido."
CONHECIDAS = {UNICO, TAMANHO, VAZIO, ZERO}


def _md5_ok(registro):
    return hashlib.md5(registro[:-32]).hexdigest().encode() == registro[-32:]


def _linhas_arquivo(dados, tamanho, carimbo, unico):
    if unico:
        return [] if len(dados) // tamanho == 1 else [UNICO]
    linhas = []
    if len(dados) % tamanho:
        linhas.append(TAMANHO)
    if len(dados) <= tamanho:
        linhas.append(VAZIO)
    if len(dados) < tamanho or any(dados[:tamanho]):
        linhas.append(ZERO)
    if carimbo:
        for posicao in range(1, len(dados) // tamanho):
            if not _md5_ok(dados[posicao * tamanho:(posicao + 1) * tamanho]):
                linhas.append(MD5 % posicao)
    return linhas


def recalcula_planos(pasta):
    """label -> the lines the report must give for it: None for no frame,
    or (missing line, file lines)."""
    esperado = {}
    for rotulo, (nome, tamanho, carimbo, unico, reporta) in PLANOS.items():
        caminho = os.path.join(pasta, nome)
        if not os.path.isfile(caminho):
            esperado[rotulo] = (NAO_EXISTE % rotulo if reporta else None, None)
            continue
        with open(caminho, "rb") as f:
            dados = f.read()
        esperado[rotulo] = (None, _linhas_arquivo(dados, tamanho, carimbo, unico))
    return esperado


def confere_planos(secoes, pasta):
    mestre = [s for s in secoes if s["nome"] == SECAO]
    if not mestre:
        return []
    secao = mestre[0]
    arquivos = {a["rotulo"]: a for a in secao["arquivos"]}
    soltas = [c for t, c in secao["linhas"] if t == 0 and c.startswith("Arquivo ")]
    diferencas = []
    for rotulo, (falta, linhas) in recalcula_planos(pasta).items():
        a = arquivos.get(rotulo)
        vistas = None if a is None else [
            c for _, c in a["linhas"]
            if c in CONHECIDAS or re.fullmatch(r"Registro na posição \d+ está com MD5 "
                                               r"inválido\.", c)]
        if vistas != linhas:
            diferencas.append("%s: report %r, base %r" % (rotulo, vistas, linhas))
        if falta is not None and falta not in soltas:
            diferencas.append("%s: no line %r" % (rotulo, falta))
        if falta is None and NAO_EXISTE % rotulo in soltas:
            diferencas.append("%s: present but reported missing" % rotulo)
    return diferencas
