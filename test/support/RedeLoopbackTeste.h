#pragma once
// Plain TCP on loopback for the channel's tests: a relay that makes a server
// see a second client address, and a raw connection that a test drives byte
// by byte. Loopback addresses only (127.0.0.0/8): a test never reaches out.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rede_teste {

inline bool Loopback(const std::string& endereco) { return endereco.rfind("127.", 0) == 0; }

inline sockaddr_in Endereco(const std::string& ip, int porta) {
    if (!Loopback(ip)) std::abort();
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(porta));
    inet_pton(AF_INET, ip.c_str(), &a.sin_addr);
    return a;
}

// A connection to 127.0.0.1:porta from the source address origem; -1 when
// it cannot be made.
inline int Conecta(int porta, const std::string& origem = "127.0.0.1") {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const sockaddr_in local = Endereco(origem, 0);
    const sockaddr_in destino = Endereco("127.0.0.1", porta);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<const sockaddr*>(&destino), sizeof destino) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline bool EnviaTudo(int fd, const std::string& bytes) {
    std::size_t enviados = 0;
    while (enviados < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.data() + enviados, bytes.size() - enviados, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        enviados += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads and drops whatever the peer sends until it closes the connection:
// true when it did within limiteMs.
inline bool EsperaFechamento(int fd, int limiteMs) {
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(limiteMs);
    char buffer[4096];
    for (;;) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                               fim - std::chrono::steady_clock::now())
                               .count();
        if (resta <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int pronto = ::poll(&p, 1, static_cast<int>(resta));
        if (pronto < 0 && errno == EINTR) continue;
        if (pronto <= 0) return false;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
    }
}

// Carries every connection made to its own port (127.0.0.1) to the target
// port, connecting from the source address given, until it goes.
class CRepetidor {
public:
    CRepetidor(int portaDestino, std::string origem)
        : m_destino(portaDestino), m_origem(std::move(origem)) {
        m_escuta = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in a = Endereco("127.0.0.1", 0);
        socklen_t tamanho = sizeof a;
        sockaddr_in lido{};
        if (m_escuta < 0 ||
            ::bind(m_escuta, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(m_escuta, 16) != 0 ||
            ::getsockname(m_escuta, reinterpret_cast<sockaddr*>(&lido), &tamanho) != 0)
            std::abort();
        m_porta = ntohs(lido.sin_port);
        m_aceitador = std::thread([this] { Aceita(); });
    }
    ~CRepetidor() {
        m_fim = true;
        m_aceitador.join();
        std::lock_guard<std::mutex> trava(m_trava);
        for (std::thread& t : m_conexoes) t.join();
        ::close(m_escuta);
    }
    CRepetidor(const CRepetidor&) = delete;
    CRepetidor& operator=(const CRepetidor&) = delete;

    int Porta() const { return m_porta; }

private:
    void Aceita() {
        while (!m_fim) {
            pollfd p{m_escuta, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int cliente = ::accept4(m_escuta, nullptr, nullptr, SOCK_CLOEXEC);
            if (cliente < 0) continue;
            const int servidor = Conecta(m_destino, m_origem);
            if (servidor < 0) {
                ::close(cliente);
                continue;
            }
            std::lock_guard<std::mutex> trava(m_trava);
            m_conexoes.emplace_back([this, cliente, servidor] { Carrega(cliente, servidor); });
        }
    }

    // Bytes both ways until either side closes or the relay goes.
    void Carrega(int a, int b) {
        char buffer[16384];
        bool aberta = true;
        while (aberta && !m_fim) {
            pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
            if (::poll(p, 2, 20) <= 0) continue;
            for (int i = 0; i < 2 && aberta; ++i) {
                if ((p[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
                const ssize_t n = ::recv(p[i].fd, buffer, sizeof buffer, 0);
                aberta = n > 0 && EnviaTudo(p[1 - i].fd, std::string(buffer, n));
            }
        }
        ::close(a);
        ::close(b);
    }

    int m_destino;
    std::string m_origem;
    int m_escuta = -1;
    int m_porta = 0;
    std::atomic<bool> m_fim{false};
    std::thread m_aceitador;
    std::mutex m_trava;
    std::vector<std::thread> m_conexoes;
};

}  // namespace rede_teste
