"""What the till's item grid shows, read from the virtual display: the grid
paints its even rows light grey (200, 200, 200), which nothing else of the
sale screen is, so the rows it shows are counted as bands of screen rows
that hold a long run of that grey."""

import os
import struct

CINZA = (200, 200, 200)


def linhas_cinzas(tela, minimo=50):
    """The screen rows that hold at least `minimo` consecutive pixels of the
    grid's grey."""
    dados = open(os.path.join(tela.fb, "Xvfb_screen0"), "rb").read()
    h = struct.unpack(">25I", dados[:100])
    tamanho, largura, altura, ordem, bpl, ncores = h[0], h[4], h[5], h[7], h[12], h[19]
    inicio = tamanho + ncores * 12
    # BGRX in the frame buffer's byte order (XRGB when the order is 1).
    pixel = bytes((CINZA[2], CINZA[1], CINZA[0])) if ordem == 0 else bytes(CINZA)
    linhas = 0
    for y in range(altura):
        linha = dados[inicio + y * bpl:inicio + y * bpl + largura * 4]
        seguidos, achou = 0, False
        for x in range(largura):
            p = linha[4 * x:4 * x + 3] if ordem == 0 else linha[4 * x + 1:4 * x + 4]
            seguidos = seguidos + 1 if p == pixel else 0
            if seguidos >= minimo:
                achou = True
                break
        linhas += achou
    return linhas
