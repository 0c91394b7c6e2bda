#!/usr/bin/env python3
"""A summary map read from the printer after a Z, as a supervisor makes it.

The run command sets up a fresh demo site in a temporary folder and starts
the till: a cashier logs in, a supervisor opens the day and one item is sold
for cash. Before the Z the printer is told to refuse the next last-Z-data
call, so the till's own map store fails (the case "Ler MFD" is for); the
supervisor makes the Z. Then the run command's word "resumo" starts VbResumo
alone: the supervisor logs in, "Ler MFD" (Sim) reads the Z's map from the
software printer and OK saves it. The map stored on the server, listed by
vb_lista_mapas through the data facade, is compared with the Z report read
from the tape: COO of the Z, CRZ, CRO, grand total, gross sale and the net
sale (gross less the ICMS and ISSQN discounts and cancellations, by
decimal), Origem 0 and no non-fiscal lines; exactly one map for the day.
On failure the screen is kept as a PNG next to the log.
"""

import os
import re
import subprocess
import sys
import time
from decimal import Decimal

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", ".."))
sys.path.insert(0, os.path.join(RAIZ, "vbcaixa", "e2e"))
from caixa_e2e import (arquivos_registros, espera, Falha, prepara, relata_falha,  # noqa: E402
                       responde_sim, vende_um_item)
from envio_e2e import Envio  # noqa: E402

# Where a person clicks in VbResumo's main window (1024x768 display).
CAMPO_FILIAL = (0, 0)
BOTAO_OK = (0, 0)
# "Ler MFD" (command 14 of the summary-map screen) on F6 in the shortcut table.
TECLA_LER_MFD, CODIGO_LER_MFD = "F6", 117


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
    r = subprocess.run([s.args.lista, "DEMO", str(dia)], env=s.env(), capture_output=True,
                       text=True, timeout=120)
    if r.returncode != 0:
        raise Falha("vb_lista_mapas: %s" % r.stderr)
    lidos = []
    for linha in r.stdout.splitlines():
        if linha.startswith("MAPA "):
            lidos.append({k: int(v) for k, v in (p.split("=") for p in linha.split()[1:])})
    return lidos


def fita(s):
    pasta = os.path.join(s.registro, "ecf")
    return [os.path.join(pasta, n) for n in os.listdir(pasta) if n.endswith("_bobina.txt")][0]


def recusa_dados_z(s):
    """The printer's next last-Z-data call fails (its control file)."""
    caminho = fita(s)[:-len("_bobina.txt")] + ".controle"
    with open(caminho, "a", encoding="latin-1") as f:
        f.write("falha=DadosUltimaReducaoZ;1;9050\r\n")


def fecha_dia(s, pasta):
    """The supervisor's Z; every box after it (the failed map store, the
    PAF file's 191) is kept as a PNG and accepted."""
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
    fim = time.monotonic() + 240
    while time.monotonic() < fim:
        if "RE RUR" in s.tela.janelas():
            s.foco("RE RUR")
            caixas += 1
            tela.png(os.path.join(pasta, "mensagem_z%d.png" % caixas))
            tela.teclas("Return")
            s.sem_janela("RE RUR")
        elif arquivos_registros(s) and caixas >= 1:
            return
        time.sleep(0.5)
    raise Falha("the Z's boxes and the PAF registers file")


class Resumo(Envio):
    """The run command for VbResumo: its form driven as the supervisor does."""

    def clica(self, nome, x, y):
        """A click at (x, y) of the window titled nome."""
        janela = self.tela.xdotool("search", "--limit", "1", "--name", "^" + nome).split()[0]
        self.tela.xdotool("mousemove", "--window", janela, str(x), str(y), "click", "1")
        time.sleep(0.5)

    def sem_caixa(self, segundos=3):
        """No message box for a while (a refused reading or save shows one)."""
        fim = time.monotonic() + segundos
        while time.monotonic() < fim:
            if "RE RUR" in self.tela.janelas():
                self.tela.png(os.path.join(self.pasta, "mensagem_resumo.png"))
                raise Falha("a message box (see mensagem_resumo.png)")
            time.sleep(0.3)

    def ler_mfd(self):
        # Into the form's first field, then the shortcut key of "Ler MFD".
        self.clica("Mapas Resumo", *CAMPO_FILIAL)
        self.tela.teclas(TECLA_LER_MFD)
        responde_sim(self)  # 361
        self.sem_caixa()

    def grava(self):
        self.clica("Mapas Resumo", *BOTAO_OK)
        self.sem_caixa()


def main():
    preparo = prepara("resumo_e2e", "vbresumo_e2e_")
    if preparo is None:
        return 77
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
        s.para()
        if mapas(s, z["dia"]):
            raise Falha("the till stored a map although the printer refused its data")

        etapa = "the shortcut of Ler MFD"
        r = subprocess.run([s.args.lista, "atalho", "DEMO", "4", "14", str(CODIGO_LER_MFD)],
                           env=s.env(), capture_output=True, text=True, timeout=120)
        if r.returncode != 0:
            raise Falha("vb_lista_mapas atalho: %s" % r.stderr)

        etapa = "VbResumo: login"
        s.inicia_com("resumo")
        s.entra("Mapas Resumo", "SUPERVISOR", 0)
        s.ativa("Mapas Resumo")
        tela.png(os.path.join(pasta, "resumo_inicio.png"))

        etapa = "VbResumo: Ler MFD"
        s.ler_mfd()
        tela.png(os.path.join(pasta, "resumo_lido.png"))

        etapa = "VbResumo: Gravar"
        s.grava()
        espera("the map on the server", lambda: mapas(s, z["dia"]), 60)
        s.para()

        etapa = "the stored map against the tape's Z"
        lidos = mapas(s, z["dia"])
        if len(lidos) != 1:
            raise Falha("%d maps for the day: %r" % (len(lidos), lidos))
        m = lidos[0]
        obtido = (m["coo"], m["crz"], m["cro"], Decimal(m["gt"]) / 10000,
                  Decimal(m["bruta"]) / 10000, Decimal(m["liquida"]) / 10000, m["origem"],
                  m["naofiscais"])
        esperado = (z["coo"], z["crz"], z["cro"], z["gt"], z["bruta"], z["liquida"], 0, 0)
        if obtido != esperado:
            raise Falha("the stored map %r, the tape's Z %r" % (obtido, esperado))
        print("resumo_e2e: map of %d: COO %d CRZ %d CRO %d GT %s net %s" % (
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
