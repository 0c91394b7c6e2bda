#pragma once
// CEnviadorCanal: runs the tasks handed to it, in the order handed, on a
// thread of its own (started with the first). Starting a call of the
// channel writes its request to the socket on the caller's thread, about a
// tenth of a millisecond on loopback; a call sent ahead is started here, so
// that the caller goes on with the batch before. Every task handed is run
// before the object is gone.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CEnviadorCanal {
public:
    CEnviadorCanal() = default;
    ~CEnviadorCanal();
    CEnviadorCanal(const CEnviadorCanal&) = delete;
    CEnviadorCanal& operator=(const CEnviadorCanal&) = delete;

    void Entrega(std::function<void()> tarefa);

private:
    void Executa();

    std::mutex m_trava;
    std::condition_variable m_chegou;
    std::deque<std::function<void()>> m_tarefas;
    bool m_fim = false;
    std::thread m_linha;
};
