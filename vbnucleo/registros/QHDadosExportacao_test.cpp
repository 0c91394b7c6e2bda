/*
 * Checks export definitions as a whole and the formatting of their single fields. Definicao
 * supplies a sample with three fields and no categories, which the tests flatten, rebuild, clear,
 * reorder or index wrongly. A table of cases covers the date and time forms, and the last test
 * follows one field through fixed-width and delimited output.
 */
#include "vbnucleo/registros/QHDadosExportacao.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"

namespace {

CQHDadosExportacaoCampo Campo(uint32_t item, uint16_t tamanho, uint16_t decimais = 0) {
    CQHDadosExportacaoCampo campo;
    campo.SetCampo(item);
    campo.SetTamanho(tamanho);
    campo.SetDecimais(decimais);
    return campo;
}

CQHDadosExportacaoCategoria Categoria(uint32_t ponteiro) {
    CQHDadosExportacaoCategoria categoria;
    categoria.SetPonteiroCategoria(ponteiro);
    return categoria;
}

// Each call builds a new, equal definition, so a test can change one and compare it with another.
CQHDadosExportacao Definicao() {
    CQHDadosExportacao exportacao;
    exportacao.SetPonteiroExportacao(4);
    exportacao.SetTipoExportacao(1);
    exportacao.SetCancelados(1);
    exportacao.SetSeparador(';');
    exportacao.SetCodigo("CUPOM");
    exportacao.SetNome("Cupons para o ERP");
    exportacao.AdicionaCampo(Campo(1, 6));
    exportacao.AdicionaCampo(Campo(7, 12, 2));
    exportacao.AdicionaCampo(Campo(9, 20));
    return exportacao;
}

TEST(CQHDadosExportacao, FlattensFieldsWithoutCategoriesAndRebuildsAnEqualDefinition) {
    const CQHDadosExportacao exportacao = Definicao();
    _REG_QH_EXPORTACAOPS copia;
    // Non-zero filler makes the zero count and null pointer of the empty category list count as
    // written values.
    std::memset(&copia, 0xEE, sizeof copia);
    exportacao.CopiarPara(&copia);

    // Counts and pointers are read by byte offset, which ties the test to the layout: 4 and 8 are
    // the counts, 96 and 104 the arrays.
    EXPECT_EQ(leiaute::Le<uint32_t>(copia, 4), 3u);
    EXPECT_EQ(leiaute::Le<uint32_t>(copia, 8), 0u);
    auto* campos = leiaute::Le<_REG_QH_EXPORTACAO_CAMPOPS*>(copia, 96);
    ASSERT_NE(campos, nullptr);
    EXPECT_EQ(leiaute::Le<void*>(copia, 104), nullptr);
    // The entries are 32 bytes each and lie back to back, so campos[2] starts at byte 64.
    EXPECT_EQ(sizeof(_REG_QH_EXPORTACAO_CAMPOPS) * 3, 96u);
    EXPECT_EQ(campos[1].Campo, 7u);
    EXPECT_EQ(campos[1].Decimais, 2);
    EXPECT_EQ(campos[2].Tamanho, 20);
    EXPECT_EQ(copia.Separador, ';');

    CQHDadosExportacao reconstruida;
    reconstruida.AdicionaCategoria(Categoria(8));  // replaced by CopiarDe
    reconstruida.CopiarDe(&copia);
    EXPECT_TRUE(reconstruida == exportacao);
    EXPECT_EQ(reconstruida.GetQuantidadeCategoria(), 0);
    // The rebuilt record keeps its fields in the list, and its own count stays 0 although three
    // were read.
    EXPECT_EQ(reconstruida.GetDados().QuantidadeCampo, 0u);
    EXPECT_EQ(leiaute::Le<void*>(reconstruida.GetDados(), 96), nullptr);

    CQHDadosExportacao::LiberaCopia(copia);
    EXPECT_EQ(copia.QuantidadeCampo, 0u);
}

// With both lists filled, each has its own array; entry 1 holding 12 shows that insertion order is
// kept.
TEST(CQHDadosExportacao, CategoriesFlattenAfterFields) {
    CQHDadosExportacao exportacao = Definicao();
    exportacao.AdicionaCategoria(Categoria(11));
    exportacao.AdicionaCategoria(Categoria(12));
    _REG_QH_EXPORTACAOPS copia{};
    exportacao.CopiarPara(&copia);
    EXPECT_EQ(copia.QuantidadeCategoria, 2u);
    auto* categorias = leiaute::Le<_REG_QH_EXPORTACAO_CATEGORIAPS*>(copia, 104);
    ASSERT_NE(categorias, nullptr);
    EXPECT_EQ(categorias[1].PonteiroCategoria, 12u);
    CQHDadosExportacao reconstruida;
    reconstruida.CopiarDe(&copia);
    EXPECT_TRUE(reconstruida == exportacao);
    CQHDadosExportacao::LiberaCopia(copia);
}

TEST(CQHDadosExportacao, ClearingEmptiesBothLists) {
    CQHDadosExportacao exportacao = Definicao();
    exportacao.AdicionaCategoria(Categoria(3));
    exportacao.Limpar();
    EXPECT_EQ(exportacao.GetQuantidadeCampo(), 0);
    EXPECT_EQ(exportacao.GetQuantidadeCategoria(), 0);
    EXPECT_EQ(exportacao.GetCodigo(), "");
    EXPECT_TRUE(exportacao == CQHDadosExportacao());
}

TEST(CQHDadosExportacao, SameFieldsInAnotherOrderAreNotEqual) {
    const CQHDadosExportacao a = Definicao();
    CQHDadosExportacao b = Definicao();
    // Exchanges the first and last fields; the same exchange again restores the order, so the two
    // become equal.
    b.TrocaCampo(0, 2);
    EXPECT_TRUE(a != b);
    b.TrocaCampo(2, 0);
    EXPECT_TRUE(a == b);
    b.AdicionaCategoria(Categoria(1));
    EXPECT_TRUE(a != b);
}

TEST(CQHDadosExportacao, BadIndexRaisesAndChangesNothing) {
    CQHDadosExportacao exportacao = Definicao();
    // Three fields have indexes 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(exportacao.TrocaCampo(0, 3), CInvalidArgException);
    // The sample has no categories, which makes even index 0 invalid.
    EXPECT_THROW(exportacao.GetCategoria(0), CInvalidArgException);
    EXPECT_THROW(exportacao.DeletarCampo(-1), CInvalidArgException);
    EXPECT_EQ(exportacao.GetQuantidadeCampo(), 3);
    // The outer call fetches the first list entry, the inner one its data item; 1 shows that the
    // refused exchange moved nothing.
    EXPECT_EQ(exportacao.GetCampo(0).GetCampo(), 1u);
}

// Date and time forms of an export field, with and without a separator.
struct CasoDataHora {
    uint8_t formato;
    char separador;
    uint32_t valor;
    const char* esperado;
};

class FormatoDataHora : public testing::TestWithParam<CasoDataHora> {};

TEST_P(FormatoDataHora, WritesTheFieldsForm) {
    CQHDadosExportacaoCampo campo;
    campo.SetFormatoDataHora(GetParam().formato);
    campo.SetSeparadorDataHora(GetParam().separador);
    campo.SetTamanho(3);  // width does not apply to dates and times
    EXPECT_EQ(campo.FormataDataHora(GetParam().valor), GetParam().esperado);
}

// Times are numbers without a leading zero: 80005 is 08:00:05 and must regain its 0. The short
// time form drops the seconds without rounding, so 235959 gives 2359. Forms 6 and 255 lie past the
// last known one and give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Formatos, FormatoDataHora,
    testing::Values(
        CasoDataHora{0, 0, 20240305, "050324"}, CasoDataHora{0, '/', 20240305, "05/03/24"},
        CasoDataHora{1, 0, 20240305, "240305"}, CasoDataHora{1, '-', 20240305, "24-03-05"},
        CasoDataHora{2, '/', 20240305, "05/03/2024"}, CasoDataHora{3, 0, 20240305, "20240305"},
        CasoDataHora{3, ' ', 20240305, "2024 03 05"}, CasoDataHora{4, ':', 80005, "08:00"},
        CasoDataHora{4, 0, 235959, "2359"}, CasoDataHora{5, ':', 80005, "08:00:05"},
        CasoDataHora{5, 0, 80005, "080005"}, CasoDataHora{6, '/', 20240305, ""},
        CasoDataHora{255, 0, 20240305, ""}));

TEST(CQHDadosExportacaoCampo, FixedWidthFillsAndCutsDelimitedIsBare) {
    CQHDadosExportacaoCampo campo = Campo(1, 10, 2);
    // CY counts ten-thousandths: 12345000 / 10000 = 1234,50.
    CY valor{};
    valor.int64 = 12345000;  // 1.234,50

    // Width 10 with implied decimals: the six digits 123450 get four zeros in front. With the
    // comma, seven characters get three.
    EXPECT_EQ(campo.FormataValor(valor, true), "0000123450");
    EXPECT_EQ(campo.FormataValor(valor, false), "123450");
    campo.SetVirgula(1);
    EXPECT_EQ(campo.FormataValor(valor, true), "0001234,50");
    EXPECT_EQ(campo.FormataValor(valor, false), "1234,50");
    valor.int64 = -5000;  // -0,50 loses its sign
    campo.SetVirgula(0);
    // The amount below one unit also comes out without a leading zero: 50, not 050.
    EXPECT_EQ(campo.FormataValor(valor, false), "50");

    campo.SetTamanho(3);
    // The cut keeps the leading characters, so a width that is too small changes the number: 12345
    // becomes 123.
    EXPECT_EQ(campo.FormataInteiro(12345, true), "123");
    EXPECT_EQ(campo.FormataInteiro(12345, false), "12345");
    campo.SetTamanho(8);
    EXPECT_EQ(campo.FormataInteiro(12345, true), "00012345");

    campo.SetTamanho(5);
    EXPECT_EQ(campo.FormataTexto("AB", true), "AB   ");
    EXPECT_EQ(campo.FormataTexto("ABCDEFGH", true), "ABCDE");
    EXPECT_EQ(campo.FormataTexto("  AB  ", false), "AB");
    // Width 0 empties a fixed-width field, while delimited output ignores Tamanho and keeps the
    // text whole.
    campo.SetTamanho(0);
    EXPECT_EQ(campo.FormataTexto("AB", true), "");
    EXPECT_EQ(campo.FormataTexto("ABCDEFGH", false), "ABCDEFGH");
}

}  // namespace
