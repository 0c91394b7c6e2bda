#!/usr/bin/env python3
"""Checks the digest of a recovery file on its own, without the C++ code.

The digest is the MD5 of the root element printed without the white space
between tags and without its "MD5" element, followed by the salt file. The
writer escapes CR, LF, tab and a leading space, so every line of the file is
one tag or one element with its text, and the compact print is the lines
with their indentation and line ends taken off.

    verifica_md5.py <recovery file> <salt file>
"""

import hashlib
import re
import sys


def compacto_e_digest(conteudo):
    linhas = conteudo.split(b"\r\n")
    if linhas and linhas[-1] == b"":
        linhas.pop()
    if len(linhas) < 3 or not linhas[0].startswith(b"<?xml"):
        raise ValueError("no declaration or root")
    corpo = [linha.lstrip(b" ") for linha in linhas[1:]]
    ultima = re.fullmatch(rb"<MD5>([0-9A-Fa-f]{32})</MD5>", corpo[-2])
    if not ultima:
        raise ValueError("the root's last child is not the digest")
    del corpo[-2]
    return b"".join(corpo), ultima.group(1).decode("ascii").lower()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as f:
        compacto, gravado = compacto_e_digest(f.read())
    with open(sys.argv[2], "rb") as f:
        sal = f.read()
    if len(sal) != 1158:
        print("salt file must hold 1158 bytes", file=sys.stderr)
        return 1
    calculado = hashlib.md5(compacto + sal).hexdigest()
    if calculado != gravado:
        print("digest differs: file %s, computed %s" % (gravado, calculado), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
