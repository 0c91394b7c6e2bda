#pragma once
// The fixed choices of the serial-device combos (scale model, bits per
// second, data bits, parity, stop bits, time-out, on/off) and the rules by
// which they are read and selected, kept apart from the list control so they
// are tested without a display.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ItemCombo {
    std::string texto;
    unsigned long dado = 0;
};

class ItensComboDispositivo {
public:
    using Itens = std::vector<ItemCombo>;

    // "" 0, then the names of models 1 and 2.
    static Itens Balanca(const std::function<std::string(uint32_t)>& nomeBalanca);
    static Itens BitsDeDados();
    static Itens BitsDeParada();
    static Itens BitsPorSegundo();
    static Itens Paridade();
    static Itens Timeout();
    static Itens LigadoDesligado();

    // Unsigned kinds: the item data; 0 when nothing is selected.
    static unsigned long LeSemSinal(const Itens& itens, int selecao);
    // Signed kinds: -1 when nothing is selected; otherwise the item data
    // taken as an unsigned 16-bit number (the empty item reads 65535).
    static int LeComSinal(const Itens& itens, int selecao);
    // On/off: the item data; -1 when nothing is selected.
    static int LeLigado(const Itens& itens, int selecao);

    // The first item whose data equals the value (compared as unsigned
    // 16-bit numbers when dezesseisBits); -1 when none.
    static int IndiceDoValor(const Itens& itens, unsigned long valor, bool dezesseisBits = false);
    // The item a stored text reselects: an exact match (letter case
    // ignored) first, so "ttyS1" never reopens as "ttyS10"; only when none,
    // the first that begins with the text, searching from the second item to
    // the end and then the first. -1 when none.
    static int IndiceDoTexto(const std::vector<std::string>& textos, const std::string& texto);
};
