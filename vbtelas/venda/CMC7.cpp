/*
 * Cuts fixed positions out of the line and drops whatever is not a digit.
 */
#include "vbtelas/venda/CMC7.h"

namespace {

std::string Digitos(const std::string& linha, size_t inicio, size_t tamanho) {
    std::string r;
    // The second bound stops at the line's end, so short input is never read past.
    for (size_t i = inicio; i < inicio + tamanho && i < linha.size(); ++i)
        if (linha[i] >= '0' && linha[i] <= '9') r += linha[i];
    return r;
}

}  // namespace

PecasCMC7 CortaCMC7(const std::string& linha) {
    PecasCMC7 p;
    p.banco = Digitos(linha, 1, 3);
    p.agencia = Digitos(linha, 4, 4);
    p.numeroCheque = Digitos(linha, 13, 6);
    p.conta = Digitos(linha, 25, 6);
    p.digitoConta = Digitos(linha, 31, 1);
    return p;
}
