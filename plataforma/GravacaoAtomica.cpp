/*
 * Replaces a file by way of a temporary: fix the permission bits, let a writer fill it, sync,
 * close, rename, then sync the folder. The text, parts and copy variants only supply different
 * writers to the one Grava that does this, so they share its failure handling. The Passo calls can
 * make a write fail before the temporary exists or just before the rename. RemoveTemporarios
 * recognizes leftovers by the name pattern that Grava gives to mkostemp, so the two must change
 * together.
 */
#include "plataforma/GravacaoAtomica.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "plataforma/PontosFalha.h"
#include "plataforma/SistemaArquivos.h"

namespace gravacao {

namespace {

std::string PastaDe(const std::string& caminho) {
    size_t barra = caminho.rfind('/');
    // A bare name lives in the current folder, and "/a" must give "/" because an empty path cannot
    // be opened.
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

// Makes the rename itself durable.
void SincronizaPasta(const std::string& pasta) {
    // Failure is ignored here, since by now the rename has taken effect and cannot be reported as
    // a failed write.
    int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool EscreveTudo(int fd, const void* dados, size_t n) {
    const char* p = static_cast<const char*>(dados);
    while (n > 0) {
        ssize_t r = ::write(fd, p, n);
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write moves on to the rest: 4 of 10 bytes written leaves p 4 further on and n at
        // 6.
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

bool Grava(const std::string& caminho, const std::function<bool(int fd)>& escritor,
           mode_t modoNovo) {
    struct stat atual {};
    mode_t modo = modoNovo;
    if (::stat(caminho.c_str(), &atual) == 0) {
        // Renaming over a device or pipe would put an ordinary file in its place, so whatever is
        // not a regular file is refused before anything is created.
        if (!S_ISREG(atual.st_mode)) {
            errno = EISDIR;
            return false;
        }
        // Drops the file type from st_mode: 0100640 becomes 0640.
        modo = atual.st_mode & 07777;
    }
    if (!pontosfalha::Passo(pontosfalha::Ponto::GravaArquivo, caminho.c_str())) {
        errno = EIO;
        return false;
    }
    // Being beside the target keeps both names on one file system, which rename requires. mkostemp
    // writes the final name into this string, and the later calls use it.
    std::string temporario = caminho + ".XXXXXX";
    int fd = ::mkostemp(temporario.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // mkostemp creates the file as 0600, and fchmod sets the wanted bits without the umask. The
    // chain stops at the first failure, so errno still belongs to that step.
    bool ok = ::fchmod(fd, modo) == 0 && escritor(fd) && ::fsync(fd) == 0;
    // Kept now because close and unlink may overwrite errno.
    int erro = errno;
    // close stands first so that it runs even when an earlier step failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && !pontosfalha::Passo(pontosfalha::Ponto::RenomeiaArquivo, caminho.c_str())) {
        ok = false;
        erro = EIO;
    }
    if (ok && ::rename(temporario.c_str(), caminho.c_str()) == 0) {
        SincronizaPasta(PastaDe(caminho));
        return true;
    }
    // ok still being true here means that rename itself failed.
    if (ok) erro = errno;
    ::unlink(temporario.c_str());
    errno = erro;
    return false;
}

bool Grava(const std::string& caminho, std::string_view conteudo, mode_t modoNovo) {
    // Capturing by reference is enough, because the writer runs before Grava returns.
    return Grava(
        caminho, [&](int fd) { return EscreveTudo(fd, conteudo.data(), conteudo.size()); },
        modoNovo);
}

bool Grava(const std::string& caminho, std::span<const std::string_view> partes, mode_t modoNovo) {
    return Grava(
        caminho,
        [&](int fd) {
            // Only these entries are advanced after a short write; the caller's views stay as they
            // were. The const_cast serves the iovec type, and writev just reads the bytes.
            std::vector<iovec> vetor;
            vetor.reserve(partes.size());
            for (const std::string_view parte : partes) {
                if (!parte.empty())
                    vetor.push_back({const_cast<char*>(parte.data()), parte.size()});
            }
            size_t inicio = 0;
            while (inicio < vetor.size()) {
                // writev rejects more than IOV_MAX entries, so a longer list goes out in batches.
                const int n = static_cast<int>(std::min<size_t>(vetor.size() - inicio, IOV_MAX));
                ssize_t r = ::writev(fd, vetor.data() + inicio, n);
                if (r < 0) {
                    if (errno == EINTR) continue;
                    return false;
                }
                // Past the parts written whole; the one cut short goes on from its rest.
                auto escrito = static_cast<size_t>(r);
                // With parts of 5, 3 and 4 bytes and 7 written, the first is passed and 2 remain;
                // the second then starts 2 bytes further on with 1 byte left.
                while (inicio < vetor.size() && escrito >= vetor[inicio].iov_len) {
                    escrito -= vetor[inicio].iov_len;
                    ++inicio;
                }
                if (escrito > 0) {
                    vetor[inicio].iov_base = static_cast<char*>(vetor[inicio].iov_base) + escrito;
                    vetor[inicio].iov_len -= escrito;
                }
            }
            return true;
        },
        modoNovo);
}

void RemoveTemporarios(const std::string& caminho) {
    const std::string pasta = PastaDe(caminho);
    const size_t barra = caminho.rfind('/');
    // For "dir/QH1.xml" this is "QH1.xml.", 8 characters, so only names of exactly 14 can match.
    const std::string prefixo =
        (barra == std::string::npos ? caminho : caminho.substr(barra + 1)) + ".";
    std::vector<std::string> nomes;
    if (!sistemaarquivos::ListaPasta(pasta, &nomes)) return;
    for (const std::string& nome : nomes) {
        // Grava's temporaries: the name, ".", then mkstemp's six letters or digits.
        if (nome.size() != prefixo.size() + 6 || nome.compare(0, prefixo.size(), prefixo) != 0)
            continue;
        bool sufixo = true;
        for (size_t i = prefixo.size(); i < nome.size(); ++i) {
            const char c = nome[i];
            sufixo = sufixo &&
                     ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        }
        const std::string alvo = pasta + "/" + nome;
        struct stat st {};
        // lstat does not follow links, so a symbolic link with a matching name is not a regular
        // file and stays.
        if (sufixo && ::lstat(alvo.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(alvo.c_str());
    }
}

bool Copia(const std::string& origem, const std::string& destino) {
    int de = ::open(origem.c_str(), O_RDONLY | O_CLOEXEC);
    if (de < 0) return false;
    struct stat st {};
    // Checks the open descriptor that is read below, so a path replaced in the meantime cannot
    // change which file is copied.
    if (::fstat(de, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(de);
        errno = EINVAL;
        return false;
    }
    bool ok = Grava(
        destino,
        [&](int para) {
            // The copy takes the source's bits even over an existing target.
            if (::fchmod(para, st.st_mode & 0777) != 0) return false;
            char bloco[65536];
            for (;;) {
                ssize_t n = ::read(de, bloco, sizeof bloco);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return false;
                if (n == 0) return true;
                if (!EscreveTudo(para, bloco, static_cast<size_t>(n))) return false;
            }
        },
        st.st_mode & 0777);
    // Closing the source may change errno, which the caller reads after a failure.
    int erro = errno;
    ::close(de);
    errno = erro;
    return ok;
}

}  // namespace gravacao
