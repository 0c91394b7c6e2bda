#!/usr/bin/env python3
"""The device settings and the till's device screens, as people would use them.

VbPerifericos is started alone on a fresh demo site (the run command's word
"perifericos"); the supervisor logs in and sets the fiscal printer's maker
and port, the scale (model 1, a port of the settings key, 9600, 8, "Nenhum",
1, 500, "Aplicar", "Testar" with a reading file) and the TEF folders; the
files are checked. Then the till: a weighed product takes its weight from
the reading file; with the file gone the scale message comes and "Informar"
types the weight. The administrative TEF function prints its receipt and
"Inf. Impressora" opens and closes with Esc. Tape and stored coupon hold
both weights.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import Caixa, espera, Falha, prepara, relata_falha  # noqa: E402


class Perifericos(Caixa):
    """The run command started with a word (the program it opens)."""

    def inicia_com(self, *argumentos):
        self.execucoes += 1
        saida = open(os.path.join(self.pasta, "executar%d.log" % self.execucoes), "w")
        self.processo = subprocess.Popen(
            ["bash", os.path.join(self.args.raiz, "scripts", "executar.sh")] + list(argumentos),
            env=self.env(), stdout=saida, stderr=subprocess.STDOUT, start_new_session=True)

    def instalacao(self, nome):
        caminho = os.path.join(self.registro, "instalacao", nome)
        return open(caminho, encoding="latin-1").read() if os.path.exists(caminho) else ""

    def ativa(self, nome, confere=True):
        # Without a window manager a window once given the focus keeps it:
        # each window of VbPerifericos is given it in turn.
        self.janela(nome)
        self.tela.xdotool("search", "--limit", "1", "--name", "^" + nome, "windowfocus",
                          "--sync")
        if confere:
            self.foco(nome)

    def volta_principal(self):
        self.sem_janela("Configura")
        # The frame hands the focus to a child window of another name.
        self.ativa("VbPerifericos", confere=False)

    def fecha_caixa_mensagem(self):
        self.ativa("RE RUR")
        self.tela.teclas("Return")
        self.sem_janela("RE RUR")


def main():
    preparo = prepara("dispositivos_e2e", "vbdispositivos_e2e_")
    args, pasta, tela = preparo
    s = Perifericos(args, tela, pasta)
    etapa = "start"
    try:
        # The serial ports come from the settings key, not the machine.
        os.makedirs(s.registro, mode=0o700)
        with open(os.path.join(s.registro, "maquina.ini"), "w") as f:
            f.write("[HARDWARE\\DEVICEMAP\\SERIALCOMM]\r\nSerial0=ttyS0\r\nSerial1=ttyUSB0\r\n")

        etapa = "VbPerifericos: login"
        s.inicia_com("perifericos")
        # Started alone: the company list with the login over it.
        s.login("SUPERVISOR", 0)
        try:
            s.janela("VbPerifericos", limite=30)
        except Falha:
            # The company list may wait for its own OK.
            s.foco("Empresa")
            tela.teclas("Return")
            s.janela("VbPerifericos")
        s.foco("VbPerifericos")

        etapa = "VbPerifericos: fiscal printer"
        tela.teclas("alt+i")
        s.ativa("Configura")
        # Enter moves between fields here: buttons are pressed with space.
        tela.teclas("Up", "Up", "Up", "Up")  # Bematech, the first maker
        tela.teclas("Tab", "Tab")            # past "Utiliza porta USB?" to the port
        tela.teclas("Down")                  # ttyS0
        tela.teclas(*(["Tab"] * 5))          # drawer, logs, "Limpar", OK
        tela.teclas("space")
        s.fecha_caixa_mensagem()     # done, with the serial number
        s.sem_janela("Configura")
        ini = s.instalacao("BemaFI32.ini")
        for texto in ("Porta=ttyS0", "[SoftwareHouse]", "ProtocoloUnico=0"):
            if texto not in ini:
                raise Falha("BemaFI32.ini lacks %s:\n%s" % (texto, ini))

        etapa = "VbPerifericos: scale"
        with open(os.path.join(s.registro, "instalacao", "Balanca.txt"), "w") as f:
            f.write("1,250\r\n")
        s.volta_principal()
        tela.teclas("alt+b")
        s.ativa("Configura")
        tela.teclas("Down")                        # model 1
        tela.teclas("Tab", "Down")                 # ttyS0
        tela.teclas("Tab", *(["Down"] * 7))        # 9600
        tela.teclas("Tab", *(["Down"] * 4))        # 8
        tela.teclas("Tab", *(["Down"] * 3))        # "Nenhum"
        tela.teclas("Tab", "Down")                 # 1
        tela.teclas("Tab", *(["Down"] * 3))        # 500
        tela.teclas("Tab", "space")                # "Aplicar"
        espera("the scale settings stored",
               lambda: "BitsPorSegundo=9600" in s.instalacao("VbPivo.ini"))
        tela.teclas("Tab", "space")                # "Testar"
        s.fecha_caixa_mensagem()
        s.ativa("Configura")
        tela.teclas("Escape")
        s.sem_janela("Configura")
        balanca = s.instalacao("VbPivo.ini")
        for texto in ("Modelo=1", "Porta=1", "BitsDeDados=8", "Paridade=0", "BitsDeParada=0",
                      "Timeout=500"):
            if texto not in balanca:
                raise Falha("VbPivo.ini [Balanca] lacks %s:\n%s" % (texto, balanca))

        etapa = "VbPerifericos: TEF folders"
        requisicao = os.path.join(s.registro, "instalacao", "PAYGO", "Req")
        resposta = os.path.join(s.registro, "instalacao", "PAYGO", "Resp")
        s.volta_principal()
        tela.teclas("alt+t")
        s.ativa("Configura")
        tela.teclas("ctrl+a")
        tela.digita(requisicao)
        tela.teclas("Tab", "ctrl+a")
        tela.digita(resposta)
        tela.teclas("Tab", "space")  # OK
        s.sem_janela("Configura")
        tef = s.instalacao("VbPivo.ini")
        if requisicao not in tef or resposta not in tef:
            raise Falha("VbPivo.ini [TEF] lacks the folders:\n" + tef)
        s.para()

        etapa = "till: login and day opening"
        s.inicia()
        s.login("CAIXA", 1)
        s.janela("Venda")
        s.sem_mensagem()
        s.foco("Venda")
        s.abre_dia()

        etapa = "till: weighed from the reading file"
        inicio = len(s.bobina())
        tela.digita("P0121")
        tela.teclas("Return")
        s.na_bobina("Queijo Mussarela 200g", inicio)
        s.sem_mensagem()
        os.remove(os.path.join(s.registro, "instalacao", "Balanca.txt"))

        etapa = "till: scale message and typed weight"
        antes = len(s.bobina())
        tela.digita("P0121")
        tela.teclas("Return")
        s.janela("Mensagem Balan")
        s.foco("Mensagem Balan")
        tela.teclas("Return")  # inert: the message stays
        tela.teclas("Tab", "space")  # "Informar"
        s.janela("Informa")
        s.foco("Informa")
        tela.digita("0,750")
        tela.teclas("Tab", "space")  # OK
        s.sem_janela("Mensagem Balan")
        espera("the typed weight on the tape", lambda: "0,75" in s.bobina()[antes:])

        etapa = "till: payment"
        s.abre_pagamento()
        tela.teclas("F9")
        s.finaliza(inicio)
        bobina = s.bobina()[inicio:]
        if not re.search(r"1,25\d*\s*KG", bobina) or not re.search(r"0,75\d*\s*KG", bobina):
            raise Falha("the tape lacks a weight:\n" + bobina)
        listagem = s.cupons("local")
        if not re.search(r"quantidade=1,25", listagem) or not re.search(r"quantidade=0,75",
                                                                        listagem):
            raise Falha("the stored coupon lacks a weight:\n" + listagem)

        etapa = "till: TEF administrative"
        antes = len(s.bobina())
        tela.teclas("F8")
        s.janela("Painel de Controle")
        tela.teclas("0")
        s.janela("Painel Administrativo")
        tela.teclas("6")
        # The cashier may not: a supervisor authorises.
        s.janela("Solicitar Autoriza")
        s.foco("Solicitar Autoriza")
        tela.digita("SUPERVISOR")
        tela.teclas("Tab")
        tela.digita(s.senha(0))
        tela.teclas("Return", "Return")
        s.janela("Transa")
        s.foco("Transa")
        tela.teclas("space")  # "CIELO / REDECARD"
        s.na_bobina("TEF SIMULADO", antes)

        etapa = "till: printer information"
        espera("no dialog left", lambda: not any(
            j.startswith(("Transa", "Painel")) for j in tela.janelas()))
        if "RE RUR" in tela.janelas():
            s.foco("RE RUR")
            tela.teclas("Return")
        s.foco("Venda")
        tela.teclas("F8")
        s.janela("Painel de Controle")
        tela.teclas("0")
        s.janela("Painel Administrativo")
        tela.teclas("7")
        s.janela("Informa")
        s.foco("Informa")
        tela.teclas("Escape")
        s.sem_janela("Informa")
        s.sem_mensagem()
        print("dispositivos_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("dispositivos_e2e", "vbdispositivos_e2e_falha.png", tela, pasta, etapa, e)
    finally:
        s.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
