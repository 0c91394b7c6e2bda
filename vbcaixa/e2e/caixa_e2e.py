"""What every end-to-end test of the till shares: the virtual display, the
run command's demo site with the till in it, and the waits on visible state.

Tests elsewhere import it by path: sys.path.insert(0, "<raiz>/vbcaixa/e2e").
"""

import argparse
import hashlib
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

LIMITE = 90  # seconds for any one state to show
# The programs the end-to-end drivers call, all installed by scripts/instalar.sh.
FERRAMENTAS = ("Xvfb", "xdotool", "openssl", "pdftotext")


class Falha(Exception):
    pass


class Tela:
    """The virtual display, its screenshots and the keys typed into it."""

    def __init__(self, pasta, tamanho="1024x768"):
        self.fb = os.path.join(pasta, "fb")
        os.makedirs(self.fb)
        self.gerenciador = None
        leitura, escrita = os.pipe()
        registro = os.path.join(pasta, "xvfb.log")
        with open(registro, "w") as saida:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(escrita), "-screen", "0", tamanho + "x24",
                 "-fbdir", self.fb, "-nolisten", "tcp"],
                pass_fds=[escrita], stdout=saida, stderr=subprocess.STDOUT)
        os.close(escrita)
        # A loaded machine may hold back a starting program for long.
        pronto, _, _ = select.select([leitura], [], [], LIMITE)
        numero = os.read(leitura, 16).decode().strip() if pronto else ""
        if not numero:
            estado = self.xvfb.poll()
            raise Falha("Xvfb did not say its display within %d s (%s); its messages: %s"
                        % (LIMITE, "still running" if estado is None else "ended with %d" % estado,
                           ultimas_linhas(registro)))
        # The server may write its number to the pipe more than once and
        # ends when it cannot: the read end stays open while it runs.
        self.pipe = leitura
        self.display = ":" + numero
        # Take the display once clients connect to it several times in a row.
        seguidas = [0]
        ultima = ["(not asked yet)"]

        def conecta():
            r = subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env(),
                               capture_output=True, text=True)
            ultima[0] = "exit %d: %s" % (r.returncode, (r.stdout + r.stderr).strip())
            seguidas[0] = seguidas[0] + 1 if r.returncode == 0 else 0
            if self.xvfb.poll() is not None:
                raise Falha("Xvfb on %s ended with %d; its messages: %s"
                            % (self.display, self.xvfb.returncode, ultimas_linhas(registro)))
            return seguidas[0] == 3
        espera("a client to connect to the virtual display %s three times in a row"
               % self.display, conecta,
               visto=lambda: "xdotool getdisplaygeometry %s; Xvfb's messages: %s"
               % (ultima[0], ultimas_linhas(registro)))

    def env(self):
        e = dict(os.environ)
        e["DISPLAY"] = self.display
        e.pop("WAYLAND_DISPLAY", None)
        return e

    def xdotool(self, *args):
        r = subprocess.run(["xdotool", *args], env=self.env(), capture_output=True, text=True)
        return r.stdout

    def janelas(self):
        return set(self.xdotool("search", "--name", ".", "getwindowname", "%@").splitlines())

    def teclas(self, *teclas):
        self.xdotool("key", "--delay", "60", *teclas)

    def digita(self, texto):
        self.xdotool("type", "--delay", "40", texto)

    def pede_fechamento(self, nome):
        """Asks the window titled `nome` to close as a window manager does on
        Alt+F4 (a WM_DELETE_WINDOW message): the virtual display has no
        window manager to send it."""
        import ctypes
        janelas = [int(j) for j in self.xdotool("search", "--name", "^" + re.escape(nome)).split()]
        if not janelas:
            raise Falha("no window " + nome + " to close")
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class Mensagem(ctypes.Structure):  # XClientMessageEvent inside an XEvent
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("l", ctypes.c_long * 5),
                        ("resto", ctypes.c_long * 24)]
        tela = x11.XOpenDisplay(self.display.encode())
        if not tela:
            raise Falha("no connection to the display " + self.display)
        try:
            protocolos = x11.XInternAtom(tela, b"WM_PROTOCOLS", 0)
            fechar = x11.XInternAtom(tela, b"WM_DELETE_WINDOW", 0)
            for janela in janelas:
                m = Mensagem(type=33, send_event=1, display=tela, window=janela,  # ClientMessage
                             message_type=protocolos, format=32)
                m.l[0], m.l[1] = fechar, 0  # CurrentTime
                x11.XSendEvent(tela, janela, 0, 0, ctypes.byref(m))
            x11.XFlush(tela)
        finally:
            x11.XCloseDisplay(tela)

    def png(self, destino):
        dados = open(os.path.join(self.fb, "Xvfb_screen0"), "rb").read()
        h = struct.unpack(">25I", dados[:100])
        tamanho, largura, altura, ordem, bpl, ncores = h[0], h[4], h[5], h[7], h[12], h[19]
        inicio = tamanho + ncores * 12
        linhas = []
        for y in range(altura):
            linha = dados[inicio + y * bpl:inicio + y * bpl + largura * 4]
            rgb = bytearray()
            for x in range(largura):
                b, g, r = (linha[4 * x], linha[4 * x + 1], linha[4 * x + 2]) if ordem == 0 else \
                    (linha[4 * x + 3], linha[4 * x + 2], linha[4 * x + 1])
                rgb += bytes((r, g, b))
            linhas.append(b"\x00" + bytes(rgb))

        def bloco(tipo, corpo):
            return struct.pack(">I", len(corpo)) + tipo + corpo + \
                struct.pack(">I", zlib.crc32(tipo + corpo) & 0xFFFFFFFF)

        with open(destino, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(bloco(b"IHDR", struct.pack(">IIBBBBB", largura, altura, 8, 2, 0, 0, 0)))
            f.write(bloco(b"IDAT", zlib.compress(b"".join(linhas), 6)))
            f.write(bloco(b"IEND", b""))

    def inicia_gerenciador(self):
        """A light window manager (openbox) on the display, as a shop's
        machine has one: title bars, the focus it gives, its work area. It is
        up once it answers for the screen's desktops; one that ends first, or
        never answers, is reported with its own messages and xdotool's last
        answer."""
        registro = os.path.join(os.path.dirname(self.fb), "openbox.log")
        with open(registro, "w") as saida:
            self.gerenciador = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(),
                                                stdout=saida, stderr=subprocess.STDOUT)
        ultima = ["(not asked yet)"]

        def respondeu():
            r = subprocess.run(["xdotool", "get_num_desktops"], env=self.env(),
                               capture_output=True, text=True)
            ultima[0] = "exit %d: %s" % (r.returncode, (r.stdout + r.stderr).strip())
            if r.returncode == 0:
                return True
            if self.gerenciador.poll() is not None:
                raise Falha("openbox ended with %d before it answered (xdotool: %s); its "
                            "messages: %s" % (self.gerenciador.returncode, ultima[0],
                                              ultimas_linhas(registro)))
            return False

        # A loaded machine may hold back a starting program for long: the
        # bound of any visible state.
        espera("the window manager (openbox, pid %d) to answer xdotool get_num_desktops"
               % self.gerenciador.pid, respondeu,
               visto=lambda: "xdotool %s; openbox still running; its messages: %s"
               % (ultima[0], ultimas_linhas(registro)))

    def fecha(self):
        if self.gerenciador is not None:
            self.gerenciador.terminate()
            try:
                self.gerenciador.wait(10)
            except subprocess.TimeoutExpired:
                self.gerenciador.kill()
        self.xvfb.terminate()
        try:
            self.xvfb.wait(10)
        except subprocess.TimeoutExpired:
            self.xvfb.kill()


def processos():
    """(pid, command name, the stat fields after the name) of every process,
    read from /proc (no procps)."""
    for nome in os.listdir("/proc"):
        if not nome.isdigit():
            continue
        try:
            stat = open("/proc/%s/stat" % nome).read()
        except OSError:
            continue
        fim = stat.rindex(")")
        yield int(nome), stat[stat.index("(") + 1:fim], stat[fim + 2:].split()


def processos_do_grupo(grupo):
    """The live processes of a process group."""
    return [pid for pid, _, campos in processos() if campos[0] != "Z" and int(campos[2]) == grupo]


def ultimas_linhas(arquivo, quantas=10):
    """The last lines of a program's log, on one line, or why there are none."""
    try:
        with open(arquivo, errors="replace") as f:
            linhas = f.read().splitlines()[-quantas:]
    except OSError as erro:
        return "(%s)" % erro
    return " | ".join(linhas) if linhas else "(none)"


def espera(descricao, condicao, limite=LIMITE, visto=None):
    """Polls condicao until it holds; a time-out says what was awaited, for
    how long, and (with visto) what was seen last."""
    fim = time.monotonic() + limite
    while time.monotonic() < fim:
        valor = condicao()
        if valor:
            return valor
        time.sleep(0.2)
    texto = "timed out waiting for: %s (%d s)" % (descricao, limite)
    if visto is not None:
        texto += "; last seen: " + visto()
    raise Falha(texto)


class Caixa:
    def __init__(self, args, tela, pasta):
        self.args, self.tela, self.pasta = args, tela, pasta
        self.registro = os.path.join(pasta, "registro")
        self.execucoes = 0
        self.processo = None

    def env(self):
        e = self.tela.env()
        e.update(VB_REGISTRY=self.registro, VB_BUILD_DIR=self.args.build, VB_SEM_PREPARO="1")
        return e

    def inicia(self):
        self.execucoes += 1
        saida = open(os.path.join(self.pasta, "executar%d.log" % self.execucoes), "w")
        self.processo = subprocess.Popen(
            ["bash", os.path.join(self.args.raiz, "scripts", "executar.sh"), "caixa"], env=self.env(),
            stdout=saida, stderr=subprocess.STDOUT, start_new_session=True)
        self.aceita_identificacao()

    def aceita_identificacao(self):
        """Every start writes the PAF identification file and says so (480)
        in a box titled with the product's name: the box is accepted and
        the signed file must be in the installation folder with its digest
        stored."""
        self.janela("RE RUR")
        self.foco("RE RUR")
        self.tela.teclas("Return")
        self.sem_janela("RE RUR")
        instalacao = os.path.join(self.registro, "instalacao")
        arquivo = os.path.join(instalacao, "RE RUR.TXT")
        if not os.path.exists(arquivo) or not open(arquivo, "rb").read().rstrip().split(b"\r\n")[-1].startswith(b"EAD"):
            raise Falha("no signed identification file at the start (message 469?)")
        pivo = os.path.join(instalacao, "VbPivo.ini")
        if "IdentificacaoPAF=" not in open(pivo, encoding="cp1252").read():
            raise Falha("the identification was not stored")

    def termina_limpo(self):
        """The run command ends by itself and its program exited cleanly (no
        crash while its windows went)."""
        espera("the run command to end", lambda: self.processo.poll() is not None)
        if self.processo.returncode != 0:
            raise Falha("the program exited with %d (see executar%d.log)"
                        % (self.processo.returncode, self.execucoes))

    def para(self):
        if self.processo and self.processo.poll() is None:
            grupo = self.processo.pid
            os.killpg(grupo, signal.SIGTERM)
            try:
                self.processo.wait(30)
            except subprocess.TimeoutExpired:
                os.killpg(grupo, signal.SIGKILL)
                self.processo.wait()
            # A stop that comes while the run command is already ending cuts
            # its ending short: the server it started may still be on its way
            # out, holding the site's server lock, and the next run would
            # join it. The run is over once every process of its group is.
            try:
                espera("the run's processes to end", lambda: not processos_do_grupo(grupo), 30)
            except Falha:
                os.killpg(grupo, signal.SIGKILL)
                espera("the run's processes to end", lambda: not processos_do_grupo(grupo), 10)

    def pid_caixa(self):
        # The till in the run command's session.
        for pid, comando, campos in processos():
            if comando == "vbcaixa" and int(campos[3]) == self.processo.pid:
                return pid
        raise Falha("the till's process was not found")

    def senha(self, linha):
        with open(os.path.join(self.registro, "senhas_demo")) as f:
            return f.read().splitlines()[linha]

    def bobina(self):
        pasta = os.path.join(self.registro, "ecf")
        for nome in os.listdir(pasta) if os.path.isdir(pasta) else []:
            if nome.endswith("_bobina.txt"):
                return open(os.path.join(pasta, nome), encoding="latin-1").read()
        return ""

    def recuperacao(self):
        pasta = os.path.join(self.registro, "instalacao")
        for nome in os.listdir(pasta) if os.path.isdir(pasta) else []:
            if nome.startswith("QH") and nome.endswith(".xml"):
                return open(os.path.join(pasta, nome), encoding="latin-1").read()
        return ""

    def cupons(self, base):
        r = subprocess.run([self.args.lista, base, "DEMO"], env=self.env(), capture_output=True,
                           text=True)
        if r.returncode != 0:
            raise Falha("vb_lista_cupons %s: %s" % (base, r.stderr))
        return r.stdout

    def no_servidor(self, coo):
        """Whether the coupon has reached the server. Before the day's first
        upload the server holds no coupon file of the day, and the lister
        answers not found (16055): not there yet."""
        try:
            return ("coo=%d " % coo) in self.cupons("servidor")
        except Falha as erro:
            if "(%d)" % (0x80043EB7 - (1 << 32)) in str(erro):
                return False
            raise

    # States that show on the screen.
    def janela(self, nome, limite=LIMITE):
        def achou():
            abertas = self.tela.janelas()
            for j in abertas:
                if j.startswith(nome):
                    return True
            if self.processo.poll() is not None:
                raise Falha("the run command ended (see executar%d.log)" % self.execucoes)
            return False
        espera("window " + nome, achou, limite)

    def sem_janela(self, nome):
        espera("window %s to close" % nome,
               lambda: not any(j.startswith(nome) for j in self.tela.janelas()))

    def foco(self, nome, pede=None):
        # Keys typed while a closing dialog hands the focus back would be
        # lost: the window must hold the focus for a few polls in a row.
        # pede, when given, asks for the focus again each second it is
        # elsewhere.
        seguidas = [0]
        pedido = [time.monotonic()]

        def estavel():
            atual = self.tela.xdotool("getwindowfocus", "getwindowname").strip()
            seguidas[0] = seguidas[0] + 1 if atual.startswith(nome) else 0
            if pede and seguidas[0] == 0 and time.monotonic() - pedido[0] >= 1:
                pede()
                pedido[0] = time.monotonic()
            return seguidas[0] >= 4
        espera("the focus on " + nome, estavel)

    def sem_mensagem(self):
        # A message box is titled with the product's name alone.
        if "RE RUR" in self.tela.janelas():
            raise Falha("an unexpected message box is open")

    def na_bobina(self, texto, depois=0):
        espera("'%s' on the tape" % texto, lambda: texto in self.bobina()[depois:])

    # What people do.
    def login(self, apelido, linha):
        self.janela("Usuário")
        self.foco("Usuário")
        self.tela.digita(apelido)
        self.tela.teclas("Tab")
        self.tela.digita(self.senha(linha))
        # Enter moves to OK, a second Enter presses it.
        self.tela.teclas("Return", "Return")

    def entra(self, apelido, linha):
        """The till started and that user logged in, at the sale window with
        no message left."""
        self.inicia()
        self.login(apelido, linha)
        self.janela("Venda")
        self.sem_mensagem()
        self.foco("Venda")

    def autoriza(self):
        """The supervisor authorises in "Solicitar Autorização"."""
        self.janela("Solicitar Autoriza")
        self.foco("Solicitar Autoriza")
        self.tela.digita("SUPERVISOR")
        self.tela.teclas("Tab")
        self.tela.digita(self.senha(0))
        self.tela.teclas("Return", "Return")

    def abre_dia(self, autorizacao=True):
        # A supervisor's own session is asked no authorisation.
        self.tela.teclas("F8")
        self.janela("Painel de Controle")
        self.tela.teclas("0")
        self.janela("Painel Administrativo")
        self.tela.teclas("1")
        if autorizacao:
            self.autoriza()
        self.janela("Suprimento")
        self.foco("Suprimento")
        self.tela.digita("100,00")
        self.tela.teclas("F9")
        self.na_bobina("ABERTURA DO DIA")
        self.sem_janela("Suprimento")
        self.sem_mensagem()
        self.foco("Venda")

    def vende_codigo_barras(self, codigo, nome, depois):
        self.tela.digita(codigo)
        self.tela.teclas("Return")
        self.na_bobina(nome, depois)
        self.sem_mensagem()

    def abre_pagamento(self):
        self.tela.teclas("F8")
        self.janela("Painel de Controle")
        self.tela.teclas("9")
        self.janela("Pagamentos")
        self.foco("Pagamentos")

    def finaliza(self, depois):
        self.janela("Finaliza")
        self.foco("Finaliza")
        self.tela.teclas("Return")
        self.sem_janela("Finaliza")
        self.sem_mensagem()
        self.foco("Venda")


def confere_cupom(bobina, listagem, itens, total, pagamentos):
    """The stored coupon of the tape's last coupon: once, with its values."""
    achados = re.findall(r"CCF:(\d+) COO:(\d+)\s*\n\s*CUPOM FISCAL", bobina)
    if not achados:
        raise Falha("no coupon on the tape")
    coo = int(achados[-1][1])
    blocos = [b for b in listagem.split("CUPOM ")[1:] if b.startswith("coo=%d " % coo)]
    if len(blocos) != 1:
        raise Falha("coupon COO %d stored %d times:\n%s" % (coo, len(blocos), listagem))
    bloco = blocos[0]
    if "total=%s" % total not in bloco.splitlines()[0]:
        raise Falha("stored total differs from %s: %s" % (total, bloco))
    guardados = re.findall(r"ITEM quantidade=(\S+) total=(\S+) cancelado=0", bloco)
    if guardados != itens:
        raise Falha("stored items %s, expected %s" % (guardados, itens))
    pagos = re.findall(r"PAGTO tipo=(\d+) valor=(\S+) cancelado=0", bloco)
    if pagos != pagamentos:
        raise Falha("stored payments %s, expected %s" % (pagos, pagamentos))
    return coo


def exige(nome, *ferramentas):
    """Ends the test, failed, naming the first of these programs that is not
    on the path."""
    for ferramenta in ferramentas:
        if not shutil.which(ferramenta):
            sys.exit("%s: %s is missing (scripts/instalar.sh installs it)" % (nome, ferramenta))


def prepara(nome, prefixo, tamanho="1024x768"):
    """The test's arguments, its folder and a virtual display. A tool the
    drivers call that is missing ends the test at once, failed, with its
    name as the first line: it is an installation fault, never a skip."""
    p = argparse.ArgumentParser()
    p.add_argument("--raiz", required=True)
    p.add_argument("--build", required=True)
    p.add_argument("--lista", required=True)
    args = p.parse_args()
    exige(nome, *FERRAMENTAS)
    pasta = tempfile.mkdtemp(prefix=prefixo)
    return args, pasta, Tela(pasta, tamanho)


def relata_falha(nome, imagem, tela, pasta, etapa, erro):
    """Keeps the screen as a PNG and says where the test stopped; returns 1."""
    imagem = os.path.join(os.getcwd(), imagem)
    try:
        tela.png(imagem)
    except OSError:
        imagem = "(no screenshot)"
    print("%s: failed at %s: %s" % (nome, etapa, erro))
    print("%s: screen %s; logs and settings in %s" % (nome, imagem, pasta))
    print("%s: windows open: %s" % (nome, sorted(tela.janelas())))
    return 1


def responde_sim(caixa):
    caixa.janela("RE RUR")
    caixa.foco("RE RUR")
    caixa.tela.teclas("Tab", "Return")
    caixa.sem_janela("RE RUR")


def arquivos_registros(caixa):
    pasta = os.path.join(caixa.registro, "instalacao", "Arquivos-Eletronicos", "DEMO")
    if not os.path.isdir(pasta):
        return []
    return [os.path.join(pasta, n) for n in os.listdir(pasta)
            if n.endswith(".txt") and not n.startswith("VbPivo")]


def confere_registros_paf(args, caixa):
    """The reader accepts the file: lines, sort, EAD, identification, and
    the coupons against those stored on the server."""
    arquivos = arquivos_registros(caixa)
    if len(arquivos) != 1:
        raise Falha("PAF registers files: %s" % arquivos)
    identificacao = hashlib.md5(open(os.path.join(caixa.registro, "instalacao", "RE RUR.TXT"),
                                     "rb").read()).hexdigest()
    cupons = os.path.join(caixa.pasta, "cupons_servidor.txt")
    with open(cupons, "w") as f:
        f.write(caixa.cupons("servidor"))
    r = subprocess.run([sys.executable, os.path.join(args.raiz, "test", "paf", "paf_leitor.py"),
                        "registros", arquivos[0], "--chave",
                        os.path.join(caixa.registro, "ChaveEAD.pem"),
                        "--identificacao", identificacao, "--cupons", cupons],
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise Falha("the PAF reader refused the registers file: " + r.stdout + r.stderr)


def vende_um_item(caixa):
    """One item paid in cash on the open till; waits until the coupon is on
    the server and returns its COO."""
    inicio = len(caixa.bobina())
    caixa.vende_codigo_barras("7891234000019", "Arroz Tipo 1 200g", inicio)
    caixa.abre_pagamento()
    caixa.tela.teclas("F9")  # cash, the whole amount offered
    caixa.finaliza(inicio)
    coo = int(re.findall(r"COO:(\d+)\s*\n\s*CUPOM FISCAL", caixa.bobina())[-1])
    espera("the coupon uploaded to the server", lambda: caixa.no_servidor(coo))
    return coo


def pid_em_foco(caixa):
    """The process of the window holding the focus (the launcher's dialogs
    are not the till's); 0 when the window does not say."""
    try:
        return int(caixa.tela.xdotool("getwindowfocus", "getwindowpid").strip())
    except (subprocess.CalledProcessError, ValueError):
        return 0


def espera_ociosa(caixa, limite=LIMITE):
    """Waits until the till's main thread has waited for input (in poll) for
    five samples in a row: the keys sent before were handled. A key sent
    while a dialog still works on the one before would press its button
    again once it is free."""
    pid = pid_em_foco(caixa) or caixa.pid_caixa()
    seguidas = [0]

    def ociosa():
        try:
            chamada = open("/proc/%d/syscall" % pid).read().split()[0]
        except PermissionError:
            chamada = "7"  # unreadable here: the samples are a plain wait
        except OSError:
            raise Falha("the till ended")
        seguidas[0] = seguidas[0] + 1 if chamada in ("7", "271") else 0  # poll, ppoll
        return seguidas[0] >= 5
    espera("the till to wait for input", ociosa, limite)
