#include "vbnucleo/base/QHArqMarca.h"

#include <cstring>
#include <utility>

#include "plataforma/ErroArquivo.h"
#include "plataforma/EspacoDisco.h"
#include "plataforma/Relogio.h"
#include "vbnucleo/base/CodigosErroArquivo.h"
#include "vbnucleo/base/PrazoChamada.h"
#include "vbnucleo/base/QHArqEx.h"

namespace {

// The Windows rand() sequence and range, for the 10 to 39 ms back-off; each
// thread has its own, seeded as Windows seeds it.
int RandWindows() {
    thread_local uint32_t semente = 1;
    semente = semente * 214013u + 2531011u;
    return static_cast<int>((semente >> 16) & 0x7FFF);
}

thread_local std::string t_causaUltimaFalha;

// The folder of a marker path, as given.
std::string PastaDoMarcador(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? std::string(".") : caminho.substr(0, barra);
}

std::string Motivo(int erro) { return espacodisco::DescreveErro(erro); }

}  // namespace

std::string CQHArqMarca::RetiraCausaUltimaFalha() { return std::exchange(t_causaUltimaFalha, {}); }

int32_t CQHArqMarca::Falha(int32_t codigo, std::string causa) {
    causa_ = std::move(causa);
    t_causaUltimaFalha = causa_;
    return codigo;
}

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
    if (marcador_.Aberto()) {
        return Falha(kFalhaMarca, "A trava " + caminhoMarca_ + " já está tomada por este objeto.");
    }
    const int32_t falha = n != 0 ? kFalhaMarca : kFalhaMarcaZero;
    // An empty folder would put the marker at the root of the file system.
    if (pasta.empty()) return Falha(falha, "Nenhuma pasta foi informada para a trava.");
    caminhoMarca_ = MontaCaminhoMarca(pasta, n);
    const std::string nomePasta = PastaDoMarcador(caminhoMarca_);

    const uint32_t flags =
        ArquivoPosix::modeCreate | ArquivoPosix::modeReadWrite | ArquivoPosix::shareExclusive;
    for (;;) {
        const int causa = marcador_.Abre(caminhoMarca_, flags);
        if (causa == CausaArquivo::none) {
            causa_.clear();
            t_causaUltimaFalha.clear();
            // Another process may have written while the lock was not ours;
            // a read-modify-write under it must see that, not our caches.
            CQHArqEx::LimpaMarcaCompartilhada();
            return 0;
        }
        const int erro = marcador_.ErroSistema();
        if (causa == CausaArquivo::accessDenied || causa == CausaArquivo::diskFull) {
            // Nobody holds it: the marker cannot be written at all (a
            // read-only folder or file system, or a full disk).
            const int32_t codigo =
                causa == CausaArquivo::diskFull ? ARQ_DISCO_CHEIO : ARQ_ACESSO_NEGADO;
            return Falha(codigo, "Não foi possível criar a trava na pasta " + nomePasta + ": " +
                                     Motivo(erro));
        }
        // A server's call waits no longer than its own limit, nor past a stop.
        if (prazo_chamada::Esgotado()) {
            return Falha(falha, "A pasta " + nomePasta +
                                    " continua travada e a chamada passou do seu prazo (" +
                                    caminhoMarca_ + ").");
        }
        if (relogio.Ticks() - inicio >= kEsperaMaximaMs) {
            if (causa == CausaArquivo::sharingViolation) {
                return Falha(falha, "A pasta " + nomePasta +
                                        " continua travada por outro processo (" + caminhoMarca_ +
                                        ").");
            }
            return Falha(falha, "Não foi possível criar a trava na pasta " + nomePasta + ": " +
                                    Motivo(erro));
        }
        relogio.Dorme(static_cast<uint32_t>(RandWindows() % 30 + 10));
    }
}

int32_t CQHArqMarca::LiberaMarca() {
    marcador_.Fecha();
    return 0;
}
