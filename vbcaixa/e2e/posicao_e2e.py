#!/usr/bin/env python3
"""The financial position at the till, as a cashier opens it.

The run command sets up a fresh demo site and starts the till in a virtual
display. A cashier logs in and opens "Exibir > Posição Financeira"; the demo
client with a credit limit and two open titles (C1007) is typed and the
customer edit left: the position is read from the server through the ERP
stand-in without warning 732 and the dialog shows it (kept as a PNG); the
dialog closes with Escape.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import Caixa, espera, Falha, prepara, relata_falha  # noqa: E402

TITULO = "Posição Financeira"


def main():
    preparo = prepara("posicao_e2e", "vbcaixa_posicao_e2e_")
    args, pasta, tela = preparo
    caixa = Caixa(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "start and login"
        caixa.inicia()
        caixa.login("CAIXA", 1)
        caixa.janela("Venda")
        caixa.sem_mensagem()
        caixa.foco("Venda")

        etapa = "Exibir > Posição Financeira"
        tela.teclas("alt+x", "p")
        caixa.janela(TITULO)
        # Without a window manager the dialog is not given the focus.
        tela.xdotool("search", "--limit", "1", "--name", "^" + TITULO, "windowfocus", "--sync")
        caixa.foco(TITULO)

        etapa = "the demo client typed"
        tela.digita("C1007")
        tela.teclas("Tab")
        try:
            espera("warning 732", lambda: "RE RUR" in tela.janelas(), 5)
            raise Falha("the position was not read (a message box opened)")
        except Falha as e:
            if "message box" in str(e):
                raise
        caixa.foco(TITULO)
        tela.png(os.path.join(pasta, "posicao.png"))

        etapa = "Escape closes"
        tela.teclas("Escape")
        caixa.sem_janela(TITULO)
        caixa.sem_mensagem()
        print("posicao_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("posicao_e2e", "vbcaixa_posicao_e2e_falha.png", tela, pasta, etapa, e)
    finally:
        caixa.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
