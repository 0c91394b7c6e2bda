#!/usr/bin/env python3
"""The launcher and the COO-log viewer on the demo site, as a supervisor
uses them.

The till is first started alone (`executar.sh caixa`) so that this machine
has its local base. Then the run command opens the launcher: the identification file (480) is checked by
the PAF reader, the supervisor logs in, "Emissão Cupom Fiscal" opens the
till without a login (its command line carries -EDEMO and no token, the
session file is gone), "Programação ECF / Alíquotas" is refused (425) while
the till runs, and once the till is closed "Menu Fiscal..." writes today's
PAF-ECF registers file, which the reader accepts; "Exportação de
Cupons" starts the export program. Leaving the launcher ends
the run command: nothing is left. Then `executar.sh controle`: "Visualizar"
for today and the Menu Fiscal's LX on the tape. On failure the screen is
kept as a PNG next to the log.
"""

import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "vbcaixa", "e2e"))
from caixa_e2e import (Caixa, confere_registros_paf, espera, Falha,  # noqa: E402
                       arquivos_registros, prepara, relata_falha)


class Pivo(Caixa):
    """The run command with or without a program word."""

    def inicia_com(self, *argumentos):
        self.execucoes += 1
        saida = open(os.path.join(self.pasta, "executar%d.log" % self.execucoes), "w")
        self.processo = subprocess.Popen(
            ["bash", os.path.join(self.args.raiz, "scripts", "executar.sh")] + list(argumentos),
            env=self.env(), stdout=saida, stderr=subprocess.STDOUT, start_new_session=True)

    def ativa(self, nome):
        # Without a window manager the focus is given by hand.
        self.janela(nome)
        self.tela.xdotool("search", "--limit", "1", "--name", "^" + nome, "windowfocus", "--sync")
        self.foco(nome)

    def entra(self, linha_senha):
        def aberta(nome):
            return any(j.startswith(nome) for j in self.tela.janelas())
        espera("the company or the login box", lambda: aberta("Empresa") or aberta("Usuário"))
        if not aberta("Usuário"):
            self.ativa("Empresa")
            self.tela.teclas("Return")  # the only company, DEMO
        self.ativa("Usuário")
        self.tela.digita("SUPERVISOR")
        self.tela.teclas("Tab")
        self.tela.digita(self.senha(linha_senha))
        self.tela.teclas("Return", "Return")

    def processos_sessao(self):
        """(pid, name) of every process of the run command's session."""
        achados = []
        for nome in os.listdir("/proc"):
            if not nome.isdigit():
                continue
            try:
                stat = open("/proc/%s/stat" % nome).read()
            except OSError:
                continue
            campos = stat[stat.rindex(")") + 2:].split()
            if int(campos[3]) == self.processo.pid:
                achados.append((int(nome), stat[stat.index("(") + 1:stat.rindex(")")]))
        return achados

    def pid_de(self, programa):
        for pid, nome in self.processos_sessao():
            if nome.lower() == programa.lower():
                return pid
        return 0

    def confere_identificacao(self):
        instalacao = os.path.join(self.registro, "instalacao")
        r = subprocess.run([sys.executable, os.path.join(self.args.raiz, "test", "paf",
                                                         "paf_leitor.py"),
                            "identificacao", os.path.join(instalacao, "RE RUR.TXT"),
                            "--instalacao", instalacao,
                            "--chave", os.path.join(self.registro, "ChaveEAD.pem")],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise Falha("the PAF reader refused the identification file: " + r.stdout + r.stderr)

    def termina(self, limite=60):
        espera("the run command to end", lambda: self.processo.poll() is not None, limite)
        if self.processos_sessao():
            raise Falha("processes left: %s" % self.processos_sessao())


def main():
    preparo = prepara("pivo_e2e", "vbpivo_e2e_")
    if preparo is None:
        return 77
    args, pasta, tela = preparo
    s = Pivo(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "the till alone: its local base"
        s.inicia_com("caixa")
        s.aceita_identificacao()
        s.login("CAIXA", 1)
        s.janela("Venda")
        s.sem_mensagem()
        s.foco("Venda")
        s.abre_dia()  # the local base is whole once the day is open
        s.foco("Venda")
        s.para()

        etapa = "the launcher: 480 and the login"
        s.inicia_com()
        s.aceita_identificacao()
        s.confere_identificacao()
        s.entra(0)
        s.ativa("QH - VbPivo")
        s.sem_mensagem()

        etapa = "Emissão Cupom Fiscal"
        # Keys sent before the menu's first enabling pass are lost: again
        # while no till process exists (it exists at once when started).
        for _ in range(3):
            s.ativa("QH - VbPivo")
            tela.teclas("alt+m", "c")
            try:
                espera("the till started", lambda: s.pid_de("vbcaixa") != 0, 10)
                break
            except Falha:
                tela.teclas("Escape", "Escape")
        espera("the till started", lambda: s.pid_de("vbcaixa") != 0)
        pid = s.pid_de("vbcaixa")
        argumentos = open("/proc/%d/cmdline" % pid, "rb").read().split(b"\0")
        if b"-EDEMO" not in argumentos or not any(a.startswith(b"-U") for a in argumentos):
            raise Falha("the till's arguments: %r" % argumentos)
        if any(re.fullmatch(rb"[0-9a-f]{64}", a.split(b"=")[-1]) for a in argumentos if a):
            raise Falha("a token on the till's command line: %r" % argumentos)
        ambiente = open("/proc/%d/environ" % pid, "rb").read().split(b"\0")
        arquivos = [a.split(b"=", 1)[1] for a in ambiente if a.startswith(b"VB_SESSAO_LANCADOR=")]
        if not arquivos:
            raise Falha("the till was started without its session file")
        s.aceita_identificacao()
        s.janela("Venda")
        espera("the session file read and removed", lambda: not os.path.exists(arquivos[0]))
        if "Usuário" in tela.janelas():
            raise Falha("the till asked for a login")

        etapa = "ECF programming while the till runs"
        s.ativa("QH - VbPivo")
        tela.teclas("alt+c", "r", "a")
        s.ativa("RE RUR")  # 425
        tela.teclas("Return")
        s.sem_janela("RE RUR")
        if any(j.startswith("Programa") for j in tela.janelas()):
            raise Falha("the programming dialog opened while the till runs")

        etapa = "the till closed"
        os.kill(pid, signal.SIGTERM)
        espera("the till to end", lambda: s.pid_de("vbcaixa") == 0)

        etapa = "Menu Fiscal... and the PAF-ECF registers of today"
        s.ativa("QH - VbPivo")
        tela.teclas("alt+f", "Return")
        s.ativa("Menu Fiscal")
        tela.teclas(*(["Down"] * 8), "Return")
        s.ativa("Menu Fiscal - Registros PAF-ECF")
        for _ in range(12):
            tela.teclas("Return")
            try:
                espera("message 191", lambda: "RE RUR" in tela.janelas(), 2)
                break
            except Falha:
                pass
        s.ativa("RE RUR")
        tela.teclas("Return")
        s.sem_janela("RE RUR")
        espera("the PAF registers file", lambda: arquivos_registros(s))
        confere_registros_paf(args, s)
        if "Menu Fiscal" in tela.janelas():
            s.ativa("Menu Fiscal")
            tela.teclas("Escape")
            s.sem_janela("Menu Fiscal")

        etapa = "Exportação de Cupons"
        s.ativa("QH - VbPivo")
        tela.teclas("alt+c", "x")
        espera("the coupon export started", lambda: s.pid_de("vbenviocupons") != 0)
        os.kill(s.pid_de("vbenviocupons"), signal.SIGTERM)
        espera("the coupon export to end", lambda: s.pid_de("vbenviocupons") == 0)

        etapa = "leaving the launcher"
        s.ativa("QH - VbPivo")
        tela.teclas("alt+a", "s")
        s.termina()

        etapa = "VbControle: Visualizar for today"
        s.inicia_com("controle")
        s.entra(0)
        s.ativa("QH - VbControle")
        hoje = time.strftime("%d%m%Y")
        tela.digita(hoje)
        tela.teclas("Tab")
        tela.digita(hoje)
        tela.teclas("Tab", "Return")
        s.foco("QH - VbControle")  # a box (179) would take the focus
        s.sem_mensagem()

        etapa = "VbControle: Menu Fiscal... and LX"
        depois = len(s.bobina())
        tela.teclas("alt+m", "Return")
        s.ativa("Menu Fiscal")
        tela.teclas("Return")  # LX is selected at the start
        s.na_bobina("LEITURA X", depois)
        s.ativa("RE RUR")  # 24
        tela.teclas("Return")
        s.sem_janela("Menu Fiscal")
        s.ativa("QH - VbControle")
        tela.teclas("alt+a", "s")
        s.termina()
        print("pivo_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("pivo_e2e", "vbpivo_e2e_falha.png", tela, pasta, etapa, e)
    finally:
        s.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
