#pragma once
// A forked child process for tests that need a second process (share modes,
// locks released on death).

#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

// Runs corpo in a forked child process. Sinaliza and Aguarda move one byte
// to and from the other side; the child's exit code is corpo's result.
class Filho {
public:
    explicit Filho(const std::function<int(Filho&)>& corpo) {
        if (pipe(paraPai_) != 0 || pipe(paraFilho_) != 0) std::abort();
        pid_ = fork();
        if (pid_ == 0) {
            filho_ = true;
            close(paraPai_[0]);
            close(paraFilho_[1]);
            _exit(corpo(*this));
        }
        close(paraPai_[1]);
        close(paraFilho_[0]);
    }
    ~Filho() {
        Termina();
        close(paraPai_[0]);
        close(paraFilho_[1]);
    }
    void Sinaliza() {
        char c = 1;
        if (write(filho_ ? paraPai_[1] : paraFilho_[1], &c, 1) != 1) std::abort();
    }
    bool Aguarda() {
        char c;
        return read(filho_ ? paraFilho_[0] : paraPai_[0], &c, 1) == 1;
    }
    int Termina() {
        if (pid_ > 0) {
            int estado = 0;
            waitpid(pid_, &estado, 0);
            estado_ = estado;
            codigo_ = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
            pid_ = -1;
        }
        return codigo_;
    }
    // How the child ended, in words, once Termina has seen it end.
    std::string Fim() const {
        if (pid_ > 0) return "still running";
        if (WIFEXITED(estado_)) return "exit code " + std::to_string(WEXITSTATUS(estado_));
        if (WIFSIGNALED(estado_)) {
            return "signal " + std::to_string(WTERMSIG(estado_)) + " (" +
                   ::strsignal(WTERMSIG(estado_)) + ")";
        }
        return "status " + std::to_string(estado_);
    }

private:
    int paraPai_[2] = {-1, -1};
    int paraFilho_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool filho_ = false;
    int codigo_ = -1;
    int estado_ = 0;
};
