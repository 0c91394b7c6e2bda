#include "vbnucleo/base/QHArqMarca.h"

#include "plataforma/ErroArquivo.h"
#include "plataforma/Relogio.h"
#include "vbnucleo/base/CodigosErroArquivo.h"
#include "vbnucleo/base/QHArqEx.h"

namespace {

// The Windows rand() sequence and range, for the 10 to 39 ms back-off; each
// thread has its own, seeded as Windows seeds it.
int RandWindows() {
    thread_local uint32_t semente = 1;
    semente = semente * 214013u + 2531011u;
    return static_cast<int>((semente >> 16) & 0x7FFF);
}

}  // namespace

CQHArqMarca::~CQHArqMarca() { LiberaMarca(); }

std::string CQHArqMarca::MontaCaminhoMarca(const std::string& pasta, uint8_t n) {
    std::string caminho = pasta;
    if (caminho.empty() || caminho.back() != '/') caminho += '/';
    caminho += "XXMARCA" + std::to_string(n) + ".DAT";
    return caminho;
}

int32_t CQHArqMarca::CriaMarca(const std::string& pasta, uint8_t n) {
    Relogio& relogio = Relogio::Atual();
    const uint32_t inicio = relogio.Ticks();
    if (marcador_.Aberto()) return kFalhaMarca;
    const int32_t falha = n != 0 ? kFalhaMarca : kFalhaMarcaZero;
    // An empty folder would put the marker at the root of the file system.
    if (pasta.empty()) return falha;
    caminhoMarca_ = MontaCaminhoMarca(pasta, n);

    const uint32_t flags =
        ArquivoPosix::modeCreate | ArquivoPosix::modeReadWrite | ArquivoPosix::shareExclusive;
    for (;;) {
        int causa = marcador_.Abre(caminhoMarca_, flags);
        if (causa == CausaArquivo::none) {
            // Another process may have written while the lock was not ours;
            // a read-modify-write under it must see that, not our caches.
            CQHArqEx::LimpaMarcaCompartilhada();
            return 0;
        }
        const bool esgotado = relogio.Ticks() - inicio >= kEsperaMaximaMs;
        if (causa == CausaArquivo::accessDenied) {
            if (esgotado) return ARQ_ACESSO_NEGADO;
            relogio.Dorme(0);
        } else {
            if (esgotado) return falha;
            relogio.Dorme(static_cast<uint32_t>(RandWindows() % 30 + 10));
        }
    }
}

int32_t CQHArqMarca::LiberaMarca() {
    marcador_.Fecha();
    return 0;
}
