#!/usr/bin/env python3
"""The coupon export program, started alone as a person would.

The run command sets up a fresh demo site in a temporary folder and starts
the till: a cashier logs in, a supervisor opens the day and one item is sold
for cash; once the coupon is on the server the till is closed. Then the run
command's word "envio-cupons" starts VbEnvioCupons alone: the supervisor
types the login, the demo's coupon layout is shown, and "Gerar" opens the
coupon export with every branch and today's dates; Enter walks to OK and
message 191 names the file. The file's lines are read by the independent
export reader against the coupons stored on the server (as
vb_dados_exportacao lists them): the sale's coupon, item and payment lines.
On failure the screen is kept as a PNG next to the log.
"""

import json
import os
import re
import subprocess
import sys
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(AQUI, "..", "..", "test", "export"))
from caixa_e2e import (Caixa, espera, Falha, LIMITE, prepara, relata_falha,  # noqa: E402
                       vende_um_item)
import export_leitor  # noqa: E402


class Envio(Caixa):
    """The run command started with a word: the export program instead."""

    def inicia_com(self, palavra):
        self.execucoes += 1
        saida = open(os.path.join(self.pasta, "executar%d.log" % self.execucoes), "w")
        self.processo = subprocess.Popen(
            ["bash", os.path.join(self.args.raiz, "scripts", "executar.sh"), palavra],
            env=self.env(), stdout=saida, stderr=subprocess.STDOUT, start_new_session=True)

    def entra(self, programa, apelido, linha):
        """Login typed, the company list and any start-up notice accepted,
        until the program's window shows."""
        tentativas = 0
        ultima = 0.0
        fim = time.monotonic() + LIMITE
        while time.monotonic() < fim:
            abertas = self.tela.janelas()
            if any(j.startswith(programa) for j in abertas) and not any(
                    j.startswith(n) for j in abertas for n in ("Usuário", "RE RUR", "Empresa")):
                return
            if self.processo.poll() is not None:
                raise Falha("the run command ended (see executar%d.log)" % self.execucoes)
            if "RE RUR" in abertas:
                # A notice, or a refused login over the login box: that box
                # takes no key until the message is answered.
                self.aperta("RE RUR", "Return")
            elif any(j.startswith("Usuário") for j in abertas):
                if time.monotonic() - ultima > 5:
                    if tentativas:
                        # The last login's keys did not all land where they
                        # were meant (a key lost leaves the next ones in the
                        # wrong field): the box is closed and the company
                        # box's OK opens a new one, its name field focused.
                        print("envio_e2e: login %d did not take: %s" % (tentativas,
                                                                        sorted(abertas)))
                        self.tela.png(os.path.join(self.pasta, "login%d.png" % tentativas))
                        self.aperta("Usuário", "Escape")
                    elif self.aperta("Usuário", None):
                        self.login(apelido, linha)
                    tentativas += 1
                    ultima = time.monotonic()
            elif any(j.startswith("Empresa") for j in abertas):
                # The login box may open meanwhile and keep the focus: then
                # the next pass types the login instead.
                if self.aperta("Empresa", "Return"):
                    ultima, tentativas = 0.0, 0
            time.sleep(0.3)
        raise Falha("window %s after the login" % programa)

    def aperta(self, nome, tecla):
        """The key (if any) in the window of that name once it holds the
        focus; False when another window kept it."""
        self.tela.xdotool("search", "--limit", "1", "--name", "^" + nome, "windowfocus")
        try:
            espera("the focus on " + nome, lambda: self.tela.xdotool(
                "getwindowfocus", "getwindowname").strip().startswith(nome), 5)
        except Falha:
            return False
        if tecla:
            self.tela.teclas(tecla)
            time.sleep(0.5)
        return True

    def ativa(self, nome):
        # Without a window manager a new window is not given the focus. A
        # window is named before it is mapped, and refuses the focus until
        # then: ask again until it holds, as a window manager gives it on map.
        def pede():
            self.tela.xdotool("search", "--limit", "1", "--name", "^" + nome, "windowfocus")
        pede()
        self.foco(nome, pede)

    def exportacoes(self):
        pasta = os.path.join(self.registro, "instalacao", "Arquivos-Eletronicos", "DEMO")
        if not os.path.isdir(pasta):
            return []
        return [os.path.join(pasta, n) for n in os.listdir(pasta)
                if n.startswith("CUPONS") and n.endswith(".txt")]


def main():
    preparo = prepara("envio_e2e", "vbenvio_e2e_")
    args, pasta, tela = preparo
    dados = os.path.join(args.build, "test", "export", "vb_dados_exportacao")
    s = Envio(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "till: login, day opening and a sale"
        s.inicia()
        s.login("CAIXA", 1)
        s.janela("Venda")
        s.sem_mensagem()
        s.foco("Venda")
        s.abre_dia()
        coo = vende_um_item(s)
        s.para()

        etapa = "VbEnvioCupons: login"
        s.inicia_com("envio-cupons")
        s.entra("VbEnvioCupons", "SUPERVISOR", 0)
        s.ativa("VbEnvioCupons")

        etapa = "VbEnvioCupons: Gerar"
        tela.teclas("alt+r")  # "Ge&rar"
        s.janela("Gerar Exporta")
        s.ativa("Gerar Exporta")
        # Every branch, no printer, today's dates: Enter walks to OK.
        for _ in range(8):
            tela.teclas("Return")
            try:
                espera("message 191", lambda: "RE RUR" in tela.janelas(), 2)
                break
            except Falha:
                pass
        s.janela("RE RUR", 120)
        s.ativa("RE RUR")
        tela.png(os.path.join(pasta, "mensagem_exportacao.png"))
        tela.teclas("Return")
        s.sem_janela("RE RUR")
        s.sem_janela("Gerar Exporta")
        arquivos = espera("the coupon export file", s.exportacoes)
        s.para()

        etapa = "the export file against the stored coupons"
        hoje = time.strftime("%Y%m%d")
        r = subprocess.run([dados, "DEMO", "CUPONS", "1", "0", "0", hoje, hoje], env=s.env(),
                           capture_output=True, timeout=120)
        if r.returncode != 0:
            raise Falha("vb_dados_exportacao: %s" % r.stderr.decode("latin-1"))
        esperado = json.loads(r.stdout.decode("latin-1"))
        with open(arquivos[0], "rb") as f:
            conteudo = f.read().decode("latin-1")
        leitura = export_leitor.le_cupons(conteudo, esperado["configuracao"],
                                          esperado["registros"])
        if leitura.erros:
            raise Falha("the export reader: %s\n%s" % ("; ".join(leitura.erros), conteudo))
        for letra in "CIP":
            if not leitura.linhas.get(letra):
                raise Falha("no %s line:\n%s" % (letra, conteudo))
        if not re.search(r"^C;0*%d;" % coo, conteudo, re.M):
            raise Falha("the sale's COO %d is not in the file:\n%s" % (coo, conteudo))
        print("envio_e2e: %s: %s" % (os.path.basename(arquivos[0]), ", ".join(
            "%s %d" % kv for kv in sorted(leitura.linhas.items()))))
        print("envio_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("envio_e2e", "vbenvio_e2e_falha.png", tela, pasta, etapa, e)
    finally:
        s.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
