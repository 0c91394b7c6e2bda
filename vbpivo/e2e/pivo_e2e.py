#!/usr/bin/env python3
"""The launcher and the COO-log viewer on the demo site, as a supervisor
uses them.

On a fresh site (no local base yet) the run command opens the launcher:
the identification file (480) is checked by the PAF reader, the supervisor
logs in, "Emissão Cupom Fiscal" opens the till without a login (its command
line carries -EDEMO and no token, the session file is gone), which
downloads its base, opens the day and sells one item, which reaches the
server. "Programação ECF / Alíquotas" is refused (425) while the till runs
and opens once it is closed, while a till of another installation (a
process of this user named like it) runs all along; "Cupons Fiscais Emitidos..." for branch 1
starts the report program, whose window shows the stored coupon (copied
from its view) and prints it to a PDF (read back with pdftotext);
"Configurações de Periféricos..." opens the device settings program without
a login; "Menu Fiscal..." writes today's PAF-ECF registers file, which the
reader accepts; "Sped 1600..." writes the register 1600 file, which the
tax reader accepts; "Exportação de Cupons" starts the export program.
Leaving the launcher ends the run command: nothing is left. Then
`executar.sh controle`: "Visualizar" for today fills the grid with the
day's log rows (counted on the screen), and the Menu Fiscal's LX is on the
tape. On failure the screen is kept as a PNG next to the log.
"""

import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "vbcaixa", "e2e"))
from caixa_e2e import (confere_registros_paf, espera, Falha, processos,  # noqa: E402
                       arquivos_registros, prepara, relata_falha, vende_um_item)
from envio_e2e import Envio  # noqa: E402
from menufiscal_e2e import aceita_mensagem, aperta_ate_mensagem  # noqa: E402
from selecao_x import area_transferencia  # noqa: E402


class Pivo(Envio):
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

    def processos_sessao(self):
        """(pid, name) of every process of the run command's session."""
        return [(pid, comando) for pid, comando, campos in processos()
                if int(campos[3]) == self.processo.pid]

    def abre_lancador(self, apelido, linha, depois_identificacao=None):
        """The run command without a word: 480 accepted, that user's login,
        the launcher's window with no message."""
        self.inicia_com()
        self.aceita_identificacao()
        if depois_identificacao:
            depois_identificacao()
        self.entra("QH - VbPivo", apelido, linha)
        self.ativa("QH - VbPivo")
        self.sem_mensagem()

    def emissao_cupom_fiscal(self):
        """"Movimentos -> Emissão Cupom Fiscal..." until the till's process
        exists; its pid."""
        # Keys sent before the menu's first enabling pass are lost: again
        # while no till process exists (it exists at once when started).
        for _ in range(3):
            self.ativa("QH - VbPivo")
            self.tela.teclas("alt+m", "c")
            try:
                espera("the till started", lambda: self.pid_de("vbcaixa") != 0, 10)
                break
            except Falha:
                self.tela.teclas("Escape", "Escape")
        espera("the till started", lambda: self.pid_de("vbcaixa") != 0)
        return self.pid_de("vbcaixa")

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

    def relatorio_cupons(self, coo):
        """Relatórios > "Cupons Fiscais Emitidos..." for today and branch 001
        (the demo supervisor works in that branch only; all branches is 866): the report program
        gets the report file, which lists the stored coupon."""
        log = os.path.join(self.registro, "listagens.log")

        def execucoes():
            return open(log).read().splitlines() if os.path.exists(log) else []
        antes = len(execucoes())
        self.ativa("QH - VbPivo")
        self.tela.teclas("alt+r", "c")
        self.ativa("Relatórios - Cupons Emitidos")
        hoje = time.strftime("%d%m%Y")
        # Dates, then the two COO numbers, then the branch by its code.
        self.tela.digita(hoje)
        self.tela.teclas("Tab")
        self.tela.digita(hoje)
        self.tela.teclas("Tab", "Tab", "Tab")
        self.tela.digita("001")
        self.tela.teclas("Tab")
        # Enter walks the fields to OK and presses it.
        for _ in range(16):
            self.tela.teclas("Return")
            try:
                espera("the report program's run", lambda: len(execucoes()) > antes, 2)
                break
            except Falha:
                self.sem_mensagem()
        espera("the report program's run", lambda: len(execucoes()) > antes)
        linha = execucoes()[antes]
        if not re.search(r"-ECFE\S*1\.tmp -TV \|", linha):
            raise Falha("the report program's arguments: " + linha)
        # The report program shows the report in a window of its own: its
        # text is copied from the view as a user would (select all, copy).
        relatorio = linha.split(" | ")[1]
        titulo = "VbListagens - Relatório CFE"
        self.ativa(titulo)

        def lista_cupom(texto):
            if "Relatório CFE" not in texto:
                return False
            # A coupon's row starts with its COO; its items are indented.
            linhas = texto[texto.index("Relatório CFE"):].splitlines()[1:]
            return any(linha.split()[0].isdigit() and int(linha.split()[0]) == coo
                       for linha in linhas if linha.strip() and not linha.startswith("    "))

        def copiado():
            self.tela.teclas("ctrl+a", "ctrl+c")
            return lista_cupom(self.area_transferencia())
        espera("the coupon %d in the report window" % coo, copiado, 30)
        # "Imprimir" writes the PDF beside the report file; with no viewer
        # on this display a box says where it is.
        pdf = relatorio[:relatorio.rindex(".")] + ".pdf"
        self.tela.teclas("alt+i")
        espera("the report's PDF", lambda: os.path.exists(pdf))

        def texto_pdf():
            r = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True)
            return r.stdout.decode("utf-8", "replace") if r.returncode == 0 else ""
        espera("the coupon %d in the report's PDF" % coo, lambda: lista_cupom(texto_pdf()), 10)
        try:
            espera("the box telling where the PDF is",
                   lambda: "VbListagens - Impressão" in self.tela.janelas(), 10)
            self.ativa("VbListagens - Impressão")
            self.tela.teclas("Return")
        except Falha:
            pass  # a viewer opened it
        self.ativa(titulo)
        self.tela.teclas("Escape")
        self.sem_janela(titulo)
        self.sem_janela("Relatórios - Cupons Emitidos")
        self.sem_mensagem()

    def sped_1600(self):
        """"Sped 1600..." for branch 001, today, profile A, purpose 0: the
        register 1600 file, which the tax reader accepts."""
        titulo = "Sped Fiscal"
        self.ativa("QH - VbPivo")
        self.tela.teclas("alt+r", "a", "p")
        self.ativa(titulo)
        # The first field, the branch, by its code (the branch number is
        # no code: "1" is refused with 100); today's dates are filled in;
        # Enter walks to the profile and the purpose, each given its first
        # choice, then to OK.
        self.tela.digita("001")
        self.tela.teclas("Return")
        self.tela.teclas("Return", "Return", "Down", "Return", "Down")
        aperta_ate_mensagem(self)
        self.janela("RE RUR", 240)  # 191 with the file's name
        aceita_mensagem(self)
        destino = os.path.join(self.registro, "instalacao", "Arquivos-Eletronicos", "DEMO",
                               "SPED_1600_%s.txt" % time.strftime("%m%Y"))
        espera("the register 1600 file", lambda: os.path.exists(destino))
        r = subprocess.run([sys.executable, os.path.join(self.args.raiz, "vbnucleo", "sped",
                                                         "fisco_leitor.py"), "1600", destino],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise Falha("the reader refused the register 1600 file: " + r.stdout + r.stderr)
        if titulo in self.tela.janelas():
            self.tela.teclas("Escape")
            self.sem_janela(titulo)

    def area_transferencia(self):
        """The text on the virtual display's clipboard."""
        return area_transferencia(self.tela.display, 2) or ""

    def linhas_tela(self):
        """The screen's pixel rows, as bytes (the virtual display's dump)."""
        dados = open(os.path.join(self.tela.fb, "Xvfb_screen0"), "rb").read()
        h = struct.unpack(">25I", dados[:100])
        inicio, altura, bpl = h[0] + h[19] * 12, h[5], h[12]
        return [dados[inicio + y * bpl:inicio + (y + 1) * bpl] for y in range(altura)]

    def termina(self, limite=60):
        espera("the run command to end", lambda: self.processo.poll() is not None, limite)
        if self.processos_sessao():
            raise Falha("processes left: %s" % self.processos_sessao())


def faixas_mudadas(antes, depois):
    """Bands of consecutive pixel rows that changed, at least 4 rows high
    (a line of text)."""
    faixas, altura = 0, 0
    for mudou in [a != d for a, d in zip(antes, depois)] + [False]:
        if mudou:
            altura += 1
            continue
        faixas += altura >= 4
        altura = 0
    return faixas


def caixa_alheio(pasta):
    """A process of this user named like the till, outside this site's
    installation folder: what another installation's till looks like to a
    check by name."""
    outra = os.path.join(pasta, "outra_instalacao")
    os.makedirs(outra)
    nome = os.path.join(outra, "vbcaixa")
    shutil.copy(shutil.which("sleep"), nome)
    return subprocess.Popen([nome, "3600"])


def main():
    preparo = prepara("pivo_e2e", "vbpivo_e2e_")
    args, pasta, tela = preparo
    s = Pivo(args, tela, pasta)
    alheio = caixa_alheio(pasta)
    etapa = "start"
    try:
        etapa = "the launcher on a fresh site: 480 and the login"
        s.abre_lancador("SUPERVISOR", 0, s.confere_identificacao)

        etapa = "Emissão Cupom Fiscal"
        pid = s.emissao_cupom_fiscal()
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

        etapa = "the till started by the launcher: its base downloaded, the day and a sale"
        s.ativa("Venda")
        s.sem_mensagem()
        s.abre_dia(autorizacao=False)
        coo = vende_um_item(s)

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

        etapa = "ECF programming once the till is closed"
        if alheio.poll() is not None:
            raise Falha("the other installation's till ended early")
        s.ativa("QH - VbPivo")
        tela.teclas("alt+c", "r", "a")
        espera("the programming dialog or a box", lambda: any(
            j.startswith("Programação de Alíquotas") or j == "RE RUR"
            for j in tela.janelas()))
        if "RE RUR" in tela.janelas():
            raise Falha("425 with only another installation's till running")
        s.ativa("Programação de Alíquotas")
        s.sem_mensagem()
        tela.teclas("Escape")
        s.sem_janela("Programação de Alíquotas")

        etapa = "Relatórios: Cupons Fiscais Emitidos for branch 1"
        s.relatorio_cupons(coo)

        etapa = "Configurações de Periféricos: the device settings without a login"
        s.ativa("QH - VbPivo")
        tela.teclas("alt+c", "c")
        espera("the device settings started", lambda: s.pid_de("vbperifericos") != 0)
        espera("the device settings' window or a box", lambda: any(
            j.startswith("VbPerifericos") or j == "RE RUR" for j in tela.janelas()))
        if "RE RUR" in tela.janelas():
            s.aceita_identificacao()
        s.janela("VbPerifericos")
        if any(j.startswith("Usuário") or j.startswith("Empresa") for j in tela.janelas()):
            raise Falha("the device settings asked for a login")
        os.kill(s.pid_de("vbperifericos"), signal.SIGTERM)
        espera("the device settings to end", lambda: s.pid_de("vbperifericos") == 0)

        etapa = "Menu Fiscal... and the PAF-ECF registers of today"
        s.ativa("QH - VbPivo")
        tela.teclas("alt+f", "Return")
        s.ativa("Menu Fiscal")
        tela.teclas(*(["Down"] * 8), "Return")
        s.ativa("Menu Fiscal - Registros PAF-ECF")
        # Enter walks to OK; a late Enter may close 191 before it is seen,
        # so the file written is what ends the walk.
        for _ in range(12):
            if arquivos_registros(s) or "RE RUR" in tela.janelas():
                break
            tela.teclas("Return")
            try:
                espera("message 191", lambda: "RE RUR" in tela.janelas() or
                       arquivos_registros(s), 2)
            except Falha:
                pass
        espera("the PAF registers file", lambda: arquivos_registros(s))
        try:
            espera("message 191", lambda: "RE RUR" in tela.janelas(), 5)
            aceita_mensagem(s)
        except Falha:
            pass  # already closed by a late Enter
        confere_registros_paf(args, s)
        if "Menu Fiscal" in tela.janelas():
            s.ativa("Menu Fiscal")
            tela.teclas("Escape")
            s.sem_janela("Menu Fiscal")

        etapa = "Arquivos Eletrônicos: Sped 1600, A and 0"
        s.sped_1600()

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
        s.entra("QH - VbControle", "SUPERVISOR", 0)
        s.ativa("QH - VbControle")
        hoje = time.strftime("%d%m%Y")
        tela.digita(hoje)
        tela.teclas("Tab")
        tela.digita(hoje)
        tela.teclas("Tab")
        antes = s.linhas_tela()
        tela.teclas("Return")
        s.foco("QH - VbControle")  # a box (179) would take the focus
        s.sem_mensagem()
        # Without a way to read the grid's cells, its rows are counted on
        # the screen: at least the day's opening and the coupon sold.
        espera("the log's rows in the grid",
               lambda: faixas_mudadas(antes, s.linhas_tela()) >= 2, 30)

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
        alheio.kill()
        alheio.wait()
        s.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
