/*
 * Turns a hung test into a report: a background thread waits on a condition variable until the
 * object is destroyed or the time runs out. On time-out it signals the process's other threads in
 * turn; the handler in each records its backtrace in one shared buffer, which the watching thread
 * copies before signalling the next. The addresses are then mapped to modules and offsets, named
 * by addr2line where it can, and written to stderr before the process aborts.
 */
#include "test/support/VigiaTeste.h"

#include <dirent.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kQuadros = 64;

// One thread's stack, written by that thread in the signal handler.
struct Pilha {
    void* quadros[kQuadros];
    int n = 0;
};
Pilha g_pilha;
std::atomic<bool> g_pilhaEscrita{false};

int SinalPilha() { return SIGRTMIN + 5; }

// Loops because write may take only part of the text; an error or a zero return drops the rest.
void Escreve(const std::string& texto) {
    size_t feito = 0;
    while (feito < texto.size()) {
        const ssize_t n = ::write(STDERR_FILENO, texto.data() + feito, texto.size() - feito);
        if (n <= 0) return;
        feito += static_cast<size_t>(n);
    }
}

void GuardaPilha(int) {
    // The signal may land between a failed call and the interrupted code's look at errno, which
    // backtrace could change.
    const int erro = errno;
    g_pilha.n = ::backtrace(g_pilha.quadros, kQuadros);
    // Set after the frames and their count, so that a reader who sees true also sees a complete
    // stack.
    g_pilhaEscrita.store(true);
    errno = erro;
}

std::string LeLinha(const std::string& caminho) {
    std::string texto;
    if (FILE* f = std::fopen(caminho.c_str(), "r")) {
        char bloco[256] = {};
        if (std::fgets(bloco, sizeof bloco, f)) texto = bloco;
        std::fclose(f);
    }
    while (!texto.empty() && texto.back() == '\n') texto.pop_back();
    return texto;
}

std::string TesteEmCurso() {
    const ::testing::TestInfo* teste = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!teste) return "(no test running)";
    return std::string(teste->test_suite_name()) + "." + teste->name();
}

struct Linha {
    std::string tid, nome;
    std::vector<void*> quadros;  // empty: the thread did not answer
};

// Each thread but the caller takes its own stack, one after the other; a
// thread that blocks the signal is given a moment, then skipped.
std::vector<Linha> TomaPilhas() {
    struct sigaction acao {};
    acao.sa_handler = &GuardaPilha;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    ::sigaction(SinalPilha(), &acao, nullptr);
    const pid_t processo = ::getpid();
    const auto eu = static_cast<pid_t>(::syscall(SYS_gettid));
    std::vector<Linha> linhas;
    DIR* pasta = ::opendir("/proc/self/task");
    if (!pasta) return linhas;
    while (const dirent* e = ::readdir(pasta)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        const auto tid = static_cast<pid_t>(std::atoi(e->d_name));
        if (tid == eu) continue;
        Linha linha{e->d_name, LeLinha(std::string("/proc/self/task/") + e->d_name + "/comm"), {}};
        // Cleared before the signal goes out, or the previous thread's answer would pass for this
        // one's.
        g_pilhaEscrita.store(false);
        if (::syscall(SYS_tgkill, processo, tid, SinalPilha()) == 0) {
            // At most 200 waits of 10 ms, about two seconds for each thread.
            for (int i = 0; i < 200 && !g_pilhaEscrita.load(); ++i) ::usleep(10000);
            // The first two frames are the handler and the signal's return.
            if (g_pilhaEscrita.load() && g_pilha.n > 2)
                linha.quadros.assign(g_pilha.quadros + 2, g_pilha.quadros + g_pilha.n);
        }
        linhas.push_back(std::move(linha));
    }
    ::closedir(pasta);
    return linhas;
}

// The file of the module holding an address and the address's offset in it
// (less one: a return address names the call's line).
struct Local {
    std::string modulo, simbolo;
    uintptr_t deslocamento = 0;
};

// The test binary's own path (addr2line runs in another process).
std::string Programa() {
    char caminho[4096];
    const ssize_t n = ::readlink("/proc/self/exe", caminho, sizeof caminho - 1);
    return n > 0 ? std::string(caminho, static_cast<size_t>(n)) : std::string();
}

Local Localiza(void* quadro) {
    Local local;
    Dl_info info{};
    if (::dladdr(quadro, &info) == 0 || !info.dli_fbase) return local;
    Dl_info proprio{};
    ::dladdr(reinterpret_cast<void*>(&GuardaPilha), &proprio);
    // The program's own frames, recognised by sharing GuardaPilha's load base, take the path from
    // Programa, since dli_fname may be just the name the program was started with.
    local.modulo = info.dli_fbase == proprio.dli_fbase || !info.dli_fname || !*info.dli_fname
                       ? Programa()
                       : std::string(info.dli_fname);
    if (info.dli_sname) local.simbolo = info.dli_sname;
    // With the module loaded at 0x400000, a return address of 0x401235 gives 0x1234.
    local.deslocamento =
        reinterpret_cast<uintptr_t>(quadro) - 1 - reinterpret_cast<uintptr_t>(info.dli_fbase);
    return local;
}

std::string Hex(uintptr_t n) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "0x%zx", static_cast<size_t>(n));
    return texto;
}

// The lines a program writes to its output; none when it cannot be run.
std::vector<std::string> Saida(const std::vector<std::string>& argumentos) {
    std::vector<std::string> linhas;
    int tubo[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy dup2 makes as its
    // standard output stays open.
    if (::pipe2(tubo, O_CLOEXEC) != 0) return linhas;
    posix_spawn_file_actions_t acoes;
    ::posix_spawn_file_actions_init(&acoes);
    ::posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int erro = ::posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&acoes);
    ::close(tubo[1]);
    // The parent's write end had to be closed first, or reading would never reach end of file.
    if (FILE* saida = ::fdopen(tubo[0], "r")) {
        char linha[4096];
        while (erro == 0 && std::fgets(linha, sizeof linha, saida)) {
            std::string texto = linha;
            while (!texto.empty() && texto.back() == '\n') texto.pop_back();
            linhas.push_back(std::move(texto));
        }
        std::fclose(saida);
    } else {
        ::close(tubo[0]);
    }
    // Reaped only after the output is read: a child blocked on a full pipe would never exit.
    if (erro == 0) ::waitpid(pid, nullptr, 0);
    return linhas;
}

// Function and line of each offset, from the module's debug information
// (binutils' addr2line, one run per module); empty where it cannot tell.
std::map<std::pair<std::string, uintptr_t>, std::string> Nomeia(
    const std::map<std::string, std::set<uintptr_t>>& porModulo) {
    std::map<std::pair<std::string, uintptr_t>, std::string> nomes;
    for (const auto& [modulo, deslocamentos] : porModulo) {
        // With -p the function and its place share one line, so each address yields one line of
        // output.
        std::vector<std::string> argumentos = {"addr2line", "-C", "-f", "-p", "-e", modulo};
        for (uintptr_t d : deslocamentos) argumentos.push_back(Hex(d));
        const std::vector<std::string> linhas = Saida(argumentos);
        auto it = deslocamentos.begin();
        // Lines and offsets pair by position: both follow the set's ascending order, in which the
        // arguments were added.
        for (size_t i = 0; i < linhas.size() && it != deslocamentos.end(); ++i, ++it) {
            if (linhas[i].rfind("??", 0) != 0) nomes[{modulo, *it}] = linhas[i];
        }
    }
    return nomes;
}

// Goes over the frames twice: first to gather each module's distinct offsets for a single lookup,
// then to print, calling Localiza again to rebuild the same key.
void EscrevePilhas(const std::vector<Linha>& linhas) {
    std::map<std::string, std::set<uintptr_t>> porModulo;
    for (const Linha& l : linhas)
        for (void* q : l.quadros)
            if (Local local = Localiza(q); !local.modulo.empty())
                porModulo[local.modulo].insert(local.deslocamento);
    const auto nomes = Nomeia(porModulo);
    for (const Linha& l : linhas) {
        Escreve("--- thread " + l.tid + " (" + l.nome + "):\n");
        if (l.quadros.empty()) Escreve("    (the thread did not answer)\n");
        for (size_t i = 0; i < l.quadros.size(); ++i) {
            const Local local = Localiza(l.quadros[i]);
            std::string texto = "    #" + std::to_string(i) + " ";
            const auto nome = nomes.find({local.modulo, local.deslocamento});
            if (nome != nomes.end()) {
                texto += nome->second;
            } else if (!local.simbolo.empty()) {
                texto += local.simbolo;
            } else {
                texto += "?";
            }
            texto += " [" +
                     (local.modulo.empty() ? Hex(reinterpret_cast<uintptr_t>(l.quadros[i]))
                                           : local.modulo + "+" + Hex(local.deslocamento)) +
                     "]\n";
            Escreve(texto);
        }
    }
}

}  // namespace

VigiaTeste::VigiaTeste(int segundos) {
    // linha_ stays without a thread, which the destructor recognises by joinable.
    if (segundos <= 0) return;
    // The first call loads the unwinder; in the signal handler it must not.
    void* quadro[1];
    ::backtrace(quadro, 1);
    linha_ = std::thread(&VigiaTeste::Vigia, this, segundos);
}

VigiaTeste::~VigiaTeste() {
    if (!linha_.joinable()) return;
    {
        // Setting the flag under the lock keeps it from slipping between Vigia's check and its
        // wait, where the notification would be lost and join would last until the time ran out.
        std::lock_guard<std::mutex> guarda(trava_);
        encerrado_ = true;
    }
    fim_.notify_all();
    linha_.join();
}

int VigiaTeste::PrazoDoAmbiente() {
    const char* texto = std::getenv("VB_PRAZO_TESTE");
    if (!texto || !*texto) return 0;
    char* fim = nullptr;
    const long segundos = std::strtol(texto, &fim, 10);
    // "12s" stops at the s and is refused; the limit of 86400, one day, also keeps the cast to int
    // in range.
    if (*fim != '\0' || segundos <= 0 || segundos > 86400) return 0;
    return static_cast<int>(segundos);
}

void VigiaTeste::Vigia(int segundos) {
    std::unique_lock<std::mutex> trava(trava_);
    // Returns the flag's value, so a spurious wake-up does not end the wait, and true means the
    // destructor asked for the end.
    if (fim_.wait_for(trava, std::chrono::seconds(segundos), [this] { return encerrado_; })) {
        return;
    }
    // trava_ is held again from here on, so a destructor that starts now waits for it while the
    // report is written, and the abort comes first.
    Escreve("\n*** " + TesteEmCurso() + " still running after " + std::to_string(segundos) +
            " s; the stacks of its threads follow\n");
    EscrevePilhas(TomaPilhas());
    Escreve("*** aborted by the test watchdog\n");
    std::abort();
}
