#!/usr/bin/env python3
"""The run command's one server per site, over a build folder of stand-ins.

Two runs on one settings folder: the second started its own server and
repointed the site's settings under the first run's programs, whose session
the new server did not know. Now the second run finds the first run's server
by its lock, starts its program on it and sets nothing up again; the first
run stops its server only once the programs of both have ended; a run after
that starts a server of its own.

A later run hung silently while the first run waited for the second's
programs: the first held the site's set-up lock all that wait. Now a run
started after the first run's program ended, while the second's lives,
joins the same server at once; a run that must wait for the set-up lock
says so.
"""

import fcntl
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Each stand-in notes what it did in the log; a program runs until its end
# file appears.
STANDINS = {
    "simuladores/erp/vberp_demo": 'exit 0',
    "vbservidor/vbdemo": 'echo "vbdemo $*" >> "$LOG"\ntouch "$VB_REGISTRY/maquina.ini"',
    "vbservidor/vbservidor": (
        'n=$(( $(cat "$PASTA/portas" 2>/dev/null || echo 40000) + 1 ))\n'
        'echo "$n" > "$PASTA/portas"\n'
        'echo "servidor $$ $n" >> "$LOG"\n'
        'echo "vbservidor: porta $n"\n'
        'exec sleep 600'),
    "simuladores/tef/vbtef": '[ "${1:-}" = --configura ] && exit 0\nexec sleep 600',
    "vbcontrole/vbcontrole": (
        'echo "programa controle $$" >> "$LOG"\n'
        'while [ ! -e "$PASTA/fim_controle" ]; do sleep 0.05; done'),
    "simuladores/perifericos/vbperifericos": (
        'echo "programa perifericos $$" >> "$LOG"\n'
        'while [ ! -e "$PASTA/fim_perifericos" ]; do sleep 0.05; done'),
    "vbresumo/vbresumo": (
        'echo "programa resumo $$" >> "$LOG"\n'
        'while [ ! -e "$PASTA/fim_resumo" ]; do sleep 0.05; done'),
}


class Falha(Exception):
    pass


def espera(o_que, condicao, limite=30):
    fim = time.monotonic() + limite
    while time.monotonic() < fim:
        if condicao():
            return
        time.sleep(0.05)
    raise Falha("timed out waiting for " + o_que)


def vivo(pid):
    try:
        estado = open("/proc/%d/stat" % pid).read()
    except OSError:
        return False
    return estado[estado.rindex(")") + 2] != "Z"


def main():
    for ferramenta in ("flock", "openssl"):
        if not shutil.which(ferramenta):
            print("executar_test: %s is missing (scripts/instalar.sh installs it)" % ferramenta)
            return 1
    pasta = tempfile.mkdtemp(prefix="executar_test_")
    build = os.path.join(pasta, "build")
    for caminho, corpo in STANDINS.items():
        arquivo = os.path.join(build, caminho)
        os.makedirs(os.path.dirname(arquivo), exist_ok=True)
        with open(arquivo, "w") as f:
            f.write("#!/usr/bin/env bash\n" + corpo + "\n")
        os.chmod(arquivo, stat.S_IRWXU)
    registro = os.path.join(pasta, "registro")
    log = os.path.join(pasta, "log")
    open(log, "w").close()
    env = dict(os.environ, VB_SEM_PREPARO="1", VB_BUILD_DIR=build, VB_REGISTRY=registro,
               DISPLAY=os.environ.get("DISPLAY") or ":99", LOG=log, PASTA=pasta)
    execucoes = []

    def executa(palavra):
        saida = open(os.path.join(pasta, "executar%d.out" % len(execucoes)), "w")
        p = subprocess.Popen(["bash", os.path.join(RAIZ, "scripts", "executar.sh"), palavra],
                             env=env, stdout=saida, stderr=subprocess.STDOUT,
                             start_new_session=True)
        execucoes.append(p)
        return p

    def linhas(inicio):
        return [l.split() for l in open(log).read().splitlines() if l.startswith(inicio)]

    def espera_programas(execucao):
        """True once the run waits for every run's programs to end."""
        for nome in os.listdir("/proc"):
            try:
                if not nome.isdigit() or os.getsid(int(nome)) != execucao.pid:
                    continue
                comando = open("/proc/%s/cmdline" % nome, "rb").read().split(b"\0")
            except OSError:
                continue
            if comando[:2] == [b"flock", b"-x"] and comando[2].endswith(b"programas.trava"):
                return True
        return False

    def saida(n):
        return open(os.path.join(pasta, "executar%d.out" % n)).read()

    try:
        # Another run holds the set-up lock: this one says it waits.
        os.makedirs(registro)
        ocupado = open(os.path.join(registro, "executar.trava"), "a")
        fcntl.flock(ocupado, fcntl.LOCK_EX)
        primeira = executa("controle")
        espera("the first run to say it waits", lambda: "waiting" in saida(0))
        if linhas("programa controle"):
            raise Falha("the first run went on under another run's set-up lock")
        ocupado.close()
        espera("the first run's program", lambda: linhas("programa controle"))
        servidores = linhas("servidor")
        if len(servidores) != 1:
            raise Falha("the first run started %d servers" % len(servidores))
        servidor = int(servidores[0][1])
        canais = linhas("vbdemo canal")

        segunda = executa("resumo")
        espera("the second run's program", lambda: linhas("programa resumo"))
        if len(linhas("servidor")) != 1:
            raise Falha("the second run started a server of its own: %r" % linhas("servidor"))
        if linhas("vbdemo canal") != canais or len(linhas("vbdemo base")) != 1:
            raise Falha("the second run set the site up again: %r" % linhas("vbdemo"))
        if "already runs on 127.0.0.1:%s" % servidores[0][2] not in saida(1):
            raise Falha("the second run did not say it joined the server: " + saida(1))

        # The first run's program ends: its server stays for the second's.
        open(os.path.join(pasta, "fim_controle"), "w").close()
        espera("the first run to wait for the programs", lambda: espera_programas(primeira))
        if primeira.poll() is not None or not vivo(servidor):
            raise Falha("the server stopped under the second run's program")
        if "stops once they end" not in saida(0):
            raise Falha("the first run did not say what it waits for: " + saida(0))

        # A run started now joins the first run's server at once.
        terceira = executa("perifericos")
        espera("the third run's program", lambda: linhas("programa perifericos"), 60)
        if len(linhas("servidor")) != 1 or len(linhas("vbdemo base")) != 1:
            raise Falha("the third run set the site up again: %r" % linhas(""))
        if "already runs on 127.0.0.1:%s" % servidores[0][2] not in saida(2):
            raise Falha("the third run did not say it joined the server: " + saida(2))
        # The server stays for the third run's program too.
        open(os.path.join(pasta, "fim_resumo"), "w").close()
        espera("the second run to end", lambda: segunda.poll() is not None)
        espera("the first run to wait for the third's program",
               lambda: espera_programas(primeira))
        if primeira.poll() is not None or not vivo(servidor):
            raise Falha("the server stopped under the third run's program")
        open(os.path.join(pasta, "fim_perifericos"), "w").close()
        espera("the third run to end", lambda: terceira.poll() is not None)
        espera("the second run to end", lambda: segunda.poll() is not None)
        espera("the first run to end", lambda: primeira.poll() is not None)
        espera("the server to stop", lambda: not vivo(servidor))
        codigos = [primeira.returncode, segunda.returncode, terceira.returncode]
        if codigos != [0, 0, 0]:
            raise Falha("the runs ended with %r" % codigos)

        # A run once the site's server has gone starts a new one.
        os.remove(os.path.join(pasta, "fim_controle"))
        quarta = executa("controle")
        espera("the fourth run's server", lambda: len(linhas("servidor")) == 2)
        open(os.path.join(pasta, "fim_controle"), "w").close()
        espera("the fourth run to end", lambda: quarta.poll() is not None)
        if quarta.returncode != 0:
            raise Falha("the fourth run ended with %d" % quarta.returncode)
        print("executar_test: passed")
        shutil.rmtree(pasta, ignore_errors=True)
        return 0
    except Falha as erro:
        print("executar_test: %s (logs in %s)" % (erro, pasta))
        return 1
    finally:
        for p in execucoes:
            if p.poll() is None:
                os.killpg(p.pid, 15)
                p.wait()


if __name__ == "__main__":
    sys.exit(main())
