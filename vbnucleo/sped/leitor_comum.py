"""What the auditor's readers of the pipe-separated tax-authority files
(efd_leitor.py, fisco_leitor.py, fisco_leitor_lfpd.py) share: the layout
tables, amounts with a decimal comma, ddmmyyyy dates, the framing of the
lines (Windows-1252 text, "|" at both ends, CR LF, the field count of each
register, each field's width, dates and amounts) and the count of the
registers read."""


def leiautes(texto):
    """Register -> [(field, width)] from lines "REG FIELD:width ..."; width 0
    is a field of free length; continuation lines start with blanks."""
    campos = {}
    for linha in texto.replace("\n    ", " ").strip().splitlines():
        reg, *resto = linha.split()
        campos[reg] = [("REG", 4)] + [(c.split(":")[0], int(c.split(":")[1])) for c in resto]
    return campos


def centavos(t):
    """An amount with a decimal comma as a count of cents (more decimals cut);
    an empty field is 0. ValueError when the text is no such amount."""
    if not t:
        return 0
    negativo = t.startswith("-")
    inteiro, _, dec = t.lstrip("-").partition(",")
    if not inteiro.isdigit() or (dec and not dec.isdigit()):
        raise ValueError(t)
    v = int(inteiro) * 100 + int((dec + "00")[:2])
    return -v if negativo else v


def centavos_lidos(t):
    """centavos, with 0 for a text that is no amount: the field check has
    reported it, and the checks across lines go on without it."""
    try:
        return centavos(t)
    except ValueError:
        return 0


def data_valida(t):
    if len(t) != 8 or not t.isdigit():
        return False
    d, m, a = int(t[:2]), int(t[2:4]), int(t[4:])
    return 1 <= d <= 31 and 1 <= m <= 12 and a >= 2000


def _sem_folga(nome, valor):
    return 0


def _campos(reg, valores, n, nomes, leitura, valor, datas_vazias, folga):
    if len(valores) != len(nomes):
        leitura.erro("line %d: %s has %d fields, the register %d" %
                     (n, reg, len(valores), len(nomes)))
        return None
    d = {}
    for (nome, largura), v in zip(nomes, valores):
        if largura and len(v) > largura + folga(nome, v):
            leitura.erro("line %d: %s %s is %d characters, the field %d" %
                         (n, reg, nome, len(v), largura))
        if nome.startswith("DT_") and (v or not datas_vazias) and not data_valida(v):
            leitura.erro("line %d: %s %s %r is no ddmmyyyy date" % (n, reg, nome, v))
        if valor(nome) and v:
            try:
                centavos(v)
            except ValueError:
                leitura.erro("line %d: %s %s %r is no amount" % (n, reg, nome, v))
        d[nome] = v
    return d


def le_linhas(corpo, campos, leitura, valor, datas_vazias=False, folga=_sem_folga):
    """The lines of the file's content (bytes, without a signature line) as
    dicts of field name to text with "REG" and "linha" (from 1); a line that
    is not framed, of an unknown register or with another field count is
    reported and left out. valor(field) says which fields hold amounts;
    datas_vazias lets a DT_ field be empty; folga(field, text) is how many
    characters the text may pass its field's width by."""
    if not corpo.endswith(b"\r\n"):
        leitura.erro("the file does not end in CR LF")
    brutas = corpo.split(b"\r\n")
    if brutas and brutas[-1] == b"":
        brutas.pop()
    linhas = []
    for n, b in enumerate(brutas, 1):
        if b.startswith(b"EAD"):
            leitura.erro("line %d: an EAD line where no signature belongs" % n)
            continue
        if b"\r" in b or b"\n" in b:
            leitura.erro("line %d: a bare line feed or carriage return" % n)
        try:
            t = b.decode("cp1252")
        except UnicodeDecodeError as e:
            leitura.erro("line %d: byte 0x%02x is no Windows-1252 character" %
                         (n, b[e.start]))
            continue
        controles = sorted({c for c in b if c < 0x20 or c == 0x7F} - {0x0A, 0x0D})
        if controles:
            leitura.erro("line %d: control bytes %s in a field" %
                         (n, " ".join("0x%02x" % c for c in controles)))
        if not (t.startswith("|") and t.endswith("|")) or len(t) < 6:
            leitura.erro("line %d: not a pipe-delimited line: %r" % (n, t[:40]))
            continue
        valores = t[1:-1].split("|")
        reg = valores[0]
        if reg not in campos:
            leitura.erro("line %d: unknown register %r" % (n, reg))
            continue
        d = _campos(reg, valores, n, campos[reg], leitura, valor, datas_vazias, folga)
        if d is not None:
            d["linha"] = n
            linhas.append(d)
    return linhas


def contagem(linhas):
    """Register -> its number of lines, in the order the registers first come."""
    r = {}
    for l in linhas:
        r[l["REG"]] = r.get(l["REG"], 0) + 1
    return r


def resumo(linhas):
    """"0000 1, C550 3, ...": each register's number of lines."""
    return ", ".join("%s %d" % i for i in contagem(linhas).items())


def relata(programa, leitura, linhas):
    """A reader's command line: its errors, then the lines it read and their
    registers; the exit status, 1 on errors."""
    for e in leitura.erros:
        print("%s: %s" % (programa, e))
    print("%s: %d lines: %s" % (programa, len(linhas), resumo(linhas)))
    return 1 if leitura.erros else 0
