#!/usr/bin/env python3
"""A whole day's start and two sales at the till, as people would do them.

The run command sets up a fresh demo site in a temporary folder and starts
the till in a virtual display; keys go in through xdotool. A cashier logs
in, a supervisor opens the day with a cash supply, the cashier sells two
items by bar code (digits and Enter, as a scanner) and one by code with the
quantity key first ("Sair" is refused while that coupon is open), and
pays in cash and by card. The tape and the stored
coupon are then compared. A second sale is interrupted by kill -9; the run
command starts the till again, which comes back without a login and with
the sale, which is then paid. Every wait polls a visible state with a
generous bound. On failure the screen is kept as a PNG next to the log.
"""

import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from caixa_e2e import (Caixa, confere_cupom, confere_registros_paf, espera, Falha,  # noqa: E402
                       arquivos_registros, prepara, relata_falha, responde_sim)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "vbnucleo", "check", "ferramentas"))
import check_leitor  # noqa: E402

RAIZ = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def confere_check(args, caixa):
    """The README's check line on the server's base and on the till's: exit
    0, a report the reader accepts, no kind-0 line."""
    servidor = os.path.join(args.build, "vbservidor", "vbservidor")
    for extra in ([], ["--replicado"]):
        r = subprocess.run([servidor, "--check", "DEMO", *extra], env=caixa.env(),
                           capture_output=True, text=True, timeout=300)
        if r.returncode != 0:
            raise Falha("vbservidor --check %s exited %d: %s" % (" ".join(extra), r.returncode,
                                                                  r.stderr))
        marca = "vbservidor: check report "
        caminho = [l[len(marca):] for l in r.stdout.splitlines() if l.startswith(marca)][0]
        secoes = check_leitor.le_relatorio(caminho)
        erros = check_leitor.erros(secoes)
        if erros:
            raise Falha("the check %s found errors: %r" % (" ".join(extra), erros))


def confere_identificacao(args, caixa):
    """The independent reader accepts the identification file, and the
    coupons on the tape carry its stored digest."""
    import hashlib
    instalacao = os.path.join(caixa.registro, "instalacao")
    arquivo = os.path.join(instalacao, "RE RUR.TXT")
    r = subprocess.run([sys.executable, os.path.join(args.raiz, "test", "paf", "paf_leitor.py"),
                        "identificacao", arquivo, "--instalacao", instalacao,
                        "--chave", os.path.join(caixa.registro, "ChaveEAD.pem")],
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise Falha("the PAF reader refused the identification file: " + r.stdout + r.stderr)
    md5 = hashlib.md5(open(arquivo, "rb").read()).hexdigest()
    if ("MD-5:" + md5) not in caixa.bobina():
        raise Falha("the coupons do not carry the stored identification " + md5)


def fecha_dia(caixa):
    """The supervisor closes the day: the Z on the tape, then the PAF
    registers file made on the server (191)."""
    tela = caixa.tela
    inicio = len(caixa.bobina())
    caixa.foco("Venda")
    tela.teclas("F8")
    caixa.janela("Painel de Controle")
    tela.teclas("0")
    caixa.janela("Painel Administrativo")
    tela.teclas("2")
    # 287 (the day of the Z), No as default: Tab to Yes.
    responde_sim(caixa)
    caixa.janela("Solicitar Autoriza")
    caixa.foco("Solicitar Autoriza")
    tela.digita("SUPERVISOR")
    tela.teclas("Tab")
    tela.digita(caixa.senha(0))
    tela.teclas("Return", "Return")
    # 399 (the Z itself).
    responde_sim(caixa)
    caixa.na_bobina("REDU", inicio)
    # 191 with the file's name; 190 would mean no file.
    caixa.janela("RE RUR", 240)
    caixa.foco("RE RUR")
    # The box as it stood, for a failure's report.
    tela.png(os.path.join(caixa.pasta, "mensagem_paf.png"))
    tela.teclas("Return")
    caixa.sem_janela("RE RUR")
    espera("the PAF registers file", lambda: arquivos_registros(caixa))


def confere_arquivos_fisco(args, caixa):
    """The README's lines of the register 1600, SEF II and LFPD files for the
    day of the Z, with the supervisor's password on standard input: exit 0,
    the file's path, a file the auditor's reader accepts. A command this
    build lacks is skipped."""
    import datetime
    sys.path.insert(0, os.path.join(args.raiz, "vbnucleo", "sped"))
    import fisco_leitor
    programa = os.path.join(args.build, "vbarquivofiscal", "vbarquivofiscal")
    hoje = datetime.date.today().strftime("%d/%m/%Y")
    for comando, extra in (("1600", ["--perfil", "A", "--finalidade", "0"]), ("sef", []),
                           ("lfpd", [])):
        r = subprocess.run([programa, comando, "--empresa", "DEMO", "--usuario", "SUPERVISOR",
                            "--filial", "1", "--de", hoje, "--ate", hoje, *extra],
                           input=caixa.senha(0) + "\n", env=caixa.env(), capture_output=True,
                           text=True, timeout=300)
        if r.returncode == 2 and "the first argument is the file" in r.stderr:
            continue
        if r.returncode != 0:
            raise Falha("vbarquivofiscal %s exited %d: %s" % (comando, r.returncode, r.stderr))
        arquivo = r.stdout.strip()
        leitura, linhas = fisco_leitor.le(comando, arquivo)
        if leitura.erros or not linhas:
            raise Falha("the reader refused the %s file %s: %r" % (comando, arquivo,
                                                                 leitura.erros))


def confere_efd(args, caixa):
    """The README's EFD line for the day of the Z (password on standard
    input), the file read by the independent reader and its C405 and C420
    compared with the Z on the tape."""
    sys.path.insert(0, os.path.join(RAIZ, "vbnucleo", "sped"))
    sys.path.insert(0, os.path.join(RAIZ, "test", "support", "dia_fiscal"))
    import efd_leitor
    from efd_dia_fiscal import confere_c405, confere_c420, zs_da_fita
    pasta = os.path.join(caixa.registro, "ecf")
    fita = [os.path.join(pasta, n) for n in os.listdir(pasta) if n.endswith("_bobina.txt")][0]
    zs = zs_da_fita(fita)
    if len(zs) != 1:
        raise Falha("the tape holds %d Zs" % len(zs))
    dia = zs[0]["data"]
    data = "%s/%s/%s" % (dia[:2], dia[2:4], dia[4:])
    r = subprocess.run(
        [os.path.join(args.build, "vbarquivofiscal", "vbarquivofiscal"), "efd", "--empresa",
         "DEMO", "--usuario", "SUPERVISOR", "--filial", "1", "--de", data, "--ate", data,
         "--perfil", "A", "--finalidade", "0"],
        env=caixa.env(), input=caixa.senha(0) + "\n", capture_output=True, text=True,
        timeout=120)
    if r.returncode != 0:
        raise Falha("vbarquivofiscal efd exited %d: %s%s" % (r.returncode, r.stdout, r.stderr))
    leitura, linhas = efd_leitor.le(r.stdout.strip().splitlines()[-1],
                                    os.path.join(caixa.registro, "ChaveEAD.pem"))
    falhas = leitura.erros + confere_c405(linhas, zs) + confere_c420(linhas, zs)
    if falhas:
        raise Falha("the EFD file: %s" % "; ".join(falhas))


def main():
    preparo = prepara("venda_e2e", "vbcaixa_e2e_")
    args, pasta, tela = preparo
    caixa = Caixa(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "first start and login"
        caixa.entra("CAIXA", 1)

        etapa = "day opening"
        caixa.abre_dia()

        etapa = "first sale: items"
        inicio = len(caixa.bobina())
        caixa.vende_codigo_barras("7891234000019", "Arroz Tipo 1 200g", inicio)
        caixa.vende_codigo_barras("7891234000071", "Feijao Carioca 200g", inicio)
        tela.teclas("ctrl+q")
        tela.digita("3")
        tela.teclas("Return")
        tela.digita("P0013")
        tela.teclas("Return")
        caixa.na_bobina("Acucar Cristal 200g", inicio)
        caixa.sem_mensagem()

        etapa = "Sair with the coupon open"
        # Ctrl+Q took the quantity above, as the shortcut table gives it;
        # "Arquivo > Sair" is refused while the coupon is open (250) and
        # the till stays.
        tela.teclas("alt+a", "s")
        caixa.janela("RE RUR")
        caixa.foco("RE RUR")
        tela.teclas("Return")
        caixa.sem_janela("RE RUR")
        if caixa.processo.poll() is not None:
            raise Falha("the till ended on Sair with a coupon open")
        # Without a window manager the box does not hand the focus back.
        tela.xdotool("search", "--limit", "1", "--name", "^Venda", "windowfocus", "--sync")
        caixa.foco("Venda")

        etapa = "first sale: cash and card"
        caixa.abre_pagamento()
        tela.teclas("Return")  # from the payment form to the amount received
        tela.digita("10,00")
        tela.teclas("F9")
        espera("the cash payment in the recovery file",
               lambda: "<VlrTotalRecebido>10,00<" in caixa.recuperacao())
        caixa.sem_mensagem()
        # Back to the payment form; the card is above cash in the sorted list.
        tela.teclas("shift+Tab", "Up", "Up", "Up", "Return")
        tela.teclas("F9")  # the rest, by card through the card manager
        caixa.finaliza(inicio)
        caixa.na_bobina("COMPROVANTE CR", inicio)
        bobina = caixa.bobina()[inicio:]
        for texto in ("TOTAL R$                                   17,50",
                      "Dinheiro                                   10,00",
                      "Cartao Credito                              7,50",
                      "COMPROVANTE TEF SIMULADO - CLIENTE", "VALOR: R$ 7,50"):
            if texto not in bobina:
                raise Falha("the tape lacks: " + texto)
        itens = [("1,00", "3,65"), ("1,00", "4,85"), ("3,00", "9,00")]
        pagamentos = [("1", "10,00"), ("4", "7,50")]
        coo = confere_cupom(bobina, caixa.cupons("local"), itens, "17,50", pagamentos)
        espera("the coupon uploaded to the server", lambda: caixa.no_servidor(coo))
        confere_cupom(bobina, caixa.cupons("servidor"), itens, "17,50", pagamentos)

        etapa = "second sale interrupted"
        inicio = len(caixa.bobina())
        caixa.vende_codigo_barras("7891234000019", "Arroz Tipo 1 200g", inicio)
        caixa.vende_codigo_barras("7891234000071", "Feijao Carioca 200g", inicio)
        espera("both items in the recovery file",
               lambda: caixa.recuperacao().count("<PonteiroProdutoServicoChave>") >= 2)
        os.kill(caixa.pid_caixa(), signal.SIGKILL)
        caixa.processo.wait(60)

        etapa = "restart without a login"
        caixa.inicia()
        caixa.janela("Venda")
        if any(j.startswith("Usuário") for j in tela.janelas()):
            raise Falha("the restart asked for a login")
        caixa.sem_mensagem()
        caixa.foco("Venda")

        etapa = "second sale: finish"
        caixa.abre_pagamento()
        tela.teclas("F9")  # cash, the whole amount offered
        caixa.finaliza(inicio)
        bobina = caixa.bobina()[inicio:]
        if bobina.count("CUPOM FISCAL") != 1:
            raise Falha("the interrupted coupon is on the tape %d times"
                        % bobina.count("CUPOM FISCAL"))
        confere_cupom(bobina, caixa.cupons("local"), [("1,00", "3,65"), ("1,00", "4,85")],
                      "8,50", [("1", "8,50")])

        etapa = "data-file check"
        confere_check(args, caixa)

        etapa = "PAF identification"
        confere_identificacao(args, caixa)

        etapa = "day closing by the supervisor"
        fecha_dia(caixa)

        etapa = "PAF registers file"
        confere_registros_paf(args, caixa)

        etapa = "register 1600, SEF II and LFPD files"
        confere_arquivos_fisco(args, caixa)
        etapa = "EFD file"
        confere_efd(args, caixa)
        print("venda_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("venda_e2e", "vbcaixa_e2e_falha.png", tela, pasta, etapa, e)
    finally:
        caixa.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
