#!/usr/bin/env python3
"""The identification file after the run command's set-up: the build's
programs and libraries linked into an installation folder by
scripts/liga_arquivos_paf.sh (as scripts/executar.sh links them), the file
written as a program writes it at its start. Every N3 line must hold the
md5sum of the file linked under its name (blanks when none is), and every
listed program or library that the build holds must be linked: a built
program listed without its digest is the fault this guards.

With --copias the folder is set up as the run command sets up a shop's
installation (stripped copies of the programs and libraries in the folder
itself): the listed programs and libraries must then be those copies,
without debug data, and the installed programs must load the installed
libraries, so that the digests cover the code that runs."""

import argparse
import os
import subprocess
import sys
import tempfile

CHAVE_PRODUTO = "SOFTWARE\\ZV Revevuvo\\RE RUR"


def construido(build, nome):
    """The build's file for a listed name, found by its own naming: X.EXE
    is the program x/x, X.DLL the library libx.so anywhere in the build."""
    base, _, extensao = nome.rpartition(".")
    base = base.lower()
    if extensao.upper() == "EXE":
        caminho = os.path.join(build, base, base)
        return caminho if os.path.isfile(caminho) else None
    alvo = "lib%s.so" % base
    for pasta, _, arquivos in os.walk(build):
        if alvo in arquivos and "CMakeFiles" not in pasta:
            return os.path.join(pasta, alvo)
    return None


# Stand-ins of outside libraries: they stay in the build folder.
STAND_INS = {"VBDRIVER.DLL", "VBPESAGEM.DLL"}


def confere_copia(nome, ligado, instalacao):
    """A listed name of a shop's installation: a stripped copy in the folder,
    whose program loads the folder's libraries."""
    real = os.path.realpath(ligado)
    if os.path.dirname(real) != os.path.realpath(instalacao):
        return ["N3 %s: %s is not a copy in the installation folder" % (nome, real)]
    secoes = subprocess.run(["readelf", "-S", "-W", real], capture_output=True, text=True,
                            check=True).stdout
    falhas = []
    if ".debug_info" in secoes or ".symtab" in secoes:
        falhas.append("N3 %s: the installed copy %s is not stripped" % (nome, real))
    if nome.endswith(".EXE"):
        ldd = subprocess.run(["ldd", real], capture_output=True, text=True).stdout
        for linha in ldd.splitlines():
            partes = linha.split()
            if partes and partes[0] in ("libvbnucleo.so", "libvbtelas.so", "libvbremoto.so") \
                    and (len(partes) < 3 or
                         os.path.dirname(os.path.realpath(partes[2])) != os.path.realpath(instalacao)):
                falhas.append("N3 %s: %s loads %s from outside the installation" %
                              (nome, real, linha.strip()))
    return falhas


def md5sum(caminho):
    r = subprocess.run(["md5sum", caminho], capture_output=True, text=True, check=True)
    return r.stdout.split()[0].upper()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--raiz", required=True)
    p.add_argument("--build", required=True)
    p.add_argument("--ferramenta", required=True)
    p.add_argument("--copias", action="store_true")
    a = p.parse_args()
    with tempfile.TemporaryDirectory(prefix="identificacao_") as pasta:
        registro = os.path.join(pasta, "registro")
        instalacao = os.path.join(pasta, "instalacao")
        os.makedirs(registro, 0o700)
        os.makedirs(instalacao)
        with open(os.path.join(registro, "maquina.ini"), "w") as f:
            f.write("[%s]\r\nPath=%s/\r\n" % (CHAVE_PRODUTO, instalacao))
        env = dict(os.environ, VB_REGISTRY=registro)
        subprocess.run(["bash", os.path.join(a.raiz, "scripts", "chave_demo.sh"), registro],
                       env=env, check=True, capture_output=True)
        subprocess.run(["bash", os.path.join(a.raiz, "scripts", "liga_arquivos_paf.sh")] +
                       (["--copias"] if a.copias else []) + [a.build, instalacao],
                       env=env, check=True)
        r = subprocess.run([a.ferramenta], env=env, capture_output=True, text=True, timeout=120)
        if r.returncode != 0:
            print("identificacao_instalacao: " + r.stdout + r.stderr)
            return 1
        arquivo = r.stdout.strip()
        linhas = open(arquivo, "rb").read().decode("cp1252").split("\r\n")
        n3 = [l for l in linhas if l.startswith("N3")]
        falhas = []
        if not n3:
            falhas.append("no N3 line in %s" % arquivo)
        for l in n3:
            nome, digest = l[2:52].rstrip(" "), l[52:84]
            # The name as it stands in the folder; the line has it in capitals.
            ligado = next((os.path.join(instalacao, n) for n in os.listdir(instalacao)
                           if n.upper() == nome), None)
            esperado = md5sum(ligado) if ligado else " " * 32
            if digest != esperado:
                falhas.append("N3 %s: digest %r, md5sum of the linked file %r" %
                              (nome, digest, esperado))
            feito = construido(a.build, nome)
            if feito and not ligado:
                falhas.append("N3 %s: %s is built but not linked, its digest is blank" %
                              (nome, os.path.relpath(feito, a.build)))
            if a.copias and ligado and nome not in STAND_INS:
                falhas += confere_copia(nome, ligado, instalacao)
    for f in falhas:
        print("identificacao_instalacao: " + f)
    if falhas:
        return 1
    print("identificacao_instalacao: %d N3 lines checked" % len(n3))
    return 0


if __name__ == "__main__":
    sys.exit(main())
