// VbPivo, the launcher. `vbpivo --define-codigo-servico` stores the hash of
// the service access code read from standard input (no display needed) and
// ends; otherwise the launcher opens, and without a display it says so. A
// switch -C that names no readable code file ends it at once.

#include <openssl/crypto.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "framework/QHZVFCParametros.h"
#include "vbpivo/logica/CodigoServico.h"
#include "vbpivo/telas/PivoApp.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--define-codigo-servico") == 0) {
        std::string codigo;
        std::getline(std::cin, codigo);
        while (!codigo.empty() && (codigo.back() == '\r' || codigo.back() == '\n'))
            codigo.pop_back();
        if (codigo.empty()) {
            std::fprintf(stderr, "vbpivo: no code on standard input\n");
            return 2;
        }
        const bool gravado = CCodigoServico::Grava(codigo);
        OPENSSL_cleanse(codigo.data(), codigo.size());
        if (!gravado) {
            std::fprintf(stderr, "vbpivo: the service code could not be stored\n");
            return 1;
        }
        return 0;
    }
    {
        // A code given in place of its file ends the launcher now: it would
        // stay readable by every process in /proc/<pid>/cmdline.
        CQHZVFCParametros parametros;
        parametros.ParseCommandLine(argc, argv);
        if (const std::string motivo = CCodigoServico::RecusaDaLinhaDeComando(parametros);
            !motivo.empty()) {
            std::fprintf(stderr, "vbpivo: %s\n", motivo.c_str());
            return 2;
        }
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        std::fprintf(stderr,
                     "vbpivo: no display (DISPLAY or WAYLAND_DISPLAY); without a screen run: "
                     "xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "vbpivo");
        return 2;
    }
    wxApp::SetInstance(new CPivoApp());
    return wxEntry(argc, argv);
}
