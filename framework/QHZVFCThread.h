#pragma once
// CQHZVFCThread: the worker that a program may give its document. It
// receives record holders on the UI thread, saves them on its own thread
// (Grava, the program's) and hands each result back as a kind-20 or kind-24
// notice through the main frame, whose UI thread finishes it. Stopping is
// cooperative: the stop flag, the wake condition, then a join.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/QHZVFCDados.h"

class CQHZVFCMolduraBase;

class CQHZVFCThread {
public:
    // What one save answered.
    struct Resultado {
        int32_t resultado = 0;
        uint32_t numeroErro = 0;
        uint16_t servidor = 0;
        bool temServidor = false;
    };

    CQHZVFCThread() = default;
    virtual ~CQHZVFCThread();
    CQHZVFCThread(const CQHZVFCThread&) = delete;
    CQHZVFCThread& operator=(const CQHZVFCThread&) = delete;

    // The frame the notices go to (may be null: they are dropped).
    void SetMoldura(CQHZVFCMolduraBase* moldura) { m_moldura = moldura; }
    void Inicia();
    // Stop flag, wake, wait for the end without time limit.
    void Para();
    bool EmExecucao() const { return m_thread.joinable(); }

    // Hand-overs (UI thread). Nothing is saved before a release and a wake.
    void EntregaRegistro(std::unique_ptr<CQHZVFCDados> dados);
    void EntregaRegistros(std::vector<std::unique_ptr<CQHZVFCDados>> dados);
    // Releases the n oldest waiting hand-overs for saving; -1 all of them.
    void Libera(int quantidade);
    // The work event.
    void Acorda();
    bool Ocupado() const;

protected:
    // The program's save of one holder, on the worker thread.
    virtual Resultado Grava(CQHZVFCDados& dados) = 0;
    virtual Resultado GravaLista(std::vector<std::unique_ptr<CQHZVFCDados>>& dados);

private:
    struct Entrega {
        bool lista = false;
        std::vector<std::unique_ptr<CQHZVFCDados>> dados;
    };
    void Executa();
    void Processa(Entrega entrega);

    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_condicao;
    std::deque<Entrega> m_fila;
    std::size_t m_liberadas = 0;
    bool m_parar = false;
    bool m_trabalho = false;
    bool m_ocupado = false;
    CQHZVFCMolduraBase* m_moldura = nullptr;
};
