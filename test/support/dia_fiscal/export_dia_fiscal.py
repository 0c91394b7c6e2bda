#!/usr/bin/env python3
"""The export files of the fixture day: for each export configuration stored
through the master server, the file made from a copy of the site by
"vbservidor --exportacao" (coupons of the day's movement for the coupon
exports, the branch's products of the configured categories for the product
export), read by the independent export reader against the records stored on
the server (listed by vb_dados_exportacao)."""

import argparse
import json
import os
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", "..", ".."))
sys.path.insert(0, AQUI)
sys.path.insert(0, os.path.join(RAIZ, "test", "export"))
from check_dia_fiscal import copia_sitio, dia_e_mes  # noqa: E402
import export_leitor  # noqa: E402

FILIAL = 1
TABELA_PRECO = 1


def executa(argumentos, env):
    r = subprocess.run(argumentos, env=env, capture_output=True, timeout=300)
    if r.returncode != 0:
        raise RuntimeError("%s: %s%s" % (os.path.basename(argumentos[0]),
                                         r.stdout.decode("latin-1"), r.stderr.decode("latin-1")))
    return r.stdout.decode("latin-1")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--dia", required=True)
    p.add_argument("--servidor", required=True)
    p.add_argument("--dados", required=True)
    a = p.parse_args()
    falhas = []
    vistos = set()
    with tempfile.TemporaryDirectory(prefix="export_dia_") as pasta:
        sitio = os.path.join(pasta, "sitio")
        empresa = copia_sitio(a.dia, sitio)
        dia, _ = dia_e_mes(empresa)
        env = dict(os.environ, VB_REGISTRY=sitio)
        configuracoes = [l.split(None, 1) for l in executa([a.dados, "DEMO"], env).splitlines()
                         if l.strip()]
        for tipo, codigo in configuracoes:
            parametros = ([FILIAL, TABELA_PRECO] if tipo == "0" else [FILIAL, 0, dia, dia])
            args = ["DEMO", codigo, tipo] + [str(x) for x in parametros]
            try:
                saida = executa([a.servidor, "--exportacao"] + args, env)
                dados = json.loads(executa([a.dados] + args, env))
            except RuntimeError as e:
                falhas.append("%s: %s" % (codigo, e))
                continue
            marca = "vbservidor: exportacao "
            arquivo = [l[len(marca):] for l in saida.splitlines() if l.startswith(marca)][0]
            with open(arquivo, "rb") as f:
                conteudo = f.read().decode("latin-1")
            if not os.path.basename(arquivo).startswith(codigo):
                falhas.append("%s: file %s" % (codigo, arquivo))
            if "\r\nEAD" in "\r\n" + conteudo:
                falhas.append("%s: the export file is signed" % codigo)
            conf = dados["configuracao"]
            if tipo == "0":
                leitura = export_leitor.le_produtos(conteudo, conf, dados["registros"])
            else:
                leitura = export_leitor.le_cupons(conteudo, conf, dados["registros"])
                codigos = [c[0] for c in conf["campos"]]
                for letra, de, ate in (("C", 0, 30), ("I", 31, 60), ("P", 61, 67)):
                    if any(de <= c <= ate for c in codigos) and not leitura.linhas.get(letra):
                        falhas.append("%s: no %s line for the day" % (codigo, letra))
                vistos.add("separador" if conf["separador"] else "fixo")
            falhas += ["%s: %s" % (codigo, e) for e in leitura.erros]
            print("export_dia_fiscal: %s (kind %s, %s): %s" % (
                codigo, tipo, "separator %r" % chr(conf["separador"]) if conf["separador"]
                else "fixed widths", ", ".join("%s %d" % kv for kv in
                                               sorted(leitura.linhas.items())) or "empty"))
    for falta in ("fixo", "separador"):
        if falta not in vistos:
            falhas.append("no coupon export of %s in the fixture" % (
                "fixed widths" if falta == "fixo" else "separated fields"))
    for f in falhas:
        print("export_dia_fiscal: " + f)
    print("export_dia_fiscal: %s" % ("failed" if falhas else "passed"))
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
