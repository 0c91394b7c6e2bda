/*
 * Answers questions about the disk under a folder by asking the system directly: statvfs for
 * space, device numbers for the mount point, and a real file creation for write access. Only the
 * free space query consults the process-wide observer first.
 */
#include "plataforma/EspacoDisco.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/SistemaArquivos.h"

namespace espacodisco {

namespace {
std::atomic<ObservadorEspaco> g_observador{nullptr};
}  // namespace

void DefineObservadorEspaco(ObservadorEspaco observador) {
    // Pairs with the acquire load in EspacoLivre: a thread that sees the new pointer also sees
    // what was written before it was installed.
    g_observador.store(observador, std::memory_order_release);
}

int EspacoLivre(const std::string& pasta, uint64_t* livres) {
    *livres = 0;
    // An observer that returns false leaves the answer to statvfs.
    if (ObservadorEspaco o = g_observador.load(std::memory_order_acquire);
        o != nullptr && o(pasta.c_str(), livres)) {
        return 0;
    }
    struct statvfs sv {};
    if (::statvfs(pasta.c_str(), &sv) != 0) return errno;
    *livres = static_cast<uint64_t>(sv.f_bavail) * sv.f_frsize;
    return 0;
}

std::string PontoMontagem(const std::string& pasta) {
    // With links and ".." resolved, cutting at the last slash gives the true parent. The buffer
    // comes from malloc, hence the free.
    char* real = ::realpath(pasta.c_str(), nullptr);
    if (real == nullptr) return pasta;
    std::string atual(real);
    std::free(real);
    struct stat st {};
    if (::stat(atual.c_str(), &st) != 0) return pasta;
    const dev_t dispositivo = st.st_dev;
    // If /mnt/dados is its own device, /mnt/dados/a climbs one step and stops there, since /mnt
    // has another st_dev.
    while (atual != "/") {
        const size_t barra = atual.find_last_of('/');
        const std::string acima = barra == 0 ? std::string("/") : atual.substr(0, barra);
        if (::stat(acima.c_str(), &st) != 0 || st.st_dev != dispositivo) break;
        atual = acima;
    }
    return atual;
}

int ProvaGravacao(const std::string& pasta) {
    const std::string nome = pasta + "/.prova-gravacao-" + std::to_string(::getpid()) + ".tmp";
    ArquivoPosix arquivo;
    if (arquivo.Abre(nome, ArquivoPosix::modeCreate | ArquivoPosix::modeReadWrite |
                               ArquivoPosix::shareDenyNone) != 0) {
        // A failed open without an errno becomes EIO, as returning 0 would mean success.
        return arquivo.ErroSistema() != 0 ? arquivo.ErroSistema() : EIO;
    }
    arquivo.Fecha();
    sistemaarquivos::RemoveArquivo(nome);
    return 0;
}

std::string DescreveErro(int erro) {
    if (erro == 0) return "erro desconhecido";
    std::string texto = std::strerror(erro);
    if (const char* nome = strerrorname_np(erro)) texto += std::string(" (") + nome + ")";
    return texto;
}

}  // namespace espacodisco
