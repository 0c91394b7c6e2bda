#!/usr/bin/env python3
"""Damages one field of a record file of a copied base, for the check's tests.

edita(caminho, tamanho, posicao, offset, formato, valor, carimbo): writes
valor (struct format, little-endian) at offset of the record at posicao of a
file of records of tamanho bytes, then restamps the record's MD5 (the 32
lower-case hex digits of the MD5 of the bytes before them) when carimbo.
corta(caminho, bytes) cuts the file short; duplica(caminho, tamanho,
posicao) appends a copy of a record.

Command line: dano_base.py ARQUIVO TAMANHO POSICAO OFFSET FORMATO VALOR [--carimbo]
"""

import hashlib
import struct
import sys


def carimba(registro):
    corpo = bytes(registro[:-32])
    return corpo + hashlib.md5(corpo).hexdigest().encode()


def edita(caminho, tamanho, posicao, offset, formato, valor, carimbo):
    with open(caminho, "r+b") as f:
        f.seek(posicao * tamanho)
        registro = bytearray(f.read(tamanho))
        if len(registro) != tamanho:
            raise ValueError("no record %d in %s" % (posicao, caminho))
        struct.pack_into("<" + formato, registro, offset, valor)
        if carimbo:
            registro = carimba(registro)
        f.seek(posicao * tamanho)
        f.write(registro)


def corta(caminho, bytes_):
    with open(caminho, "r+b") as f:
        f.seek(0, 2)
        f.truncate(f.tell() - bytes_)


def duplica(caminho, tamanho, posicao):
    with open(caminho, "r+b") as f:
        f.seek(posicao * tamanho)
        registro = f.read(tamanho)
        f.seek(0, 2)
        f.write(registro)


def main():
    a = sys.argv[1:]
    if len(a) not in (6, 7):
        print(__doc__)
        return 2
    valor = int(a[5], 0)
    edita(a[0], int(a[1]), int(a[2]), int(a[3]), a[4], valor, len(a) == 7 and a[6] == "--carimbo")
    return 0


if __name__ == "__main__":
    sys.exit(main())
