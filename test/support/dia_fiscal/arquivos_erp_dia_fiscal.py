#!/usr/bin/env python3
"""The tax files the ERP writes, over the fixture period: a server program
on loopback (a copy of the fixture's site, the ERP stand-in behind it) is
asked by a client that logs in as a module program and runs the logic of
the dialogs that ask them: the fiscal menu's Convenio 57/95 (signed) and the
Sintegra dialog (unsigned); the Sped Fiscal dialog without the register
1600 flag must show the ERP's refusal of the EFD (it keeps no books to
write one from) and leave no file. Each file must arrive in the installation's
"Arquivos-Eletronicos/DEMO/" equal to the file the ERP wrote on the server's
side, with a verified EAD line where signing was asked and none where it was
not, and the server must keep no copy for the peer in its temporary folder.
The two Convenio 57/95 files pass the independent reader, their 60M and
60A lines are the tape's Zs, and per day and situation their 60D lines add
up to the 60A: every item the printer printed is in its day's 60D."""

import argparse
import collections
import glob
import hashlib
import os
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
from check_dia_fiscal import copia_sitio  # noqa: E402
from relatorios_dia_fiscal import servidor_no_ar  # noqa: E402
from periodo_fiscal import zs_da_fita  # noqa: E402
sys.path.insert(0, os.path.join(AQUI, "..", "..", "..", "simuladores", "erp"))
import sintegra_leitor  # noqa: E402
from leitor_comum import centavos  # noqa: E402


def situacao_60a(codigo):
    """The 60A situation a Z's totaliser counts under; None for increases."""
    if codigo in ("Can-T", "Can-S"):
        return "CANC"
    if codigo in ("DT", "DS"):
        return "DESC"
    if codigo in ("AT", "AS"):
        return None
    if codigo[2:3] == "T":
        return codigo[3:]
    if codigo[2:3] == "S" or codigo in ("FS1", "IS1", "NS1"):
        return "ISS"
    return codigo[0]


def confere_sintegra(tipo, arquivo, zs):
    """The reader's faults, then each 60M and its 60A against the Z of its
    day on the tape."""
    leitura = sintegra_leitor.le(open(arquivo, "rb").read())
    falhas = ["%s: %s" % (tipo, e) for e in leitura.erros]
    mestres = [l for l in leitura.linhas if l["tipo"] == "60M"]
    if len(mestres) != len(zs):
        falhas.append("%s: %d 60M lines for %d Zs on the tape" % (tipo, len(mestres), len(zs)))
    analiticos = collections.defaultdict(dict)
    diarios = collections.defaultdict(collections.Counter)
    m = None
    for l in leitura.linhas:
        if l["tipo"] == "60M":
            m = l["linha"]
        elif l["tipo"] == "60A":
            analiticos[m][l["situacao"]] = l["valor"]
        elif l["tipo"] == "60D":
            diarios[m][l["situacao"]] += l["valor"]
    for mestre, z in zip(mestres, zs):
        onde = "%s: 60M of %s" % (tipo, z["data"])
        d = "%08d" % mestre["data"]
        if d[6:] + d[4:6] + d[:4] != z["data"]:
            falhas.append("%s: day %s" % (onde, d))
        if (mestre["crz"], mestre["cro"]) != (z["crz"], z["cro"]):
            falhas.append("%s: CRZ %d CRO %d" % (onde, mestre["crz"], mestre["cro"]))
        if (mestre["bruta"], mestre["gt"]) != (centavos(z["bruta"]), centavos(z["gt"])):
            falhas.append("%s: gross %d, grand total %d" % (onde, mestre["bruta"], mestre["gt"]))
        esperado = collections.Counter()
        for codigo, valor in z["totais"].items():
            s = situacao_60a(codigo)
            if s is not None:
                esperado[s] += valor
        esperado = {k: v for k, v in esperado.items() if v}
        if analiticos[mestre["linha"]] != esperado:
            falhas.append("%s: 60A %s, the Z %s" % (onde, analiticos[mestre["linha"]], esperado))
        # Every item the printer printed is in its day's 60D: per situation
        # they add up to the 60A (the discounts and cancellations aside).
        vendas = {k: v for k, v in analiticos[mestre["linha"]].items()
                  if k not in ("CANC", "DESC")}
        if dict(diarios[mestre["linha"]]) != vendas:
            falhas.append("%s: the 60D add up to %s, the 60A %s"
                          % (onde, dict(diarios[mestre["linha"]]), vendas))
    if not any(l["tipo"] == "60I" for l in leitura.linhas):
        falhas.append("%s: no 60I line" % tipo)
    if not any(l["tipo"] == "60I" and l["situacao"] == "ISS" for l in leitura.linhas):
        falhas.append("%s: no service in the 60I lines" % tipo)
    return falhas


def le_ini(caminho, secao, chave):
    atual = None
    for linha in open(caminho, encoding="cp1252").read().splitlines():
        linha = linha.strip()
        if linha.startswith("["):
            atual = linha[1:-1].lower()
        elif atual == secao.lower() and linha.lower().startswith(chave.lower() + "="):
            return linha.split("=", 1)[1]
    return None


def sem_ead_verificado(conteudo, chave, pasta):
    """The content before the EAD line when the line gives back its MD5 with
    the key's public half; None otherwise."""
    p = conteudo.rfind(b"EAD")
    if p < 0 or len(conteudo) != p + 261 or not conteudo.endswith(b"\r\n"):
        return None
    assinatura = os.path.join(pasta, "ead.bin")
    with open(assinatura, "wb") as f:
        f.write(bytes.fromhex(conteudo[p + 3:p + 259].decode("ascii")))
    r = subprocess.run(["openssl", "pkeyutl", "-verifyrecover", "-inkey", chave, "-pkeyopt",
                        "rsa_padding_mode:none", "-in", assinatura], capture_output=True)
    if r.returncode != 0 or r.stdout[1:17] != hashlib.md5(conteudo[:p]).digest():
        return None
    return conteudo[:p]


def confere(tipo, assinado, local, pasta_erp, chave, pasta):
    falhas = []
    nome = os.path.basename(local)
    do_erp = os.path.join(pasta_erp, nome)
    if not os.path.exists(do_erp):
        return ["%s: the ERP wrote no %s" % (tipo, nome)]
    esperado = open(do_erp, "rb").read()
    if not esperado:
        falhas.append("%s: the ERP's file is empty" % tipo)
    conteudo = open(local, "rb").read()
    print("%s: %s, %d lines" % (tipo, nome, esperado.count(b"\n")))
    if assinado:
        sem = sem_ead_verificado(conteudo, chave, pasta)
        if sem is None:
            falhas.append("%s: no EAD line that verifies" % tipo)
        elif sem != esperado:
            falhas.append("%s: the local file differs from the ERP's" % tipo)
    elif conteudo != esperado:
        falhas.append("%s: the local file differs from the ERP's (unsigned)" % tipo)
    return falhas


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    p.add_argument("--arquivos", required=True)
    a = p.parse_args()
    a.dia = os.path.abspath(a.dia)
    falhas = []
    with tempfile.TemporaryDirectory(prefix="arquivos_erp_dia_") as pasta:
        sitio = os.path.join(pasta, "sitio")
        empresa = copia_sitio(a.dia, sitio)
        # The period: the fixture's first and last day of sales.
        dias = sorted(int(os.path.basename(c)[5:13])
                      for c in glob.glob(os.path.join(empresa, "QHCOO*.DAT")))
        if len(dias) < 2:
            print("arquivos_erp_dia_fiscal: the fixture holds no period of sales: %r" % dias)
            return 1
        inicio, fim = dias[0], dias[-1]
        fitas = glob.glob(os.path.join(a.dia, "ecf", "*_bobina.txt"))
        if len(fitas) != 1:
            print("arquivos_erp_dia_fiscal: the fixture holds %d tapes" % len(fitas))
            return 1
        zs = zs_da_fita(fitas[0])
        maquina = os.path.join(sitio, "maquina.ini")
        instalacao = le_ini(maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path")
        pasta_erp = le_ini(maquina, "SOFTWARE\\ZV Revevuvo\\Velmo Empresarial", "PastaArquivos")
        if not instalacao or not pasta_erp:
            print("arquivos_erp_dia_fiscal: the site names no installation or ERP file folder")
            return 1
        temporario = os.path.join(pasta, "tmp")
        os.mkdir(temporario)
        # The server's temporary folder inside the test's own.
        env = dict(os.environ, VB_REGISTRY=sitio, TMPDIR=temporario)
        with servidor_no_ar(a.servidor, sitio, env):
            senha = open(os.path.join(sitio, "senhas_demo")).readline()
            # The boxes' texts may come in the messages' Windows-1252.
            r = subprocess.run([a.arquivos, "DEMO", "SUPERVISOR", str(inicio), str(fim)],
                               env=env, input=senha, capture_output=True, text=True,
                               errors="replace", timeout=240)
        print(r.stdout, end="")
        if r.returncode != 0:
            print("arquivos_erp_dia_fiscal: the client failed: " + r.stderr)
            return 1
        local = os.path.join(instalacao, "Arquivos-Eletronicos", "DEMO")
        tipos, recusas = set(), {}
        for linha in r.stdout.splitlines():
            if linha.startswith("recusa "):
                _, tipo, texto = linha.split(" ", 2)
                recusas[tipo] = texto
                continue
            tipo, assinado, caminho = linha.split(" ", 2)
            tipos.add(tipo)
            if os.path.dirname(caminho) != local:
                falhas.append("%s: %s is not in %s" % (tipo, caminho, local))
                continue
            falhas += confere(tipo, assinado == "1", caminho, pasta_erp,
                              os.path.join(sitio, "ChaveEAD.pem"), pasta)
            if tipo in ("convenio", "sintegra"):
                do_erp = os.path.join(pasta_erp, os.path.basename(caminho))
                if os.path.exists(do_erp):
                    falhas += confere_sintegra(tipo, do_erp, zs)
        if tipos != {"convenio", "sintegra"}:
            falhas.append("files made: %s" % sorted(tipos))
        # The ERP keeps no books to write an EFD from: the Sped dialog shows
        # its refusal, and nothing that passes for an EFD is left behind.
        if "EFD ICMS/IPI" not in recusas.get("sped", ""):
            falhas.append("the Sped dialog's EFD was not refused with its reason: %s" % recusas)
        efds = glob.glob(os.path.join(pasta_erp, "COTEPE*")) + glob.glob(
            os.path.join(local, "COTEPE*"))
        if efds:
            falhas.append("a placeholder EFD was written: %s" % efds)
        # The hand-over copies are gone from the server's temporary folder.
        deixados = [os.path.join(d, n) for d, _, ns in os.walk(temporario) for n in ns
                    if n.lower().endswith(".txt")]
        if deixados:
            falhas.append("the server kept copies: %s" % deixados)
    for f in falhas:
        print("arquivos_erp_dia_fiscal: " + f)
    if falhas:
        return 1
    print("arquivos_erp_dia_fiscal: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
