/*
 * Holds one process-wide hook in an atomic, so one thread may set it while another calls.
 */
#include "vbnucleo/arquivos/IdentificacaoEmCurso.h"

#include <atomic>

namespace {

std::atomic<void (*)()> g_conclui{nullptr};

}  // namespace

void DefineConclusaoIdentificacao(void (*conclui)()) { g_conclui.store(conclui); }

void ConcluiIdentificacaoPendente() {
    if (void (*conclui)() = g_conclui.load()) conclui();
}
