#!/usr/bin/env python3
"""The Menu Fiscal at the till, as a cashier opens it.

The run command sets up a fresh demo site in a temporary folder and starts
the till in a virtual display. A cashier logs in, a supervisor opens the
day and one item is sold for cash. Then F7 opens the Menu Fiscal, whose
first function (LX) is chosen with Enter: the X reading is printed on the
tape, message 24 says so and the menu closes. Then "Identificação do
PAF-ECF" (the local base question 194 answered Yes) prints its management
report, and, once the sale is on the server, "Registros PAF-ECF" for today
writes the registers file that the PAF reader accepts, the sale in R04. On
failure the screen is kept as a PNG next to the log.
"""

import glob
import hashlib
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import (Caixa, confere_registros_paf, espera, Falha,  # noqa: E402
                       arquivos_registros, prepara, relata_falha, responde_sim)


def abre_funcao(caixa, indice):
    """F7, then the menu's function at that index (the first is selected)."""
    caixa.tela.teclas("F7")
    caixa.janela("Menu Fiscal")
    caixa.foco("Menu Fiscal")
    caixa.tela.teclas(*(["Down"] * indice), "Return")


def confere_arquivo_mf(caixa):
    """The fiscal memory's binary equals the printer's own download, and the
    EAD line of its ".TXT" companion gives the binary's MD5 back with the
    key's public half."""
    pasta = os.path.join(caixa.registro, "instalacao", "Arquivos-Eletronicos", "DEMO")
    binarios = glob.glob(os.path.join(pasta, "*.bin"))
    baixados = glob.glob(os.path.join(caixa.registro, "ecf", "**", "LMF_*_0_0.bin"),
                         recursive=True)
    if len(binarios) != 1 or len(baixados) != 1:
        raise Falha("fiscal memory files: %s, printer downloads: %s" % (binarios, baixados))
    conteudo = open(binarios[0], "rb").read()
    if not conteudo or conteudo != open(baixados[0], "rb").read():
        raise Falha("the fiscal memory file differs from the printer's download")
    linha = open(os.path.splitext(binarios[0])[0] + ".TXT", "rb").read().rstrip(b"\r\n")
    if not linha.startswith(b"EAD") or len(linha) != 259:
        raise Falha("the companion holds no EAD line: %r" % linha[:40])
    assinatura = os.path.join(caixa.pasta, "ead_mf.bin")
    with open(assinatura, "wb") as f:
        f.write(bytes.fromhex(linha[3:].decode("ascii")))
    r = subprocess.run(["openssl", "pkeyutl", "-verifyrecover", "-inkey",
                        os.path.join(caixa.registro, "ChaveEAD.pem"), "-pkeyopt",
                        "rsa_padding_mode:none", "-in", assinatura], capture_output=True)
    if r.returncode != 0 or r.stdout[1:17] != hashlib.md5(conteudo).digest():
        raise Falha("the EAD line does not verify against the binary's MD5")


def main():
    preparo = prepara("menufiscal_e2e", "vbcaixa_menufiscal_e2e_")
    if preparo is None:
        return 77
    args, pasta, tela = preparo
    caixa = Caixa(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "start, login and day opening"
        caixa.inicia()
        caixa.login("CAIXA", 1)
        caixa.janela("Venda")
        caixa.sem_mensagem()
        caixa.foco("Venda")
        caixa.abre_dia()

        etapa = "a sale"
        inicio = len(caixa.bobina())
        caixa.vende_codigo_barras("7891234000019", "Arroz Tipo 1 200g", inicio)
        caixa.abre_pagamento()
        tela.teclas("F9")  # cash, the whole amount offered
        caixa.finaliza(inicio)

        etapa = "F7 and LX"
        depois = len(caixa.bobina())
        tela.teclas("F7")
        caixa.janela("Menu Fiscal")
        caixa.foco("Menu Fiscal")
        tela.teclas("Return")  # LX is selected at the start; Enter is OK
        caixa.na_bobina("LEITURA X", depois)
        espera("message 24", lambda: "RE RUR" in tela.janelas())
        caixa.foco("RE RUR")
        tela.teclas("Return")
        caixa.sem_janela("Menu Fiscal")
        caixa.sem_mensagem()
        caixa.foco("Venda")
        if caixa.bobina()[depois:].count("LEITURA X") != 1:
            raise Falha("the X reading is not on the tape once")

        etapa = "F7 and the PAF-ECF identification"
        depois = len(caixa.bobina())
        abre_funcao(caixa, 4)
        responde_sim(caixa)  # 194: the data of the local base
        caixa.na_bobina("IDENT. PAF-ECF", depois)
        caixa.na_bobina("ECF HABILITADOS", depois)
        caixa.sem_janela("Menu Fiscal")
        caixa.sem_mensagem()
        caixa.foco("Venda")

        etapa = "F7 and Arq. MF"
        abre_funcao(caixa, 2)
        responde_sim(caixa)  # 724: download the fiscal memory
        caixa.janela("RE RUR", 120)  # 191 with the file's name
        caixa.foco("RE RUR")
        tela.teclas("Return")
        caixa.sem_janela("RE RUR")
        caixa.sem_janela("Menu Fiscal")
        confere_arquivo_mf(caixa)

        etapa = "the sale on the server"
        coo = re.findall(r"COO:(\d+)\s*\n\s*CUPOM FISCAL", caixa.bobina())[-1]
        espera("the coupon uploaded to the server",
               lambda: ("coo=%d " % int(coo)) in caixa.cupons("servidor"))

        etapa = "F7 and the PAF-ECF registers of today"
        abre_funcao(caixa, 8)
        caixa.janela("Menu Fiscal - Registros PAF-ECF")
        # Without a window manager the dialog opened from the menu is not
        # given the focus: it is given here, as a window manager would.
        tela.xdotool("search", "--limit", "1", "--name", "^Menu Fiscal - Registros PAF-ECF",
                     "windowfocus", "--sync")
        caixa.foco("Menu Fiscal - Registros PAF-ECF")
        # The only branch and today's dates are filled in; Enter walks the
        # fields to OK and presses it.
        for _ in range(12):
            tela.teclas("Return")
            try:
                espera("message 191", lambda: "RE RUR" in tela.janelas(), 2)
                break
            except Falha:
                pass
        caixa.janela("RE RUR", 240)  # 191 with the file's name
        caixa.foco("RE RUR")
        tela.png(os.path.join(pasta, "mensagem_registros.png"))
        tela.teclas("Return")
        caixa.sem_janela("RE RUR")
        caixa.sem_janela("Menu Fiscal")
        espera("the PAF registers file", lambda: arquivos_registros(caixa))
        confere_registros_paf(args, caixa)
        print("menufiscal_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("menufiscal_e2e", "vbcaixa_menufiscal_e2e_falha.png", tela, pasta,
                            etapa, e)
    finally:
        caixa.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
