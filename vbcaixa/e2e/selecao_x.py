"""The X selections (PRIMARY, CLIPBOARD) read through libX11, which the
toolkit's packages bring: no xclip, xsel or tkinter needed."""
import ctypes
import ctypes.util
import time


class _XSelectionEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong),
                ("selection", ctypes.c_ulong), ("target", ctypes.c_ulong),
                ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class _XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xselection", _XSelectionEvent),
                ("pad", ctypes.c_long * 24)]


def libx11():
    """libX11 with the prototypes the drivers call. A missing library is an
    error that names it."""
    nome = ctypes.util.find_library("X11")
    if not nome:
        raise RuntimeError("libX11 is missing (scripts/instalar.sh installs it with "
                           "libwxgtk3.2-dev)")
    x = ctypes.CDLL(nome)
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XConvertSelection.argtypes = [ctypes.c_void_p] + [ctypes.c_ulong] * 5
    x.XPending.argtypes = [ctypes.c_void_p]
    # Any event structure, passed by reference.
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


def selecao_primaria(display, limite=5.0):
    """The text of the PRIMARY selection on that display; None when nobody
    owns it."""
    return selecao(display, "PRIMARY", limite)


def area_transferencia(display, limite=5.0):
    """The text on that display's clipboard; None when nobody owns it."""
    return selecao(display, "CLIPBOARD", limite)


def selecao(display, qual, limite):
    """The text of the named selection; None when nobody owns it. A missing
    libX11 or display is an error that names it, never an empty answer a
    caller would wait on."""
    x = libx11()
    d = x.XOpenDisplay(display.encode())
    if not d:
        raise RuntimeError("cannot open the display %s" % display)
    try:
        janela = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
        utf8 = x.XInternAtom(d, b"UTF8_STRING", 0)
        destino = x.XInternAtom(d, b"VB_SELECAO", 0)
        x.XConvertSelection(d, x.XInternAtom(d, qual.encode(), 0), utf8, destino, janela, 0)
        evento = _XEvent()
        fim = time.monotonic() + limite
        while time.monotonic() < fim:
            if not x.XPending(d):
                time.sleep(0.02)
                continue
            x.XNextEvent(d, ctypes.byref(evento))
            if evento.type != 31:  # SelectionNotify
                continue
            if evento.xselection.property == 0:
                return None
            tipo, formato = ctypes.c_ulong(), ctypes.c_int()
            itens, resto, dados = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            x.XGetWindowProperty(d, janela, destino, 0, 1 << 16, 1, 0, ctypes.byref(tipo),
                                 ctypes.byref(formato), ctypes.byref(itens), ctypes.byref(resto),
                                 ctypes.byref(dados))
            texto = ctypes.string_at(dados, itens.value).decode("utf-8", "replace") \
                if dados else ""
            if dados:
                x.XFree(dados)
            return texto
        return None
    finally:
        x.XCloseDisplay(d)
