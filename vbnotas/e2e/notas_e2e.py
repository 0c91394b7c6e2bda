#!/usr/bin/env python3
"""The invoice program on the demo site, as a supervisor uses it.

At the till (`executar.sh caixa`) the cashier opens the day and makes two
sales, the second with a client chosen in the sale parameters; both reach
the server. Then `executar.sh notas` as SUPERVISOR: the tree and the list
show the day's coupons; "Gerar Nota Fiscal" on the coupon without a client
shows warning 402 and changes nothing; on the client's coupon it generates
the nota fiscal (situation 4, one invoice link), which the ERP stand-in
records as an authorised NF-e; on the "NF-e" page "DANFE..." hands the
invoice's PDF to the desktop's opener (a stub first on PATH), as a new file
of the private temporary folder byte for byte equal to the stand-in's
DANFE; "Integrar Estoque" hands the coupon to the ERP's stock. Checked in the server's coupons (vb_lista_cupons) and in
the ERP stand-in's database. On failure the screen is kept as a PNG next to
the log.
"""

import os
import re
import sqlite3
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "vbcaixa", "e2e"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "vbpivo", "e2e"))
from caixa_e2e import espera, Falha, prepara, relata_falha  # noqa: E402
from pivo_e2e import Pivo  # noqa: E402


# Where the rows and the form's buttons are in the 800 x 600 frame at the
# screen's corner (the panes' default sizes).
LINHA_1 = (400, 110)
LINHA_2 = (400, 135)
BOTAO_GERAR_NOTA = (261, 519)
BOTAO_ESTOQUE = (409, 519)
PASTA_NFE = (616, 244)
BOTAO_DANFE = (743, 351)
# The NF-e page's number, key and protocol fields and the status of the
# grid's first message (x0, y0, x1, y1).
CAMPOS_NFE = {"number": (270, 272, 474, 295), "key": (582, 272, 787, 295),
              "protocol": (270, 303, 474, 326), "first message's status": (278, 424, 372, 446)}


def clica(tela, ponto):
    tela.xdotool("mousemove", str(ponto[0]), str(ponto[1]), "click", "1")
    # The row's coupon is read whole and shown before the buttons follow it;
    # nothing on the screen tells when, so a short pause.
    time.sleep(1.5)


def cupons_servidor(s):
    return [dict(p.split("=", 1) for p in l.split()[1:] if "=" in p)
            for l in s.cupons("servidor").splitlines() if l.startswith("CUPOM ")]


def do_coo(s, coo):
    achados = [c for c in cupons_servidor(s) if c["coo"] == str(coo)]
    if len(achados) != 1:
        raise Falha("coupon COO %d on the server %d times" % (coo, len(achados)))
    return achados[0]


def ultimo_coo(s):
    return int(re.findall(r"COO:(\d+)\s*\n\s*CUPOM FISCAL", s.bobina())[-1])


def venda(s, tela, com_cliente):
    inicio = len(s.bobina())
    s.vende_codigo_barras("7891234000019", "Arroz Tipo 1 200g", inicio)
    if com_cliente:
        # The client of the open coupon, by its code.
        tela.teclas("F8")
        s.janela("Painel de Controle")
        tela.teclas("1")
        s.ativa("Parâmetros da Venda")
        tela.teclas("Tab")  # from the salesperson to the client
        tela.digita("C1001")
        tela.teclas("Tab")
        tela.teclas("Return")
        s.sem_janela("Parâmetros da Venda")
        s.sem_mensagem()
        s.foco("Venda")
    s.abre_pagamento()
    tela.teclas("F9")
    s.finaliza(inicio)
    return ultimo_coo(s)


def abridor_falso(pasta):
    """An xdg-open first on PATH that writes down the file it was given;
    the file where it writes."""
    bin_ = os.path.join(pasta, "bin")
    os.makedirs(bin_)
    aberto = os.path.join(pasta, "aberto.txt")
    script = os.path.join(bin_, "xdg-open")
    with open(script, "w") as f:
        f.write("#!/bin/sh\nprintf '%%s\\n' \"$1\" >> '%s'\n" % aberto)
    os.chmod(script, 0o755)
    os.environ["PATH"] = bin_ + os.pathsep + os.environ.get("PATH", "")
    return aberto


def banco_erp(s):
    return os.path.join(s.registro, "erp", "velmo.db")


def nfe_do_erp(s):
    """The ERP stand-in's one NF-e: number, access key, protocol, DANFE."""
    with sqlite3.connect(banco_erp(s)) as b:
        linhas = b.execute("SELECT n.numero, n.chave_nfe, n.protocolo, x.danfe FROM nota_nfe x "
                           "JOIN notas_fiscais n ON n.id = x.nota_id").fetchall()
    if len(linhas) != 1:
        raise Falha("the ERP stand-in holds %d NF-e" % len(linhas))
    numero, chave, protocolo, danfe = linhas[0]
    danfe = bytes(danfe)
    if numero <= 0 or not re.fullmatch(r"\d{44}", chave) or \
            not re.fullmatch(r"\d{15}", protocolo) or not danfe.startswith(b"%PDF-"):
        raise Falha("the ERP stand-in's NF-e is incomplete: %r" % ((numero, chave, protocolo),))
    return numero, chave, protocolo, danfe


def tinta(s, caixa):
    """Pixels of a box (x0, y0, x1, y1) unlike its most common colour: the
    text drawn in it."""
    x0, y0, x1, y1 = caixa
    pixels = [linha[4 * x:4 * x + 3] for linha in s.linhas_tela()[y0:y1] for x in range(x0, x1)]
    fundo = max(set(pixels), key=pixels.count)
    return sum(1 for p in pixels if p != fundo)


def confere_nfe(s, tela, pasta, aberto):
    """The NF-e page of the shown nota fiscal: the fields of the number, the
    key and the protocol and the grid's messages filled from the ERP
    stand-in's NF-e (the fields are display only: nothing outside the
    program reads their text, so the text drawn is looked for); "DANFE..."
    hands the opener a new file of the private temporary folder byte for
    byte the stand-in's DANFE, which names the number, key and protocol.
    A page turned to shows its top, so the page's places do not move."""
    numero, chave, protocolo, danfe = nfe_do_erp(s)
    for texto in ("numero %09d" % numero, chave, protocolo):
        if texto.encode() not in danfe:
            raise Falha("the stand-in's DANFE does not name %s" % texto)
    s.ativa("Documentos Emitidos")
    clica(tela, PASTA_NFE)
    tela.png(os.path.join(pasta, "nfe.png"))
    for nome, (x0, y0, x1, y1) in CAMPOS_NFE.items():
        if tinta(s, (x0, y0, x1, y1)) < 20:
            raise Falha("the NF-e page shows no %s" % nome)
    clica(tela, BOTAO_DANFE)
    espera("the opener called", lambda: os.path.exists(aberto))
    caminhos = open(aberto).read().split()
    if len(caminhos) != 1 or \
            not re.fullmatch(r".*/vbqh-\d+/NFePDF_[0-9A-Z]{3}\d+\.pdf", caminhos[0]):
        raise Falha("the opener received %r" % caminhos)
    if open(caminhos[0], "rb").read() != danfe:
        raise Falha("the DANFE file differs from the ERP stand-in's")
    if os.stat(os.path.dirname(caminhos[0])).st_mode & 0o777 != 0o700:
        raise Falha("the DANFE's folder is not private")
    s.sem_mensagem()


def main():
    preparo = prepara("notas_e2e", "vbnotas_e2e_")
    args, pasta, tela = preparo
    aberto = abridor_falso(pasta)
    s = Pivo(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "the till: day opening and two sales"
        s.inicia_com("caixa")
        s.aceita_identificacao()
        s.login("CAIXA", 1)
        s.janela("Venda")
        s.sem_mensagem()
        s.foco("Venda")
        s.abre_dia()
        sem_cliente = venda(s, tela, False)
        com_cliente = venda(s, tela, True)
        espera("both coupons on the server",
               lambda: all(("coo=%d " % c) in s.cupons("servidor")
                           for c in (sem_cliente, com_cliente)))
        if do_coo(s, com_cliente)["cliente"] == "0":
            raise Falha("the second sale has no client")
        s.para()
        antes = do_coo(s, sem_cliente)

        etapa = "VbNotas: 480 and the supervisor's login"
        s.inicia_com("notas")
        s.aceita_identificacao()
        s.entra("Documentos Emitidos", "SUPERVISOR", 0)
        s.ativa("Documentos Emitidos")
        s.sem_mensagem()
        tela.png(os.path.join(pasta, "lista.png"))

        etapa = "Gerar Nota Fiscal on the coupon without a client"
        # The list's first row is the day's first coupon.
        clica(tela, LINHA_1)
        clica(tela, BOTAO_GERAR_NOTA)
        s.ativa("RE RUR")
        tela.teclas("Return")
        s.sem_janela("RE RUR")
        if do_coo(s, sem_cliente) != antes:
            raise Falha("the coupon without a client changed")

        etapa = "Gerar Nota Fiscal on the client's coupon"
        s.ativa("Documentos Emitidos")
        clica(tela, LINHA_2)
        clica(tela, BOTAO_GERAR_NOTA)
        espera("the nota fiscal generated",
               lambda: do_coo(s, com_cliente)["situacao"] == "4")
        nota = do_coo(s, com_cliente)
        if nota["notas"] != "1":
            raise Falha("the coupon's invoice links: %r" % nota)
        s.sem_mensagem()

        etapa = "the NF-e page's DANFE"
        banco = banco_erp(s)
        confere_nfe(s, tela, pasta, aberto)

        etapa = "Integrar Estoque"
        # The ERP stand-in answers that it took the coupon's stock.
        with sqlite3.connect(banco) as b:
            b.execute("INSERT OR REPLACE INTO respostas_integracao (entrada, resposta2) "
                      "VALUES ('C', 1)")
            entregas = b.execute("SELECT COUNT(*) FROM integracao_documentos WHERE tipo = 'C' "
                                 "AND numero = ?", (com_cliente,)).fetchone()[0]
        s.ativa("Documentos Emitidos")
        clica(tela, BOTAO_ESTOQUE)
        espera("the stock hand-over", lambda: do_coo(s, com_cliente)["es"] == "1")
        s.sem_mensagem()
        if do_coo(s, sem_cliente) != antes:
            raise Falha("the coupon without a client changed")

        etapa = "the ERP stand-in's database"
        with sqlite3.connect(banco) as b:
            notas = b.execute("SELECT COUNT(*) FROM integracoes WHERE tipo = 'N'").fetchone()[0]
            depois = b.execute("SELECT COUNT(*) FROM integracao_documentos WHERE tipo = 'C' "
                               "AND numero = ?", (com_cliente,)).fetchone()[0]
        if notas != 1:
            raise Falha("the ERP holds %d invoice requests" % notas)
        if depois != entregas + 1:
            raise Falha("the coupon's stock hand-over is not in the ERP")
        tela.teclas("alt+a", "s")
        s.termina()
        print("notas_e2e: passed")
        return 0
    except Falha as erro:
        relata_falha("notas_e2e", os.path.join(pasta, "falha.png"), tela, pasta, etapa, erro)
        return 1
    finally:
        s.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
