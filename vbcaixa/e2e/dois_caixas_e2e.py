#!/usr/bin/env python3
"""A shop with two tills, end to end: the run command's demo site with its
till, then a second till added by "executar.sh adiciona-caixa", each on its
own display, typed by keys as cashiers and a supervisor would.

A second till could not be set up through the programs (its settings by
hand, its printer's first control record only by the demo tool, the day
refused with message 36), and the run command stopped the shop's server
once the first till closed while the second one sold. Now the second till
joins by one command, opens its day and sells; the first till closes its
day and its program while the second one sells on, and the server stays;
each printer's coupons, grand total and summary map are on the server under
that printer.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import (FERRAMENTAS, Caixa, Falha, Tela, espera, exige,  # noqa: E402
                       processos, relata_falha, vende_um_item)
from venda_e2e import fecha_dia  # noqa: E402

NOME = "dois_caixas_e2e"
SERIES = {1: "ZV2026ECF00000000001", 2: "ZV2026ECF00000000002"}


class CaixaAdicionado(Caixa):
    """Till `numero` of the site whose settings are the first till's: its
    run is "adiciona-caixa", its machine the folder caixaN of the site."""

    def __init__(self, args, tela, pasta, numero):
        super().__init__(args, tela, pasta)
        self.site = self.registro
        self.numero = numero
        self.registro = os.path.join(self.site, "caixa%d" % numero)

    def env(self):
        e = super().env()
        e["VB_REGISTRY"] = self.site
        return e

    def inicia(self):
        self.execucoes += 1
        saida = open(os.path.join(self.pasta, "adiciona%d_%d.log" % (self.numero, self.execucoes)),
                     "w")
        self.processo = subprocess.Popen(
            ["bash", os.path.join(self.args.raiz, "scripts", "executar.sh"), "adiciona-caixa",
             str(self.numero)], env=self.env(), stdout=saida, stderr=subprocess.STDOUT,
            start_new_session=True)
        self.aceita_identificacao()

    def senha(self, linha):
        with open(os.path.join(self.site, "senhas_demo")) as f:
            return f.read().splitlines()[linha]

    def cupons(self, base):
        # The till's own base is on its machine; the server's on the site.
        if base == "local":
            e = self.env()
            e["VB_REGISTRY"] = self.registro
            r = subprocess.run([self.args.lista, base, "DEMO"], env=e, capture_output=True,
                               text=True)
            if r.returncode != 0:
                raise Falha("vb_lista_cupons %s: %s" % (base, r.stderr))
            return r.stdout
        return super().cupons(base)


def impressoras(args, caixa):
    """What the server holds per printer: {serie: {"ecf", "controle",
    "cupons", "mapas"}}."""
    r = subprocess.run([args.impressoras, "DEMO", *SERIES.values()], env=caixa.env(),
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise Falha("vb_lista_impressoras: " + r.stdout + r.stderr)
    lidas, atual = {}, None
    for linha in r.stdout.splitlines():
        tipo, *campos = linha.split()
        valores = dict(c.split("=", 1) for c in campos)
        if tipo == "IMPRESSORA":
            atual = lidas.setdefault(valores["serie"], {"ecf": int(valores["ecf"]), "cupons": [],
                                                        "mapas": [], "controle": None})
        elif tipo == "CONTROLE":
            atual["controle"] = valores
        elif tipo == "CUPOM":
            atual["cupons"].append(int(valores["coo"]))
        elif tipo == "MAPA":
            atual["mapas"].append(valores)
    return lidas


def no_servidor(args, caixa, serie, coo):
    return coo in impressoras(args, caixa).get(serie, {}).get("cupons", [])


def coos_da_bobina(caixa):
    return [int(c) for c in re.findall(r"COO:(\d+)\s*\n\s*CUPOM FISCAL", caixa.bobina())]


def gt_da_bobina(caixa):
    """The Grand Total the tape's last Z printed, as the lister shows it."""
    achados = re.findall(r"TOTALIZADOR GERAL:[^\n]*?([\d.]+,\d\d)", caixa.bobina())
    return achados[-1].replace(".", "") if achados else None


def vivo(pid):
    return any(p == pid for p, _, campos in processos() if campos[0] != "Z")


def servidor_do_site(caixa):
    for pid, comando, campos in processos():
        if comando == "vbservidor" and int(campos[3]) == caixa.processo.pid:
            return pid
    raise Falha("the site's server program was not found in the first run")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--raiz", required=True)
    p.add_argument("--build", required=True)
    p.add_argument("--lista", required=True)
    p.add_argument("--impressoras", required=True)
    args = p.parse_args()
    exige(NOME, *FERRAMENTAS)
    pasta = tempfile.mkdtemp(prefix="vbcaixa_dois_caixas_")
    os.makedirs(os.path.join(pasta, "tela1"))
    tela1 = Tela(os.path.join(pasta, "tela1"))
    tela2 = None
    caixa1 = Caixa(args, tela1, pasta)
    caixa2 = None
    tela = tela1
    etapa = "start"
    try:
        etapa = "the site's till: login, day, a sale"
        caixa1.entra("CAIXA", 1)
        caixa1.abre_dia()
        coo1 = vende_um_item(caixa1)
        servidor = servidor_do_site(caixa1)

        etapa = "the second till added by the run command"
        os.makedirs(os.path.join(pasta, "tela2"))
        tela2 = Tela(os.path.join(pasta, "tela2"))
        tela = tela2
        caixa2 = CaixaAdicionado(args, tela2, pasta, 2)
        caixa2.entra("CAIXA", 1)
        etapa = "the second till opens its day"
        caixa2.abre_dia()
        etapa = "the second till sells"
        inicio = len(caixa2.bobina())
        caixa2.vende_codigo_barras("7891234000071", "Feijao Carioca 200g", inicio)
        caixa2.abre_pagamento()
        tela2.teclas("F9")
        caixa2.finaliza(inicio)
        coo2 = coos_da_bobina(caixa2)[-1]
        espera("the second till's coupon on the server under its printer",
               lambda: no_servidor(args, caixa1, SERIES[2], coo2))

        etapa = "the first till closes its day and its program"
        tela = tela1
        fecha_dia(caixa1)
        tela1.teclas("alt+a", "s")
        espera("the first till's program to end", lambda: not any(
            comando == "vbcaixa" and int(campos[3]) == caixa1.processo.pid
            for _, comando, campos in processos()))

        etapa = "the second till sells while the first is closed"
        tela = tela2
        inicio = len(caixa2.bobina())
        caixa2.vende_codigo_barras("7891234000019", "Arroz Tipo 1 200g", inicio)
        caixa2.abre_pagamento()
        tela2.teclas("F9")
        caixa2.finaliza(inicio)
        coo3 = coos_da_bobina(caixa2)[-1]
        espera("the second coupon of the second till on the server",
               lambda: no_servidor(args, caixa1, SERIES[2], coo3))
        if not vivo(servidor) or caixa1.processo.poll() is not None:
            raise Falha("the site's server stopped while the second till sold")

        etapa = "the second till closes its day"
        fecha_dia(caixa2)

        etapa = "each printer's records on the server"
        lidas = impressoras(args, caixa1)
        for numero, caixa, coos in ((1, caixa1, [coo1]), (2, caixa2, [coo2, coo3])):
            serie = SERIES[numero]
            dados = lidas.get(serie)
            if not dados or dados["ecf"] == 0:
                raise Falha("printer %s is not in the company's list: %r" % (serie, lidas))
            if sorted(dados["cupons"]) != sorted(coos):
                raise Falha("printer %s's coupons on the server %r, its tape %r"
                            % (serie, dados["cupons"], coos))
            if len(dados["mapas"]) != 1:
                raise Falha("printer %s has %d summary maps on the server: %r"
                            % (serie, len(dados["mapas"]), dados["mapas"]))
            gt = gt_da_bobina(caixa)
            if gt is None or dados["mapas"][0]["gt"] != gt or dados["controle"]["gt"] != gt:
                raise Falha("printer %s's grand total: tape %s, map %s, control %r"
                            % (serie, gt, dados["mapas"][0]["gt"], dados["controle"]))
        if lidas[SERIES[1]]["ecf"] == lidas[SERIES[2]]["ecf"]:
            raise Falha("both tills under one printer: %r" % lidas)

        etapa = "the second till's program closes: the server stops"
        tela2.teclas("alt+a", "s")
        caixa2.termina_limpo()
        caixa1.termina_limpo()
        espera("the site's server to stop", lambda: not vivo(servidor))
        print("%s: passed" % NOME)
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha(NOME, "vbcaixa_dois_caixas_falha.png", tela, pasta, etapa, e)
    finally:
        for caixa in (caixa2, caixa1):
            if caixa:
                caixa.para()
        for t in (tela2, tela1):
            if t:
                t.fecha()


if __name__ == "__main__":
    sys.exit(main())
