#!/usr/bin/env python3
"""Start-up driver: the time from a program's start to its login window
being shown, for the till (VbCaixa) and the launcher (VbPivo) on the run
command's demo site, against an empty wx frame (bench_moldura_vazia) started
the same way. Runs on a virtual display of its own (Xvfb).

    python3 bench/inicio_programas.py --build build-rel [--site build] [--vezes 7]
                                      [--produtos 100000]

The site is set up once by the run command (scripts/executar.sh caixa, with
the programs of --site, the build folder the tests use); its server is kept
while the driver holds the programs' shared lock. The measured programs of
--build are then put into the site's installation folder as the run command
puts its own, stripped copies (--instalacao ligacoes: links to the build's
files, as the tests have them; their digests are part of every start), and
each measured start runs the program itself,
watches the display for its windows being mapped, and ends it once its login
is up and its identification message (480) has come. Printed per program, as
medians over the starts: the first window, the login window, the message
480 (the identification file written), the process's CPU time, and the login
against the empty frame. --produtos grows the ERP stand-in's base to that many
products (each with its price and ICMS rows, copies of the demo's first
product) before the starts, as a shop of that size has it. A message box that comes before the login is
accepted by the driver as soon as it holds the keyboard, as a person would.
"""

import argparse
import ctypes
import fcntl
import os
import select
import shutil
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(RAIZ, "vbcaixa", "e2e"))
import caixa_e2e as e2e  # noqa: E402
from selecao_x import libx11  # noqa: E402

LIMITE = 60  # seconds for any one start


class EventoMapa(ctypes.Structure):  # XMapEvent inside an XEvent
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int), ("resto", ctypes.c_long * 20)]


MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class Observador:
    """Top-level windows as the X server maps them, with their titles."""

    def __init__(self, display):
        x = libx11()
        self.x = x
        self.tela = x.XOpenDisplay(display.encode())
        if not self.tela:
            raise e2e.Falha("no connection to the display " + display)
        x.XSelectInput(self.tela, x.XDefaultRootWindow(self.tela), SUBSTRUCTURE_NOTIFY_MASK)
        x.XFlush(self.tela)
        self.fd = x.XConnectionNumber(self.tela)
        self.nomes = [x.XInternAtom(self.tela, b"_NET_WM_NAME", 0),
                      x.XInternAtom(self.tela, b"WM_NAME", 0)]

    def titulo(self, janela):
        for atomo in self.nomes:
            tipo, formato = ctypes.c_ulong(), ctypes.c_int()
            n, resto, dados = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            if self.x.XGetWindowProperty(self.tela, janela, atomo, 0, 1024, 0, 0,
                                         ctypes.byref(tipo), ctypes.byref(formato),
                                         ctypes.byref(n), ctypes.byref(resto),
                                         ctypes.byref(dados)) != 0:
                continue
            if not dados.value:
                continue
            texto = ctypes.string_at(dados.value, n.value)
            self.x.XFree(dados)
            if texto:
                return texto.decode("utf-8", "replace")
        return ""

    def mapeadas(self, limite):
        """(moment, title) of each top-level window mapped before `limite`
        (a time.monotonic() value) or until the events run out."""
        evento = EventoMapa()
        while True:
            while self.x.XPending(self.tela):
                self.x.XNextEvent(self.tela, ctypes.byref(evento))
                if evento.type == MAP_NOTIFY and not evento.override_redirect:
                    yield time.monotonic(), self.titulo(evento.window)
            resta = limite - time.monotonic()
            if resta <= 0:
                return
            pronto, _, _ = select.select([self.fd], [], [], min(resta, 0.05))
            if not pronto:
                yield None, None

    def descarta(self):
        for momento, _ in self.mapeadas(time.monotonic()):
            if momento is None:
                break


def cpu(pid):
    """User and system CPU seconds of the process, its threads included."""
    try:
        stat = open("/proc/%d/stat" % pid).read()
    except OSError:
        return float("nan")
    campos = stat[stat.rindex(")") + 2:].split()
    return (int(campos[11]) + int(campos[12])) / os.sysconf("SC_CLK_TCK")


def encerra(processo):
    if processo.poll() is None:
        os.killpg(processo.pid, signal.SIGTERM)
        try:
            processo.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(processo.pid, signal.SIGKILL)
            processo.wait()


def mede(tela, observador, comando, env, registro, login):
    """One start: seconds to the first window, to the login window (or, with
    no login, the first window), to message 480, and the CPU at the end."""
    observador.descarta()
    tempos = {}
    log = open(registro, "a")
    inicio = time.monotonic()
    processo = subprocess.Popen(comando, env=env, stdout=log, stderr=subprocess.STDOUT,
                                start_new_session=True)
    try:
        fim = inicio + LIMITE
        aceitar = False
        for momento, titulo in observador.mapeadas(fim):
            if momento is not None:
                tempos.setdefault("primeira", momento - inicio)
                if login and titulo.startswith(login):
                    tempos.setdefault("login", momento - inicio)
                elif titulo == "RE RUR":
                    if "480" not in tempos:
                        tempos["480"] = momento - inicio
                        aceitar = "login" not in tempos
            if aceitar:
                # A box before the login: it is accepted once it holds the
                # keyboard, as the end-to-end tests do.
                foco = tela.xdotool("getwindowfocus", "getwindowname").strip()
                if foco == "RE RUR":
                    tela.teclas("Return")
                    aceitar = False
            if "480" in tempos and ("login" in tempos or not login):
                break
            if processo.poll() is not None:
                raise e2e.Falha("%s ended (%d) before its login; see %s"
                                % (comando[0], processo.returncode, registro))
        else:
            raise e2e.Falha("%s: no login window or message 480 in %d s (seen: %s)"
                            % (comando[0], LIMITE, tempos))
        tempos["cpu"] = cpu(processo.pid)
    finally:
        encerra(processo)
        log.close()
    if not login:
        tempos["login"] = tempos["primeira"]
    return tempos


def mede_moldura(observador, comando, env, registro):
    observador.descarta()
    log = open(registro, "a")
    inicio = time.monotonic()
    processo = subprocess.Popen(comando, env=env, stdout=log, stderr=subprocess.STDOUT,
                                start_new_session=True)
    try:
        for momento, titulo in observador.mapeadas(inicio + LIMITE):
            if momento is not None and titulo == "Moldura vazia":
                tempos = {"primeira": momento - inicio, "login": momento - inicio}
                tempos["cpu"] = cpu(processo.pid)
                return tempos
        raise e2e.Falha("the empty frame did not show in %d s" % LIMITE)
    finally:
        encerra(processo)
        log.close()


def instala(build, instalacao, copias):
    """The measured build's files into the installation folder: stripped
    copies, as the run command installs them, or links to the build's own
    files, as the tests have them."""
    subprocess.run(["bash", os.path.join(RAIZ, "scripts", "liga_arquivos_paf.sh")] +
                   (["--copias"] if copias else []) + [build, instalacao], check=True)
    if not copias:
        return build
    return instalacao


def amplia_produtos(registro, total):
    """The ERP stand-in's base grown to `total` products, each a copy of the
    demo's first one under a code and bar code of its own."""
    base = sqlite3.connect(os.path.join(registro, "erp", "velmo.db"))
    try:
        (existentes,) = base.execute("SELECT COUNT(*) FROM produtos").fetchone()
        (maior,) = base.execute("SELECT MAX(id) FROM produtos").fetchone()
        (modelo,) = base.execute("SELECT MIN(id) FROM produtos WHERE tipo = 'P'").fetchone()
        novos = range(maior + 1, maior + 1 + max(0, total - existentes))
        colunas = [c[1] for c in base.execute("PRAGMA table_info(produtos)")]
        copia = [c for c in colunas if c not in ("id", "codigo", "codigo_barras", "nome")]
        base.executemany(
            "INSERT INTO produtos (id, codigo, codigo_barras, nome, %s) SELECT ?, ?, ?, ?, %s "
            "FROM produtos WHERE id = ?" % (", ".join(copia), ", ".join(copia)),
            ((i, "B%07d" % i, "2%011d" % i, "PRODUTO %d" % i, modelo) for i in novos))
        for tabela in ("produto_icms", "tabela_preco_itens"):
            # The model's rows read once: produto_id is not the first key of
            # every table, and a look-up per new product would scan it.
            cols = [c[1] for c in base.execute("PRAGMA table_info(%s)" % tabela) if c[1] != "produto_id"]
            linhas = base.execute("SELECT %s FROM %s WHERE produto_id = ?"
                                  % (", ".join(cols), tabela), (modelo,)).fetchall()
            base.executemany(
                "INSERT INTO %s (produto_id, %s) VALUES (?%s)"
                % (tabela, ", ".join(cols), ", ?" * len(cols)),
                ((i,) + linha for i in novos for linha in linhas))
        base.commit()
        (contados,) = base.execute("SELECT COUNT(*) FROM produtos").fetchone()
        return contados
    finally:
        base.close()


def mediana(valores):
    valores = [v for v in valores if v == v]
    return statistics.median(valores) if valores else float("nan")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--build", default=os.path.join(RAIZ, "build-rel"),
                   help="build folder of the programs and of bench_moldura_vazia")
    p.add_argument("--site", default=os.path.join(RAIZ, "build"),
                   help="build folder the run command sets the demo site up with")
    p.add_argument("--vezes", type=int, default=7, help="starts of each program (at least 5)")
    p.add_argument("--instalacao", choices=("copias", "ligacoes"), default="copias",
                   help="the measured programs as the run command installs them (stripped "
                        "copies, the default) or linked from the build folder, as the tests run them")
    p.add_argument("--manter", action="store_true", help="keep the work folder")
    p.add_argument("--produtos", type=int, default=0,
                   help="grow the ERP stand-in's base to this many products (0: the demo's own)")
    args = p.parse_args()
    medidos = os.path.abspath(args.build)
    args.build = os.path.abspath(args.site)
    args.raiz = RAIZ
    args.lista = os.path.join(args.build, "vbcaixa", "e2e", "vb_lista_cupons")
    if args.vezes < 5:
        p.error("--vezes: at least 5")
    if not 0 <= args.produtos <= 10000000:
        p.error("--produtos: 0 to 10,000,000")
    for ferramenta in ("Xvfb", "xdotool"):
        if not shutil.which(ferramenta):
            print("inicio_programas: %s is missing (scripts/instalar.sh installs it)" % ferramenta)
            return 77
    moldura = os.path.join(medidos, "bench", "bench_moldura_vazia")
    if not os.access(moldura, os.X_OK):
        moldura = os.path.join(args.build, "bench", "bench_moldura_vazia")
    programas = [("VbCaixa", os.path.join(medidos, "vbcaixa", "vbcaixa")),
                 ("VbPivo", os.path.join(medidos, "vbpivo", "vbpivo"))]
    for caminho in [moldura] + [c for _, c in programas]:
        if not os.access(caminho, os.X_OK):
            print("inicio_programas: %s is not built" % caminho)
            return 2

    pasta = tempfile.mkdtemp(prefix="vb_inicio_")
    tela = e2e.Tela(pasta)
    caixa = e2e.Caixa(args, tela, pasta)
    trava = None
    try:
        # The site, set up by the run command; its server stays while this
        # driver holds the programs' lock shared, after the till has gone.
        caixa.inicia()
        caixa.janela("Usuário")
        trava = open(os.path.join(caixa.registro, "programas.trava"), "a")
        fcntl.flock(trava, fcntl.LOCK_SH)
        os.kill(caixa.pid_caixa(), signal.SIGTERM)
        e2e.espera("the first till to end", lambda: not any(
            j.startswith("Usuário") for j in tela.janelas()))
        produtos = None
        if args.produtos:
            produtos = amplia_produtos(caixa.registro, args.produtos)
        pasta_programas = instala(medidos, os.path.join(caixa.registro, "instalacao"),
                                  args.instalacao == "copias")
        if pasta_programas != medidos:
            programas = [(nome, os.path.join(pasta_programas, os.path.basename(caminho)))
                         for nome, caminho in programas]
        observador = Observador(tela.display)
        env = caixa.env()
        registro = os.path.join(pasta, "inicios.log")
        resultados = {nome: [] for nome in ["moldura"] + [n for n, _ in programas]}
        for _ in range(args.vezes):
            resultados["moldura"].append(mede_moldura(observador, [moldura], env, registro))
            for nome, caminho in programas:
                resultados[nome].append(
                    mede(tela, observador, [caminho], env, registro, "Usuário"))
        referencia = mediana([t["login"] for t in resultados["moldura"]])
        print("start to window, medians of %d starts (programs of %s, installed as %s)"
              % (args.vezes, medidos, args.instalacao))
        if produtos is not None:
            print("the ERP stand-in's base holds %d products" % produtos)
        print("%-9s %9s %9s %9s %8s %9s" % ("program", "first", "login", "480", "cpu", "login/frame"))
        for nome, tempos in resultados.items():
            def m(chave):
                return mediana([t.get(chave, float("nan")) for t in tempos])
            print("%-9s %8.3fs %8.3fs %8.3fs %7.3fs %8.2fx" % (
                "frame" if nome == "moldura" else nome, m("primeira"), m("login"), m("480"),
                m("cpu"), m("login") / referencia))
            print("          logins: %s" % " ".join("%.3f" % t["login"] for t in tempos))
        return 0
    except e2e.Falha as erro:
        print("inicio_programas: %s (work folder %s)" % (erro, pasta))
        args.manter = True
        return 1
    finally:
        if trava:
            trava.close()
        caixa.para()
        tela.fecha()
        if not args.manter:
            shutil.rmtree(pasta, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
