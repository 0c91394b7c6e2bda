#pragma once
// CExecucaoPivo: how the launcher starts a program and guards the printer
// programming. A program is the installation folder (an absolute path that
// exists) joined with its bare name, started with an argument vector (no
// shell, no search): -E<company>, -U<user>, -L<session>, one argument each.
// Its identity is a new session the server gives for that start, whose
// token goes in a 0600 file of a private folder named to that child alone in
// VB_SESSAO_LANCADOR; never on the argument vector. A program already
// running for this installation (holding its lock file in the installation
// folder) is raised instead. The operating system is reached through a seam
// so that tests give a fake lock, raise and spawner.

#include <cstdint>
#include <string>
#include <vector>

class CExecucaoPivo {
public:
    class Sistema {
    public:
        virtual ~Sistema() = default;
        // "Path" of the product, as stored (may be empty or relative).
        virtual std::string PastaInstalacao() = 0;
        virtual bool PastaExiste(const std::string& pasta) = 0;
        // Raises the program of that name running for this installation;
        // true when it did.
        virtual bool AtivaProcesso(const std::string& programa) = 0;
        // A new server session of this process's company and user; 0 or a
        // negative status.
        virtual long NovaSessao(std::string* token, int32_t* numero) = 0;
        // The token in a new 0600 file of a private folder; its path, empty
        // on failure.
        virtual std::string GravaToken(const std::string& token) = 0;
        virtual void RemoveArquivo(const std::string& caminho) = 0;
        // posix_spawn of argv with the extra environment; 0 or the errno.
        virtual int Inicia(const std::vector<std::string>& argumentos,
                           const std::vector<std::string>& ambiente) = 0;
        // Someone holds the lock file at caminho.
        virtual bool TravaOcupada(const std::string& caminho) = 0;
    };

    // The real system: settings store, lock files, the server channel.
    static Sistema& SistemaReal();

    explicit CExecucaoPivo(Sistema& sistema = SistemaReal()) : m_s(sistema) {}

    // The program's path and arguments; 0 when they can be made, else the
    // start code (3: no absolute existing folder; 2: a bad program name).
    static int MontaLinha(const std::string& pasta, const std::string& programa,
                          const std::string& empresa, uint32_t usuario, int32_t sessao,
                          std::vector<std::string>* argumentos);

    // Raises the running program or starts it; the start code
    // (EXECUCAO_SUCESSO, or 0, 2, 3, 11, 31 as ExecucaoModulo.h gives them).
    // The caller shows the box of a failed code.
    int ExecutaModulo(const std::string& programa, const std::string& empresa, uint32_t usuario,
                      int32_t sessao);

    // The till runs for this installation: its lock ("vbcaixa.lock" in the
    // installation folder) is held. Tills of other installations, whatever
    // their user or name, are not counted.
    bool CaixaEmExecucao();

    // The token file: a new 0600 file in the user's private folder under
    // pastaBase (the system's temporary folder when empty); its path.
    static std::string GravaTokenArquivo(const std::string& token,
                                         const std::string& pastaBase = std::string());

private:
    Sistema& m_s;
};
