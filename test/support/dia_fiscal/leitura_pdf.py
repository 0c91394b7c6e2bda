"""What the fixture day's checks of printed PDFs share: the text of a PDF as
pdftotext lays it out, and the printed amounts ("1.234,56") as decimals."""

import subprocess
from decimal import Decimal

# A printed amount: thousands dots, a decimal comma, two decimals.
VALOR = r"(-?[\d.]+,\d\d)"


def impresso(texto):
    """The print's "1.234,56" as a Decimal."""
    return Decimal(texto.replace(".", "").replace(",", "."))


def le_pdf(pdf):
    """The PDF's text, laid out as on the page; RuntimeError when pdftotext
    refuses it."""
    r = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, timeout=60)
    if r.returncode != 0:
        raise RuntimeError("pdftotext refused %s: %r" % (pdf, r.stderr))
    return r.stdout.decode("utf-8", "replace")
