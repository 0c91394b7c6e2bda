#!/usr/bin/env python3
"""The export reader on the layout's own examples: it accepts the files they
describe and names what is wrong in altered ones."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import export_leitor  # noqa: E402

FALHAS = []


def espera(condicao, texto):
    if not condicao:
        FALHAS.append(texto)


def cupom():
    """A coupon of 100 from a DAV-OS, two items, one parcel of 100 paid 60
    in cash and 50 by card; a second payment of 30 paid 50."""
    itens = [{"45": 1, "55": "Arroz", "39": 600000, "31": 15000, "47": 1},
             {"45": 2, "55": "Feijao", "39": 400000, "31": 10000, "47": 2}]
    pagamentos = [
        {"parcelas": [[1000000, 20261214]],
         "formas": [{"61": "DIN", "62": "Dinheiro", "63": 0, "indices": [[0, 600000]]},
                    {"61": "CRT", "62": "Cartao", "63": 1, "indices": [[0, 500000]]}]},
        {"parcelas": [[300000, 20270114]],
         "formas": [{"61": "DIN", "62": "Dinheiro", "63": 0, "indices": [[0, 500000]]}]},
    ]
    return {"0": 123, "1": 45, "2": 20261214, "4": 93005, "5": "DAV-OS", "6": 1,
            "14": 1000000, "25": "", "26": "", "27": 0, "28": "", "itens": itens,
            "pagamentos": pagamentos}


def configuracao(separador, campos):
    return {"codigo": "EXP", "separador": separador, "campos": campos}


DELIMITADO = configuracao(ord(";"), [
    [0, 6, 0, 0, 0, 0], [5, 8, 0, 0, 0, 0], [2, 0, 0, 0, 2, ord("/")], [4, 0, 0, 0, 4, ord(":")],
    [14, 8, 2, 1, 0, 0], [27, 1, 0, 0, 0, 0], [45, 3, 0, 0, 0, 0], [55, 10, 0, 0, 0, 0],
    [47, 1, 0, 0, 0, 0], [61, 3, 0, 0, 0, 0], [64, 8, 2, 1, 0, 0], [65, 8, 2, 1, 0, 0],
    [66, 8, 2, 1, 0, 0], [67, 0, 0, 0, 1, ord("-")]])
ARQUIVO_DELIMITADO = ("C;123;DAVOS;14/12/2026;09:30;100,00;N\r\n"
                      "I;1;Arroz;N\r\n"
                      "I;2;Feijao;S\r\n"
                      "P;DIN;60,00;60,00;0,00;26-12-14\r\n"
                      "P;CRT;40,00;50,00;10,00;26-12-14\r\n"
                      "P;DIN;30,00;50,00;20,00;27-01-14\r\n")

FIXO = configuracao(0, [
    [0, 6, 0, 0, 0, 0], [25, 4, 0, 0, 0, 0], [26, 1, 0, 0, 0, 0], [27, 1, 0, 0, 0, 0],
    [3, 0, 0, 0, 0, 0], [31, 8, 3, 0, 0, 0], [64, 8, 2, 0, 0, 0], [67, 0, 0, 0, 3, 0]])
ARQUIVO_FIXO = ("C000123     N000000\r\n"
                "I00001500\r\n"
                "I00001000\r\n"
                "P0000600020261214\r\n"
                "P0000400020261214\r\n"
                "P0000300020270114\r\n")


def le(conteudo, conf):
    c = cupom()
    c["3"] = 0
    return export_leitor.le_cupons(conteudo, conf, [c])


def main():
    r = le(ARQUIVO_DELIMITADO, DELIMITADO)
    espera(not r.erros, "delimited file refused: %s" % r.erros)
    espera(r.linhas == {"C": 1, "I": 2, "P": 3}, "delimited lines %s" % r.linhas)
    r = le(ARQUIVO_FIXO, FIXO)
    espera(not r.erros, "fixed file refused: %s" % r.erros)
    # Altered files: each change must be named.
    alteracoes = [
        ("60,00;60,00;0,00", "50,00;60,00;10,00", "applied"),
        ("P;CRT;40,00;50,00;10,00", "P;CRT;50,00;50,00;0,00", "applied"),
        ("DAVOS", "DAV-OS", "origin"),
        ("14/12/2026", "2026/12/14", "date format"),
        ("I;2;Feijao;S\r\n", "", "missing item"),
        ("C;123;", "C123;", "letter without separator"),
    ]
    for antes, depois, nome in alteracoes:
        r = le(ARQUIVO_DELIMITADO.replace(antes, depois, 1), DELIMITADO)
        espera(r.erros, "altered %s accepted" % nome)
    for antes, depois, nome in [("C000123     N000000", "C000123    N 000000", "blank field moved"),
                                ("P0000400020261214", "P0000500020261214", "fixed applied")]:
        r = le(ARQUIVO_FIXO.replace(antes, depois, 1), FIXO)
        espera(r.erros, "altered %s accepted" % nome)
    # An index entry naming a missing parcel.
    c = cupom()
    c["pagamentos"][0]["formas"][0]["indices"][0][0] = 3
    r = export_leitor.le_cupons(ARQUIVO_DELIMITADO, DELIMITADO, [c])
    espera(any("missing parcel" in e for e in r.erros), "missing parcel not named")
    # Products: twelve and a half in 8 with 2 decimals, with and without comma.
    produtos = [{"0": 125000, "7": "Arroz"}]
    conf = configuracao(0, [[7, 6, 0, 0, 0, 0], [0, 8, 2, 0, 0, 0], [0, 8, 2, 1, 0, 0]])
    r = export_leitor.le_produtos("Arroz 0000125000012,50\r\n", conf, produtos)
    espera(not r.erros, "product line refused: %s" % r.erros)
    r = export_leitor.le_produtos("Arroz 0000125100012,50\r\n", conf, produtos)
    espera(r.erros, "wrong price accepted")
    for f in FALHAS:
        print("export_leitor_test: " + f)
    print("export_leitor_test: %s" % ("failed" if FALHAS else "passed"))
    return 1 if FALHAS else 0


if __name__ == "__main__":
    sys.exit(main())
