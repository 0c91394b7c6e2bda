#!/usr/bin/env python3
"""A closed card coupon cancelled at the till, then its card sale cancelled.

On the run command's demo site a cashier sells one item and pays it by
card; the coupon is closed and stored, and the card manager stand-in's
ledger holds the sale confirmed. The cashier cancels that coupon
("Cancelar CF"): the printer cancels it, the till keeps the card sale and
says so (746), and the ledger still holds it confirmed. The cashier then
chooses, at the manager's administrative menu, the cancellation of that
sale by its NSU and value (the stand-in takes the choice from its control
file) and starts "TEF - Administrativo": the till prints the cancellation's
receipt in a management report and confirms it, and the ledger holds the
sale cancelled.
"""

import fcntl
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import Caixa, espera, Falha, prepara, relata_falha  # noqa: E402


def pasta_gerenciador(caixa):
    return os.path.join(caixa.registro, "instalacao", "TEFSimulado")


def livro(caixa):
    """The stand-in's ledger: {nsu: (command, cents, situation, original nsu)}."""
    caminho = os.path.join(pasta_gerenciador(caixa), "livro.txt")
    lancamentos = {}
    if os.path.exists(caminho):
        for linha in open(caminho).read().splitlines():
            partes = linha.split(";")
            if len(partes) >= 5:
                lancamentos[partes[0]] = (partes[1], int(partes[3]), partes[4],
                                          partes[5] if len(partes) > 5 else "")
    return lancamentos


def escolhe_no_menu(caixa, linha):
    """What the operator chooses at the manager's administrative menu, as
    its control file takes it: a line under the file's lock."""
    pasta = pasta_gerenciador(caixa)
    with open(os.path.join(pasta, "controle.trava"), "a") as trava:
        fcntl.flock(trava, fcntl.LOCK_EX)
        with open(os.path.join(pasta, "controle.txt"), "a") as controle:
            controle.write(linha + "\n")


def responde(caixa, *teclas):
    """Answers the message box open now with teclas and waits for that box
    to go (the next one may follow at once, under the same title). Keys
    sent while a box is still being laid out are lost: sent again."""
    caixa.janela("RE RUR")
    caixas = caixa.tela.xdotool("search", "--name", "^RE RUR$").split()
    for _ in range(5):
        foca(caixa, "RE RUR")
        caixa.tela.teclas(*teclas)
        try:
            espera("the box to close", lambda: caixas[0] not in caixa.tela.xdotool(
                "search", "--name", "^RE RUR$").split(), 5)
            return
        except Falha:
            continue
    raise Falha("the message box took no answer")


def foca(caixa, nome):
    """The focus on that window, asked for again each second it is
    elsewhere (a dialog opened over the closing authorisation may not get
    it by itself)."""
    def pede():
        for janela in caixa.tela.xdotool("search", "--name", "^" + nome).split():
            caixa.tela.xdotool("windowfocus", janela)
    try:
        caixa.foco(nome, pede=pede)
    except Falha:
        atual = caixa.tela.xdotool("getwindowfocus", "getwindowname").strip()
        raise Falha("the focus stays on '%s', not on %s" % (atual, nome))


def main():
    args, pasta, tela = prepara("cartao_cancelado_e2e", "vbcaixa_cartao_cancelado_")
    caixa = Caixa(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "login and day opening"
        caixa.entra("CAIXA", 1)
        caixa.abre_dia()

        etapa = "card sale"
        inicio = len(caixa.bobina())
        caixa.vende_codigo_barras("7891234000019", "Arroz Tipo 1 200g", inicio)
        caixa.abre_pagamento()
        tela.teclas("Up", "Up", "Up", "Return")  # the card, above cash
        tela.teclas("F9")  # the whole amount
        caixa.finaliza(inicio)
        caixa.na_bobina("COMPROVANTE TEF SIMULADO", inicio)
        vendas = [(nsu, l) for nsu, l in livro(caixa).items()
                  if l[0] == "CRT" and l[2] == "confirmada"]
        if len(vendas) != 1:
            raise Falha("the ledger after the card sale: %s" % livro(caixa))
        nsu, (_, centavos, _, _) = vendas[0]

        etapa = "cancellation of the closed card coupon"
        antes = len(caixa.bobina())
        tela.teclas("F8")
        caixa.janela("Painel de Controle")
        tela.teclas("3")
        caixa.autoriza()  # the cashier may not: a supervisor authorises
        caixa.janela("Cancelamento de Cupom Fiscal")
        foca(caixa, "Cancelamento de Cupom Fiscal")
        tela.teclas("F9")
        responde(caixa, "Tab", "Return")  # 253: cancel it? Yes
        caixa.na_bobina("CUPOM FISCAL CANCELADO", antes)
        responde(caixa, "Return")  # 746: its card sale is kept
        caixa.sem_janela("Cancelamento de Cupom Fiscal")
        if livro(caixa)[nsu][2] != "confirmada":
            raise Falha("the coupon's cancellation touched the card sale: %s" % livro(caixa))
        caixa.foco("Venda")

        etapa = "the card sale cancelled through TEF - Administrativo"
        escolhe_no_menu(caixa, "cancela_venda=%s:%d" % (nsu, centavos))
        antes = len(caixa.bobina())
        tela.teclas("F8")
        caixa.janela("Painel de Controle")
        tela.teclas("0")
        caixa.janela("Painel Administrativo")
        tela.teclas("6")
        caixa.autoriza()  # the cashier may not: a supervisor authorises
        caixa.janela("Transa")
        caixa.foco("Transa")
        tela.teclas("space")  # "CIELO / REDECARD"
        caixa.na_bobina("CANCELAMENTO TEF SIMULADO", antes)
        caixa.na_bobina("VENDA CANCELADA NSU: " + nsu, antes)
        espera("the sale cancelled in the ledger", lambda: livro(caixa)[nsu][2] == "cancelada")
        cancelamentos = [l for l in livro(caixa).values()
                         if l[0] == "ADM" and l[3] == nsu and l[2] == "confirmada"]
        if len(cancelamentos) != 1 or cancelamentos[0][1] != centavos:
            raise Falha("the ledger after the cancellation: %s" % livro(caixa))
        espera("no dialog left", lambda: not any(
            j.startswith(("Transa", "Painel")) for j in tela.janelas()))
        caixa.sem_mensagem()
        print("cartao_cancelado_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("cartao_cancelado_e2e", "vbcaixa_cartao_cancelado_falha.png", tela,
                            pasta, etapa, e)
    finally:
        caixa.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
