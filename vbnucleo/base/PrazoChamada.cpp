/*
 * Links the deadline scopes of one thread through m_anterior, innermost first, so scopes must end
 * in the reverse order of their opening, on the thread that opened them.
 */
#include "vbnucleo/base/PrazoChamada.h"

#include "plataforma/ControleProcesso.h"

namespace prazo_chamada {

namespace {

thread_local CEscopo* t_escopo = nullptr;

}  // namespace

CEscopo::CEscopo(Instante limite) : m_limite(limite), m_anterior(t_escopo) { t_escopo = this; }

CEscopo::~CEscopo() { t_escopo = m_anterior; }

bool Esgotado() {
    CEscopo* escopo = t_escopo;
    if (escopo == nullptr) return false;
    // A cut scope stays cut, without asking the clock again.
    if (!escopo->m_cortado &&
        (controleprocesso::TerminoPedido() || std::chrono::steady_clock::now() >= escopo->m_limite))
        escopo->m_cortado = true;
    return escopo->m_cortado;
}

}  // namespace prazo_chamada
