#!/usr/bin/env python3
"""VbDocVenda and VbPreVenda started from the run command on the demo site,
as the salesperson VENDEDOR uses them.

The run command sets up a fresh demo site in a temporary folder. A new
pre-sale and a new DAV are stored on the server by the demo set-up's own
step (vbdemo pvdav-novos). VbDocVenda starts (identification box 480,
login VENDEDOR); the DAV's key typed in "Chave:" shows it, and "Imprimir
PDF" (Ctrl+P) hands the server's PDF to the opener: a stub first on PATH
keeps what it was given, which must be a "DAV....pdf" starting "%PDF-",
and the server's copy in its temporary folder (the programs' TMPDIR is the
test's own) must be gone.
VbPreVenda then starts on the salesperson's settings folder and must not
be read-only (no message 376). On failure the screen is kept as a PNG next
to the log.
"""

import glob
import os
import stat
import subprocess
import sys

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(RAIZ, "vbcaixa", "e2e"))
from caixa_e2e import Caixa, espera, Falha, prepara, relata_falha  # noqa: E402

VENDEDOR = 2  # the salesperson's line of senhas_demo


class Programa(Caixa):
    """A module program of the run command (its word), with the till's waits."""

    def __init__(self, args, tela, pasta, palavra, abridor):
        super().__init__(args, tela, pasta)
        self.palavra, self.abridor = palavra, abridor
        # The server's and the programs' temporary files, apart from other runs'.
        self.temporario = os.path.join(pasta, "tmp")
        os.makedirs(self.temporario, exist_ok=True)

    def env(self):
        e = super().env()
        e["PATH"] = self.abridor + os.pathsep + e.get("PATH", "")
        e["TMPDIR"] = self.temporario
        return e

    def inicia(self):
        self.execucoes += 1
        saida = open(os.path.join(self.pasta, "executar%d.log" % self.execucoes), "w")
        self.processo = subprocess.Popen(
            ["bash", os.path.join(self.args.raiz, "scripts", "executar.sh"), self.palavra],
            env=self.env(), stdout=saida, stderr=subprocess.STDOUT, start_new_session=True)
        self.aceita_identificacao()


def abridor_falso(pasta):
    """An xdg-open that copies the file it is given into a known folder."""
    bin_ = os.path.join(pasta, "bin")
    recebidos = os.path.join(pasta, "abertos")
    os.makedirs(bin_)
    os.makedirs(recebidos)
    caminho = os.path.join(bin_, "xdg-open")
    with open(caminho, "w") as f:
        f.write('#!/bin/sh\ncp -- "$1" "%s/"\n' % recebidos)
    os.chmod(caminho, stat.S_IRWXU)
    return bin_, recebidos


def novos_documentos(args, programa):
    r = subprocess.run([os.path.join(args.build, "vbservidor", "vbdemo"), "pvdav-novos",
                        "--senhas", os.path.join(programa.registro, "senhas_demo")],
                       env=programa.env(), capture_output=True, text=True, timeout=120)
    if r.returncode != 0:
        raise Falha("vbdemo pvdav-novos: " + r.stderr)
    return dict(linha.split() for linha in r.stdout.splitlines())


def main():
    preparo = prepara("pvdav_programas_e2e", "davcomum_pvdav_e2e_")
    args, pasta, tela = preparo
    abridor, abertos = abridor_falso(pasta)
    programa = Programa(args, tela, pasta, "docvenda", abridor)
    etapa = "start"
    try:
        etapa = "VbDocVenda's start and login"
        programa.inicia()
        programa.login("VENDEDOR", VENDEDOR)
        programa.janela("DAV - Documentos Auxiliares de Venda")
        programa.foco("DAV - Documentos Auxiliares de Venda")
        programa.sem_mensagem()

        etapa = "a DAV stored on the server"
        dav = novos_documentos(args, programa)["DAV"]

        etapa = "the DAV shown by its key and its PDF opened"
        # F5 lists the new DAV; the key field holds the focus on a new document.
        tela.teclas("F5")
        programa.foco("DAV - Documentos Auxiliares de Venda")
        tela.digita(dav.replace("-", ""))
        tela.teclas("Tab")
        tela.teclas("ctrl+p")
        espera("the PDF handed to the opener", lambda: os.listdir(abertos))
        nome = os.listdir(abertos)[0]
        conteudo = open(os.path.join(abertos, nome), "rb").read()
        if not (nome.startswith("DAV") and nome.endswith(".pdf")):
            raise Falha("the opener got " + nome)
        if not conteudo.startswith(b"%PDF-"):
            raise Falha("the opened file is no PDF: %r" % conteudo[:16])
        # The salesperson's session removed the copy it fetched.
        restos = [c for c in glob.glob(os.path.join(programa.temporario, "vbqh-*", "emp-*", "*"))
                  if os.path.basename(c).upper().startswith("DAV") and c.upper().endswith(".PDF")]
        if restos:
            raise Falha("the server kept the DAV's PDF: " + ", ".join(restos))
        programa.sem_mensagem()
        tela.teclas("Escape")
        programa.sem_janela("DAV - Documentos Auxiliares de Venda")
        programa.para()

        etapa = "VbPreVenda on the salesperson's settings, not read-only"
        programa.palavra = "prevenda"
        programa.inicia()
        programa.login("VENDEDOR", VENDEDOR)
        programa.janela("PV - Pr")
        programa.foco("PV - Pr")
        programa.sem_mensagem()
        tela.teclas("Escape")
        programa.sem_janela("PV - Pr")
        print("pvdav_programas_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("pvdav_programas_e2e", "davcomum_pvdav_e2e_falha.png", tela, pasta,
                            etapa, e)
    finally:
        programa.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
