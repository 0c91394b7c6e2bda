/*
 * Executa queues a packaged task and blocks on its future, while Atende, the loop of each thread,
 * takes tasks from the front and runs them with the lock released. m_trava guards the queue, the
 * idle count and the end flag.
 */
#include "vbnucleo/canal/LinhasSenha.h"

#include <algorithm>
#include <utility>

#include "plataforma/ControleProcesso.h"

CLinhasSenha::CLinhasSenha(int linhas) : m_maximo(std::max(linhas, 1)) {}

CLinhasSenha::~CLinhasSenha() {
    {
        std::lock_guard<std::mutex> trava(m_trava);
        m_fim = true;
    }
    m_chegou.notify_all();
    for (std::thread& linha : m_linhas) linha.join();
}

void CLinhasSenha::Executa(std::function<void()> tarefa) {
    std::packaged_task<void()> pacote(std::move(tarefa));
    std::future<void> feita = pacote.get_future();
    {
        std::lock_guard<std::mutex> trava(m_trava);
        // A notified thread stays counted in m_livres until it wakes, hence the comparison with
        // the queue's length: one free and two queued, 2 > 1, starts another.
        m_tarefas.push_back(std::move(pacote));
        // A thread for each task that no waiting thread will take.
        if (m_tarefas.size() > static_cast<std::size_t>(m_livres) &&
            static_cast<int>(m_linhas.size()) < m_maximo)
            m_linhas.emplace_back([this] { Atende(); });
    }
    m_chegou.notify_one();
    feita.get();
}

void CLinhasSenha::Atende() {
    controleprocesso::NomeiaLinha(kNome);
    std::unique_lock<std::mutex> trava(m_trava);
    for (;;) {
        ++m_livres;
        m_chegou.wait(trava, [this] { return m_fim || !m_tarefas.empty(); });
        --m_livres;
        if (m_tarefas.empty()) return;  // the end, nothing left to run
        std::packaged_task<void()> tarefa = std::move(m_tarefas.front());
        m_tarefas.pop_front();
        trava.unlock();
        // The packaged task keeps an exception for feita.get(), so this loop survives it.
        tarefa();
        trava.lock();
    }
}
