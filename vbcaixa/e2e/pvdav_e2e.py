#!/usr/bin/env python3
"""A DAV and a pre-sale billed at the till, as a cashier bills them.

The run command sets up a fresh demo site in a temporary folder and starts
the till in a virtual display. A cashier logs in and a supervisor opens the
day. A new pre-sale and a new DAV, each of two items with the second
cancelled in the document, are stored on the server through the facade by
the demo set-up's own step (vbdemo pvdav-novos, logged in as SUPERVISOR).
The cashier bills the DAV by its key (F8, 6, the key, F9, cash: the grid
shows its items while "Pagamentos" is open, before it is paid), then the
same key again, which is refused; then a pre-sale picked with F4 in the
lookup. The tape, the stored coupons and the documents on the server are
compared. On failure the screen is kept as a PNG next to the log.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import Caixa, confere_cupom, espera, Falha, prepara, relata_falha  # noqa: E402
from grade_e2e import linhas_cinzas  # noqa: E402


def documentos(caixa, *chaves):
    """Those PV/DAVs of the server by key: (kind, situation, coupon COO)."""
    r = subprocess.run([caixa.args.lista, "pvdav", "DEMO", *chaves], env=caixa.env(),
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise Falha("vb_lista_cupons pvdav: " + r.stderr)
    saida = r.stdout
    achados = {}
    for chave, tipo, situacao, coocf in re.findall(
            r"PVDAV chave=(\S+) tipo=(\d+) situacao=(\d+) coocf=(\d+)", saida):
        achados[chave] = (int(tipo), int(situacao), int(coocf))
    return achados


def cupom_da_bobina(bobina):
    achados = re.findall(r"CCF:(\d+) COO:(\d+)\s*\n\s*CUPOM FISCAL", bobina)
    if not achados:
        raise Falha("no coupon on the tape")
    return int(achados[-1][1])


def bloco_guardado(caixa, coo):
    for bloco in caixa.cupons("local").split("CUPOM ")[1:]:
        if bloco.startswith("coo=%d " % coo):
            return bloco
    raise Falha("coupon COO %d not stored" % coo)


def emite(caixa, tela, tecla, titulo, chave=None):
    """F8, the panel's key, the document's key (or F4 and the first row), F9."""
    tela.teclas("F8")
    caixa.janela("Painel de Controle")
    tela.teclas(tecla)
    caixa.janela(titulo)
    caixa.foco(titulo)
    if chave:
        tela.digita(chave.replace("-", ""))
    else:
        tela.teclas("F4")
        caixa.janela("Consulta")
        caixa.foco("Consulta")
        # Enter on the list takes the highlighted row.
        tela.teclas("Return")
        caixa.sem_janela("Consulta")
        caixa.foco(titulo)
    tela.teclas("Tab")
    tela.teclas("F9")


def fatura(caixa, tela, inicio):
    """The payment dialog that follows the import: cash, then finalisation."""
    caixa.janela("Pagamentos")
    caixa.foco("Pagamentos")
    tela.teclas("F9")
    caixa.finaliza(inicio)


def confere(caixa, chave, tipo, origem, inicio):
    bobina = caixa.bobina()[inicio:]
    for texto in ("Arroz Tipo 1 200g", "Feijao Carioca 200g"):
        if texto not in bobina:
            raise Falha("the tape lacks: " + texto)
    coo = confere_cupom(bobina, caixa.cupons("local"), [("2,00", "7,30")], "7,30",
                        [("1", "7,30")])
    primeira = bloco_guardado(caixa, coo).splitlines()[0]
    if "origem=%d pvdav=%s" % (origem, chave) not in primeira:
        raise Falha("the stored coupon is not tied to %s: %s" % (chave, primeira))
    if not re.search(r"ITEM quantidade=1,00 total=\S+ cancelado=1", bloco_guardado(caixa, coo)):
        raise Falha("the document's cancelled item is not cancelled in the coupon")
    espera("the %s tied to COO %d on the server" % (chave, coo),
           lambda: documentos(caixa, chave).get(chave, (0, 0, 0))[2] == coo)
    tipo_lido, situacao, _ = documentos(caixa, chave)[chave]
    if tipo_lido != tipo or not situacao & 8:
        raise Falha("%s on the server: kind %d situation %d" % (chave, tipo_lido, situacao))
    return coo


def main():
    preparo = prepara("pvdav_e2e", "vbcaixa_pvdav_e2e_")
    args, pasta, tela = preparo
    caixa = Caixa(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "start, login and day opening"
        caixa.entra("CAIXA", 1)
        caixa.abre_dia()

        etapa = "a pre-sale and a DAV stored on the server"
        r = subprocess.run([os.path.join(args.build, "vbservidor", "vbdemo"), "pvdav-novos",
                            "--senhas", os.path.join(caixa.registro, "senhas_demo")],
                           env=caixa.env(), capture_output=True, text=True, timeout=120)
        if r.returncode != 0:
            raise Falha("vbdemo pvdav-novos: " + r.stderr)
        chaves = dict(linha.split() for linha in r.stdout.splitlines())
        dav = chaves["DAV"]

        etapa = "the DAV billed by its key, its items in the grid before it is paid"
        inicio = len(caixa.bobina())
        if linhas_cinzas(tela):
            raise Falha("the idle till's grid shows rows")
        emite(caixa, tela, "6", "Emiss", dav)
        caixa.janela("Pagamentos")
        espera("the DAV's items in the till's grid", lambda: linhas_cinzas(tela) >= 10)
        fatura(caixa, tela, inicio)
        confere(caixa, dav, 2, 4, inicio)

        etapa = "the same DAV refused"
        depois = len(caixa.bobina())
        emite(caixa, tela, "6", "Emiss", dav)
        espera("a message refusing the key", lambda: "RE RUR" in tela.janelas())
        tela.teclas("Return")
        caixa.janela("Emiss")
        tela.teclas("Escape")
        caixa.sem_janela("Emiss")
        caixa.sem_mensagem()
        caixa.foco("Venda")
        if len(caixa.bobina()) != depois:
            raise Falha("the refused DAV changed the tape")

        etapa = "a pre-sale picked in the lookup"
        inicio = len(caixa.bobina())
        emite(caixa, tela, "5", "Emiss")
        fatura(caixa, tela, inicio)
        coo = cupom_da_bobina(caixa.bobina()[inicio:])
        primeira = bloco_guardado(caixa, coo).splitlines()[0]
        escolhida = re.search(r"pvdav=(\S+)", primeira).group(1)
        confere(caixa, escolhida, 1, 2, inicio)
        print("pvdav_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("pvdav_e2e", "vbcaixa_pvdav_e2e_falha.png", tela, pasta, etapa, e)
    finally:
        caixa.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
