#!/usr/bin/env python3
"""The Menu Fiscal at the till, as a cashier opens it.

The run command sets up a fresh demo site in a temporary folder and starts
the till in a virtual display. A cashier logs in, a supervisor opens the
day and one item is sold for cash. Then F7 opens the Menu Fiscal, whose
first function (LX) is chosen with Enter: the X reading is printed on the
tape, message 24 says so and the menu closes. On failure the screen is kept
as a PNG next to the log.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import Caixa, espera, Falha, prepara, relata_falha  # noqa: E402


def main():
    preparo = prepara("menufiscal_e2e", "vbcaixa_menufiscal_e2e_")
    if preparo is None:
        return 77
    args, pasta, tela = preparo
    caixa = Caixa(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "start, login and day opening"
        caixa.inicia()
        caixa.login("CAIXA", 1)
        caixa.janela("Venda")
        caixa.sem_mensagem()
        caixa.foco("Venda")
        caixa.abre_dia()

        etapa = "a sale"
        inicio = len(caixa.bobina())
        caixa.vende_codigo_barras("7891234000019", "Arroz Tipo 1 200g", inicio)
        caixa.abre_pagamento()
        tela.teclas("F9")  # cash, the whole amount offered
        caixa.finaliza(inicio)

        etapa = "F7 and LX"
        depois = len(caixa.bobina())
        tela.teclas("F7")
        caixa.janela("Menu Fiscal")
        caixa.foco("Menu Fiscal")
        tela.teclas("Return")  # LX is selected at the start; Enter is OK
        caixa.na_bobina("LEITURA X", depois)
        espera("message 24", lambda: "RE RUR" in tela.janelas())
        caixa.foco("RE RUR")
        tela.teclas("Return")
        caixa.sem_janela("Menu Fiscal")
        caixa.sem_mensagem()
        caixa.foco("Venda")
        if caixa.bobina()[depois:].count("LEITURA X") != 1:
            raise Falha("the X reading is not on the tape once")
        print("menufiscal_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("menufiscal_e2e", "vbcaixa_menufiscal_e2e_falha.png", tela, pasta,
                            etapa, e)
    finally:
        caixa.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
