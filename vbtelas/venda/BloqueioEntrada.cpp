/*
 * Keeps the block flag and passes each change of it to the installed applier.
 */
#include "vbtelas/venda/BloqueioEntrada.h"

#include <exception>

namespace {
// One user-interface thread: the block is plain program state.
bool g_bloqueado = false;
// Built on first use, so an applier can be installed even during static initialisation.
CQHBloqueioEntrada::Aplicador& AplicadorAtual() {
    static CQHBloqueioEntrada::Aplicador aplicador;
    return aplicador;
}
}  // namespace

void CQHBloqueioEntrada::DefineAplicador(Aplicador aplicador) {
    AplicadorAtual() = std::move(aplicador);
}

void CQHBloqueioEntrada::Bloqueia(bool bloquear) {
    if (bloquear == g_bloqueado) return;
    g_bloqueado = bloquear;
    if (AplicadorAtual()) AplicadorAtual()(bloquear);
}

bool CQHBloqueioEntrada::Bloqueado() { return g_bloqueado; }

CQHBloqueioEntrada::Escopo::Escopo() : m_excecoes(std::uncaught_exceptions()) {}

CQHBloqueioEntrada::Escopo::~Escopo() {
    // Comparing counts, not testing for zero, keeps a scope opened during unwinding from releasing
    // on normal exit.
    if (std::uncaught_exceptions() > m_excecoes) Bloqueia(false);
}
