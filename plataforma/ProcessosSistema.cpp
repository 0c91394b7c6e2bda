/*
 * Lists processes from /proc, starts programs with posix_spawn and passes one-line requests
 * between programs over a Unix socket. A child that ends stays a zombie until it is waited for:
 * Inicia hands it to a detached thread when the caller keeps no pid, and AbreComVisualizador waits
 * in a thread of its own to learn the exit status. OuvinteLocal serves its clients one after
 * another on a single thread, which Para wakes through a pipe; PedeLocal is the client side.
 */
#include "plataforma/ProcessosSistema.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

namespace processossistema {

namespace {

std::string NomeBase(const std::string& caminho) {
    size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// A path that does not fit in sun_path with its terminator is refused, not cut: a cut path would
// name another socket.
bool Endereco(const std::string& caminho, sockaddr_un& a) {
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    if (caminho.size() >= sizeof a.sun_path) return false;
    std::memcpy(a.sun_path, caminho.c_str(), caminho.size() + 1);
    return true;
}

// Stops at a newline, 256 characters, end of stream, an error or the receive timeout; the caller
// gets what arrived by then, with no sign of which one ended it.
std::string LeLinha(int fd) {
    std::string r;
    char c;
    while (r.size() < 256 && ::read(fd, &c, 1) == 1 && c != '\n') r += c;
    return r;
}

void EscreveTudo(int fd, const std::string& t) {
    size_t feito = 0;
    // write may take only part of the text, so each turn goes on from feito.
    while (feito < t.size()) {
        ssize_t n = ::write(fd, t.data() + feito, t.size() - feito);
        if (n <= 0) return;
        feito += static_cast<size_t>(n);
    }
}

}  // namespace

std::vector<ProcessoAtivo> ListaProcessos() {
    std::vector<ProcessoAtivo> lista;
    DIR* d = ::opendir("/proc");
    if (!d) return lista;
    while (const dirent* e = ::readdir(d)) {
        char* fim = nullptr;
        long pid = std::strtol(e->d_name, &fim, 10);
        // Only entries that are a positive number to the last character are processes; "self"
        // stops strtol at its first letter.
        if (!fim || *fim != '\0' || pid <= 0) continue;
        const std::string base = std::string("/proc/") + e->d_name;
        char alvo[4096];
        ssize_t n = ::readlink((base + "/exe").c_str(), alvo, sizeof alvo - 1);
        std::string exe;
        if (n > 0) {
            exe = NomeBase(std::string(alvo, static_cast<size_t>(n)));
            // Linux adds this suffix to the link once the running executable is removed or
            // replaced; with it the name would no longer match the program's.
            const std::string apagado = " (deleted)";
            if (exe.size() > apagado.size() && exe.compare(exe.size() - apagado.size(), apagado.size(), apagado) == 0)
                exe.erase(exe.size() - apagado.size());
        } else {
            // The link of another user's process is often unreadable. The arguments here are
            // separated by NUL, so the first one ends at the first NUL; kernel threads have none
            // and are left out of the list.
            std::ifstream f(base + "/cmdline", std::ios::binary);
            std::string linha((std::istreambuf_iterator<char>(f)), {});
            exe = NomeBase(linha.substr(0, linha.find('\0')));
        }
        struct stat dados {};
        const uid_t dono = ::stat(base.c_str(), &dados) == 0 ? dados.st_uid : static_cast<uid_t>(-1);
        if (!exe.empty()) lista.push_back({exe, static_cast<pid_t>(pid), dono});
    }
    ::closedir(d);
    return lista;
}

int Inicia(const std::vector<std::string>& argumentos, bool buscaNoPath, pid_t* pid) {
    if (argumentos.empty() || argumentos[0].empty()) return ENOENT;
    std::vector<char*> argv;
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t filho = 0;
    int r = buscaNoPath ? ::posix_spawnp(&filho, argv[0], nullptr, nullptr, argv.data(), environ)
                        : ::posix_spawn(&filho, argv[0], nullptr, nullptr, argv.data(), environ);
    if (r != 0) return r;
    // A caller that keeps no pid never waits: reap it here, no zombie left.
    if (pid) *pid = filho;
    else RecolheAoTerminar(filho);
    return 0;
}

int IniciaComAmbiente(const std::vector<std::string>& argumentos,
                      const std::vector<std::string>& extra, pid_t* pid) {
    if (argumentos.empty() || argumentos[0].empty()) return ENOENT;
    std::vector<std::string> ambiente;
    for (char** e = environ; e && *e; ++e) {
        const std::string entrada = *e;
        const std::string nome = entrada.substr(0, entrada.find('='));
        bool substituida = false;
        // The "=" is part of the comparison: "PATH=/x" in extra drops the inherited PATH but keeps
        // a variable named PATHS.
        for (const std::string& x : extra)
            if (x.compare(0, nome.size() + 1, nome + "=") == 0) substituida = true;
        if (!substituida) ambiente.push_back(entrada);
    }
    ambiente.insert(ambiente.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // Pointers are taken only once ambiente is complete, since a later insertion could move its
    // strings.
    for (auto& a : ambiente) envp.push_back(a.data());
    envp.push_back(nullptr);
    pid_t filho = 0;
    const int r = ::posix_spawn(&filho, argv[0], nullptr, nullptr, argv.data(), envp.data());
    if (r == 0 && pid) *pid = filho;
    return r;
}

void RecolheAoTerminar(pid_t pid) {
    if (pid <= 0) return;
    // Waits for this pid alone, so other children keep their status for their own waiters. Nobody
    // else may wait for the same pid.
    std::thread([pid] {
        int estado = 0;
        while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

void AbreComVisualizador(const std::string& caminho,
                         std::function<void(const std::string& motivo)> aoFalhar) {
    // A relative "-relatorio.pdf" becomes "./-relatorio.pdf", which the opener cannot take for an
    // option.
    const std::string arquivo = !caminho.empty() && caminho[0] != '/' ? "./" + caminho : caminho;
    pid_t filho = 0;
    const int erro = Inicia({"xdg-open", arquivo}, true, &filho);
    if (erro != 0) {
        if (aoFalhar) aoFalhar("xdg-open: " + std::string(std::strerror(erro)));
        return;
    }
    std::thread([filho, aoFalhar = std::move(aoFalhar)] {
        int estado = 0;
        while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
        }
        // A signal is reported as 128 plus its number, as shells do: an opener killed by signal 9
        // gives "xdg-open: 137".
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
            if (aoFalhar)
                aoFalhar("xdg-open: " + std::to_string(WIFEXITED(estado) ? WEXITSTATUS(estado)
                                                                         : 128 + WTERMSIG(estado)));
        }
    }).detach();
}

uid_t UsuarioAtual() { return ::getuid(); }

OuvinteLocal::~OuvinteLocal() { Para(); }

bool OuvinteLocal::Inicia(const std::string& caminho,
                          std::function<std::string(const std::string&)> aoPedido) {
    // A listener already running must end first: assigning over a joinable std::thread terminates
    // the program.
    Para();
    sockaddr_un a;
    if (!Endereco(caminho, a)) return false;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    ::unlink(caminho.c_str());
    // bind refuses a path that already exists, hence the unlink just before it.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 4) != 0 ||
        ::pipe2(pare_, O_CLOEXEC) != 0) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    caminho_ = caminho;
    thread_ = std::thread([this, aoPedido = std::move(aoPedido)] {
        for (;;) {
            pollfd p[2] = {{fd_, POLLIN, 0}, {pare_[0], POLLIN, 0}};
            if (::poll(p, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // The pipe is looked at before the socket, so a client still queued when Para is
            // called is not served.
            if (p[1].revents) return;
            int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            ucred par{};
            socklen_t tamanho = sizeof par;
            // Only this user's programs may ask.
            if (::getsockopt(c, SOL_SOCKET, SO_PEERCRED, &par, &tamanho) == 0 && par.uid == ::getuid()) {
                // Requests share this one thread, so a client that connects and stays silent may
                // hold it only two seconds per read.
                timeval limite{2, 0};
                ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
                std::string resposta = aoPedido(LeLinha(c));
                EscreveTudo(c, resposta + "\n");
            }
            ::close(c);
        }
    });
    return true;
}

// The order matters: the byte wakes the poll, the join waits for a request in progress, and only
// then are the descriptors closed, as the thread uses them until it ends. Must not be called from
// aoPedido, which runs on the thread joined here. A second call finds fd_ at -1 and does nothing.
void OuvinteLocal::Para() {
    if (fd_ < 0) return;
    char c = 1;
    [[maybe_unused]] ssize_t escrito = ::write(pare_[1], &c, 1);
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
    ::close(pare_[0]);
    ::close(pare_[1]);
    fd_ = pare_[0] = pare_[1] = -1;
    ::unlink(caminho_.c_str());
}

// An empty result can also mean a path too long for a socket, an empty answer or none within two
// seconds.
std::string PedeLocal(const std::string& caminho, const std::string& pedido) {
    sockaddr_un a;
    if (!Endereco(caminho, a)) return {};
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {};
    std::string resposta;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        timeval limite{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
        EscreveTudo(fd, pedido + "\n");
        resposta = LeLinha(fd);
    }
    ::close(fd);
    return resposta;
}

}  // namespace processossistema
