/*
 * Checks the combo lists and the static functions that read a selection from them or look up the
 * item to select. The tests get their lists from the class itself and share no state, so their
 * order does not matter. One test walks a table of cases through the three readers; the lookup
 * tests pin down which item wins when several could match.
 */
#include "vbtelas/impressora/ItensComboDispositivo.h"

#include <gtest/gtest.h>

namespace {

using I = ItensComboDispositivo;

std::vector<std::string> Textos(const I::Itens& itens) {
    std::vector<std::string> t;
    for (const auto& i : itens) t.push_back(i.texto);
    return t;
}

TEST(ItensComboDispositivo, ListsHoldTheirChoicesInOrder) {
    EXPECT_EQ(Textos(I::BitsDeDados()), (std::vector<std::string>{"", "5", "6", "7", "8"}));
    EXPECT_EQ(Textos(I::BitsDeParada()), (std::vector<std::string>{"", "1", "1.5", "2"}));
    EXPECT_EQ(Textos(I::Paridade()),
              (std::vector<std::string>{"", "Par", "Marca", "Nenhum", "Ímpar", "Espaço"}));
    EXPECT_EQ(I::BitsPorSegundo().size(), 16u);
    EXPECT_EQ(I::BitsPorSegundo().back().dado, 256000u);
    EXPECT_EQ(I::Timeout().size(), 9u);
    auto balanca = I::Balanca([](uint32_t m) { return "modelo " + std::to_string(m); });
    EXPECT_EQ(Textos(balanca), (std::vector<std::string>{"", "modelo 1", "modelo 2"}));
    EXPECT_EQ(balanca[2].dado, 2u);
}

TEST(ItensComboDispositivo, ReadsWithAndWithoutSelection) {
    struct Caso {
        const char* nome;
        I::Itens itens;
        int selecao;
        long esperado;
        int tipo;  // 0 unsigned, 1 signed, 2 on/off
    };
    // For the signed kinds, no selection and the blank item are different answers: index -1 reads
    // -1, while index 0 of the stop bits reads 65535, its data cut to 16 bits.
    const Caso casos[] = {
        {"bps none", I::BitsPorSegundo(), -1, 0, 0},
        {"bps 9600", I::BitsPorSegundo(), 7, 9600, 0},
        {"data bits empty", I::BitsDeDados(), 0, 0, 0},
        {"stop none", I::BitsDeParada(), -1, -1, 1},
        {"stop empty item", I::BitsDeParada(), 0, 65535, 1},
        {"stop one", I::BitsDeParada(), 1, 0, 1},
        {"parity none", I::Paridade(), -1, -1, 1},
        {"parity Nenhum", I::Paridade(), 3, 0, 1},
        {"on/off none", I::LigadoDesligado(), -1, -1, 2},
        {"on/off Ligado", I::LigadoDesligado(), 0, 1, 2},
    };
    for (const Caso& c : casos) {
        long lido = c.tipo == 0   ? static_cast<long>(I::LeSemSinal(c.itens, c.selecao))
                    : c.tipo == 1 ? I::LeComSinal(c.itens, c.selecao)
                                  : I::LeLigado(c.itens, c.selecao);
        EXPECT_EQ(lido, c.esperado) << c.nome;
    }
}

TEST(ItensComboDispositivo, SelectByValue) {
    EXPECT_EQ(I::IndiceDoValor(I::Paridade(), 5), -1);  // absent: selection unchanged
    EXPECT_EQ(I::IndiceDoValor(I::Paridade(), static_cast<unsigned long>(-1)), 0);
    EXPECT_EQ(I::IndiceDoValor(I::Paridade(), 0), 3);
    EXPECT_EQ(I::IndiceDoValor(I::Timeout(), 500, true), 3);
    // 500 + 65536 is 66036, whose low 16 bits are 500, so the 16-bit comparison still finds item
    // 3, while the full comparison on the next line finds nothing.
    EXPECT_EQ(I::IndiceDoValor(I::Timeout(), 500 + 65536, true), 3);
    EXPECT_EQ(I::IndiceDoValor(I::Timeout(), 500 + 65536, false), -1);
    EXPECT_EQ(I::IndiceDoValor({}, 0), -1);
}

TEST(ItensComboDispositivo, SelectByText) {
    const std::vector<std::string> portas{"ttyS0", "ttyS1", "ttyS10", "ttyUSB0", "USB"};
    EXPECT_EQ(I::IndiceDoTexto(portas, "ttyusb0"), 3);
    EXPECT_EQ(I::IndiceDoTexto(portas, "usb"), 4);
    EXPECT_EQ(I::IndiceDoTexto(portas, "ttyUSB"), 3);  // prefix only when no exact match
    // No item equals "ttyS", so the prefix search decides: "ttyS1" at index 1 is tried first and
    // "ttyS0" at index 0 would be tried last.
    EXPECT_EQ(I::IndiceDoTexto(portas, "ttyS"), 1);    // prefix search starts at the second item
    EXPECT_EQ(I::IndiceDoTexto(portas, "COM1"), -1);
    EXPECT_EQ(I::IndiceDoTexto({}, "COM1"), -1);
}

// A stored "ttyS1" listed before "ttyS10" once reopened as "ttyS10".
TEST(ItensComboDispositivo, StoredPortReopensAsItselfNotALongerName) {
    // A prefix search alone would start at index 1 and return "ttyS10"; the exact pass has to come
    // first to give 0.
    EXPECT_EQ(I::IndiceDoTexto({"ttyS1", "ttyS10"}, "ttyS1"), 0);
    EXPECT_EQ(I::IndiceDoTexto({"COM1", "COM10", "COM11"}, "COM1"), 0);
}

}  // namespace
