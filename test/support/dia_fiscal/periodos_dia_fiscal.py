#!/usr/bin/env python3
"""Every fiscal file of the fixture's site asked for a period across a month
end, across a year end, inverted and with a day the calendar lacks, on a
copy of the site: the server program's file commands (PAF registers,
movement per ECF, issued DAVs, the coupon export) and the tax files (EFD,
register 1600, SEF II, LFPD, by the function vbarquivofiscal's commands
call). An inverted or impossible period is refused with its reason and a
monthly file (EFD, register 1600) over two months is refused, and a refused
request leaves every file of the site as it was; without the signing key a
signed file is refused with the reason. The other files take a period over a
month or a year end."""

import argparse
import datetime
import hashlib
import os
import subprocess
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
import periodo_fiscal  # noqa: E402

INVERTIDO = "A data final não pode ser anterior à data inicial."
INVALIDA = "Data inválida ou fora do período permitido."
# The messages of a refused period: no calendar date, final before initial,
# a monthly file over two months.
RECUSAS = (109, 148, 961)


def retrato(sitio):
    """Every file of the site: size, change time and digest."""
    r = {}
    for raiz, _, nomes in os.walk(sitio):
        for n in nomes:
            caminho = os.path.join(raiz, n)
            if os.path.islink(caminho) or not os.path.isfile(caminho):
                continue
            with open(caminho, "rb") as f:
                r[os.path.relpath(caminho, sitio)] = (os.stat(caminho).st_mtime_ns,
                                                      hashlib.md5(f.read()).hexdigest())
    return r


def diferencas(antes, depois):
    return sorted(k for k in set(antes) | set(depois) if antes.get(k) != depois.get(k))


def roda(argumentos, env):
    r = subprocess.run(argumentos, env=env, capture_output=True, timeout=300)
    return r.returncode, (r.stdout + r.stderr).decode("cp1252", "replace")


def aaaammdd(d):
    return int(d.strftime("%Y%m%d"))


def periodos(per):
    """{name: (initial, final)} of the requests that cross or break a period."""
    inicio = datetime.date(per.inicio // 10000, per.inicio // 100 % 100, per.inicio % 100)
    fim_mes = (inicio.replace(day=28) + datetime.timedelta(days=4)).replace(day=1)
    return {
        "across a month end": (aaaammdd(fim_mes - datetime.timedelta(days=1)), aaaammdd(fim_mes)),
        "across a year end": (inicio.year * 10000 + 1231, (inicio.year + 1) * 10000 + 101),
        "inverted": (per.fim, per.inicio) if per.fim != per.inicio else (per.fim + 1, per.fim),
        "a day the calendar lacks": (inicio.year * 10000 + 230, inicio.year * 10000 + 301),
    }


def mensagem(texto):
    """The message number the in-process tools print ("message N, ...")."""
    marca = "message "
    p = texto.find(marca)
    if p < 0:
        return None
    digitos = texto[p + len(marca):].split(",")[0].strip()
    return int(digitos) if digitos.isdigit() else None


def confere_comandos(a, per, codigo_exportacao):
    """The server program's file commands: refused with the reason, nothing
    changed, for the inverted and the impossible periods; the others pass
    the period check."""
    falhas = []
    for nome, (de, ate) in periodos(per).items():
        pedidos = [["--registros-paf", "DEMO", "1"], ["--movimento-ecf", "DEMO", "1"],
                   ["--davs-emitidos", "DEMO", "1"]]
        if codigo_exportacao:
            pedidos.append(["--exportacao", "DEMO", codigo_exportacao, "1", "1", "0"])
        for pedido in pedidos:
            onde = "%s %s" % (pedido[0], nome)
            antes = retrato(per.sitio)
            codigo, saida = roda([a.servidor] + pedido + [str(de), str(ate)], per.env)
            depois = retrato(per.sitio)
            if nome == "inverted" or nome == "a day the calendar lacks":
                razao = INVERTIDO if nome == "inverted" else INVALIDA
                if codigo != 2 or razao not in saida:
                    falhas.append("%s: exit %d, not refused with %r: %s" %
                                  (onde, codigo, razao, saida.strip()))
                mudou = diferencas(antes, depois)
                if mudou:
                    falhas.append("%s: the refused command changed %s" % (onde, mudou))
            elif codigo == 2 or INVERTIDO in saida or INVALIDA in saida:
                falhas.append("%s: a period these files take was refused: %s" %
                              (onde, saida.strip()))
    return falhas


def confere_fiscais(a, per):
    """The tax files: the monthly ones refuse two months, all refuse the
    inverted and impossible periods, and a refusal changes no file."""
    falhas = []
    pedidos = {"efd": [a.efd, "DEMO", "1", None, None, "A"],
               "1600": [a.fisco, "1600", "DEMO", "1", None, None],
               "sef": [a.fisco, "sef", "DEMO", "1", None, None],
               "lfpd": [a.fisco, "lfpd", "DEMO", "1", None, None]}
    mensais = ("efd", "1600")
    for nome, (de, ate) in periodos(per).items():
        for arquivo, modelo in pedidos.items():
            onde = "%s %s" % (arquivo, nome)
            argumentos = list(modelo)
            i = argumentos.index(None)
            argumentos[i:i + 2] = [str(de), str(ate)]
            antes = retrato(per.sitio)
            codigo, saida = roda(argumentos, per.env)
            depois = retrato(per.sitio)
            numero = mensagem(saida) if codigo != 0 else None
            if nome == "inverted":
                esperada = 148
            elif nome == "a day the calendar lacks":
                esperada = 109
            else:
                esperada = 961 if arquivo in mensais else None
            if esperada is not None and (codigo != 1 or numero != esperada):
                falhas.append("%s: exit %d, message %s, not refused with %d: %s" %
                              (onde, codigo, numero, esperada, saida.strip()))
            if esperada is None and numero in RECUSAS:
                falhas.append("%s: a period this file takes was refused: %s" %
                              (onde, saida.strip()))
            if codigo != 0:
                mudou = diferencas(antes, depois)
                if mudou:
                    falhas.append("%s: the refused file changed %s" % (onde, mudou))
    return falhas


def confere_sem_chave(a, per):
    """Without the signing key a signed file is refused with the reason."""
    chave = os.path.join(per.sitio, "ChaveEAD.pem")
    if not os.path.exists(chave):
        return ["the site has no signing key %s" % chave]
    os.rename(chave, chave + ".fora")
    falhas = []
    try:
        for pedido in (["--registros-paf", "DEMO", "1"], ["--movimento-ecf", "DEMO", "1"]):
            antes = retrato(per.sitio)
            codigo, saida = roda([a.servidor] + pedido + [str(per.inicio), str(per.fim)],
                                 per.env)
            if codigo == 0 or "chave de assinatura EAD" not in saida:
                falhas.append("%s without the key: exit %d, no reason: %s" %
                              (pedido[0], codigo, saida.strip()))
            mudou = diferencas(antes, retrato(per.sitio))
            if mudou:
                falhas.append("%s without the key changed %s" % (pedido[0], mudou))
    finally:
        os.rename(chave + ".fora", chave)
    return falhas


def confere(a, per):
    dados = subprocess.run([a.dados, "DEMO"], env=per.env, capture_output=True, timeout=120)
    cupons = [l.split(None, 1) for l in dados.stdout.decode("latin-1").splitlines() if l.strip()]
    codigo_exportacao = next((c for t, c in cupons if t == "1"), None)
    falhas = [] if codigo_exportacao else ["the fixture holds no coupon export"]
    return (falhas + confere_comandos(a, per, codigo_exportacao) + confere_fiscais(a, per) +
            confere_sem_chave(a, per))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    p.add_argument("--efd", required=True)
    p.add_argument("--fisco", required=True)
    p.add_argument("--dados", required=True)
    a = p.parse_args()
    return periodo_fiscal.executa("periodos_dia_fiscal", a.dia, lambda per: confere(a, per))


if __name__ == "__main__":
    sys.exit(main())
