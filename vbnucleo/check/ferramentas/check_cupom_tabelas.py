"""The reader's table of the coupon and pre-sale/DAV groups' files, written
from the record layouts: label -> (section, name prefix, per day (True) or
month, record length, MD5 stamp in the last 32 bytes). The coupon and item
records and the PV/DAV header carry a stamp; the other kinds do not. The
PV/DAV control file (QHPVDAVC.DAT) has no month and is not a month file of
"QHPV"."""

TABELA = {
    "cupom fiscal": ("CUPOM", "QHCXCF", True, 312, True),
    "cupom espelho": ("CUPOM", "QHCXES", True, 8, False),
    "cupom item": ("CUPOM", "QHCXIT", True, 360, True),
    "cupom item lote": ("CUPOM", "QHCXIL", True, 40, False),
    "cupom pagamento": ("CUPOM", "QHCXPG", True, 64, False),
    "cupom parcela": ("CUPOM", "QHCXPC", True, 32, False),
    "cupom forma pagamento": ("CUPOM", "QHCXFP", True, 64, False),
    "cupom índice parcela pagamento": ("CUPOM", "QHCXIP", True, 16, False),
    "cupom TEF": ("CUPOM", "QHCXTF", True, 192, False),
    "cupom cheque": ("CUPOM", "QHCXCH", True, 216, False),
    "cupom dados cliente": ("CUPOM", "QHCXCL", True, 88, False),
    "cupom nota fiscal": ("CUPOM", "QHCXNF", True, 24, False),
    "cupom movimento caixa": ("CUPOM", "QHCXMC", True, 24, False),
    "PV/DAV": ("PV DAV", "QHPV", False, 272, True),
    "PV/DAV Item": ("PV DAV", "QHPI", False, 152, False),
    "PV/DAV Item Composição": ("PV DAV", "QHPC", False, 120, False),
    "PV/DAV Item Lote": ("PV DAV", "QHPL", False, 40, False),
    "PV/DAV Parcela": ("PV DAV", "QHPP", False, 24, False),
    "PV/DAV Relacionamento": ("PV DAV", "QHPR", False, 16, False),
    "PV/DAV Info OS": ("PV DAV", "QHPO", False, 128, False),
    "PV/DAV Log": ("PV DAV", "QHPA", False, 96, False),
}
