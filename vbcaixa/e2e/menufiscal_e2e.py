#!/usr/bin/env python3
"""The Menu Fiscal and the fiscal files at the till, as its user opens them.

The run command sets up a fresh demo site in a temporary folder and starts
the till in a virtual display. The supervisor logs in, opens the day and
sells one item for cash. Then F7 opens the Menu Fiscal, whose
first function (LX) is chosen with Enter: the X reading is printed on the
tape, message 24 says so and the menu closes. Then "Identificação do
PAF-ECF" (the local base question 194 answered Yes) prints its management
report; "Arq. MF" (724 answered Yes, then 191) writes the fiscal memory's
binary equal to the printer's download, with its EAD line in the ".TXT"
companion; once the sale is on the server, "Registros PAF-ECF" for today
writes the registers file that the PAF reader accepts, the sale in R04, and
"Vendas do Período" writes today's Ato Cotepe 09/08 file (profile A,
purpose 0) that the EFD reader accepts. Last, the till's menu "Relatórios" >
"Arquivos Eletrônicos" > "Espelho MFD" (enabled for users with its
permission, the supervisor) writes today's MFD mirror, which holds the
sale's coupon and ends with an EAD line that signs it. On failure the
screen is kept as a PNG next to the log.
"""

import glob
import hashlib
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import (Caixa, confere_registros_paf, espera, espera_ociosa,  # noqa: E402
                       Falha, arquivos_registros, prepara, relata_falha, responde_sim)


def abre_funcao(caixa, indice):
    """F7, then the menu's function at that index (the first is selected)."""
    caixa.tela.teclas("F7")
    caixa.janela("Menu Fiscal")
    caixa.foco("Menu Fiscal")
    caixa.tela.teclas(*(["Down"] * indice), "Return")


def confere_ead(caixa, linha, conteudo, nome):
    """An EAD line ("EAD" and 256 hex digits, without its line end) gives
    the MD5 of the content it signs back with the key's public half."""
    if not linha.startswith(b"EAD") or len(linha) != 259:
        raise Falha("%s: no EAD line: %r" % (nome, linha[:40]))
    assinatura = os.path.join(caixa.pasta, "ead_%s.bin" % nome)
    with open(assinatura, "wb") as f:
        f.write(bytes.fromhex(linha[3:].decode("ascii")))
    r = subprocess.run(["openssl", "pkeyutl", "-verifyrecover", "-inkey",
                        os.path.join(caixa.registro, "ChaveEAD.pem"), "-pkeyopt",
                        "rsa_padding_mode:none", "-in", assinatura], capture_output=True)
    if r.returncode != 0 or r.stdout[1:17] != hashlib.md5(conteudo).digest():
        raise Falha("%s: the EAD line does not verify against the content's MD5" % nome)


def confere_arquivo_mf(caixa):
    """The fiscal memory's binary equals the printer's own download, and the
    EAD line of its ".TXT" companion signs the binary."""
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
    confere_ead(caixa, linha, conteudo, "mf")


def confere_espelho(caixa, coo):
    """The MFD mirror ends with an EAD line that signs the bytes before it,
    and holds the sale's coupon."""
    arquivo = os.path.join(caixa.registro, "instalacao", "Arquivos-Eletronicos", "DEMO",
                           "MFD_Espelho.txt")
    dados = open(arquivo, "rb").read()
    fim = dados.rfind(b"\nEAD") + 1
    if fim == 0 or not dados.endswith(b"\r\n"):
        raise Falha("the MFD mirror does not end with an EAD line")
    confere_ead(caixa, dados[fim:].rstrip(b"\r\n"), dados[:fim], "espelho")
    cupons = re.findall(r"COO:(\d+)\s*\n\s*CUPOM FISCAL", dados[:fim].decode("latin-1"))
    if int(coo) not in [int(c) for c in cupons]:
        raise Falha("the sale's COO %s is not in the MFD mirror (coupons %s)" % (coo, cupons))


def foca_dialogo(caixa, titulo):
    """Without a window manager a dialog is not given the focus: it is given
    here, as a window manager would."""
    caixa.tela.xdotool("search", "--limit", "1", "--name", "^" + titulo, "windowfocus", "--sync")
    caixa.foco(titulo)


def aperta_ate_mensagem(caixa, vezes=12):
    """Enter walks the dialog's fields to OK and presses it; stops at the
    first message box. Each Enter waits until the till is idle again: a
    file may take longer to write than any fixed wait."""
    for _ in range(vezes):
        caixa.tela.teclas("Return")
        espera_ociosa(caixa, 240)
        try:
            espera("a message", lambda: "RE RUR" in caixa.tela.janelas(), 2)
            return
        except Falha:
            pass
    raise Falha("no message after walking the dialog")


def aceita_mensagem(caixa):
    """Enter on the message box until it closes: a key sent while the box
    is still being laid out may not reach its button."""
    caixa.foco("RE RUR")

    def fechada():
        # A closed box may stay listed a while before it is destroyed: a
        # further Enter would then press the dialog's OK behind it.
        return not caixa.tela.xdotool("search", "--onlyvisible", "--name", "^RE RUR$").split()

    for _ in range(5):
        caixa.tela.teclas("Return")
        try:
            espera("the message to close", fechada, 3)
            return
        except Falha:
            caixa.tela.xdotool("search", "--limit", "1", "--name", "^RE RUR$", "windowfocus",
                               "--sync")
    raise Falha("the message box does not close")


def fecha_mensagem(caixa, titulo, imagem=None):
    if imagem:
        caixa.tela.png(imagem)
    aceita_mensagem(caixa)
    foca_dialogo(caixa, titulo)


def confere_vendas_periodo(args, caixa, registros):
    """The Ato Cotepe 09/08 file of today, profile A, purpose 0: the EFD
    reader accepts it (fields, blocks, EAD)."""
    novos = [a for a in arquivos_registros(caixa) if a not in registros]
    if len(novos) != 1:
        raise Falha("sales-of-period files: %s" % novos)
    r = subprocess.run([sys.executable, os.path.join(args.raiz, "vbnucleo", "sped",
                                                     "efd_leitor.py"),
                        novos[0], os.path.join(caixa.registro, "ChaveEAD.pem")],
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise Falha("the EFD reader refused the sales-of-period file: " + r.stdout + r.stderr)
    if "|0000|" not in open(novos[0], encoding="cp1252").read():
        raise Falha("the sales-of-period file has no 0000 line")


def main():
    preparo = prepara("menufiscal_e2e", "vbcaixa_menufiscal_e2e_")
    args, pasta, tela = preparo
    caixa = Caixa(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "start, login and day opening"
        caixa.inicia()
        # The supervisor: the mirror's menu item is enabled only for a user
        # with its permission, which the demo's cashier lacks.
        caixa.login("SUPERVISOR", 0)
        caixa.janela("Venda")
        caixa.sem_mensagem()
        caixa.foco("Venda")
        caixa.abre_dia(autorizacao=False)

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
        # 724 Yes: the download; 191 with the file's name follows in a box of
        # the same title, so the companion file tells the first one went.
        caixa.janela("RE RUR")
        caixa.foco("RE RUR")
        tela.teclas("Tab", "Return")
        pasta_demo = os.path.join(caixa.registro, "instalacao", "Arquivos-Eletronicos", "DEMO")
        espera("the fiscal memory's companion",
               lambda: glob.glob(os.path.join(pasta_demo, "*.TXT")), 120)
        caixa.janela("RE RUR")
        aceita_mensagem(caixa)
        caixa.sem_janela("Menu Fiscal")
        confere_arquivo_mf(caixa)

        etapa = "the sale on the server"
        coo = re.findall(r"COO:(\d+)\s*\n\s*CUPOM FISCAL", caixa.bobina())[-1]
        espera("the coupon uploaded to the server", lambda: caixa.no_servidor(int(coo)))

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
        aperta_ate_mensagem(caixa)
        caixa.janela("RE RUR", 240)  # 191 with the file's name
        caixa.foco("RE RUR")
        tela.png(os.path.join(pasta, "mensagem_registros.png"))
        tela.teclas("Return")
        caixa.sem_janela("RE RUR")
        caixa.sem_janela("Menu Fiscal")
        espera("the PAF registers file", lambda: arquivos_registros(caixa))
        confere_registros_paf(args, caixa)

        etapa = "F7 and the sales of the period (Cotepe 09/08, A, 0)"
        registros = arquivos_registros(caixa)
        titulo = "Menu Fiscal - Vendas do Per"
        abre_funcao(caixa, 5)  # with the server session: no question 194
        caixa.janela(titulo)
        foca_dialogo(caixa, titulo)
        # The only branch and today's dates are filled in and Cotepe 09/08 is
        # checked: OK refuses the missing profile (390), then the purpose
        # (391), each time with the focus on its list, where Down chooses
        # the first entry.
        aperta_ate_mensagem(caixa)
        fecha_mensagem(caixa, titulo)
        tela.teclas("Down")
        aperta_ate_mensagem(caixa)
        fecha_mensagem(caixa, titulo)
        tela.teclas("Down")
        aperta_ate_mensagem(caixa)
        caixa.janela("RE RUR", 240)  # 191 with the file's name
        fecha_mensagem(caixa, titulo, os.path.join(pasta, "mensagem_vendas.png"))
        espera("the sales-of-period file",
               lambda: len(arquivos_registros(caixa)) == len(registros) + 1)
        confere_vendas_periodo(args, caixa, registros)
        tela.teclas("Escape")
        caixa.sem_janela(titulo)

        etapa = "Relatórios > Arquivos Eletrônicos > Espelho MFD of today"
        titulo = "Relatórios - Espelho MFD"
        foca_dialogo(caixa, "Venda")
        # The second entry of the menu, "Arquivos Eletrônicos", opens on its
        # first item.
        tela.teclas("alt+r", "Down", "Right", "Return")
        caixa.janela(titulo)
        foca_dialogo(caixa, titulo)
        # By date, today to today, is filled in: Enter walks to OK.
        aperta_ate_mensagem(caixa)
        caixa.janela("RE RUR", 240)  # 191 with the file's name
        fecha_mensagem(caixa, titulo, os.path.join(pasta, "mensagem_espelho.png"))
        confere_espelho(caixa, coo)
        tela.teclas("Escape")
        caixa.sem_janela(titulo)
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
