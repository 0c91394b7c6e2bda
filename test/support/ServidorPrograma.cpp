/*
 * Runs the server program as a child process and learns its port from the first line it prints.
 * Inicia forks, passes the child one end of a pipe as standard output and waits on the other end
 * for that line. Afterwards m_pid and m_saida stand for the running child, until Para,
 * ParaDentroDe or Mata ends it, collects its exit status and clears them.
 */
#include "test/support/ServidorPrograma.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string Le(const std::string& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

CServidorPrograma::~CServidorPrograma() { Para(); }

void CServidorPrograma::Fecha() {
    if (m_saida >= 0) ::close(m_saida);
    m_saida = -1;
}

bool CServidorPrograma::Inicia(const std::string& programa, const std::string& arquivoErros,
                               std::string* erro, uint32_t porta) {
    // An earlier child is stopped first, since its pid and pipe are about to be overwritten.
    Para();
    m_porta = 0;
    m_erros = arquivoErros;
    int erros = -1;
    if (!arquivoErros.empty()) {
        erros = ::open(arquivoErros.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (erros < 0) {
            *erro = "cannot create " + arquivoErros;
            return false;
        }
    }
    int tubo[2];
    // Both ends close at exec, but the copy dup2 makes on descriptor 1 does not carry the flag and
    // stays open in the program.
    if (::pipe2(tubo, O_CLOEXEC) != 0) {
        if (erros >= 0) ::close(erros);
        *erro = "pipe failed";
        return false;
    }
    const pid_t pai = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        // Not even a crash of the caller leaves the server behind.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The caller may have died before prctl took effect, and then no signal would come; a
        // changed parent pid shows it.
        if (::getppid() != pai) _exit(127);
        ::dup2(tubo[1], 1);
        if (erros >= 0) ::dup2(erros, 2);
        std::string p = programa, opcao = "--porta", numero = std::to_string(porta);
        char* args[] = {p.data(), opcao.data(), numero.data(), nullptr};
        ::execv(p.c_str(), args);
        _exit(127);
    }
    ::close(tubo[1]);
    if (erros >= 0) ::close(erros);
    m_saida = tubo[0];
    if (m_pid < 0) {
        Fecha();
        *erro = "fork failed";
        return false;
    }
    // A generous bound: the program answers in well under a second, but a
    // loaded machine may hold it back for a long time.
    const std::string prefixo = "vbservidor: porta ";
    std::string linha;
    bool fim = false;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fim && std::chrono::steady_clock::now() < limite) {
        pollfd p{m_saida, POLLIN, 0};
        // Waits in slices of 200 ms so that the overall limit is looked at even when nothing
        // arrives.
        if (::poll(&p, 1, 200) <= 0) continue;
        char c;
        const ssize_t n = ::read(m_saida, &c, 1);
        // End of file, a read error and a newline all end the wait, but only the newline makes the
        // line complete.
        if (n != 1 || c == '\n') {
            fim = n == 1;
            break;
        }
        linha.push_back(c);
    }
    // "vbservidor: porta 40123" gives 40123; any other line leaves the port at 0, which counts as
    // a failed start.
    if (fim && linha.rfind(prefixo, 0) == 0)
        m_porta = static_cast<uint32_t>(std::strtoul(linha.c_str() + prefixo.size(), nullptr, 10));
    if (m_porta != 0) return true;
    const bool terminou = ::waitpid(m_pid, nullptr, WNOHANG) == m_pid;
    if (!terminou) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
    Fecha();
    *erro = terminou || !linha.empty() ? "the server program did not start: " + linha
                                        : "the server program did not say its port";
    if (!m_erros.empty()) *erro += " " + Le(m_erros);
    return false;
}

void CServidorPrograma::Mata() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
    m_porta = 0;
    Fecha();
}

bool CServidorPrograma::ParaDentroDe(uint32_t limiteMs) {
    if (m_pid <= 0) return Para();
    ::kill(m_pid, SIGTERM);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(limiteMs);
    int status = 0;
    bool terminou = false;
    // The child is checked before the clock, so even a limit of 0 looks at it once.
    while (!(terminou = ::waitpid(m_pid, &status, WNOHANG) == m_pid) &&
           std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!terminou) {
        Mata();
        return false;
    }
    m_pid = -1;
    m_porta = 0;
    Fecha();
    // A program ended by the signal itself gives false: it has to handle SIGTERM and exit with 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool CServidorPrograma::Para() {
    if (m_pid <= 0) {
        Fecha();
        return true;
    }
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    m_porta = 0;
    Fecha();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
