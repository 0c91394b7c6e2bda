/*
 * Turns amounts held in ten-thousandths into printed text and fits texts into fixed-width columns;
 * neither function keeps state, so the text of the first can go straight into the second.
 */
#include "simuladores/erp/ValoresImpressos.h"

namespace velmo_erp {

std::string ValorImpresso(int64_t valor, int casas) {
    if (casas < 0) casas = 0;
    if (casas > 4) casas = 4;
    const bool negativo = valor < 0;
    // Unsigned, so that the smallest value has a magnitude too.
    uint64_t magnitude = negativo ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
    uint64_t escala = 1;
    for (int i = casas; i < 4; ++i) escala *= 10;
    // Adding half the step before the integer division rounds the magnitude: with 2 decimals the
    // step is 100, so 10050 gives 101 and 10049 gives 100.
    magnitude = (magnitude + escala / 2) / escala;
    uint64_t divisor = 1;
    for (int i = 0; i < casas; ++i) divisor *= 10;
    const std::string inteiros = std::to_string(magnitude / divisor);
    std::string texto;
    for (std::size_t i = 0; i < inteiros.size(); ++i) {
        if (i > 0 && (inteiros.size() - i) % 3 == 0) texto += '.';
        texto += inteiros[i];
    }
    if (casas > 0) {
        std::string decimais = std::to_string(magnitude % divisor);
        texto += ',' + std::string(static_cast<std::size_t>(casas) - decimais.size(), '0') + decimais;
    }
    // The sign follows the rounded magnitude, so -1 with 2 decimals prints 0,00 and no minus.
    return (negativo && magnitude != 0 ? "-" : "") + texto;
}

std::string Coluna(const std::string& texto, std::size_t largura, bool alinhaDireita) {
    if (texto.size() >= largura) return texto.substr(0, largura);
    const std::string brancos(largura - texto.size(), ' ');
    return alinhaDireita ? brancos + texto : texto + brancos;
}

}  // namespace velmo_erp
