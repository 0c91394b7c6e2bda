#include "vbnucleo/arquivos/IdentificacaoEmCurso.h"

#include <mutex>

namespace {

std::mutex g_mutex;
std::shared_future<void> g_emCurso;

}  // namespace

void DefineIdentificacaoEmCurso(std::shared_future<void> emCurso) {
    std::lock_guard<std::mutex> trava(g_mutex);
    g_emCurso = std::move(emCurso);
}

void AguardaIdentificacaoEmCurso() {
    std::shared_future<void> emCurso;
    {
        std::lock_guard<std::mutex> trava(g_mutex);
        emCurso = g_emCurso;
    }
    if (emCurso.valid()) emCurso.wait();
}
