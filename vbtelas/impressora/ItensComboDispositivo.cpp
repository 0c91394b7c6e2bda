/*
 * Builds the text and number pairs of the device combo boxes and translates between a selection
 * index and the stored number, without a window. The index is the position in the table, so the
 * reading functions must get the same table, in the same order, that filled the combo.
 */
#include "vbtelas/impressora/ItensComboDispositivo.h"

#include <cctype>

namespace {

using Itens = ItensComboDispositivo::Itens;

constexpr unsigned long kMenosUm = static_cast<unsigned long>(-1);

// The blank entry comes first with 0, so the numbers start at index 1: for BitsDeDados, 5 is at 1
// and 8 at 4.
Itens Numeros(std::initializer_list<unsigned long> numeros) {
    Itens itens{{"", 0}};
    for (unsigned long n : numeros) itens.push_back({std::to_string(n), n});
    return itens;
}

bool Selecionado(const Itens& itens, int selecao) {
    return selecao >= 0 && selecao < static_cast<int>(itens.size());
}

// The cast to unsigned char is required: tolower is undefined for negative values other than EOF,
// which accented bytes can be where char is signed.
char Minuscula(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IguaisSemCaixa(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Minuscula(a[i]) != Minuscula(b[i])) return false;
    return true;
}

bool ComecaSemCaixa(const std::string& texto, const std::string& inicio) {
    return texto.size() >= inicio.size() && IguaisSemCaixa(texto.substr(0, inicio.size()), inicio);
}

}  // namespace

Itens ItensComboDispositivo::Balanca(const std::function<std::string(uint32_t)>& nomeBalanca) {
    return {{"", 0}, {nomeBalanca(1), 1}, {nomeBalanca(2), 2}};
}

Itens ItensComboDispositivo::BitsDeDados() { return Numeros({5, 6, 7, 8}); }

// 0 is a real choice here (one stop bit), so the blank entry needs kMenosUm to stay distinct;
// Paridade does the same for "Nenhum".
Itens ItensComboDispositivo::BitsDeParada() {
    return {{"", kMenosUm}, {"1", 0}, {"1.5", 1}, {"2", 2}};
}

Itens ItensComboDispositivo::BitsPorSegundo() {
    return Numeros({110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600,
                    115200, 128000, 256000});
}

Itens ItensComboDispositivo::Paridade() {
    return {{"", kMenosUm}, {"Par", 2}, {"Marca", 3}, {"Nenhum", 0}, {"Ímpar", 1}, {"Espaço", 4}};
}

Itens ItensComboDispositivo::Timeout() {
    return Numeros({300, 400, 500, 600, 700, 800, 900, 1000});
}

Itens ItensComboDispositivo::LigadoDesligado() { return {{"Ligado", 1}, {"Desligado", 0}}; }

// Gives 0 both for no selection and for a blank entry that carries 0.
unsigned long ItensComboDispositivo::LeSemSinal(const Itens& itens, int selecao) {
    return Selecionado(itens, selecao) ? itens[selecao].dado : 0;
}

// Keeps the low 16 bits, so the blank entry of Paridade reads as 65535, while no selection reads
// as -1.
int ItensComboDispositivo::LeComSinal(const Itens& itens, int selecao) {
    if (!Selecionado(itens, selecao)) return -1;
    return static_cast<uint16_t>(itens[selecao].dado);
}

int ItensComboDispositivo::LeLigado(const Itens& itens, int selecao) {
    return Selecionado(itens, selecao) ? static_cast<int>(itens[selecao].dado) : -1;
}

// The first match wins. With dezesseisBits a stored 65535 finds the kMenosUm entry, since both
// have the same low 16 bits; at full width it would not.
int ItensComboDispositivo::IndiceDoValor(const Itens& itens, unsigned long valor,
                                         bool dezesseisBits) {
    for (size_t i = 0; i < itens.size(); ++i) {
        const bool igual =
            dezesseisBits ? static_cast<uint16_t>(itens[i].dado) == static_cast<uint16_t>(valor)
                          : itens[i].dado == valor;
        if (igual) return static_cast<int>(i);
    }
    return -1;
}

// A whole match anywhere beats a prefix match, both ignoring case.
int ItensComboDispositivo::IndiceDoTexto(const std::vector<std::string>& textos,
                                         const std::string& texto) {
    for (size_t i = 0; i < textos.size(); ++i)
        if (IguaisSemCaixa(textos[i], texto)) return static_cast<int>(i);
    const size_t n = textos.size();
    for (size_t k = 1; k <= n; ++k) {
        // The prefix search starts at index 1 and wraps, trying index 0 last: "com" in {"COM1",
        // "COM2"} gives 1. With an empty list the loop never runs, so there is no division by
        // zero.
        const size_t i = k % n;
        if (ComecaSemCaixa(textos[i], texto)) return static_cast<int>(i);
    }
    return -1;
}
