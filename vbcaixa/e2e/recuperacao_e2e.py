#!/usr/bin/env python3
"""The till's start with a sale left pending and the card manager down.

On the run command's demo site a cashier sells one item and pays by card;
the till is killed with SIGKILL once the printer closed the coupon and
before the sale was stored (its recovery file is left), and started again
with the card manager down (the test holds the stand-in's lock on its
request folder, so the run command's stand-in does not start). The
operator sees the manager's message and 890, answers No, and the till ends
by itself with exit code 0 (no abort while its windows go), its recovery
file and local base kept for the next start.
"""

import fcntl
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import Caixa, espera, Falha, prepara, relata_falha  # noqa: E402

SERIE = "ZV2026ECF00000000001"
TENTATIVAS = 3  # sales tried before the kill lands between close and store


def arquivo_recuperacao(caixa):
    return os.path.join(caixa.registro, "instalacao", "QH%s.xml" % SERIE)


def controle(caixa):
    return os.path.join(caixa.registro, "instalacao", "Replicado", "QHCTRREP.DAT")


def mata_entre_fechamento_e_gravacao(caixa, cartao):
    """Sells one item and pays it, by card or in cash, and kills the till
    as soon as the tape shows the end of the coupon; the kill must leave
    the recovery file of the closed coupon. Returns the tape's length
    before the sale."""
    tela = caixa.tela
    for _ in range(TENTATIVAS):
        inicio = len(caixa.bobina())
        caixa.vende_codigo_barras("7891234000019", "Arroz Tipo 1 200g", inicio)
        caixa.abre_pagamento()
        if cartao:
            tela.teclas("Up", "Up", "Up", "Return")  # the card, above cash
        marca = len(caixa.bobina())
        tela.teclas("F9")  # the whole amount
        fim = time.monotonic() + 90
        # The printer's footer closes the coupon ("FAB:" on its last lines).
        while "FAB:" not in caixa.bobina()[marca:]:
            if time.monotonic() > fim:
                raise Falha("the coupon did not close on the printer")
            time.sleep(0.002)
        os.kill(caixa.pid_caixa(), signal.SIGKILL)
        caixa.processo.wait(60)
        if os.path.exists(arquivo_recuperacao(caixa)):
            return inicio
        # The store was quicker than the kill: the sale is done; again.
        caixa.inicia()
        caixa.janela("Venda")
        caixa.foco("Venda")
    raise Falha("no kill landed between the coupon's close and its store")


def inicia_respondendo(caixa, teclas, ate):
    """Starts the till and answers each message box with teclas until ate()
    holds; returns how many boxes it answered. The identification box and
    the manager's message have only OK, which Tab leaves focused."""
    anterior = caixa.aceita_identificacao
    caixa.aceita_identificacao = lambda: None
    try:
        caixa.inicia()
    finally:
        caixa.aceita_identificacao = anterior
    respostas = [0]

    def pronto():
        if ate():
            return True
        caixas = caixa.tela.xdotool("search", "--name", "^RE RUR$").split()
        if not caixas:
            return False
        # The next box may follow at once: this one's window must go. Keys
        # sent while a box is still being laid out are lost: sent again.
        for _ in range(5):
            caixa.foco("RE RUR")
            caixa.tela.teclas(*teclas)
            try:
                espera("the box to close", lambda: caixas[0] not in caixa.tela.xdotool(
                    "search", "--name", "^RE RUR$").split(), 5)
                break
            except Falha:
                continue
        else:
            raise Falha("a message box took no answer")
        respostas[0] += 1
        return False
    espera("the start to answer", pronto, 180)
    return respostas[0]


def main():
    args, pasta, tela = prepara("recuperacao_e2e", "vbcaixa_recuperacao_")
    caixa = Caixa(args, tela, pasta)
    trava = None
    etapa = "start"
    try:
        etapa = "first start, login and day opening"
        caixa.entra("CAIXA", 1)
        caixa.abre_dia()

        etapa = "card sale killed between the coupon's close and its store"
        inicio = mata_entre_fechamento_e_gravacao(caixa, cartao=True)

        etapa = "start without the card manager, No to 890"
        pedidos = os.path.join(caixa.registro, "instalacao", "PAYGO", "Req")
        trava = open(os.path.join(pedidos, ".vbtef.trava"), "a")
        fcntl.flock(trava, fcntl.LOCK_EX)
        # Tab moves to No on 890; the boxes with OK alone keep it.
        respostas = inicia_respondendo(caixa, ("Tab", "Return"),
                                       lambda: caixa.processo.poll() is not None)
        if caixa.processo.returncode != 0:
            raise Falha("the till ended with %d after No (see executar%d.log)"
                        % (caixa.processo.returncode, caixa.execucoes))
        if respostas < 2:
            raise Falha("%d boxes at the start, not the manager's message and 890" % respostas)
        if not os.path.exists(arquivo_recuperacao(caixa)) or not os.path.exists(controle(caixa)):
            raise Falha("the start without the manager dropped the pending sale or the base")
        if caixa.bobina()[inicio:].count("CUPOM FISCAL") != 1:
            raise Falha("the start without the manager printed the coupon again")
        print("recuperacao_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("recuperacao_e2e", "vbcaixa_recuperacao_falha.png", tela, pasta,
                            etapa, e)
    finally:
        if trava:
            trava.close()
        caixa.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
