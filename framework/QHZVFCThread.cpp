/*
 * Saves records on a worker thread fed by a queue. Hand-overs wait in m_fila until Libera counts
 * them as released and Acorda raises the work flag; Executa then takes them oldest first, and
 * Processa saves each one and posts the result to the frame. The queue, the counter and the flags
 * are shared under m_mutex, which is not held during a save, so new hand-overs need not wait for
 * it.
 */
#include "framework/QHZVFCThread.h"

#include <algorithm>

#include "framework/QHZVFCAviso.h"
#include "framework/QHZVFCMolduraBase.h"

// A std::thread destroyed while joinable terminates the process, so the worker is joined first.
CQHZVFCThread::~CQHZVFCThread() { Para(); }

void CQHZVFCThread::Inicia() {
    if (m_thread.joinable()) return;
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        // Without this reset a start after Para would end at once in Executa.
        m_parar = false;
    }
    m_thread = std::thread([this] { Executa(); });
}

// Lets a running save finish; released hand-overs not yet begun stay in the queue. The lock is
// given up before the join because the worker needs it to see the flag. Not to be called from the
// worker itself, which cannot join itself.
void CQHZVFCThread::Para() {
    if (!m_thread.joinable()) return;
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        m_parar = true;
    }
    m_condicao.notify_all();
    m_thread.join();
}

// `dados` must not be null: Processa dereferences it.
void CQHZVFCThread::EntregaRegistro(std::unique_ptr<CQHZVFCDados> dados) {
    Entrega entrega;
    entrega.dados.push_back(std::move(dados));
    std::lock_guard<std::mutex> trava(m_mutex);
    m_fila.push_back(std::move(entrega));
}

void CQHZVFCThread::EntregaRegistros(std::vector<std::unique_ptr<CQHZVFCDados>> dados) {
    Entrega entrega;
    // The list is one queue entry, so it uses up one release and yields one notice.
    entrega.lista = true;
    entrega.dados = std::move(dados);
    std::lock_guard<std::mutex> trava(m_mutex);
    m_fila.push_back(std::move(entrega));
}

void CQHZVFCThread::Libera(int quantidade) {
    std::lock_guard<std::mutex> trava(m_mutex);
    // Capped at the queue's size: with 3 waiting and 1 released, Libera(5) gives 3, not 6. Executa
    // relies on this when it takes the front without checking for an empty queue.
    m_liberadas = quantidade < 0 ? m_fila.size()
                                 : std::min(m_fila.size(), m_liberadas + static_cast<std::size_t>(quantidade));
}

void CQHZVFCThread::Acorda() {
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        m_trabalho = true;
    }
    m_condicao.notify_all();
}

bool CQHZVFCThread::Ocupado() const {
    std::lock_guard<std::mutex> trava(m_mutex);
    return m_ocupado;
}

// Stops at the first negative result: for 0, -9, 0 the third holder is not saved and -9 is
// returned. An empty list answers 0.
CQHZVFCThread::Resultado CQHZVFCThread::GravaLista(
    std::vector<std::unique_ptr<CQHZVFCDados>>& dados) {
    Resultado resultado;
    for (auto& d : dados) {
        resultado = Grava(*d);
        if (resultado.resultado < 0) break;
    }
    return resultado;
}

void CQHZVFCThread::Executa() {
    std::unique_lock<std::mutex> trava(m_mutex);
    for (;;) {
        m_condicao.wait(trava, [this] { return m_parar || (m_trabalho && m_liberadas > 0); });
        if (m_parar) return;
        // Cleared before the saves, so a wake that arrives during them is still seen at the next
        // wait.
        m_trabalho = false;
        while (m_liberadas > 0 && !m_parar) {
            Entrega entrega = std::move(m_fila.front());
            m_fila.pop_front();
            --m_liberadas;
            m_ocupado = true;
            trava.unlock();
            Processa(std::move(entrega));
            trava.lock();
            m_ocupado = false;
        }
    }
}

void CQHZVFCThread::Processa(Entrega entrega) {
    std::unique_ptr<AvisoFramework> aviso;
    if (entrega.lista) {
        const Resultado r = GravaLista(entrega.dados);
        auto gravados = std::make_unique<AvisoGravados>();
        gravados->resultado = r.resultado;
        gravados->numeroErro = r.numeroErro;
        if (r.temServidor) gravados->codigoServidor = std::make_unique<uint16_t>(r.servidor);
        // The whole list goes back, including holders left unsaved after a failure.
        gravados->dados = std::move(entrega.dados);
        aviso = std::move(gravados);
    } else {
        const Resultado r = Grava(*entrega.dados.front());
        auto gravado = std::make_unique<AvisoGravado>();
        gravado->resultado = r.resultado;
        gravado->numeroErro = r.numeroErro;
        if (r.temServidor) gravado->codigoServidor = std::make_unique<uint16_t>(r.servidor);
        gravado->dados = std::move(entrega.dados.front());
        aviso = std::move(gravado);
    }
    if (m_moldura) m_moldura->PostaNotificacao(std::move(aviso));
}
