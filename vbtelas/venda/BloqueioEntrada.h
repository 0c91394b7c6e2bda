#pragma once
// CQHBloqueioEntrada: the till's input block while the printer or the card
// manager works. The screen library installs what blocks (every window of
// the application but the waiting message); the block is one flag for the
// whole program, so a block left behind would lock the till: Escopo
// releases it when an exception leaves the block's scope.

#include <functional>

class CQHBloqueioEntrada {
public:
    // Applies a change of the block (true blocks); null: nothing is applied.
    using Aplicador = std::function<void(bool)>;
    static void DefineAplicador(Aplicador aplicador);

    // Idempotent: only a change reaches the applier.
    static void Bloqueia(bool bloquear);
    static bool Bloqueado();

    // Releases the block when the scope is left by an exception; a normal
    // exit leaves it as the code inside set it.
    class Escopo {
    public:
        Escopo();
        ~Escopo();
        Escopo(const Escopo&) = delete;
        Escopo& operator=(const Escopo&) = delete;

    private:
        int m_excecoes;
    };
};
