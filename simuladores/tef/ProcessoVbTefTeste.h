#pragma once
// The vbtef program started as a child process, for the tests that run the
// till against it. The program answers only once it holds its request
// folder's lock (".vbtef.trava"), and loading it can take seconds on a busy
// machine; the till's check that the manager is active waits a bounded
// number of pauses. A test therefore starts it with Inicia, which returns
// once the program holds the lock.

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class ProcessoVbTef {
public:
    explicit ProcessoVbTef(const std::vector<std::string>& argumentos) {
        std::vector<std::string> textos = {std::string(VB_BINARY_DIR) + "/simuladores/tef/vbtef"};
        textos.insert(textos.end(), argumentos.begin(), argumentos.end());
        std::vector<char*> argv;
        for (std::string& t : textos) argv.push_back(t.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    }
    ~ProcessoVbTef() { Para(); }
    ProcessoVbTef(const ProcessoVbTef&) = delete;
    ProcessoVbTef& operator=(const ProcessoVbTef&) = delete;

    // The program on these folders, started and waited for until it holds
    // the request folder's lock, at most `limite` (Pronto says whether it
    // got there). A lock file an earlier program of the test left is removed
    // first, so only this one's counts: no other may run on the folder.
    static std::unique_ptr<ProcessoVbTef> Inicia(
        const std::string& requisicao, const std::string& resposta, const std::string& estado,
        std::chrono::milliseconds limite = std::chrono::seconds(60)) {
        const std::string trava = requisicao + "/.vbtef.trava";
        ::unlink(trava.c_str());
        auto p = std::make_unique<ProcessoVbTef>(std::vector<std::string>{
            "--requisicao", requisicao, "--resposta", resposta, "--estado", estado});
        const auto fim = std::chrono::steady_clock::now() + limite;
        struct stat info {};
        while (p->Iniciado() && std::chrono::steady_clock::now() <= fim) {
            if (::stat(trava.c_str(), &info) == 0) {
                p->pronto_ = true;
                break;
            }
            if (p->AguardaFim(std::chrono::milliseconds(0)) >= 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return p;
    }

    bool Iniciado() const { return pid_ > 0; }
    bool Pronto() const { return pronto_; }
    // Waits up to `limite` for the program to end by itself: its exit code,
    // or -1 while it still runs.
    int AguardaFim(std::chrono::milliseconds limite) {
        const auto fim = std::chrono::steady_clock::now() + limite;
        while (pid_ > 0) {
            int estado = 0;
            const pid_t r = ::waitpid(pid_, &estado, WNOHANG);
            if (r == pid_) {
                pid_ = -1;
                codigo_ = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
                break;
            }
            if (std::chrono::steady_clock::now() >= fim) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return codigo_;
    }
    // SIGTERM, then at most 10 s before SIGKILL; the exit code.
    int Para() {
        if (pid_ <= 0) return codigo_;
        ::kill(pid_, SIGTERM);
        if (AguardaFim(std::chrono::seconds(10)) < 0 && pid_ > 0) {
            ::kill(pid_, SIGKILL);
            AguardaFim(std::chrono::seconds(10));
        }
        return codigo_;
    }

private:
    pid_t pid_ = -1;
    int codigo_ = -1;
    bool pronto_ = false;
};
