/*
 * Keeps one process-wide state with the worker thread and the current run. The worker delivers the
 * digests, or the exception that stopped them, through a shared future; Conclui waits on that
 * future and writes the file on its caller's thread. One mutex guards the run and the thread and
 * is held only briefly, while the other is held through the wait and the writing, so that
 * simultaneous callers get one file and one result.
 */
#include "vbnucleo/fiscais/IdentificacaoEmParalelo.h"

#include <exception>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "vbnucleo/arquivos/IdentificacaoEmCurso.h"
#include "vbnucleo/fiscais/QHGeradorArquivoIdentificacao.h"

namespace {

struct Execucao {
    CQHGeradorArquivoIdentificacao::Preparo preparo;
    std::shared_future<std::vector<std::string>> digests;
    bool concluida = false;
    bool gerado = false;
};

struct Estado {
    std::mutex mutex;  // the run and the thread
    std::thread linha;
    std::shared_ptr<Execucao> execucao;
    // Set at the process's end: the worker then hands nothing over, as
    // whatever it would hand work to may be gone.
    bool encerrando = false;
    std::mutex conclusao;  // one writing at a time

    // Joins without the mutex: the worker takes it to read the flag, and would otherwise never
    // end.
    ~Estado() {
        {
            std::lock_guard<std::mutex> trava(mutex);
            encerrando = true;
        }
        if (linha.joinable()) linha.join();
    }
};

Estado& Atual() {
    static Estado estado;
    return estado;
}

// The thread that is writing the file: a reader it calls would wait for itself.
thread_local bool t_concluindo = false;

void ConcluiPendente() {
    std::string nome;
    CIdentificacaoEmParalelo::Conclui(nome);
}

}  // namespace

void CIdentificacaoEmParalelo::Inicia(std::function<void()> pronto, Digests digests) {
    // Assigning to a thread that is still joinable would end the program, so the previous worker
    // is joined first.
    Aguarda();
    if (!digests) digests = &CQHGeradorArquivoIdentificacao::CalculaDigests;
    auto execucao = std::make_shared<Execucao>();
    execucao->preparo = CQHGeradorArquivoIdentificacao().Prepara();
    auto promessa = std::make_shared<std::promise<std::vector<std::string>>>();
    execucao->digests = promessa->get_future().share();

    Estado& estado = Atual();
    std::lock_guard<std::mutex> trava(estado.mutex);
    estado.execucao = execucao;
    DefineConclusaoIdentificacao(&ConcluiPendente);
    estado.linha = std::thread([caminhos = execucao->preparo.caminhos, digests = std::move(digests),
                                pronto = std::move(pronto), promessa, &estado] {
        try {
            promessa->set_value(digests(caminhos));
        } catch (...) {
            promessa->set_exception(std::current_exception());
        }
        {
            std::lock_guard<std::mutex> trava(estado.mutex);
            if (estado.encerrando) return;
        }
        if (pronto) pronto();
    });
}

bool CIdentificacaoEmParalelo::Conclui(std::string& nome) {
    Estado& estado = Atual();
    std::shared_ptr<Execucao> execucao;
    {
        std::lock_guard<std::mutex> trava(estado.mutex);
        execucao = estado.execucao;
    }
    if (!execucao) return false;
    nome = execucao->preparo.nomeArquivo;
    // Asked before the lock, which this thread already holds when a reader calls back in during
    // the writing. Such a caller gets the name, but false.
    if (t_concluindo) return false;
    std::lock_guard<std::mutex> trava(estado.conclusao);
    if (!execucao->concluida) {
        t_concluindo = true;
        try {
            execucao->gerado = CQHGeradorArquivoIdentificacao().Conclui(execucao->preparo,
                                                                       execucao->digests.get());
        } catch (...) {
            execucao->gerado = false;
        }
        t_concluindo = false;
        // Set after a failure too: the run is not tried again, and later calls answer false.
        execucao->concluida = true;
    }
    return execucao->gerado;
}

void CIdentificacaoEmParalelo::Aguarda() {
    Estado& estado = Atual();
    std::thread linha;
    {
        std::lock_guard<std::mutex> trava(estado.mutex);
        // Takes the thread out under the lock but joins outside it, as the worker needs the same
        // mutex to finish.
        linha = std::move(estado.linha);
    }
    if (linha.joinable()) linha.join();
}
