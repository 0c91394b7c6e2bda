#pragma once
// CLinhasSenha: a few threads of the server's own that run the login work
// (the password's key derivation above all) while each caller waits. Key
// derivation on the RPC library's serving threads slowed every other call
// by half during a flood of logins, though processors stood idle; on
// threads apart it does not. Started as tasks come, up to their number; a
// task past it waits for one.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

class CLinhasSenha {
public:
    // The name the threads carry (for a process listing and the tests).
    static constexpr const char* kNome = "vb-senhas";

    // linhas: 1 or more.
    explicit CLinhasSenha(int linhas);
    // Every task handed runs before the object is gone.
    ~CLinhasSenha();
    CLinhasSenha(const CLinhasSenha&) = delete;
    CLinhasSenha& operator=(const CLinhasSenha&) = delete;

    // Runs the task on one of the threads and returns when it has ended,
    // with its exception if it threw.
    void Executa(std::function<void()> tarefa);

private:
    void Atende();

    const int m_maximo;
    std::mutex m_trava;
    std::condition_variable m_chegou;
    std::deque<std::packaged_task<void()>> m_tarefas;
    int m_livres = 0;  // threads waiting for a task
    bool m_fim = false;
    std::vector<std::thread> m_linhas;
};
