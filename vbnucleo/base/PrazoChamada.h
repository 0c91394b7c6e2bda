#pragma once
// The time a server's call may run on its thread: the server opens a scope
// with the call's limit before it hands the call to the back end, and the
// steps that may take long (a walk over period files, a wait for a folder's
// lock) ask Esgotado between their steps and give up when it answers true:
// past the limit, or once the process has been asked to end (SIGTERM). Off
// a scope (a till's own process, a command-line run) it never answers true.

#include <chrono>
#include <cstdint>

namespace prazo_chamada {

using Instante = std::chrono::steady_clock::time_point;

class CEscopo {
public:
    explicit CEscopo(Instante limite);
    ~CEscopo();
    CEscopo(const CEscopo&) = delete;
    CEscopo& operator=(const CEscopo&) = delete;

    // Whether a step of the call gave up on Esgotado.
    bool Cortado() const { return m_cortado; }

private:
    friend bool Esgotado();
    Instante m_limite;
    CEscopo* m_anterior;
    bool m_cortado = false;
};

// True inside a scope past its limit or once the process's end was asked
// for; the scope then counts as cut.
bool Esgotado();

}  // namespace prazo_chamada
