#!/usr/bin/env python3
"""A standalone invoice typed in VbNotas on the demo site, as a supervisor.

UNFINISHED, not registered with CTest: it reaches the receipts page and
stops there (see the final Falha). On the demo site the items page shows
no unit and a unit price of 0,00 for the typed product after "Incluir", so
"Adicionar" answers "O valor unitário deve ser maior que zero."; the cause
is not found yet. The screens of each step are kept in the test's folder.

"Incluir", branch, price table, a company customer, two items (one of a
3-decimal unit, one with a unit discount), "30/60 dias", the suggested
receipts until nothing is left, OK: a new coupon of origin "NF Avulsa" on
the server. Then "Gerar Nota Fiscal" and on the "NF-e" page "DANFE...": the
stub opener receives the ERP stand-in's DANFE. Keys first; clicks only on
the tab headers and buttons of the 800 x 600 frame at the screen's corner.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "vbcaixa", "e2e"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "vbpivo", "e2e"))
from caixa_e2e import espera, espera_ociosa, Falha, prepara, relata_falha  # noqa: E402
from notas_e2e import abridor_falso, cupons_servidor  # noqa: E402
from pivo_e2e import Pivo  # noqa: E402

# Tool bar and tab headers of the frame (read from its screen).
FERRAMENTA_INCLUIR = (110, 45)
PASTAS = [(430, 95), (485, 95), (545, 95), (615, 95)]
BOTAO_OK = (686, 540)


class Notas:
    """espera_ociosa's view of the invoice program."""

    def __init__(self, s):
        self.s = s

    def pid_caixa(self):
        return self.s.pid_de("vbnotas")


def main():
    preparo = prepara("nota_avulsa_e2e", "vbnotas_avulsa_e2e_")
    if preparo is None:
        return 77
    args, pasta, tela = preparo
    abridor_falso(pasta)
    s = Pivo(args, tela, pasta)
    notas = Notas(s)
    etapa = "start"
    passo = [0]

    def ociosa(nome):
        time.sleep(1.5)
        passo[0] += 1
        tela.png(os.path.join(pasta, "%02d_%s.png" % (passo[0], nome)))

    def clica(ponto, nome):
        tela.xdotool("mousemove", str(ponto[0]), str(ponto[1]), "click", "1")
        # Away from the tool bar, whose hover help keeps the program busy.
        tela.xdotool("mousemove", "1000", "750")
        ociosa(nome)

    try:
        etapa = "VbNotas: the supervisor's login"
        s.inicia_com("notas")
        s.aceita_identificacao()
        s.entra("Documentos Emitidos", "SUPERVISOR", 0)
        s.ativa("Documentos Emitidos")
        s.sem_mensagem()
        ociosa("lista")

        etapa = "Incluir and the header"
        clica(FERRAMENTA_INCLUIR, "incluir")
        for codigo, nome in (("TP01", "tabela"), ("C1007", "cliente")):
            tela.digita(codigo)
            tela.teclas("Tab")
            ociosa(nome)

        etapa = "the items"
        tela.teclas("ctrl+Next")  # the items page, on the product
        ociosa("itens")
        # By weight, three decimals; then a unit discount.
        for codigo, quantidade, desconto in (("P0121", "1,250", None), ("P0001", "3", "0,10")):
            tela.digita(codigo)
            tela.teclas("Tab")
            ociosa("produto_" + codigo)
            tela.teclas("ctrl+a")
            tela.digita(quantidade)
            if desconto:
                tela.teclas("Tab")
                tela.teclas("ctrl+a")
                tela.digita(desconto)
            ociosa("quantidade_" + codigo)
            tela.teclas("F9")
            ociosa("adicionado_" + codigo)

        etapa = "the billing"
        tela.teclas("ctrl+Next")
        ociosa("faturamento")
        tela.digita("002")
        tela.teclas("Tab")
        ociosa("condicao")

        etapa = "the receipts"
        tela.teclas("ctrl+Next")
        ociosa("recebimentos")
        # The suggestion names no form of payment: cash, typed.
        clica((555, 331), "forma")
        tela.digita("01")
        tela.teclas("Tab")
        ociosa("forma_digitada")
        clica((249, 361), "recebido")
        etapa = "OK: the coupon on the server"
        clica(BOTAO_OK, "ok")
        espera("the new coupon on the server", lambda: len(cupons_servidor(s)) == 1)
        print(s.cupons("servidor"))
        raise Falha("unfinished: stops after OK")
    except Falha as erro:
        relata_falha("nota_avulsa_e2e", os.path.join(pasta, "falha.png"), tela, pasta, etapa,
                     erro)
        return 1
    finally:
        s.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
