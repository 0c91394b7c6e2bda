#!/usr/bin/env python3
"""A shortcut moved in the launcher reaches the till.

On a fresh site the supervisor logs in to the launcher and starts the till
from it, which downloads its base and opens the day: Ctrl+Q goes to the
quantity, as the default table gives it. In the launcher's "Configuração de
Atalhos" the supervisor then moves "Ir para Quantidade" of "Emissão de Cupom
Fiscal" to Ctrl+K, by keys as a user does (the screen list, the command's
row, the key typed into the capture field, "Alterar", OK). The moved key was
ignored at the till: after "Atualização da Base de Dados Local..." the
quantity typed after Ctrl+K is the item's (3 x 3,00), and Ctrl+Q no longer
goes to the quantity (what follows it is a product code); so it stays once
the till is started again from the launcher, and for the till alone on the
same site (`executar.sh caixa`). Moved again, to Ctrl+J, while the till
is closed, the key was not taken at the till's next start (its local
shortcut file kept the old one): it is, from the launcher and for the till
alone. The site's shortcut file holds that
command twice, as a converted base holds some of its commands, and the
whole run is on the till's 800x600 screen under a window manager. On
failure the screen is kept as a PNG next to the log.
"""

import os
import signal
import struct
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(AQUI, "..", "..", "vbcaixa", "e2e"))
from caixa_e2e import (confere_cupom, espera, espera_ociosa, exige, Falha,  # noqa: E402
                       prepara, relata_falha)
from menufiscal_e2e import aceita_mensagem  # noqa: E402
from pivo_e2e import Pivo  # noqa: E402

DIALOGO = "Configuração de Atalhos"


def move_quantidade(s, tecla="ctrl+k"):
    """Cadastros > "Configuração de Atalhos...": screen 7 is the 7th of the
    list, "Ir para Quantidade" its 6th command, moved to tecla."""
    s.ativa("QH - VbPivo")
    s.tela.teclas("alt+c", "o")
    s.ativa(DIALOGO)
    # The screen list has the focus: down to its 7th entry.
    s.tela.teclas(*["Down"] * 7)
    # The grid of its commands, to the 6th row.
    s.tela.teclas("Tab", "ctrl+Home", *["Down"] * 5)
    # The capture field takes the key as typed; "Alterar" then OK.
    s.tela.teclas("Tab", tecla)
    s.tela.teclas("Tab", "Tab", "Tab", "Return")
    s.sem_mensagem()
    s.tela.teclas("Tab", "Tab", "Return")
    s.sem_janela(DIALOGO)
    s.sem_mensagem()


def duplica_quantidade(s):
    """A second record of screen 7's "Ir para Quantidade" (Ctrl+Q) after the
    default table, as a base converted from an older version holds some of
    its commands twice: the settings dialog shows and edits the last one."""
    arquivo = os.path.join(s.registro, "empresas", "DEMO", "QHATALHO.DAT")
    tamanho = 24
    if os.path.getsize(arquivo) % tamanho != 0 or os.path.getsize(arquivo) < 2 * tamanho:
        raise Falha("the shortcut file %s is not whole" % arquivo)
    # Tela, Comando, Tecla, Modificador (Ctrl), Excluido, MostraAtalho.
    registro = struct.pack("<IIBBBB12x", 7, 47, ord("Q"), 4, 0, 1)
    with open(arquivo, "ab") as f:
        f.write(registro)


def vende_com_quantidade(s, tecla):
    """The quantity key, 3, then the product's code: one item of 3 x 3,00,
    paid in cash and stored with that quantity."""
    inicio = len(s.bobina())
    s.ativa("Venda")
    espera_ociosa(s)
    s.tela.teclas(tecla)
    s.tela.digita("3")
    s.tela.teclas("Return")
    s.tela.digita("P0013")
    s.tela.teclas("Return")
    s.na_bobina("Acucar Cristal 200g", inicio)
    s.sem_mensagem()
    s.abre_pagamento()
    s.tela.teclas("F9")
    s.finaliza(inicio)
    confere_cupom(s.bobina()[inicio:], s.cupons("local"), [("3,00", "9,00")], "9,00",
                  [("1", "9,00")])


def inicia_caixa(s):
    """"Emissão Cupom Fiscal" in the launcher; keys sent before the menu's
    first enabling pass are lost: again while no till process exists."""
    for _ in range(3):
        s.ativa("QH - VbPivo")
        s.tela.teclas("alt+m", "c")
        try:
            espera("the till started", lambda: s.pid_de("vbcaixa") != 0, 10)
            break
        except Falha:
            s.tela.teclas("Escape", "Escape")
    s.aceita_identificacao()
    s.ativa("Venda")
    s.sem_mensagem()


def main():
    exige("atalhos_e2e", "openbox")
    # The till's screen, under a window manager as a shop's till runs.
    preparo = prepara("atalhos_e2e", "vbpivo_atalhos_e2e_", "800x600")
    if preparo is None:
        return 77
    args, pasta, tela = preparo
    s = Pivo(args, tela, pasta)
    caixa = Pivo(args, tela, pasta)  # a second run on the same site
    etapa = "start"
    try:
        etapa = "the window manager"
        tela.inicia_gerenciador()

        etapa = "the launcher on a fresh site and the login"
        s.inicia_com()
        s.aceita_identificacao()
        s.entra("QH - VbPivo", "SUPERVISOR", 0)

        etapa = "a base that holds the quantity's record twice"
        duplica_quantidade(s)

        etapa = "the till from the launcher"
        inicia_caixa(s)
        s.abre_dia(autorizacao=False)

        etapa = "a sale with Ctrl+Q for the quantity, as the default table gives it"
        vende_com_quantidade(s, "ctrl+q")

        etapa = "Configuração de Atalhos: Ir para Quantidade on Ctrl+K"
        move_quantidade(s)

        etapa = "Atualização da Base de Dados Local"
        s.ativa("Venda")
        espera_ociosa(s)
        tela.teclas("alt+e", "b")
        s.ativa("Atualização da Base de Dados Local")
        # Every group is ticked; from the first box back to OK past
        # "Cancelar", and Enter presses it.
        tela.teclas("shift+Tab", "shift+Tab", "Return")
        s.janela("RE RUR", 240)
        aceita_mensagem(s)  # 283, the base brought up to date
        s.sem_janela("Atualização da Base de Dados Local")
        s.ativa("Venda")
        s.sem_mensagem()

        etapa = "a sale with Ctrl+K for the quantity"
        vende_com_quantidade(s, "ctrl+k")

        etapa = "Ctrl+Q no longer goes to the quantity"
        inicio = len(s.bobina())
        espera_ociosa(s)
        tela.teclas("ctrl+q")
        tela.digita("7891234000019")
        tela.teclas("Return")
        s.na_bobina("Arroz Tipo 1 200g", inicio)
        s.sem_mensagem()
        s.abre_pagamento()
        tela.teclas("F9")
        s.finaliza(inicio)
        confere_cupom(s.bobina()[inicio:], s.cupons("local"), [("1,00", "3,65")], "3,65",
                      [("1", "3,65")])

        etapa = "the till started again from the launcher: Ctrl+K still the quantity's"
        os.kill(s.pid_de("vbcaixa"), signal.SIGTERM)
        espera("the till to end", lambda: s.pid_de("vbcaixa") == 0)
        inicia_caixa(s)
        vende_com_quantidade(s, "ctrl+k")

        etapa = "Ir para Quantidade moved to Ctrl+J while the till is closed"
        os.kill(s.pid_de("vbcaixa"), signal.SIGTERM)
        espera("the till to end", lambda: s.pid_de("vbcaixa") == 0)
        move_quantidade(s, "ctrl+j")

        etapa = "the till started from the launcher takes Ctrl+J at its start"
        inicia_caixa(s)
        vende_com_quantidade(s, "ctrl+j")

        etapa = "the till alone on the same site (executar.sh caixa): Ctrl+J the quantity's"
        os.kill(s.pid_de("vbcaixa"), signal.SIGTERM)
        espera("the till to end", lambda: s.pid_de("vbcaixa") == 0)
        caixa.execucoes = 10
        caixa.inicia_com("caixa")
        caixa.aceita_identificacao()
        # The till's control file names its operator: a login only when asked.
        caixa.entra("Venda", "CAIXA", 1)
        caixa.ativa("Venda")
        caixa.sem_mensagem()
        vende_com_quantidade(caixa, "ctrl+j")
        print("atalhos_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("atalhos_e2e", "vbpivo_atalhos_e2e_falha.png", tela, pasta, etapa, e)
    finally:
        caixa.para()
        s.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
