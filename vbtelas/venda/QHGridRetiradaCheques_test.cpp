/*
 * Checks the static parts of the cheque grid, the cell texts and the mark pictures, without
 * creating a window.
 */
#include "vbtelas/venda/QHGridRetiradaCheques.h"

#include <gtest/gtest.h>

#include <iterator>

#include "vbnucleo/base/VarMoeda.h"

namespace {

using G = CQHGridRetiradaCheques;

TEST(CQHGridRetiradaCheques, ColumnTextsByDescription) {
    CQHDadosChequeRecebido c;
    c.SetDataPosicao(20261204);
    // The raw amount carries four decimals: 12345000 stands for 1234.5000 and is shown as
    // "1.234,50".
    c.SetVlrRecebido(CyDe(12345000));
    c.SetNumeroCOO(42);
    c.SetCodigoBanco("341");
    c.SetNumeroAgencia("1234");
    c.SetNumeroConta("56789");
    c.SetNumeroCheque("000101");
    const char* esperados[] = {"2", "04/12/2026", "1.234,50", "42", "341", "1234", "56789", "000101"};
    // Stops the test on a different column count, since the loop below relies on there being 8.
    ASSERT_EQ(G::Colunas().size(), std::size(esperados));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(G::Texto(c, false, i), esperados[i]) << i;
    EXPECT_EQ(G::Texto(c, true, 0), "1");
    EXPECT_STREQ(G::Colunas()[0].titulo, "");
    EXPECT_STREQ(G::Colunas()[7].titulo, "N° Cheque");
}

TEST(CQHGridRetiradaCheques, MarkPicturesAreThreeOfSixByNine) {
    const std::vector<std::string>& d = G::DesenhoMarcas();
    ASSERT_EQ(d.size(), static_cast<size_t>(G::kAlturaMarca));
    // Asserted before figura cuts the lines, because substr throws when its start lies past the
    // end of a string.
    for (const std::string& linha : d) ASSERT_EQ(linha.size(), 3u * G::kLarguraMarca);
    // Collects one picture from all lines: for n = 1, characters 6 to 11 of each, 54 in total.
    auto figura = [&](int n) {
        std::string f;
        for (const std::string& linha : d) f += linha.substr(static_cast<size_t>(n) * 6, 6);
        return f;
    };
    EXPECT_NE(figura(1), figura(2));
    EXPECT_NE(figura(1).find('#'), std::string::npos);
    EXPECT_NE(figura(2).find('#'), std::string::npos);
}

}  // namespace
