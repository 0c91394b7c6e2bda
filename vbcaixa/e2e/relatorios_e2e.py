#!/usr/bin/env python3
"""The till's management reports, as a cashier prints them.

On a fresh demo site the supervisor logs in, opens the day, and one
sale is paid in cash and by card. Then the "Relatórios Gerenciais" menu:
"Meios de Pagamento" for today prints the "MEIOS DE PAGTO" report (message
383), whose amounts are the payments stored for the sale; "DAV Emitidos"
as "Arquivo Eletrônico" writes the issued-DAVs file (message 191), whose
EAD the PAF reader verifies with openssl. On failure the screen is kept as
a PNG next to the log.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import (Caixa, confere_cupom, espera, espera_ociosa, Falha,  # noqa: E402
                       prepara, relata_falha, responde_sim)


def abre_gerencial(caixa, indice, titulo):
    """Relatórios > Relatórios Gerenciais > the item at that index; the
    local-base question, when asked, answered Yes."""
    # After a dialog opened from the menu the window manager's focus name
    # lags; the sale window is the one open.
    caixa.sem_janela("RE RUR")
    caixa.tela.teclas("alt+r", "Right", *(["Down"] * indice), "Return")
    espera("the dialog or the question", lambda: any(
        j.startswith(titulo) or j == "RE RUR" for j in caixa.tela.janelas()))
    if "RE RUR" in caixa.tela.janelas():
        responde_sim(caixa)
    # The dialog holds the keyboard (its first date selected) though the
    # window manager's focus name stays the main window's; keys sent before
    # it waits for input are lost.
    caixa.janela(titulo)
    espera_ociosa(caixa)


def fecha_mensagem(caixa):
    caixa.janela("RE RUR")
    caixa.foco("RE RUR")
    caixa.tela.teclas("Return")
    caixa.sem_janela("RE RUR")


def main():
    preparo = prepara("relatorios_e2e", "vbcaixa_relatorios_e2e_")
    args, pasta, tela = preparo
    caixa = Caixa(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "start, login and day opening"
        caixa.inicia()
        caixa.login("SUPERVISOR", 0)  # the management reports are the supervisor's
        caixa.janela("Venda")
        caixa.sem_mensagem()
        caixa.foco("Venda")
        # The supervisor opens the day without an authorisation box.
        tela.teclas("F8")
        caixa.janela("Painel de Controle")
        tela.teclas("0")
        caixa.janela("Painel Administrativo")
        tela.teclas("1")
        caixa.janela("Suprimento")
        caixa.foco("Suprimento")
        tela.digita("100,00")
        tela.teclas("F9")
        caixa.na_bobina("ABERTURA DO DIA")
        caixa.sem_janela("Suprimento")
        caixa.sem_mensagem()
        caixa.foco("Venda")

        etapa = "a sale in cash and card"
        inicio = len(caixa.bobina())
        caixa.vende_codigo_barras("7891234000019", "Arroz Tipo 1 200g", inicio)
        caixa.vende_codigo_barras("7891234000071", "Feijao Carioca 200g", inicio)
        caixa.abre_pagamento()
        tela.teclas("Return")
        tela.digita("5,00")
        tela.teclas("F9")
        espera("the cash payment in the recovery file",
               lambda: "<VlrTotalRecebido>5,00<" in caixa.recuperacao())
        caixa.sem_mensagem()
        tela.teclas("shift+Tab", "Up", "Up", "Up", "Return")
        tela.teclas("F9")  # the rest, by card
        caixa.finaliza(inicio)
        pagamentos = [("1", "5,00"), ("4", "3,50")]
        confere_cupom(caixa.bobina()[inicio:], caixa.cupons("local"),
                      [("1,00", "3,65"), ("1,00", "4,85")], "8,50", pagamentos)

        etapa = "DAV Emitidos as the electronic file"
        abre_gerencial(caixa, 0, "Relatórios - DAVs Emitidos")
        tela.teclas("Tab", "Tab", "Right")  # "Arquivo Eletrônico"
        tela.teclas("Tab", "space")  # OK
        pasta_arquivos = os.path.join(caixa.registro, "instalacao", "Arquivos-Eletronicos",
                                      "DEMO")
        espera("the issued-DAVs file",
               lambda: os.path.isdir(pasta_arquivos) and any(
                   n.startswith("DAV_Emitidos_") for n in os.listdir(pasta_arquivos)))
        fecha_mensagem(caixa)
        tela.teclas("Tab", "space")  # from OK to "Cancelar"
        caixa.sem_janela("Relatórios - DAVs Emitidos")
        arquivo = [os.path.join(pasta_arquivos, n) for n in os.listdir(pasta_arquivos)
                   if n.startswith("DAV_Emitidos_")][0]
        r = subprocess.run([sys.executable, os.path.join(args.raiz, "test", "paf",
                                                         "paf_leitor.py"),
                            "davs", arquivo, "--chave",
                            os.path.join(caixa.registro, "ChaveEAD.pem")],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise Falha("the issued-DAVs file was refused: " + r.stdout + r.stderr)
        etapa = "Meios de Pagamento"
        depois = len(caixa.bobina())
        abre_gerencial(caixa, 1, "Relatórios - Meios de Pagamento")
        # Enter moves between the fields; the button is pressed with space.
        tela.teclas("Tab", "Tab", "space")  # today to today, OK
        caixa.na_bobina("MEIOS DE PAGTO", depois)
        fecha_mensagem(caixa)
        relatorio = caixa.bobina()[depois:]
        for _, valor in pagamentos:
            if valor not in relatorio:
                raise Falha("the report lacks the stored payment %s:\n%s" % (valor, relatorio))
        # Each form counts what it paid: the day and the report add up to the
        # coupon's total once.
        for total in (r"SOMA DO DIA \S+ = 8,50\b", r"SOMA TOTAL - 8,50\b"):
            if not re.search(total, relatorio):
                raise Falha("the report lacks the total 8,50 (%s):\n%s" % (total, relatorio))
        tela.teclas("Tab", "space")  # from OK to "Cancelar"
        caixa.sem_janela("Relatórios - Meios de Pagamento")

        print("relatorios_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("relatorios_e2e", "vbcaixa_relatorios_e2e_falha.png", tela, pasta,
                            etapa, e)
    finally:
        caixa.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
