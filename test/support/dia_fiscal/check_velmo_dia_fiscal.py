#!/usr/bin/env python3
"""The ERP master-data group of the data-file check on the fixture day.

1. The healthy server base, "vbservidor --check DEMO 0100000", and the
   till's base ("--replicado"): every family whose file the base holds has
   its file lines, no kind-0 line, exactly the kind-1 lines listed below
   (each with its reason), the reader agrees with the base and no file of
   the base changed.
2. Damaged copies, one field each (MD5 restamped where the record has one),
   each giving its exact line in its place; the reader still agrees.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_dia_fiscal import Falha, copia_sitio, digestos, executa_check  # noqa: E402
from check_dia_fiscal import check_leitor, dano_base  # noqa: E402
import check_leitor_velmo  # noqa: E402

SECAO = "CONEXÃO VELMO"
P = "Registro na posição %d "

# The kind-1 lines of the healthy server base, file by file, and why.
AVISOS = [
    # Cash and cheque have no administrator client in the ERP (the card
    # forms have theirs); the check requires one.
    ("forma pagamento", P % 1 + 'possui campo "Cliente" zerado.'),
    ("forma pagamento", P % 2 + 'possui campo "Cliente" zerado.'),
    # The demo keeps no IPI rate: the import writes the header alone.
    ("produto serviço IPI", "Arquivo está vazio."),
    # Nor PIS/COFINS rates.
    ("produto serviço PIS COFINS", "Arquivo está vazio."),
    # The kit's three components hold for every branch (ERP branch 0); the
    # check requires a branch.
    ("produto serviço composição", P % 1 + 'possui campo "Filial" zerado.'),
    ("produto serviço composição", P % 2 + 'possui campo "Filial" zerado.'),
    ("produto serviço composição", P % 3 + 'possui campo "Filial" zerado.'),
]
# The EFD item type of each product comes for the branch itself (the ERP
# stand-in gives a product's fiscal information per branch), so that family
# is silent.

# Every family's files; no program writes the update-control file
# ("QHCCONTR.DAT"), so the base has none and its family is silent.
ROTULOS = [
    "empresa", "filial", "usuário", "usuário filial", "usuário permissão", "cliente",
    "vendedor", "forma pagamento", "condição pagamento", "condição pagamento parcelas",
    "mensagem", "tabela preço", "tabela preço item", "unidade medida", "produto serviço chave",
    "produto serviço", "produto serviço código", "produto serviço ICMS", "produto serviço ISS",
    "produto serviço IPI", "produto serviço PIS COFINS", "produto serviço composição",
    "produto serviço info fiscal", "produto serviço info extra", "produto grade",
    "produto grade item", "controle estoque", "saldo estoque", "ECF", "ECF alíquota",
    "equipamento", "marca modelo", "categoria",
]


def executa(servidor, sitio, *extra):
    secoes = executa_check(servidor, sitio, "0100000", *extra)
    grupo = [s for s in secoes if s["nome"] == SECAO]
    if len(secoes) != 1 or len(grupo) != 1:
        raise Falha("sections %r" % [s["nome"] for s in secoes])
    return secoes, grupo[0]


def linhas(grupo, rotulo, tipo):
    """The lines of a kind in a file (rotulo) or outside every file (None)."""
    if rotulo is None:
        return [c for t, c in grupo["linhas"]
                if t == tipo and all((t, c) not in a["linhas"] for a in grupo["arquivos"])]
    for a in grupo["arquivos"]:
        if a["rotulo"] == rotulo:
            return [c for t, c in a["linhas"] if t == tipo]
    raise Falha("no file %r in the report" % rotulo)


def confere(secoes, empresa):
    """The reader's comparison of this group's files only (the run checks no other)."""
    return check_leitor_velmo.confere(check_leitor, secoes, empresa)


def posicoes(empresa, nome, tamanho):
    return os.path.getsize(os.path.join(empresa, nome)) // tamanho - 1


def dano_filiais(e):
    # User 1's branches from position 1 with two more than the file holds.
    n = posicoes(e, "QHUSUFIL.DAT", 8)
    dano_base.edita(os.path.join(e, "QHUSUARI.DAT"), 184, 1, 12, "I", 1, True)
    dano_base.edita(os.path.join(e, "QHUSUARI.DAT"), 184, 1, 16, "H", n + 2, True)
    return ["Falha ao ler registro na posição %d." % (n + 1)]


def dano_codigos(e):
    # Two product codes with one text: no rule checks uniqueness.
    with open(os.path.join(e, "QHPSCODI.DAT"), "rb") as f:
        texto = f.read()[24 + 4:24 + 22]
    dano_base.edita(os.path.join(e, "QHPSCODI.DAT"), 24, 2, 4, "18s", texto, False)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    args = p.parse_args()
    dia = os.path.abspath(args.dia)
    trabalho = tempfile.mkdtemp(prefix="check_velmo_")
    etapa = "healthy server base"
    try:
        bases = (("healthy server base", (), os.path.join(dia, "empresas", "DEMO")),
                 ("healthy till base", ("--replicado",),
                  os.path.join(dia, "instalacao", "Replicado")))
        for etapa, extra, empresa in bases:
            antes = digestos(empresa)
            secoes, grupo = executa(args.servidor, dia, *extra)
            # A till lacks some files (the categories): skipped without a line.
            rotulos = [a["rotulo"] for a in grupo["arquivos"]]
            if rotulos != [r for r in ROTULOS if r in rotulos] or (not extra and
                                                                   rotulos != ROTULOS):
                raise Falha("files %r" % rotulos)
            erros = check_leitor.erros(secoes)
            if erros:
                raise Falha("kind-0 lines: %r" % erros)
            avisos = [(a["rotulo"], c) for a in grupo["arquivos"] for t, c in a["linhas"]
                      if t == 1]
            if avisos != AVISOS:
                raise Falha("kind-1 lines %r, expected %r" % (avisos, AVISOS))
            diferencas = confere(secoes, empresa)
            if diferencas:
                raise Falha("the report disagrees with the base: %r" % diferencas)
            if digestos(empresa) != antes:
                raise Falha("the check changed the base")
            if not extra:
                saudavel = grupo

        def arq(nome):
            return lambda e: os.path.join(e, nome)

        danos = [
            ("company file removed", lambda e: os.remove(arq("QHEMPRES.DAT")(e)), None, 0,
             ["Arquivo empresa não existe."]),
            ("company file of two records",
             lambda e: dano_base.duplica(arq("QHEMPRES.DAT")(e), 512, 0), "empresa", 0,
             ["Este arquivo deve ter somente um registro."]),
            ("user branches past the end", dano_filiais, "usuário", 0, None),
            ("permission byte 2",
             lambda e: dano_base.edita(arq("QHUSUPRM.DAT")(e), 256, 1, 166, "B", 2, False),
             "usuário permissão", 0,
             [P % 1 + 'possui campo "Permissão - Emitir DAV" fora dos valores permitidos (2). '
              "Valor deve estar entre 0 e 1."]),
            ("condition of 150 %",
             lambda e: dano_base.edita(arq("QHCNDPGT.DAT")(e), 128, 1, 0, "q", 1500000, True),
             "condição pagamento", 0,
             [P % 1 + 'possui campo "Percentual Desconto/Acréscimo" fora dos valores permitidos '
              "(1500000). Valor deve estar entre 0 e 1000000."]),
            ("product unit past the end",
             lambda e: dano_base.edita(arq("QHPROSRV.DAT")(e), 384, 1, 36, "I",
                                       posicoes(e, "QHMEDIDA.DAT", 96) + 1, True),
             "produto serviço", 1, None),
            ("price item of -1",
             lambda e: dano_base.edita(arq("QHTPRITM.DAT")(e), 32, 1, 0, "q", -1, False),
             "tabela preço item", 0,
             [P % 1 + 'possui campo "Preço Venda" fora dos valores permitidos (-1). Valor deve '
              "estar entre 0 e 9223372036854775807."]),
            ("client with a bad MD5",
             lambda e: dano_base.edita(arq("QHCLIENT.DAT")(e), 520, 1, 488, "B", ord("x"),
                                       False),
             "cliente", 0, [P % 1 + "está com MD5 inválido."]),
            ("products cut mid-record",
             lambda e: dano_base.corta(arq("QHPROSRV.DAT")(e), 100), "produto serviço", 0,
             ["Tamanho do arquivo não é múltiplo do tamanho do registro."]),
            ("two product codes with one text", dano_codigos, "produto serviço código", 0, []),
            ("stock balance file 2 removed",
             lambda e: os.remove(arq("QHSLDES0002.DAT")(e)), "saldo estoque", 0,
             ["Falha ao abrir arquivo."]),
        ]
        for n, (nome, dano, rotulo, tipo, esperadas) in enumerate(danos):
            etapa = "damaged copy: " + nome
            copia = os.path.join(trabalho, "dano%d" % n)
            empresa_copia = copia_sitio(dia, copia)
            retorno = dano(empresa_copia)
            if esperadas is None:
                if rotulo == "produto serviço":
                    unidade = posicoes(empresa_copia, "QHMEDIDA.DAT", 96) + 1
                    esperadas = [P % 1 + 'possui campo "Unidade Medida" inválido (%d).' % unidade]
                else:
                    esperadas = retorno
            secoes, grupo = executa(args.servidor, copia)
            vistas = linhas(grupo, rotulo, tipo)
            if tipo == 1 and rotulo is not None:
                vistas = [c for c in vistas if (rotulo, c) not in AVISOS]
            if vistas != esperadas:
                raise Falha("lines %r, expected %r" % (vistas, esperadas))
            if esperadas == [] and grupo["linhas"] != saudavel["linhas"]:
                raise Falha("the report changed: %r" % grupo["linhas"])
            diferencas = confere(secoes, empresa_copia)
            if diferencas:
                raise Falha("the reader disagrees: %r" % diferencas)
            if nome.startswith("stock") and os.path.exists(arq("QHSLDES0002.DAT")(empresa_copia)):
                raise Falha("the check made QHSLDES0002.DAT")
            shutil.rmtree(copia)
        print("check_velmo_dia_fiscal: passed")
        return 0
    except (Falha, check_leitor.ErroRelatorio, subprocess.SubprocessError, OSError) as e:
        print("check_velmo_dia_fiscal: failed at %s: %s" % (etapa, e))
        return 1
    finally:
        shutil.rmtree(trabalho, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
