/*
 * Turns SIGTERM and SIGINT into a flag polled by the program, and wraps a few process-wide calls.
 */
#include "plataforma/ControleProcesso.h"

#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

namespace controleprocesso {

namespace {

volatile std::sig_atomic_t g_termino = 0;

void AoSinal(int) { g_termino = 1; }

}  // namespace

uint32_t IdProcesso() { return static_cast<uint32_t>(::getpid()); }

int64_t SegundosEpoca() { return static_cast<int64_t>(std::time(nullptr)); }

void InstalaTermino() {
    // Zeroed flags leave out SA_RESTART, so a blocking read fails with EINTR and its caller can
    // poll the flag.
    struct sigaction acao {};
    acao.sa_handler = AoSinal;
    sigemptyset(&acao.sa_mask);
    ::sigaction(SIGTERM, &acao, nullptr);
    ::sigaction(SIGINT, &acao, nullptr);
}

bool TerminoPedido() { return g_termino != 0; }

void TerminaJa(int status) { ::_exit(status); }

void ConservaMemoriaLiberada() {
    mallopt(M_ARENA_MAX, 4);
    // Blocks of 32 MiB or more are still mapped singly and unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

// A longer name is refused, not cut: the old one stays.
void NomeiaLinha(const char* nome) { pthread_setname_np(pthread_self(), nome); }

}  // namespace controleprocesso
