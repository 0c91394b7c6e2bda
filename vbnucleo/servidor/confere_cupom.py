#!/usr/bin/env python3
"""Independent reader of the coupon files: runs the test that stores one
coupon, then checks the day's records byte by byte with struct and the
record stamps with md5sum."""
import os
import struct
import subprocess
import sys
import tempfile

DIA = 20261210


def registro(pasta, prefixo, tamanho, posicao):
    with open(os.path.join(pasta, "%s%d.DAT" % (prefixo, DIA)), "rb") as f:
        dados = f.read()
    assert len(dados) % tamanho == 0, (prefixo, len(dados))
    return dados[posicao * tamanho:(posicao + 1) * tamanho]


def md5sum(dados):
    saida = subprocess.run(["md5sum", "-"], input=dados, capture_output=True, check=True)
    return saida.stdout.split()[0]


def texto(pasta, posicao):
    with open(os.path.join(pasta, "QHCXTX%d.DAT" % DIA), "rb") as f:
        dados = f.read()
    assert dados[:2] == b"ZV"
    (n,) = struct.unpack_from("<H", dados, posicao)
    return dados[posicao + 2:posicao + 2 + n]


def confere(nome, real, esperado):
    if real != esperado:
        raise AssertionError("%s: %r, expected %r" % (nome, real, esperado))


def main():
    binario = sys.argv[1]
    with tempfile.TemporaryDirectory() as pasta:
        env = dict(os.environ, VB_CUPOM_BYTES=pasta)
        subprocess.run([binario, "--gtest_filter=CupomTeste.OneCouponOfTwoItemsForTheIndependentReader"],
                       env=env, check=True, stdout=subprocess.DEVNULL)

        cab = registro(pasta, "QHCXCF", 312, 1)
        valores = struct.unpack_from("<11q", cab, 0)
        confere("header values", valores, (0, 0, 0, 0, 0, 0, 1500000, 1500000, 2000000, 0, 0))
        msg, md5emissor, pvdav, integ = struct.unpack_from("<4Q", cab, 88)
        confere("header links", (md5emissor, pvdav, integ), (0, 0, 0))
        campos = struct.unpack_from("<24I", cab, 120)
        confere("header numbers", campos,
                (501, 601, 0, 3, DIA, DIA, 101500, 20261214, 100000, 0, 0, 1, 0, 0,
                 1, 2, 1, 1, 0, 0, 0, 0, 0, 0))
        confere("header flags", tuple(cab[216:226]), (0, 1, 0, 1, 0, 1, 0, 0, 0, 0))
        confere("header tail", cab[226:280], bytes(54))
        confere("header stamp", cab[280:312], md5sum(cab[:280]))
        confere("message", texto(pasta, msg), b"Obrigado\0")

        for i, (produto, quantidade, lote) in enumerate([(11, 20000, 0), (12, 10000, 1)], 1):
            item = registro(pasta, "QHCXIT", 360, i)
            confere("item %d quantity" % i, struct.unpack_from("<q", item, 0)[0], quantidade)
            confere("item %d unit price" % i, struct.unpack_from("<q", item, 8)[0], 75000)
            confere("item %d reserved" % i, item[176:184], bytes(8))
            complemento, numero, prod, ptr_lote = struct.unpack_from("<QIII", item, 184)
            confere("item %d" % i, (numero, prod, ptr_lote), (i, produto, lote))
            confere("item %d rate code" % i, item[228:234], b"T1800\0")
            confere("item %d CFOP" % i, item[246:254], b"5102\0\0\0\0")
            confere("item %d kind" % i, item[257], ord("P"))
            confere("item %d tail" % i, item[263:328], bytes(65))
            confere("item %d stamp" % i, item[328:360], md5sum(item[:328]))
            if i == 1:
                confere("item 1 complement", complemento, 0)
            else:
                confere("item 2 complement", texto(pasta, complemento), b"cor azul\0")

        lote = registro(pasta, "QHCXIL", 40, 1)
        confere("lot", struct.unpack_from("<q5I2B", lote, 0), (1234, 0, 55, 0, 0, 0, 2, 0))
        confere("lot tail", lote[30:], bytes(10))

        pag = registro(pasta, "QHCXPG", 64, 1)
        confere("payment", struct.unpack_from("<4q5I", pag, 0),
                (1500000, 0, 0, 1500000, 0, 0, 0, 1, 1))
        confere("payment tail", pag[52:], bytes(12))

        forma = registro(pasta, "QHCXFP", 64, 1)
        confere("form", struct.unpack_from("<2q6I4B", forma, 0),
                (1500000, 1500000, 4, 1, 1, 0, 0, 0, 1, 0, 0, 0))
        confere("form tail", forma[44:], bytes(20))

        tef = registro(pasta, "QHCXTF", 192, 1)
        confere("card total", struct.unpack_from("<q", tef, 0)[0], 1500000)
        confere("card network", tef[52:62], b"REDE" + bytes(6))
        confere("card NSU", tef[62:76], b"123456" + bytes(8))
        confere("card instalments", tef[152], 1)
        confere("card tail", tef[158:], bytes(34))

        for prefixo, tamanho in [("QHCXCH", 216), ("QHCXCL", 88), ("QHCXNF", 24), ("QHCXES", 8),
                                 ("QHCXPC", 32), ("QHCXIP", 16), ("QHCXMC", 24)]:
            with open(os.path.join(pasta, "%s%d.DAT" % (prefixo, DIA)), "rb") as f:
                confere(prefixo + " records", len(f.read()) // tamanho - 1, 0)
    print("coupon files agree")


if __name__ == "__main__":
    main()
