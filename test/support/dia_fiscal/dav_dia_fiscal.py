#!/usr/bin/env python3
"""The DAV side of the fixture day: the movement-per-ECF file and the
issued-DAVs file, made from a copy of its site by "vbservidor
--movimento-ecf" and "--davs-emitidos" for the day of its summary, read by
the independent reader and compared with the coupons stored on the server,
the printer's tape and each other; and the DAV reports the engine printed,
against their golden texts on the tape."""

import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", "..", ".."))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(RAIZ, "test", "paf"))
from check_dia_fiscal import copia_sitio, dia_e_mes  # noqa: E402
import paf_leitor  # noqa: E402

AVISO = ["NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO",
         "RECIBO E COMO GARANTIA DE MERCADORIA - NÃO",
         "COMPROVA PAGAMENTO", ""]
SEPARADOR = "-" * 48
ITENS = ["---------------------ITENS----------------------",
         "DESCRIÇÃO                         QTD  VLR TOTAL", SEPARADOR]
FIM = "É VEDADA A AUTENTICAÇÃO DESSE DOCUMENTO"
OS_TITULO = "----------------ORDEM DE SERVIÇO----------------"
SEM_CLIENTE = ["Cliente:", "CFP/CNPJ:"]
OBJETO = "---------------OBJETO DO CONSERTO---------------"

# The reports of the stored DAV, the equipment's DAV-OS (kind 2) and the
# car's DAV-OS (kind 4) that replaced DAV 4, as the tape prints them (the
# printer's own header and footer left out).
GOLDEN = [
    ("02 DAV", AVISO + [SEPARADOR, "Número DAV: 0000000000002"] + SEM_CLIENTE + ITENS + [
        "Acucar Cristal 200g            2,0000       6,00",
        "Oleo de Soja 200g              1,0000       3,73",
        "Macarrao Espaguete 200g        1,0000       2,85",
        SEPARADOR, "Descontos: 0,57", "Total: 12,58", FIM]),
    ("03 DAV-OS", AVISO + [OS_TITULO, "Número DAV-OS: 0000000000003"] + SEM_CLIENTE + [
        OBJETO, "Descrição: Impressora fiscal do caixa 1", "Marca: ZV Equipamentos",
        "Modelo: ECF Simulado", "Nro. Serial: LED-2026-0001"] + ITENS + [
        "Acucar Cristal 200g            3,0000       9,00",
        "Refrigerante Cola 200g         1,0000       5,15",
        SEPARADOR, "Descontos: 0,00", "Total: 14,15", FIM]),
    ("03 DAV-OS", AVISO + [OS_TITULO, "Número DAV-OS: 0000000000005"] + SEM_CLIENTE + [
        OBJETO, "Placa: ABC1D23", "Ano: 2019", "Marca: ZV Equipamentos",
        "Modelo: ECF Simulado", "Renavam: 01234567890",
        "-----------------DAV ANTERIORES-----------------", "0000000000004", ""] + ITENS + [
        "Lampada LED 200g               3,0000      25,05",
        "Manutencao Preventiva          1,0000      75,00",
        "Montagem de Moveis             1,0000     125,00",
        SEPARADOR, "Descontos: 0,00", "Total: 225,05", FIM]),
]


def relatorios_dav(fita):
    """(document line, COO, body) of each DAV management report on the tape:
    the lines after the document's name up to the printer's footer."""
    linhas = open(fita, "rb").read().decode("cp1252").split("\r\n")
    r = []
    for i, l in enumerate(linhas):
        if l.strip() == "RELATÓRIO GERENCIAL" and i + 1 < len(linhas) and \
                linhas[i + 1] in ("02 DAV", "03 DAV-OS"):
            coo = int(re.search(r"COO:(\d+)", linhas[i - 1]).group(1))
            j = i + 2
            while j < len(linhas) and not linhas[j].startswith("BEMATECH"):
                j += 1
            corpo = linhas[i + 2:j]
            # The printer opens the text with a blank line and closes it
            # with its separator.
            if corpo and corpo[0] == "":
                corpo = corpo[1:]
            if corpo and corpo[-1] == SEPARADOR:
                corpo = corpo[:-1]
            r.append((linhas[i + 1], coo, corpo))
    return r


def gera(servidor, opcao, dia, env, avisos=None):
    r = subprocess.run([servidor, opcao, "DEMO", "1", str(dia), str(dia)], env=env,
                       capture_output=True, text=True, timeout=300)
    if r.returncode != 0:
        raise RuntimeError("%s: %s%s" % (opcao, r.stdout, r.stderr))
    if avisos is not None:
        avisos.append(r.stderr)
    return r.stdout.strip().split(" ", 3)[-1]


def confere(relatorios, movimento, davs, cupons, registros):
    falhas = []
    if [(n, c) for n, _, c in relatorios] != GOLDEN:
        for (n, _, c), (gn, gc) in zip(relatorios, GOLDEN):
            if (n, c) != (gn, gc):
                falhas.append("the tape's %s report differs from its golden text: %r" % (n, c))
        if len(relatorios) != len(GOLDEN):
            falhas.append("%d DAV reports on the tape, %d expected" % (len(relatorios), len(GOLDEN)))
    d2 = {int(c[2009]): c for c in davs["D2"]}
    rg = {int(c[6006]) for c in movimento["R06"] if c[6010] == "RG"}
    for _, coo, corpo in relatorios:
        numero = int(corpo[len(AVISO) + 1].split(": ")[1])
        linha = d2.get(numero)
        if linha is None:
            falhas.append("DAV %d printed on the tape has no D2" % numero)
            continue
        if int(linha[2008]) != coo:
            falhas.append("D2 DAV %d: report COO %s, the tape %d" % (numero, linha[2008], coo))
        # The client as the report names it; none: blanks and 14 zeros.
        cliente = corpo[len(AVISO) + 2][len("Cliente:"):].strip()
        documento = re.sub(r"\D", "", corpo[len(AVISO) + 3][len("CFP/CNPJ:"):]).rjust(14, "0")
        if (linha[2015].strip(), linha[2016]) != (cliente, documento):
            falhas.append("D2 DAV %d: client %r %r, the report %r %r" % (
                numero, linha[2015].strip(), linha[2016], cliente, documento))
        if coo not in rg:
            falhas.append("the report COO %d of DAV %d is no R06 RG line" % (coo, numero))
        itens = corpo[corpo.index(ITENS[1]) + 2:] if ITENS[1] in corpo else []
        itens = itens[:itens.index(SEPARADOR)] if SEPARADOR in itens else []
        d3 = [c for c in davs["D3"] if int(c[3002]) == numero]
        if len(d3) != len(itens):
            falhas.append("DAV %d: %d D3 lines, %d items printed" % (numero, len(d3), len(itens)))
    # A DAV billed by a coupon names a stored coupon that came from a DAV.
    falhas += confere_cancelados(davs, registros)
    de_dav = {int(c["coo"]) for c in cupons if int(c.get("origem", 0)) & 0x14}
    for numero, c in d2.items():
        if int(c[2013]) and int(c[2013]) not in de_dav:
            falhas.append("D2 DAV %d: coupon COO %s is no coupon of a DAV" % (numero, c[2013]))
    return falhas


def centavos_d3(valor, casas):
    """A D3 value written with the price's decimals, in cents."""
    return int(valor) * 100 // 10 ** int(casas)


def confere_cancelados(davs, registros):
    """A cancelled DAV item stands cancelled in both files; the issued-DAVs
    D2 total is the sum of its live items."""
    falhas = []
    d3_registros = {(int(c[7002]), int(c[7004])): c for c in registros["D3"]}
    cancelados = 0
    for c in davs["D3"]:
        chave = (int(c[3002]), int(c[3004]))
        outro = d3_registros.get(chave)
        if outro is None:
            falhas.append("issued-DAVs D3 DAV %d item %d has no registers-file D3" % chave)
        elif outro[7015] != c[3015]:
            falhas.append("DAV %d item %d: cancelled %s in the issued-DAVs file, %s in the "
                          "registers file" % (chave + (c[3015], outro[7015])))
        cancelados += c[3015] == "S"
    if cancelados == 0:
        falhas.append("no cancelled DAV item in the issued-DAVs file")
    for d2 in davs["D2"]:
        numero = int(d2[2009])
        # D3 carries each item's gross and its unit discount: the D2 total
        # is what the live items come to net.
        vivos = sum(centavos_d3(c[3012], c[3017]) -
                    int(c[3007]) * int(c[3010]) * 100 // 10 ** (int(c[3016]) + int(c[3017]))
                    for c in davs["D3"] if int(c[3002]) == numero and c[3015] == "N")
        if vivos != int(d2[2012]):
            falhas.append("D2 DAV %d: total %s, its live D3 items %d" % (numero, d2[2012], vivos))
    return falhas


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    p.add_argument("--lista", required=True)
    a = p.parse_args()
    fitas = glob.glob(os.path.join(a.dia, "ecf", "*_bobina.txt"))
    if len(fitas) != 1:
        print("dav_dia_fiscal: the fixture should hold one printer's tape: %r" % fitas)
        return 1
    relatorios = relatorios_dav(fitas[0])
    with tempfile.TemporaryDirectory(prefix="dav_dia_") as pasta:
        sitio = os.path.join(pasta, "sitio")
        empresa = copia_sitio(a.dia, sitio)
        dia, _ = dia_e_mes(empresa)
        env = dict(os.environ, VB_REGISTRY=sitio)
        chave = os.path.join(sitio, "ChaveEAD.pem")
        try:
            # The registers file takes the movement file's name: read first.
            arq_registros = gera(a.servidor, "--registros-paf", dia, env)
            leitura_r, registros = paf_leitor.le_registros(arq_registros, chave)
            avisos = []
            arq_movimento = gera(a.servidor, "--movimento-ecf", dia, env, avisos)
            arq_davs = gera(a.servidor, "--davs-emitidos", dia, env)
        except RuntimeError as e:
            print("dav_dia_fiscal: %s" % e)
            return 1
        lista = subprocess.run([a.lista, "servidor", "DEMO"], env=env, capture_output=True,
                               text=True, timeout=120)
        if lista.returncode != 0:
            print("dav_dia_fiscal: vb_lista_cupons: " + lista.stderr)
            return 1
        # The period's first day: the files were made for it alone.
        cupons = [c for c in paf_leitor.le_listagem(lista.stdout) if int(c["dia"]) == dia]
        leitura_m, movimento = paf_leitor.le_movimento(arq_movimento, chave, cupons)
        leitura_d, davs = paf_leitor.le_davs(arq_davs, chave)
        falhas = ["%s: %s" % (os.path.basename(arq_movimento), e) for e in leitura_m.erros]
        # Under one name the later file replaces the earlier, never silently.
        if arq_movimento == arq_registros and "replaced" not in avisos[0]:
            falhas.append("%s replaced the registers file silently" % arq_movimento)
        falhas += ["%s: %s" % (os.path.basename(arq_davs), e) for e in leitura_d.erros]
        falhas += ["registers %s: %s" % (os.path.basename(arq_registros), e)
                   for e in leitura_r.erros]
        for arquivo, tipos in ((arq_movimento, movimento), (arq_davs, davs)):
            print("dav_dia_fiscal: %s: %s" % (os.path.basename(arquivo),
                                              ", ".join("%s %d" % (t, len(l)) for t, l in tipos.items())))
        if not movimento["R04"] or not movimento["R02"] or len(davs["D2"]) < 3:
            falhas.append("the day's coupons, its Z or its DAVs are missing from the files")
        falhas += confere(relatorios, movimento, davs, cupons, registros)
    for f in falhas:
        print("dav_dia_fiscal: " + f)
    if falhas:
        return 1
    print("dav_dia_fiscal: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
