#pragma once
// Running programs and the start of others: the process list from /proc,
// posix_spawn with an argument vector (never a shell line), and a local
// socket through which one program asks another to come to the front.

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace processossistema {

struct ProcessoAtivo {
    std::string executavel;  // file name of the executable, as the system has it
    pid_t pid = 0;
    uid_t dono = static_cast<uid_t>(-1);  // owner of /proc/<pid>; -1 when unknown
};

// Every process this user may see; the executable from /proc/<pid>/exe,
// else the first word of its command line (never the 15-byte "comm").
std::vector<ProcessoAtivo> ListaProcessos();

// Starts argv[0] (a path, not looked up in PATH unless buscaNoPath) with the
// arguments; 0 or the errno of the refusal. Without pid the child is reaped
// when it ends; with it, waiting is the caller's.
int Inicia(const std::vector<std::string>& argumentos, bool buscaNoPath, pid_t* pid = nullptr);
// As Inicia without any search, the child's environment being this process's
// with the "NAME=value" entries of extra added (replacing the same names);
// this process's own environment is left as it is.
int IniciaComAmbiente(const std::vector<std::string>& argumentos,
                      const std::vector<std::string>& extra, pid_t* pid = nullptr);
// Reaps the child when it ends (a thread waits for it), so that a program
// started and never waited for leaves no zombie behind.
void RecolheAoTerminar(pid_t pid);
// Opens the file with the desktop's viewer ("xdg-open", looked up in PATH;
// the file given as a path, never read as an option). When the opener
// cannot start, or ends in failure (no viewer for the file), aoFalhar gets
// the reason, on the waiting thread or (start refused) on the caller's.
// The opener may run as long as its viewer: nothing waits for it here.
void AbreComVisualizador(const std::string& caminho,
                         std::function<void(const std::string& motivo)> aoFalhar);
// This process's user.
uid_t UsuarioAtual();

// One request/answer over a Unix socket of a private folder. The listener
// answers only peers of the same user.
class OuvinteLocal {
public:
    OuvinteLocal() = default;
    ~OuvinteLocal();
    OuvinteLocal(const OuvinteLocal&) = delete;
    OuvinteLocal& operator=(const OuvinteLocal&) = delete;

    // Listens at caminho (an old socket there is replaced); each request line
    // goes to aoPedido on the listening thread, whose answer is sent back.
    bool Inicia(const std::string& caminho, std::function<std::string(const std::string&)> aoPedido);
    void Para();

private:
    int fd_ = -1;
    int pare_[2] = {-1, -1};
    std::string caminho_;
    std::thread thread_;
};

// Sends one line and returns the answer; empty when nobody listens.
std::string PedeLocal(const std::string& caminho, const std::string& pedido);

}  // namespace processossistema
