#!/usr/bin/env python3
"""A service order typed by the salesperson VENDEDOR in VbOficina, read back
after a restart and refused by the supervisor, on the demo site.

VbOficina starts from the run command. A new order: client, "Tipo:
Automóvel" with only the renavam typed; on "Itens" a product with a unit
discount and a service by the hour (2-decimal unit); payment; "Gravar"
(F12): the save is refused for the missing plate and the next keys land in
"Placa:" (the plate typed there is the one stored). Plate, year, make and
model; "Gravar". The window is closed as Alt+F4 closes it, with the focus
in "Chave:", and the program must end cleanly. Started again as the
supervisor, the order shown, saved again unchanged (what the form shows is what it sends),
then refused. Read back with vb_lista_pvdav each time: kind 4, pending, the
object (kind 4, plate, renavam, year, make, model), the items and totals
against sums made with Python's decimal; after the refusal bit 16 and every
item cancelled. On failure the screen is kept as a PNG next to the log.
"""

import os
import subprocess
import sys
from decimal import Decimal
from urllib.parse import unquote

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(RAIZ, "davcomum", "e2e"))
sys.path.insert(0, os.path.join(RAIZ, "vbcaixa", "e2e"))
from caixa_e2e import espera, Falha, prepara, relata_falha  # noqa: E402
from caixa_e2e import espera_ociosa, responde_sim  # noqa: E402
from pvdav_faturado_e2e import ITEM_CANCELADO, Vendedor, confere_somas  # noqa: E402
from pvdav_programas_e2e import VENDEDOR, abridor_falso  # noqa: E402
from selecao_x import selecao_primaria  # noqa: E402

SUPERVISOR = 0  # the supervisor's line of senhas_demo
TITULO = "DAV-OS - Ordens de Servi"
TIPO_DAVOS = 4
VEICULO = 4  # the object's kind: a vehicle
PENDENTE, CANCELADO = 1, 16
# Demo codes: client C1001; make RODAS with its model RS-SEDAN; S1001 a
# service sold by the hour (2 decimals), P0001 a product by the unit.
OBJETO = {"placa": "ABC1D23", "renavam": "0123456789", "ano": "2019",
          "marca": "RODAS", "modelo": "RS-SEDAN"}
SERVICO = ("S1001", "1,25", Decimal("1.25"), Decimal(0))
PRODUTO = ("P0001", "2", Decimal("2"), Decimal("0.10"))


def lista(programa, *chaves):
    """The documents of vb_lista_pvdav: [(header, [items], [objects])]."""
    r = subprocess.run([programa.args.lista, "DEMO", *chaves], env=programa.env(),
                       capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        raise Falha("vb_lista_pvdav: " + r.stderr)
    documentos = []
    for linha in r.stdout.splitlines():
        campos = {k: unquote(v) for k, v in (c.split("=", 1) for c in linha.split()[1:])}
        if linha.startswith("PVDAV "):
            documentos.append((campos, [], []))
        elif linha.startswith("ITEM ") and documentos:
            documentos[-1][1].append(campos)
        elif linha.startswith("INFOOS ") and documentos:
            documentos[-1][2].append(campos)
    return documentos


def ordens(programa):
    return [d for d in lista(programa) if int(d[0]["tipo"]) == TIPO_DAVOS]


def confere_ordem(documento):
    """Kind, the object, the items and the totals against decimal sums (a
    cancelled item keeps its values and leaves the totals); returns the
    situation bits."""
    cabecalho, itens, objetos = documento
    chave = cabecalho["chave"]
    if int(cabecalho["tipo"]) != TIPO_DAVOS or int(cabecalho["cliente"]) != 1:
        raise Falha("%s: kind %s, client %s" % (chave, cabecalho["tipo"], cabecalho["cliente"]))
    if len(objetos) != 1:
        raise Falha("%s holds %d objects" % (chave, len(objetos)))
    o = objetos[0]
    lido = (int(o["tipo"]), o["placa"], o["renavam"], o["ano"], o["marcacodigo"],
            o["modelocodigo"])
    esperado = (VEICULO, OBJETO["placa"], OBJETO["renavam"], OBJETO["ano"], OBJETO["marca"],
                OBJETO["modelo"])
    if lido != esperado:
        raise Falha("%s: object %s, expected %s" % (chave, lido, esperado))
    tipos = [(i["tipo"], Decimal(i["quantidade"])) for i in itens]
    if tipos != [("P", PRODUTO[2]), ("S", SERVICO[2])]:
        raise Falha("%s holds the items %s" % (chave, tipos))
    confere_somas(cabecalho, itens, [PRODUTO[2], SERVICO[2]], [PRODUTO[3], SERVICO[3]])
    return int(cabecalho["situacao"])


class Oficina(Vendedor):
    """VbOficina from the run command. Field exits look codes up on the
    server before the next key: each step waits until the program waits for
    input again."""

    def ociosa(self):
        espera_ociosa(self, 30)

    def tecla(self, *teclas):
        for t in teclas:
            self.tela.teclas(t)
        self.ociosa()

    def texto(self, texto):
        self.tela.digita(texto)
        self.ociosa()

    def mensagem(self):
        """A message box answered with Enter (its OK)."""
        self.janela("RE RUR")
        self.ativa("RE RUR")
        self.tela.teclas("Return")
        self.sem_janela("RE RUR")
        self.ativa(TITULO)

    def pagamento(self):
        """The payment dialog taken as offered: its condition, OK."""
        self.janela("Pagamento")
        self.ativa("Pagamento")
        self.tela.teclas("Return")
        self.sem_janela("Pagamento")
        self.ativa(TITULO)

    def abre(self, apelido, linha):
        self.inicia()
        self.entra(TITULO, apelido, linha)
        self.ativa(TITULO)
        self.sem_mensagem()
        # The form is ready once "Chave:" shows its empty key selected.
        espera("the focus in the key field",
               lambda: selecao_primaria(self.tela.display, 1) == "000000-000000")
        self.ociosa()

    def fecha(self):
        self.ativa(TITULO)
        self.tela.teclas("Escape")  # "Fechar (ESC)"
        self.sem_janela(TITULO)
        self.termina_limpo()

    def fecha_janela(self):
        """The window closed as Alt+F4 closes it, with the focus in an edit
        whose reaction to losing it is deferred: the program ends cleanly."""
        self.ativa(TITULO)
        self.tela.pede_fechamento(TITULO)
        self.sem_janela(TITULO)
        self.termina_limpo()


def confere_objeto_na_tela(o):
    """The object's fields as the form shows them: a field entered with Tab
    has its whole text selected, which the X primary selection carries."""
    o.tecla("Tab", "Tab", "Tab", "Tab", "Tab")  # "Chave:" to "Placa:"
    for campo in ("placa", "ano", "marca", "modelo", "renavam"):
        mostrado = selecao_primaria(o.tela.display)
        if campo == "ano":
            mostrado = mostrado.replace(".", "")  # a value edit: "2.019"
        if mostrado != OBJETO[campo]:
            raise Falha("the form shows %r in the %s, expected %r" % (mostrado, campo,
                                                                      OBJETO[campo]))
        o.tecla("Tab")


def digita_ordem(o):
    """The order typed from "Chave:" on a new document. The items come
    before the first save: the payment dialog takes no plan of a zero
    total, and without a plan the save stops on the condition. That save
    is refused for the plate, and the next keys land in "Placa:"."""
    # Salesperson, client; then "Mensagem:" and "Tipo:".
    o.tecla("Tab")
    o.texto("V01")
    o.tecla("Tab")
    o.texto("C1001")
    o.tecla("Tab", "Tab")
    # The third kind is "Automóvel"; its panel's last field the renavam.
    o.tecla("Down", "Down", "Down")
    o.tecla("Tab", "Tab", "Tab", "Tab", "Tab")
    o.texto(OBJETO["renavam"])
    # "Itens": "Produto", "Serviço", then the code and the quantity; F9
    # adds and hands the focus back to the code.
    o.tecla("ctrl+Next")
    o.tecla("Tab", "Tab")
    o.texto(PRODUTO[0])
    o.tecla("Tab")
    o.texto(PRODUTO[1])
    # The unit value is the table's: the unit discount, in money (the
    # product's suggested discount ticks "%", which is unticked); within
    # the salesperson's 5 % limit of the 3,65 price.
    o.tecla("Tab", "ctrl+a")
    o.texto("0,10")
    o.tecla("Tab", "space")
    o.tecla("F9")
    o.tecla("shift+Tab", "space", "Tab")  # "Serviço"
    o.texto(SERVICO[0])
    o.tecla("Tab")
    o.texto(SERVICO[1])
    o.tecla("F9")
    o.tecla("ctrl+Prior")
    o.tecla("F8")
    o.pagamento()
    o.tecla("F12")
    o.mensagem()  # the plate is missing
    o.texto(OBJETO["placa"])
    o.tecla("Tab")
    o.texto(OBJETO["ano"])
    o.tecla("Tab")
    o.texto(OBJETO["marca"])
    o.tecla("Tab")
    o.texto(OBJETO["modelo"])
    o.tecla("Tab")
    o.tecla("F12")


def main():
    preparo = prepara("oficina_e2e", "vboficina_e2e_")
    args, pasta, tela = preparo
    abridor, _ = abridor_falso(pasta)
    o = Oficina(args, tela, pasta, "oficina", abridor)
    etapa = "start"
    try:
        etapa = "VbOficina's start and the salesperson's login"
        o.abre("VENDEDOR", VENDEDOR)
        antes = {d[0]["chave"] for d in ordens(o)}

        etapa = "an order typed and saved"
        digita_ordem(o)

        def nova():
            return [d for d in ordens(o) if d[0]["chave"] not in antes]
        espera("the new service order on the server", nova)
        if len(nova()) != 1:
            raise Falha("%d new service orders" % len(nova()))
        ordem = nova()[0]
        chave = ordem[0]["chave"]
        situacao = confere_ordem(ordem)
        if situacao != PENDENTE:
            raise Falha("%s saved with situation %d" % (chave, situacao))
        o.sem_mensagem()
        # The save left a new order with the focus in "Chave:".
        o.fecha_janela()

        etapa = "the order shown again and refused by the supervisor"
        o.abre("SUPERVISOR", SUPERVISOR)
        o.texto(chave.replace("-", ""))
        # Leaving "Chave:" shows the order and gives "Chave:" the focus back.
        o.tecla("Tab")
        confere_objeto_na_tela(o)
        # Saved again as shown: the same object and items come back.
        o.tecla("F12")
        o.sem_mensagem()
        confere_ordem(lista(o, chave)[0])
        o.texto(chave.replace("-", ""))
        o.tecla("Tab")
        o.tecla("alt+e", "r")  # "Editar", "Recusar"
        responde_sim(o)
        o.ativa(TITULO)

        def recusada():
            lido = lista(o, chave)
            return lido and int(lido[0][0]["situacao"]) & CANCELADO and lido[0]
        final = espera("%s refused" % chave, recusada)
        if confere_ordem(final) & PENDENTE:
            raise Falha("%s refused and still pending" % chave)
        ativos = [i["produto"] for i in final[1] if not int(i["situacao"]) & ITEM_CANCELADO]
        if ativos:
            raise Falha("%s refused with items not cancelled: %s" % (chave, ativos))
        o.sem_mensagem()
        print("oficina_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("oficina_e2e", "vboficina_e2e_falha.png", tela, pasta, etapa, e)
    finally:
        o.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
