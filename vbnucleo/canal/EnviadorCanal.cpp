/*
 * Runs queued tasks one at a time on a worker thread that the first Entrega starts and the
 * destructor joins once the queue is empty.
 */
#include "vbnucleo/canal/EnviadorCanal.h"

#include <utility>

CEnviadorCanal::~CEnviadorCanal() {
    {
        std::lock_guard<std::mutex> trava(m_trava);
        m_fim = true;
    }
    m_chegou.notify_one();
    if (m_linha.joinable()) m_linha.join();
}

void CEnviadorCanal::Entrega(std::function<void()> tarefa) {
    {
        std::lock_guard<std::mutex> trava(m_trava);
        m_tarefas.push_back(std::move(tarefa));
        if (!m_linha.joinable()) m_linha = std::thread([this] { Executa(); });
    }
    m_chegou.notify_one();
}

void CEnviadorCanal::Executa() {
    std::unique_lock<std::mutex> trava(m_trava);
    for (;;) {
        m_chegou.wait(trava, [this] { return m_fim || !m_tarefas.empty(); });
        if (m_tarefas.empty()) return;  // the end, nothing left to run
        std::function<void()> tarefa = std::move(m_tarefas.front());
        m_tarefas.pop_front();
        // Unlocked while the task runs, so Entrega can queue more, even from inside a task.
        trava.unlock();
        tarefa();
        trava.lock();
    }
}
