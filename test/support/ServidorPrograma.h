#pragma once
// CServidorPrograma: the server program started by a test or a fixture on a
// free loopback port. The port is read from the program's own standard
// output through a pipe, never from a file an earlier run may have left.
// Owns the child: Para (or the destructor) stops it.

#include <sys/types.h>

#include <cstdint>
#include <string>

class CServidorPrograma {
public:
    CServidorPrograma() = default;
    ~CServidorPrograma();
    CServidorPrograma(const CServidorPrograma&) = delete;
    CServidorPrograma& operator=(const CServidorPrograma&) = delete;

    // Starts `programa --porta N` (0: a free port), its standard error to
    // arquivoErros (truncated here, before the start) unless empty; true
    // once the program said its port. On failure the text says why (with
    // the program's errors when it ended) and nothing is left running.
    bool Inicia(const std::string& programa, const std::string& arquivoErros,
                std::string* erro, uint32_t porta = 0);
    // SIGTERM, then waits; true when it ended with status 0 (or was not running).
    bool Para();
    // SIGTERM, then waits up to limiteMs; true when it ended within it with
    // status 0. One still running then is killed.
    bool ParaDentroDe(uint32_t limiteMs);
    // SIGKILL, as a server machine that dies: nothing of the program ends
    // cleanly. Waits for its end.
    void Mata();

    uint32_t Porta() const { return m_porta; }
    pid_t Pid() const { return m_pid; }

private:
    void Fecha();

    pid_t m_pid = -1;
    uint32_t m_porta = 0;
    // Kept open while the program runs: a later line on its output must not
    // meet a closed pipe.
    int m_saida = -1;
    std::string m_erros;
};
