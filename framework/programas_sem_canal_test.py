#!/usr/bin/env python3
"""The programs with windows load the server channel's library (libvbremoto,
and with it gRPC's some fifty libraries) when they first need it, on a
thread beside their first window (CBibliotecaRemota): none of them may need
it at its start, where the loader's work on it delays the first window. A
direct call of a program into that library brings it back there; this
names the program that does."""

import subprocess
import sys


def main(programas):
    falhas = []
    for programa in programas:
        dinamica = subprocess.run(["readelf", "-d", "-W", programa], capture_output=True,
                                  text=True, check=True).stdout
        for linha in dinamica.splitlines():
            if "(NEEDED)" in linha and ("libvbremoto" in linha or "libgrpc" in linha):
                falhas.append("%s needs at its start: %s" % (programa, linha.split()[-1]))
    for falha in falhas:
        print("programas_sem_canal: " + falha)
    if not falhas:
        print("programas_sem_canal: %d programs checked" % len(programas))
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
