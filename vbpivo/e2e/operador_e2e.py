#!/usr/bin/env python3
"""The till started by the launcher works as the launcher's user.

On a fresh demo site the till is first started alone and the supervisor logs
in: it downloads its local base and its control file names the supervisor as
its last operator. It is closed. Then the launcher is started and the
cashier (CAIXA) logs in; "Movimentos -> Emissão Cupom Fiscal..." starts the
till, which asks for no login and works as the cashier: the day's opening
in the administrative panel asks for a supervisor's authorisation (a
supervisor's own session is asked none). A quantity too large for
"Quant." is refused (738) and cleared: the next scan sells one unit. On
failure the screen is kept as a PNG next to the log.
"""

import os
import signal
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(AQUI, "..", "..", "vbcaixa", "e2e"))
from caixa_e2e import Caixa, espera, Falha, prepara, relata_falha, vende_um_item  # noqa: E402
from pivo_e2e import Pivo  # noqa: E402


def main():
    args, pasta, tela = prepara("operador_e2e", "vbpivo_operador_e2e_")
    s = Pivo(args, tela, pasta)
    etapa = "start"
    try:
        etapa = "the till alone, the supervisor's login and its local base"
        # The till's own login box (the run command's word "caixa").
        Caixa.entra(s, "SUPERVISOR", 0)
        controle = os.path.join(s.registro, "instalacao", "Replicado", "QHCTRREP.DAT")
        espera("the till's control file", lambda: os.path.exists(controle))
        os.kill(s.pid_de("vbcaixa"), signal.SIGTERM)
        s.termina()

        etapa = "the launcher, the cashier's login"
        s.abre_lancador("CAIXA", 1)

        etapa = "Emissão Cupom Fiscal as the cashier"
        s.emissao_cupom_fiscal()
        s.aceita_identificacao()
        s.janela("Venda")
        if any(j.startswith("Usuário") for j in tela.janelas()):
            raise Falha("the till asked for a login")

        etapa = "the till works as the cashier: the day's opening asks a supervisor"
        s.ativa("Venda")
        s.sem_mensagem()
        s.abre_dia(autorizacao=True)

        etapa = "a quantity too large refused, then cleared for the next scan"
        inicio = len(s.bobina())
        tela.teclas("shift+Tab")  # from the code back to "Quant."
        tela.digita("99999999")
        tela.teclas("Tab")
        tela.digita("7891234000019")
        tela.teclas("Return")
        s.janela("RE RUR")  # 738
        s.foco("RE RUR")
        tela.teclas("Return")
        s.sem_janela("RE RUR")
        s.foco("Venda")
        if "Arroz" in s.bobina()[inicio:]:
            raise Falha("the refused quantity was sold")
        tela.teclas("Tab")  # the focus went to "Quant.": on to the code
        coo = vende_um_item(s)
        bloco = [b for b in s.cupons("local").split("CUPOM ")[1:] if b.startswith("coo=%d " % coo)]
        if not bloco or "ITEM quantidade=1,00 " not in bloco[0]:
            raise Falha("the scan after the refusal: %r" % bloco)

        etapa = "leaving"
        os.kill(s.pid_de("vbcaixa"), signal.SIGTERM)
        espera("the till to end", lambda: s.pid_de("vbcaixa") == 0)
        s.ativa("QH - VbPivo")
        tela.teclas("alt+a", "s")
        s.termina()
        print("operador_e2e: passed")
        return 0
    except Exception as e:  # noqa: BLE001 - every failure keeps the screen
        return relata_falha("operador_e2e", "vbpivo_operador_e2e_falha.png", tela, pasta, etapa,
                            e)
    finally:
        s.para()
        tela.fecha()


if __name__ == "__main__":
    sys.exit(main())
