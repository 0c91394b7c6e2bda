#!/usr/bin/env python3
"""A standalone invoice typed in VbNotas on the demo site, as a supervisor.

"Incluir", price table, a company customer, two items (one of a 3-decimal
unit, one with a unit discount in money), "30/60 dias", the suggested
receipt in cash, OK: a new coupon of origin "NF Avulsa" on the server. The
year's node of the tree lists it; "Gerar Nota Fiscal" on its row turns it
into a nota fiscal, whose NF-e page and DANFE are checked as in
notas_e2e.py. The coupon is checked through the dump tool against Python
decimal sums. The screens of each step are kept in the test's folder;
clicks only on the frame's tool bar, tree, list, buttons and fields of the
800 x 600 frame at the screen's corner.
"""

import hashlib

import os
import sys
import time
from decimal import ROUND_DOWN, ROUND_HALF_EVEN, Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "vbcaixa", "e2e"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "vbpivo", "e2e"))
from caixa_e2e import espera, Falha, prepara, relata_falha  # noqa: E402
from notas_e2e import BOTAO_GERAR_NOTA, LINHA_1, abridor_falso, clica as clica_linha, \
    confere_nfe, cupons_servidor  # noqa: E402
from pivo_e2e import Pivo  # noqa: E402

# The tool bar's "Incluir" and the form's OK (read from the frame's screen).
FERRAMENTA_INCLUIR = (110, 45)
BOTAO_OK = (658, 519)
# The receipts page's form of payment, on the row of its value.
CAMPO_FORMA = (562, 464)
# An empty spot of the tree pane, below its nodes.
TREE_VAZIA = (90, 560)


def decimal4(texto):
    return Decimal(int(texto)) / 10000


def confere_dump(listagem, identificacao):
    """The coupon in the server's dump: a standalone invoice of the company
    customer turned into a nota fiscal, issued by this program's
    identification, its items (the second with its unit discount of 0,10),
    instalments and receipts adding up to its total to the cent."""
    linhas = listagem.splitlines()
    cupons = [l for l in linhas if l.startswith("CUPOM ")]
    if len(cupons) != 1:
        raise Falha("the server holds %d coupons" % len(cupons))
    campos = dict(p.split("=", 1) for p in cupons[0].split()[1:])
    if campos["origem"] != "32" or campos["situacao"] != "4" or campos["cliente"] == "0" or \
            campos["notas"] != "1":
        raise Falha("the coupon is not a standalone nota fiscal: %r" % campos)
    if campos["md5"] != identificacao:
        raise Falha("the coupon's issuer digest %r is not the identification %r"
                    % (campos["md5"], identificacao))
    total = Decimal(campos["total"].replace(",", "."))

    def de(prefixo):
        return [dict(p.split("=", 1) for p in l.split()[1:] if "=" in p)
                for l in linhas if l.startswith(prefixo + " ")]

    itens = de("ITEM")
    if [(i["qtd4"], i["unit4"]) for i in itens] != [("12500", "238500"), ("30000", "36500")]:
        raise Falha("the items are not the typed ones: %r" % itens)
    if itens[1]["desc4"] != "1000":
        raise Falha("the unit discounts are not the typed ones: %r" % itens)
    centavo = Decimal("0.01")
    for i in itens:
        esperado = (decimal4(i["qtd4"]) * (decimal4(i["unit4"]) - decimal4(i["desc4"]))) \
            .quantize(centavo, ROUND_HALF_EVEN)
        if decimal4(i["final4"]) not in (esperado, esperado.quantize(centavo, ROUND_DOWN)):
            raise Falha("item total %s, expected %s" % (i["final4"], esperado))
    somas = {"items": sum(decimal4(i["final4"]) for i in itens),
             "instalments": sum(decimal4(p["valor4"]) for p in de("PARCELA")),
             "receipts": sum(decimal4(p["valor4"]) for p in de("PAGTO"))}
    if len(de("PARCELA")) != 2:
        raise Falha("the 30/60 condition gave %d instalments" % len(de("PARCELA")))
    for nome, soma in somas.items():
        if soma != total:
            raise Falha("the %s add up to %s, the coupon's total is %s" % (nome, soma, total))


def main():
    preparo = prepara("nota_avulsa_e2e", "vbnotas_avulsa_e2e_")
    args, pasta, tela = preparo
    aberto = abridor_falso(pasta)
    s = Pivo(args, tela, pasta)
    etapa = "start"
    passo = [0]

    def ociosa(nome):
        # Nothing on the screen tells when a page has taken a key; vbnotas
        # is never idle long enough for espera_ociosa.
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
        # The Tab after the client, the header's last field, went on into
        # the items page, on the product.
        ociosa("itens")
        # By weight, three decimals; then a unit discount of 0,10 in money:
        # the product's suggested discount ticked "%", which the user unticks.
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
                tela.teclas("Tab", "space")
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
        # The suggestion names no form of payment: cash, typed (the pages
        # scroll to the field), then "Adicionar", the next stop.
        clica(CAMPO_FORMA, "forma")
        tela.digita("01")
        tela.teclas("Tab")
        ociosa("forma_digitada")
        tela.teclas("space")
        ociosa("recebido")
        etapa = "OK: the coupon on the server"
        clica(BOTAO_OK, "ok")
        espera("the new coupon on the server", lambda: len(cupons_servidor(s)) == 1)
        s.sem_mensagem()

        etapa = "the year's node and Gerar Nota Fiscal on the new row"
        # The list shows the root's (empty) list after the save: the last
        # year's node lists the year's coupons, the new one alone.
        clica(TREE_VAZIA, "arvore")
        tela.teclas("Home", "End")
        ociosa("ano")
        clica_linha(tela, LINHA_1)
        clica_linha(tela, BOTAO_GERAR_NOTA)
        espera("the nota fiscal generated", lambda: cupons_servidor(s)[0]["situacao"] == "4")
        s.sem_mensagem()

        etapa = "the NF-e page's DANFE"
        confere_nfe(s, tela, pasta, aberto)
        identificacao = hashlib.md5(open(os.path.join(s.registro, "instalacao", "RE RUR.TXT"),
                                         "rb").read()).hexdigest()
        confere_dump(s.cupons("servidor"), identificacao)
        print("nota_avulsa_e2e: passed")
        return 0
    except Falha as erro:
        relata_falha("nota_avulsa_e2e", os.path.join(pasta, "falha.png"), tela, pasta, etapa,
                     erro)
        return 1
    finally:
        s.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
