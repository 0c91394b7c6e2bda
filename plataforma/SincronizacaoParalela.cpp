#include "plataforma/SincronizacaoParalela.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "plataforma/ArquivoPosix.h"

namespace {

// Enough for the largest group a buffer syncs at once (a day's coupon files
// and the pending stock movement); a larger call waits for a free helper.
constexpr size_t kMaximoAjudantes = 15;

// The data syncs of one call, counted down as they end.
struct Lote {
    size_t restantes = 0;
};

struct Tarefa {
    ArquivoPosix* arquivo;
    int* causa;
    Lote* lote;
};

// Threads kept from one joint sync to the next, blocked while idle. A sync
// waits for the disk to write the file's data and its length and then to
// empty its cache: run one after another, the files' waits add up; run at
// once, the disk takes their writes together and one cache flush serves
// the syncs that arrive while another is under way. Kept, not started per
// call: a thread's start-up cost more than the overlap saved on a busy
// machine.
class Ajudantes {
public:
    // The helpers of this process. A forked child gets its own: the
    // parent's threads do not exist in it and their lock may be held.
    static Ajudantes& DoProcesso();
    // Runs every task, the caller taking part; returns when all have ended.
    void Executa(std::vector<Tarefa>& tarefas);

private:
    explicit Ajudantes(pid_t dono) : dono_(dono) {}
    void Trabalha();
    // Takes the first queued task, runs it with the lock let go, and counts
    // it done. The lock is held on entry and on return.
    void ExecutaPrimeira(std::unique_lock<std::mutex>& trava);

    const pid_t dono_;
    std::mutex trava_;
    std::condition_variable haTrabalho_;
    std::condition_variable loteFeito_;
    std::deque<Tarefa> fila_;
    size_t ajudantes_ = 0;
};

Ajudantes& Ajudantes::DoProcesso() {
    // Left behind, never deleted: detached helpers wait on it to the end of
    // the process, and a forked child must not touch its parent's.
    static std::atomic<Ajudantes*> atual{nullptr};
    const pid_t eu = ::getpid();
    Ajudantes* visto = atual.load(std::memory_order_acquire);
    while (visto == nullptr || visto->dono_ != eu) {
        auto* novo = new Ajudantes(eu);
        if (atual.compare_exchange_strong(visto, novo, std::memory_order_acq_rel)) return *novo;
        delete novo;
    }
    return *visto;
}

void Ajudantes::ExecutaPrimeira(std::unique_lock<std::mutex>& trava) {
    const Tarefa t = fila_.front();
    fila_.pop_front();
    trava.unlock();
    const int causa = t.arquivo->SincronizaDados();
    trava.lock();
    *t.causa = causa;
    if (--t.lote->restantes == 0) loteFeito_.notify_all();
}

void Ajudantes::Trabalha() {
    std::unique_lock<std::mutex> trava(trava_);
    for (;;) {
        haTrabalho_.wait(trava, [this] { return !fila_.empty(); });
        ExecutaPrimeira(trava);
    }
}

void Ajudantes::Executa(std::vector<Tarefa>& tarefas) {
    Lote lote;
    lote.restantes = tarefas.size();
    std::unique_lock<std::mutex> trava(trava_);
    for (Tarefa& t : tarefas) {
        t.lote = &lote;
        fila_.push_back(t);
    }
    // The caller runs one task itself; the others go to helpers.
    const size_t querem = std::min(fila_.size() - 1, kMaximoAjudantes);
    while (ajudantes_ < querem) {
        try {
            std::thread(&Ajudantes::Trabalha, this).detach();
        } catch (const std::system_error&) {
            // No thread to be had: the caller works through the queue.
            break;
        }
        ++ajudantes_;
    }
    // Woken with the lock let go, so that they do not wake only to wait for it.
    trava.unlock();
    for (size_t i = 1; i < tarefas.size(); ++i) haTrabalho_.notify_one();
    trava.lock();
    while (lote.restantes > 0) {
        if (!fila_.empty()) {
            ExecutaPrimeira(trava);
        } else {
            loteFeito_.wait(trava);
        }
    }
}

}  // namespace

namespace sincronizacao {

void SincronizaJuntos(std::span<ArquivoPosix* const> arquivos, std::span<int> causas) {
    std::vector<Tarefa> tarefas;
    for (size_t i = 0; i < arquivos.size(); ++i) {
        causas[i] = 0;
        if (arquivos[i] == nullptr) continue;
        // Nothing to wait for: a helper's wake-up would cost more than the sync.
        if (arquivos[i]->EmMemoria()) {
            causas[i] = arquivos[i]->SincronizaDados();
        } else {
            tarefas.push_back({arquivos[i], &causas[i], nullptr});
        }
    }
    if (tarefas.empty()) return;
    if (tarefas.size() == 1) {
        *tarefas[0].causa = tarefas[0].arquivo->SincronizaDados();
        return;
    }
    Ajudantes::DoProcesso().Executa(tarefas);
}

}  // namespace sincronizacao
