#!/usr/bin/env python3
"""A summary map read from the printer after a Z, as a supervisor makes it.

The run command sets up a fresh demo site in a temporary folder and starts
the till: a cashier logs in, a supervisor opens the day and one item is sold
for cash. Before the Z the printer is told to refuse the next last-Z-data
call, so the till's own map store fails (295, the case "Ler MFD" is for);
the supervisor makes the Z. The shortcut table gives "Ler MFD" (command 14
of the summary-map screen) a key, as the shortcut screen would. Then the run
command's word "resumo" starts VbResumo alone; the supervisor, by keys only:
"Incluir", branch, ECF and the day, "Ler MFD" (Sim), OK. The server hands
a saved map to the ERP stand-in itself, which answers that hand-over as not
integrated. Typing the same ECF and day again finds the stored map, which
the list selects and the form shows; "Integrar EF" from the menu hands it
over once more, answered as integrated with the fiscal books. "Incluir" and
"Ler MFD" once more must refuse (362: that printer's day has its map).

The map stored on the server, listed by vb_lista_mapas through the data
facade, is compared with the Z report read from the tape: COO of the Z, CRZ,
CRO, grand total, gross sale and the net sale (gross less the ICMS and ISSQN
discounts and cancellations, by decimal), Origem 0, no non-fiscal lines,
integrated with the fiscal books; the stand-in holds exactly one
integration row of the map after the save and exactly one more after
"Integrar EF"; exactly one map for the day. On failure the screen is kept
as a PNG next to the log.
"""

import os
import re
import sqlite3
import subprocess
import sys
import time
from decimal import Decimal

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", ".."))
sys.path.insert(0, os.path.join(RAIZ, "vbcaixa", "e2e"))
from caixa_e2e import (espera, espera_ociosa, Falha, prepara, relata_falha,  # noqa: E402
                       responde_sim, vende_um_item)
from envio_e2e import Envio  # noqa: E402

# "Ler MFD" (command 14 of the summary-map screen) on F6 in the shortcut table.
TECLA_LER_MFD, CODIGO_LER_MFD = "F6", 117
# The demo's branch and printer codes (the ERP stand-in's demo company).
FILIAL, ECF = "001", "ECF01"


def valor(texto):
    """"1.234,56" as a Decimal."""
    return Decimal(texto.strip().replace(".", "").replace(",", "."))


def z_da_fita(fita):
    """The tape's last Z report: its own COO, movement day (yyyymmdd), CRO,
    CRZ, grand total, gross sale and the totals of discounts and
    cancellations, read from the printed lines."""
    linhas = open(fita, "rb").read().decode("cp1252").split("\r\n")
    inicio = max(i for i, l in enumerate(linhas) if l.strip() == "REDUÇÃO Z")
    coo = None
    for l in reversed(linhas[:inicio]):
        m = re.search(r"COO:(\d+)\s*$", l)
        if m:
            coo = int(m.group(1))
            break
    z = {"coo": coo, "totais": {}}
    for l in linhas[inicio + 1:]:
        if "FAB:" in l:
            break
        chave, _, texto = l.rpartition(":")
        chave, texto = chave.strip(), texto.strip()
        if chave == "MOVIMENTO DO DIA":
            d = texto.replace("/", "")
            z["dia"] = int(d[4:] + d[2:4] + d[:2])
        elif chave == "Reinício de Operação CRO":
            z["cro"] = int(texto)
        elif chave == "Redução Z CRZ":
            z["crz"] = int(texto)
        elif chave == "TOTALIZADOR GERAL":
            z["gt"] = valor(texto)
        elif chave == "VENDA BRUTA DIÁRIA":
            z["bruta"] = valor(texto)
        elif chave in ("DESCONTO ICMS", "CANCELAMENTO ICMS", "DESCONTO ISSQN",
                       "CANCELAMENTO ISSQN"):
            z["totais"][chave] = valor(texto)
    faltam = [c for c in ("coo", "dia", "cro", "crz", "gt", "bruta") if z.get(c) is None]
    if faltam:
        raise Falha("the tape's Z lacks %s" % faltam)
    z["liquida"] = z["bruta"] - sum(z["totais"].values(), Decimal(0))
    return z


def mapas(s, dia):
    r = subprocess.run([s.lista_mapas, "DEMO", str(dia)], env=s.env(), capture_output=True,
                       text=True, timeout=120)
    if r.returncode != 0:
        raise Falha("vb_lista_mapas: %s" % r.stderr)
    lidos = []
    for linha in r.stdout.splitlines():
        if linha.startswith("MAPA "):
            lidos.append({k: int(v) for k, v in (p.split("=") for p in linha.split()[1:])})
    return lidos


def log_coo(s, dia):
    """The kinds of operation in the server's COO log of that day."""
    r = subprocess.run([s.lista_mapas, "log", "DEMO", str(dia)], env=s.env(), capture_output=True,
                       text=True, timeout=120)
    if r.returncode != 0:
        raise Falha("vb_lista_mapas log: %s" % r.stderr)
    return {int(l.split()[1].split("=")[1]) for l in r.stdout.splitlines() if l.startswith("LOG ")}


def fita(s):
    pasta = os.path.join(s.registro, "ecf")
    return [os.path.join(pasta, n) for n in os.listdir(pasta) if n.endswith("_bobina.txt")][0]


def recusa_dados_z(s):
    """The map's read of the last Z's data fails (the printer's control
    file): the closing's log records read the last Z's gross first, the Z
    request's (13) and the first record after the Z (18), so the map's read
    is the third call."""
    caminho = fita(s)[:-len("_bobina.txt")] + ".controle"
    with open(caminho, "a", encoding="latin-1") as f:
        f.write("falha=DadosUltimaReducaoZ;3;9050\r\n")


def fecha_dia(s, pasta):
    """The supervisor's Z. The failed map store shows its box (no PAF
    registers file follows it): every box is kept as a PNG and accepted
    until none has shown for a while."""
    tela = s.tela
    inicio = len(s.bobina())
    s.foco("Venda")
    tela.teclas("F8")
    s.janela("Painel de Controle")
    tela.teclas("0")
    s.janela("Painel Administrativo")
    tela.teclas("2")
    responde_sim(s)  # 287
    s.janela("Solicitar Autoriza")
    s.foco("Solicitar Autoriza")
    tela.digita("SUPERVISOR")
    tela.teclas("Tab")
    tela.digita(s.senha(0))
    tela.teclas("Return", "Return")
    responde_sim(s)  # 399
    s.na_bobina("REDU", inicio)
    caixas = 0
    ultima = time.monotonic()
    fim = ultima + 240
    while time.monotonic() < fim:
        if "RE RUR" in tela.janelas():
            s.foco("RE RUR")
            caixas += 1
            tela.png(os.path.join(pasta, "mensagem_z%d.png" % caixas))
            tela.teclas("Return")
            s.sem_janela("RE RUR")
            ultima = time.monotonic()
        elif caixas and time.monotonic() - ultima > 5:
            return
        time.sleep(0.5)
    raise Falha("the Z's boxes (%d shown)" % caixas)


def responde_mapas(s, fiscal):
    """How the stand-in answers the next hand-overs of summary maps: the
    fiscal-books flag (its first answer byte) set or not."""
    with sqlite3.connect(os.path.join(s.registro, "erp", "velmo.db")) as b:
        b.execute("INSERT OR REPLACE INTO respostas_integracao (entrada, resposta1) "
                  "VALUES ('M', ?)", (1 if fiscal else 0,))


def integracoes_mapa(s, crz):
    """The stand-in's rows of summary maps handed over with that CRZ."""
    banco = os.path.join(s.registro, "erp", "velmo.db")
    with sqlite3.connect("file:%s?mode=ro" % banco, uri=True) as b:
        return b.execute("SELECT COUNT(*) FROM integracao_documentos d JOIN integracoes i "
                         "ON i.id = d.integracao_id WHERE d.tipo = 'M' AND i.tipo = 'M' "
                         "AND d.numero = ?", (crz,)).fetchone()[0]


class Resumo(Envio):
    """The run command for VbResumo: its form driven by keys, as the
    supervisor does (the form's buttons have no mnemonics; Tab, Shift+Tab
    and Enter walk the form as in the program's other screens)."""

    def __init__(self, args, tela, pasta):
        super().__init__(args, tela, pasta)
        self.lista_mapas = os.path.join(args.build, "vbresumo", "vb_lista_mapas")

    def sem_caixa(self, segundos=3):
        """No message box for a while (a refused reading or save shows one)."""
        fim = time.monotonic() + segundos
        while time.monotonic() < fim:
            if "RE RUR" in self.tela.janelas():
                self.tela.png(os.path.join(self.pasta, "mensagem_resumo.png"))
                raise Falha("a message box (see mensagem_resumo.png)")
            time.sleep(0.3)

    def caixa(self, nome, segundos=10):
        """The message box that must show: kept as a PNG and accepted."""
        espera("a message box (%s)" % nome, lambda: "RE RUR" in self.tela.janelas(), segundos)
        self.foco("RE RUR")
        self.tela.png(os.path.join(self.pasta, nome + ".png"))
        self.tela.teclas("Return")
        self.sem_janela("RE RUR")

    def menu_editar(self, letra):
        """An item of the menu "Editar" by its mnemonic."""
        self.ativa("Mapas Resumo")
        self.tela.teclas("alt+e")
        time.sleep(0.5)
        self.tela.teclas(letra)
        time.sleep(0.5)
        self.ativa("Mapas Resumo")

    def no_formulario(self):
        """The focus into the general page. Without a window manager the
        window, once given the X focus, may have no control in focus: Tab
        walks tree, list, tab control and the form's buttons until the page;
        the shortcut key of "Ler MFD" tells when it is there (its question
        361 answered Nao, the focus given back where it was)."""
        for _ in range(12):
            self.ativa("Mapas Resumo")
            self.tela.teclas(TECLA_LER_MFD)
            try:
                espera("question 361", lambda: "RE RUR" in self.tela.janelas(), 2)
            except Falha:
                self.tela.teclas("Tab")
                continue
            self.foco("RE RUR")
            self.tela.teclas("Return")  # Nao, the default
            self.sem_janela("RE RUR")
            self.ativa("Mapas Resumo")
            return
        raise Falha("the focus never reached the form's general page")

    def identifica(self, filial, dia):
        """From the branch field: branch (when given), ECF and the day typed,
        each field left with Tab (the ECF prepares the totalisers, the day
        looks for a stored map); the focus ends past the day."""
        if filial:
            self.tela.digita(filial)
        self.tela.teclas("Tab")
        self.tela.digita(ECF)
        self.tela.teclas("Tab", "Tab")  # past "Ler MFD" to the day
        self.tela.digita("%02d%02d%04d" % (dia % 100, dia // 100 % 100, dia // 10000))
        self.tela.teclas("Tab")

    def ler_mfd(self):
        """The shortcut key of "Ler MFD" in the form, question 361 answered Sim."""
        self.ativa("Mapas Resumo")
        self.tela.teclas(TECLA_LER_MFD)
        responde_sim(self)  # 361

    def grava(self):
        """OK from the branch field: backwards out of the tab control the
        walk wraps to the form's last button, "Cancelar (ESC)"; one more
        step back is OK, which Enter presses."""
        self.tela.teclas("shift+Tab", "shift+Tab", "Return")


def main():
    preparo = prepara("resumo_e2e", "vbresumo_e2e_")
    args, pasta, tela = preparo
    s = Resumo(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "till: login, day opening and a sale"
        s.inicia()
        s.login("CAIXA", 1)
        s.janela("Venda")
        s.sem_mensagem()
        s.foco("Venda")
        s.abre_dia()
        vende_um_item(s)

        etapa = "till: the Z, the map store refused by the printer"
        recusa_dados_z(s)
        fecha_dia(s, pasta)
        z = z_da_fita(fita(s))
        # The map's gross sale and emission moment come from the Z's line of
        # the COO log on the server: the till is closed once it is there,
        # with the line of the failed map store (19) after it.
        espera("the Z's COO log on the server", lambda: {13, 19} <= log_coo(s, z["dia"]), 120)
        s.para()
        if mapas(s, z["dia"]):
            raise Falha("the till stored a map although the printer refused its data")

        etapa = "the shortcut of Ler MFD"
        r = subprocess.run([s.lista_mapas, "atalho", "DEMO", "4", "14", str(CODIGO_LER_MFD)],
                           env=s.env(), capture_output=True, text=True, timeout=120)
        if r.returncode != 0:
            raise Falha("vb_lista_mapas atalho: %s" % r.stderr)

        # The save's own hand-over stays not integrated, so that only
        # "Integrar EF" can set the fiscal-books flag.
        responde_mapas(s, False)

        etapa = "VbResumo: login"
        s.inicia_com("resumo")
        s.entra("Mapas Resumo", "SUPERVISOR", 0)
        s.ativa("Mapas Resumo")
        tela.png(os.path.join(pasta, "resumo_inicio.png"))

        etapa = "VbResumo: Incluir, branch, ECF and day"
        s.menu_editar("i")
        s.no_formulario()
        s.identifica(FILIAL, z["dia"])
        s.sem_caixa()
        # Back to the branch field (the ECF left again prepares the same
        # empty totalisers), where "Ler MFD" leaves the focus.
        tela.teclas("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
        s.sem_caixa()

        etapa = "VbResumo: Ler MFD"
        s.ler_mfd()
        s.sem_caixa()
        tela.png(os.path.join(pasta, "resumo_lido.png"))
        # The map shown, the window may have no control in focus again.
        s.no_formulario()
        if mapas(s, z["dia"]):
            raise Falha("a map was stored before OK")

        etapa = "VbResumo: OK"
        s.grava()
        s.sem_caixa()
        espera("the map on the server", lambda: mapas(s, z["dia"]), 60)
        tela.png(os.path.join(pasta, "resumo_gravado.png"))
        # The server handed the saved map over once, answered not integrated.
        espera("the save's hand-over", lambda: integracoes_mapa(s, z["crz"]) >= 1, 60)
        if integracoes_mapa(s, z["crz"]) != 1 or any(m["fiscal"] for m in mapas(s, z["dia"])):
            raise Falha("after the save: %d integration rows, maps %r" %
                        (integracoes_mapa(s, z["crz"]), mapas(s, z["dia"])))
        responde_mapas(s, True)

        etapa = "VbResumo: the stored map chosen by its ECF and day, Integrar EF"
        # The save left a new map on the form, the focus in its ECF field:
        # back to the branch field.
        s.no_formulario()
        tela.teclas("shift+Tab")
        s.identifica(None, z["dia"])
        # When the edited map changed 185 asks to leave it (Sim); the list
        # then selects the stored map's line and the form shows it.
        try:
            espera("question 185", lambda: "RE RUR" in tela.janelas(), 5)
            tela.png(os.path.join(pasta, "pergunta_185.png"))
            responde_sim(s)
        except Falha:
            pass
        s.ativa("Mapas Resumo")
        s.sem_caixa()
        tela.png(os.path.join(pasta, "resumo_escolhido.png"))
        s.menu_editar("e")
        s.sem_caixa(5)
        espera("the map integrated with the fiscal books",
               lambda: all(m["fiscal"] for m in mapas(s, z["dia"])), 60)
        # One command, one hand-over (the save's row and this one), counted
        # once VbResumo waits for input again.
        s.ativa("Mapas Resumo")
        espera_ociosa(s, 30)
        if integracoes_mapa(s, z["crz"]) != 2:
            raise Falha("Integrar EF: %d integration rows of the map, 2 expected" %
                        integracoes_mapa(s, z["crz"]))

        etapa = "VbResumo: Incluir and Ler MFD again"
        s.menu_editar("i")
        s.no_formulario()
        s.ativa("Mapas Resumo")
        tela.teclas(TECLA_LER_MFD)
        s.janela("RE RUR")
        s.foco("RE RUR")
        antes = tela.xdotool("search", "--name", "^RE RUR").split()
        tela.teclas("Tab", "Return")  # 361: Sim
        # 362 follows in a box of the same title: a window of its own.
        espera("the box after 361", lambda: set(tela.xdotool(
            "search", "--name", "^RE RUR").split()) - set(antes), 30)
        s.caixa("mensagem_362")
        s.para()

        etapa = "the stored map against the tape's Z"
        lidos = mapas(s, z["dia"])
        if len(lidos) != 1:
            raise Falha("%d maps for the day: %r" % (len(lidos), lidos))
        m = lidos[0]
        obtido = (m["coo"], m["crz"], m["cro"], Decimal(m["gt"]) / 10000,
                  Decimal(m["bruta"]) / 10000, Decimal(m["liquida"]) / 10000, m["origem"],
                  m["naofiscais"], m["fiscal"])
        esperado = (z["coo"], z["crz"], z["cro"], z["gt"], z["bruta"], z["liquida"], 0, 0, 1)
        if obtido != esperado:
            raise Falha("the stored map %r, the tape's Z %r" % (obtido, esperado))
        if integracoes_mapa(s, z["crz"]) != 2:
            raise Falha("the ERP stand-in holds %d integration rows of the map" %
                        integracoes_mapa(s, z["crz"]))
        print("resumo_e2e: map of %d: COO %d CRZ %d CRO %d GT %s net %s, integrated" % (
            z["dia"], z["coo"], z["crz"], z["cro"], z["gt"], z["liquida"]))
        print("resumo_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("resumo_e2e", "vbresumo_e2e_falha.png", tela, pasta, etapa, e)
    finally:
        s.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
