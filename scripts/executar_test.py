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

A second till could only be set up by hand, and the server stopped under
it once the first till closed. Now "adiciona-caixa" adds a till to the
site (its own settings folder, printer registered and imported through the
site's server, card manager) and the site's server stays while it runs.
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
    "simuladores/erp/vberp_demo": '[ "${1:-}" = --impressora ] && echo "vberp_demo $*" >> "$LOG"\nexit 0',
    "vbservidor/vbdemo": ('echo "vbdemo $* $VB_REGISTRY" >> "$LOG"\ntouch "$VB_REGISTRY/maquina.ini"\n'
                          '[ "$1" = caixa ] && printf "ZV2026ECF%011d\\n" "$5"\nexit 0'),
    "vbservidor/vbservidor": (
        'n=$(( $(cat "$PASTA/portas" 2>/dev/null || echo 40000) + 1 ))\n'
        'echo "$n" > "$PASTA/portas"\n'
        'echo "servidor $$ $n" >> "$LOG"\n'
        'echo "vbservidor: porta $n"\n'
        'exec sleep 600'),
    "simuladores/tef/vbtef": ('[ "${1:-}" = --configura ] && exit 0\n'
                              'echo "tef $$ $VB_REGISTRY" >> "$LOG"\nexec sleep 600'),
    "vbcaixa/vbcaixa": (
        'echo "programa caixa $$ $VB_REGISTRY" >> "$LOG"\n'
        'while [ ! -e "$PASTA/fim_caixa_$(basename "$VB_REGISTRY")" ]; do sleep 0.05; done'),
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


def dois_caixas(pasta, env, executa, linhas, saida, espera_programas):
    """A till added to a running site keeps the site's server up."""
    site = os.path.join(pasta, "site")
    ambiente = dict(env, VB_REGISTRY=site)
    # No site yet, or the site's own number: refused before anything starts.
    sem_site = dict(env, VB_REGISTRY=os.path.join(pasta, "nenhum"))
    for palavras, em in ((["adiciona-caixa"], sem_site), (["adiciona-caixa", "1"], ambiente)):
        r = subprocess.run(["bash", os.path.join(RAIZ, "scripts", "executar.sh")] + palavras,
                           env=em, capture_output=True, text=True)
        if r.returncode != 2:
            raise Falha("%r ended with %d: %s" % (palavras, r.returncode, r.stdout + r.stderr))
    servidores = len(linhas("servidor"))
    primeira = executa("caixa", ambiente=ambiente)
    espera("the site's till", lambda: [l for l in linhas("programa caixa") if l[3] == site])
    if len(linhas("servidor")) != servidores + 1:
        raise Falha("the site's run started no server")
    servidor = int(linhas("servidor")[-1][1])
    segunda = executa("adiciona-caixa", ambiente=ambiente)
    caixa2 = os.path.join(site, "caixa2")
    espera("the added till", lambda: [l for l in linhas("programa caixa") if l[3] == caixa2])
    if len(linhas("servidor")) != servidores + 1:
        raise Falha("the added till started a server of its own")
    if ["vbdemo", "caixa", "--site", site, "--numero", "2", caixa2] not in linhas("vbdemo caixa"):
        raise Falha("the added till's machine was not set up: %r" % linhas("vbdemo"))
    if ["vberp_demo", "--impressora", "ZV2026ECF00000000002", "--caixa", "2"] not in \
            linhas("vberp_demo"):
        raise Falha("the added till's printer is not in the ERP: %r" % linhas("vberp_demo"))
    if not [l for l in linhas("vbdemo cadastros") if l[-1] == site]:
        raise Falha("the registers were not imported through the site's server")
    if not [l for l in linhas("tef") if l[2] == caixa2]:
        raise Falha("the added till has no card manager of its own: %r" % linhas("tef"))
    if not os.path.isdir(os.path.join(caixa2, "instalacao")):
        raise Falha("the added till has no installation folder")
    # The site's till closes: the server stays for the added one.
    open(os.path.join(pasta, "fim_caixa_site"), "w").close()
    espera("the site's run to wait for the added till", lambda: espera_programas(primeira))
    if primeira.poll() is not None or not vivo(servidor):
        raise Falha("the server stopped under the added till")
    # Another one takes the next number.
    terceira = executa("adiciona-caixa", ambiente=ambiente)
    caixa3 = os.path.join(site, "caixa3")
    espera("the third till", lambda: [l for l in linhas("programa caixa") if l[3] == caixa3], 60)
    for nome in ("caixa2", "caixa3"):
        open(os.path.join(pasta, "fim_caixa_" + nome), "w").close()
    for execucao in (segunda, terceira, primeira):
        espera("the runs to end", lambda: execucao.poll() is not None)
    espera("the server to stop", lambda: not vivo(servidor))
    for l in linhas("tef"):
        espera("the card managers to stop", lambda: not vivo(int(l[1])))
    codigos = [primeira.returncode, segunda.returncode, terceira.returncode]
    if codigos != [0, 0, 0]:
        raise Falha("the runs ended with %r" % codigos)

    # The shop's server alone, without a display: tills join it; stopped,
    # it waits for them before its server ends.
    servidores = len(linhas("servidor"))
    sozinho = executa("servidor", ambiente=dict(ambiente, DISPLAY="", WAYLAND_DISPLAY=""))
    n = len(execucoes_de(pasta)) - 1
    espera("the server alone", lambda: "until this command is interrupted" in saida(n))
    if len(linhas("servidor")) != servidores + 1:
        raise Falha("the server word started no server")
    servidor = int(linhas("servidor")[-1][1])
    for nome in ("caixa2",):
        os.remove(os.path.join(pasta, "fim_caixa_" + nome))
    caixa = executa("adiciona-caixa", "2", ambiente=ambiente)
    espera("till 2 again", lambda: len([l for l in linhas("programa caixa") if l[3] == caixa2]) == 2)
    if len(linhas("servidor")) != servidores + 1:
        raise Falha("till 2 did not join the server run alone")
    os.kill(sozinho.pid, 15)
    espera("the server run to wait for till 2", lambda: espera_programas(sozinho))
    if not vivo(servidor):
        raise Falha("the server stopped under till 2")
    open(os.path.join(pasta, "fim_caixa_caixa2"), "w").close()
    for execucao in (caixa, sozinho):
        espera("the runs to end", lambda: execucao.poll() is not None)
    espera("the server to stop", lambda: not vivo(servidor))


def execucoes_de(pasta):
    return [n for n in os.listdir(pasta) if n.startswith("executar") and n.endswith(".out")]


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

    def executa(*palavras, ambiente=None):
        saida = open(os.path.join(pasta, "executar%d.out" % len(execucoes)), "w")
        p = subprocess.Popen(["bash", os.path.join(RAIZ, "scripts", "executar.sh")] +
                             list(palavras), env=ambiente or env, stdout=saida,
                             stderr=subprocess.STDOUT, start_new_session=True)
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
        dois_caixas(pasta, env, executa, linhas, saida, espera_programas)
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
