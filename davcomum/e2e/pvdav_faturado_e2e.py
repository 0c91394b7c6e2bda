#!/usr/bin/env python3
"""A pre-sale and a DAV typed by the salesperson VENDEDOR in VbPreVenda and
VbDocVenda, and the DAV billed at the till, on the demo site.

VbPreVenda (salesperson's settings): client, two items (one of a litre, a
3-decimal unit), payment, "Gravar" (F12); the saved pre-sale typed in
"Chave:" and "Imprimir Ticket" prints it on the non-fiscal printer
stand-in's file, which must hold its number and key. VbDocVenda: a DAV of
the same two items saved, the second with a unit discount in money within
the salesperson's limit; then one with 10 % off, above it: No to the
question stores nothing, Yes and the supervisor store it authorised; the
window closed as Alt+F4 closes it, the program ends cleanly. The
till then bills the DAV by its key (F8, 6, the key, cash). The documents are read
back with vb_lista_pvdav: kind, items and totals equal to sums made with
Python's decimal; the DAV billed (bit 8) and tied to the coupon's COO; the
stored coupon carries the DAV's key and its items. On failure the screen is
kept as a PNG next to the log.
"""

import glob
import os
import re
import subprocess
import sys
import time
from decimal import Decimal

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(RAIZ, "vbcaixa", "e2e"))
from caixa_e2e import Caixa, espera, Falha, prepara, relata_falha, responde_sim  # noqa: E402
from envio_e2e import Envio  # noqa: E402
from pvdav_e2e import bloco_guardado, emite  # noqa: E402
from pvdav_programas_e2e import VENDEDOR, Programa, abridor_falso  # noqa: E402

ITEM_CANCELADO = 2  # item situation bit of a cancelled item

CAIXA = 1  # the cashier's line of senhas_demo
TITULO_PV = "PV - Pr"
TITULO_DAV = "DAV - Documentos Auxiliares de Venda"
# Demo codes: salesperson V01, client C1001 (Ana Souza); P0043 is sold by
# the litre (3 decimals), P0001 by the unit.
ITENS = [("P0043", 43, "1,5", Decimal("1.5")), ("P0001", 1, "2", Decimal("2"))]


class Vendedor(Programa, Envio):
    """A module program of the run command, logged in as Envio logs in."""


def lista_pvdav(programa, pvdav, *chaves):
    """The documents of vb_lista_pvdav: [(header fields, [item fields])]."""
    r = subprocess.run([pvdav, "DEMO", *chaves], env=programa.env(), capture_output=True,
                       text=True, timeout=60)
    if r.returncode != 0:
        raise Falha("vb_lista_pvdav: " + r.stderr)
    documentos = []
    for linha in r.stdout.splitlines():
        campos = dict(c.split("=", 1) for c in linha.split()[1:])
        if linha.startswith("PVDAV "):
            documentos.append((campos, []))
        elif linha.startswith("ITEM ") and documentos:
            documentos[-1][1].append(campos)
    return documentos


def novo_documento(programa, pvdav, tipo, antes):
    """The one document of that kind saved since the listing `antes`."""
    vistas = {d["chave"] for d, _ in antes}

    def novos():
        return [d for d in lista_pvdav(programa, pvdav)
                if d[0]["chave"] not in vistas and int(d[0]["tipo"]) == tipo]
    espera("the new document of kind %d on the server" % tipo, lambda: novos())
    achados = novos()
    if len(achados) != 1:
        raise Falha("%d new documents of kind %d" % (len(achados), tipo))
    return achados[0]


def confere_documento(documento, tipo, descontos):
    """Kind, the typed items and every total against decimal sums."""
    cabecalho, itens = documento
    if int(cabecalho["tipo"]) != tipo:
        raise Falha("%s is of kind %s" % (cabecalho["chave"], cabecalho["tipo"]))
    if int(cabecalho["cliente"]) != 1:
        raise Falha("%s has client %s" % (cabecalho["chave"], cabecalho["cliente"]))
    lidos = [(int(i["produto"]), Decimal(i["quantidade"])) for i in itens]
    if lidos != [(produto, quantidade) for _, produto, _, quantidade in ITENS]:
        raise Falha("%s holds the items %s" % (cabecalho["chave"], lidos))
    confere_somas(cabecalho, itens, [Decimal(i["quantidade"]) for i in itens], descontos)


def confere_somas(cabecalho, itens, quantidades, descontos):
    """Each item's total, discount and final value, and the header's totals,
    against decimal sums of the typed quantities and unit discounts. A
    cancelled item keeps its values and leaves the totals."""
    chave = cabecalho["chave"]
    soma = {"itens": Decimal(0), "descontoitens": Decimal(0), "quantidade": Decimal(0)}
    for item, quantidade, desconto in zip(itens, quantidades, descontos):
        total = (quantidade * Decimal(item["unitario"])).quantize(Decimal("0.01"))
        desconto_item = (quantidade * desconto).quantize(Decimal("0.01"))
        esperado = {"total": total, "desconto": desconto_item, "final": total - desconto_item}
        for campo, valor in esperado.items():
            if Decimal(item[campo]) != valor:
                raise Falha("%s item %s: %s=%s, expected %s" % (
                    chave, item["produto"], campo, item[campo], valor))
        if int(item["situacao"]) & ITEM_CANCELADO:
            continue
        soma["itens"] += total
        soma["descontoitens"] += desconto_item
        soma["quantidade"] += quantidade
    soma["total"] = (soma["itens"] - soma["descontoitens"] - Decimal(cabecalho["desconto"])
                     + Decimal(cabecalho["acrescimo"]))
    for campo, valor in soma.items():
        if Decimal(cabecalho[campo]) != valor:
            raise Falha("%s: %s=%s, expected %s" % (chave, campo, cabecalho[campo], valor))
    if Decimal(cabecalho["desconto"]) or Decimal(cabecalho["acrescimo"]):
        raise Falha("%s has a payment discount or increase" % cabecalho["chave"])
    return soma


def pausa():
    # Each field's exit looks its code up on the server before the next key.
    time.sleep(0.5)


def digita_documento(programa, tela, titulo, descontos=(None, None), percentual=False):
    """Salesperson, client, the two items (each with its unit discount, if
    any: in money, or as a percentage when `percentual`), payment and
    "Gravar" on a new document, the focus starting in "Chave:"."""
    for texto in ("V01", "C1001"):
        tela.teclas("Tab")
        pausa()
        tela.digita(texto)
        pausa()
    # Message, then the two kind buttons, then the item's code.
    for _ in range(4):
        tela.teclas("Tab")
        pausa()
    for (codigo, _, quantidade, _), desconto in zip(ITENS, descontos):
        tela.digita(codigo)
        pausa()
        tela.teclas("Tab")
        pausa()
        tela.digita(quantidade)
        pausa()
        if desconto:
            # The unit value is the table's: the unit discount next, then
            # "%", which the product's suggested discount ticked.
            tela.teclas("Tab", "ctrl+a")
            tela.digita(desconto)
            tela.teclas("Tab")
            if not percentual:
                tela.teclas("space")
            pausa()
        # "Adicionar Item" (F9) hands the focus back to the code.
        tela.teclas("F9")
        pausa()
    tela.teclas("F8")  # "Pagamento": cash at sight as offered
    programa.janela("Pagamento")
    programa.ativa("Pagamento")
    tela.teclas("Return")
    programa.sem_janela("Pagamento")
    programa.ativa(titulo)
    tela.teclas("F12")  # "Gravar"


def mostra_chave(programa, tela, titulo, chave):
    """The saved document typed in "Chave:", which holds the focus again."""
    programa.ativa(titulo)
    tela.digita(chave.replace("-", ""))
    tela.teclas("Tab")
    pausa()


def tickets(programa):
    textos = []
    for nome in glob.glob(os.path.join(programa.registro, "**", "Tickets_*.txt"),
                          recursive=True):
        with open(nome, encoding="cp1252") as f:
            textos.append(f.read())
    return "\n".join(textos)


def confere_cupom_do_dav(caixa, pvdav, dav, inicio):
    """The coupon of the DAV billed: its key and items, and the DAV tied."""
    bobina = caixa.bobina()[inicio:]
    # The client's lines may stand between the COO and the title.
    achados = re.findall(r"CCF:(\d+) COO:(\d+)\s*\n(?:.*\n){0,3}?\s*CUPOM FISCAL", bobina)
    if not achados:
        raise Falha("no coupon on the tape")
    coo = int(achados[-1][1])
    bloco = bloco_guardado(caixa, coo)
    cabecalho, itens = dav
    if "origem=4 pvdav=%s" % cabecalho["chave"] not in bloco.splitlines()[0]:
        raise Falha("the coupon is not tied to %s: %s" % (cabecalho["chave"],
                                                          bloco.splitlines()[0]))
    guardados = [(Decimal(q.replace(",", ".")), Decimal(t.replace(",", ".")))
                 for q, t in re.findall(r"ITEM quantidade=(\S+) total=(\S+) cancelado=0", bloco)]
    esperados = [(Decimal(i["quantidade"]), Decimal(i["total"])) for i in itens]
    if guardados != esperados:
        raise Falha("the coupon's items %s, the DAV's %s" % (guardados, esperados))

    def faturado():
        lido = lista_pvdav(caixa, pvdav, cabecalho["chave"])
        return lido and int(lido[0][0]["coocf"]) == coo and int(lido[0][0]["situacao"]) & 8
    espera("%s billed and tied to COO %d" % (cabecalho["chave"], coo), faturado)
    return coo


def main():
    # vb_lista_pvdav comes apart from the till's --lista (vb_lista_cupons).
    pvdav = sys.argv[sys.argv.index("--pvdav") + 1]
    del sys.argv[sys.argv.index("--pvdav"):sys.argv.index("--pvdav") + 2]
    preparo = prepara("pvdav_faturado_e2e", "davcomum_pvdav_faturado_e2e_")
    args, pasta, tela = preparo
    abridor, _ = abridor_falso(pasta)
    programa = Vendedor(args, tela, pasta, "prevenda", abridor)
    caixa = None
    etapa = "start"
    try:
        etapa = "VbPreVenda's start and login"
        programa.inicia()
        programa.entra(TITULO_PV, "VENDEDOR", VENDEDOR)
        programa.ativa(TITULO_PV)
        programa.sem_mensagem()
        antes = lista_pvdav(programa, pvdav)

        etapa = "a pre-sale typed and saved"
        digita_documento(programa, tela, TITULO_PV)
        pv = novo_documento(programa, pvdav, 1, antes)
        confere_documento(pv, 1, [Decimal(0), Decimal(0)])
        programa.sem_mensagem()

        etapa = "the pre-sale's ticket"
        mostra_chave(programa, tela, TITULO_PV, pv[0]["chave"])
        tela.teclas("alt+a")
        pausa()
        tela.teclas("i")  # "Imprimir Ticket..."
        # Its number, and its key under the bar code.
        numero = "Pr\u00e9-Venda: %010d" % int(pv[0]["numero"])
        barras = pv[0]["chave"].replace("-", "")
        espera("the ticket of pre-sale %s" % pv[0]["numero"],
               lambda: numero in tickets(programa)
               and re.search(r"^\s*%s\s*$" % barras, tickets(programa), re.M))
        programa.sem_mensagem()
        programa.ativa(TITULO_PV)
        tela.teclas("Escape")
        programa.sem_janela(TITULO_PV)
        programa.termina_limpo()

        etapa = "VbDocVenda's start and login"
        programa.palavra = "docvenda"
        programa.inicia()
        programa.entra(TITULO_DAV, "VENDEDOR", VENDEDOR)
        programa.ativa(TITULO_DAV)
        programa.sem_mensagem()
        antes = lista_pvdav(programa, pvdav)

        etapa = "a DAV with a unit discount typed and saved"
        # 0,10 a unit on 3,65: within the salesperson's 5 % limit.
        digita_documento(programa, tela, TITULO_DAV, (None, "0,10"))
        dav = novo_documento(programa, pvdav, 2, antes)
        confere_documento(dav, 2, [Decimal(0), Decimal("0.10")])
        programa.sem_mensagem()

        etapa = "a DAV with a discount above the salesperson's limit"
        # 10 % a unit on the second item: above the salesperson's 5 %. The
        # save asks question 720; No stores nothing (warning 398), Yes and
        # the supervisor's authorisation store it marked authorised.
        # The save left a new document with the focus in "Chave:".
        programa.ativa(TITULO_DAV)
        pausa()
        antes_limite = lista_pvdav(programa, pvdav)
        digita_documento(programa, tela, TITULO_DAV, (None, "10"), percentual=True)
        programa.janela("RE RUR")  # question 720
        programa.foco("RE RUR")
        tela.teclas("Return")  # No, the default
        programa.janela("RE RUR")  # warning 398
        programa.foco("RE RUR")
        tela.teclas("Return")
        programa.sem_janela("RE RUR")
        time.sleep(2)
        if lista_pvdav(programa, pvdav) != antes_limite:
            raise Falha("a DAV above the limit was stored without an authorisation")
        programa.ativa(TITULO_DAV)
        tela.teclas("F12")  # "Gravar" again
        responde_sim(programa)
        programa.autoriza()
        acima = novo_documento(programa, pvdav, 2, antes_limite)
        _, itens_acima = acima
        unitario = Decimal(itens_acima[1]["unitario"])
        desconto = (unitario * Decimal("0.10")).quantize(Decimal("0.01"), rounding="ROUND_DOWN")
        confere_documento(acima, 2, [Decimal(0), desconto])
        if int(acima[0]["autorizado"]) != 1:
            raise Falha("%s is stored without its discount authorised" % acima[0]["chave"])
        programa.sem_mensagem()
        # Closed as Alt+F4 closes it, the focus in "Chave:" after the save:
        # the program ends cleanly.
        programa.ativa(TITULO_DAV)
        tela.pede_fechamento(TITULO_DAV)
        programa.sem_janela(TITULO_DAV)
        programa.termina_limpo()

        etapa = "the DAV billed at the till"
        caixa = Caixa(args, tela, pasta)
        caixa.execucoes = programa.execucoes
        caixa.entra("CAIXA", CAIXA)
        caixa.abre_dia()
        inicio = len(caixa.bobina())
        emite(caixa, tela, "6", "Emiss", dav[0]["chave"])
        # The DAV's item discount is above the cashier's limit (none):
        # the till asks for a supervisor's authorisation.
        caixa.janela("Pagamentos")
        caixa.foco("Pagamentos")
        tela.teclas("F9")
        responde_sim(caixa)
        caixa.autoriza()
        caixa.finaliza(inicio)
        confere_cupom_do_dav(caixa, pvdav, dav, inicio)
        print("pvdav_faturado_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("pvdav_faturado_e2e", "davcomum_pvdav_faturado_e2e_falha.png", tela,
                            pasta, etapa, e)
    finally:
        programa.para()
        if caixa:
            caixa.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
