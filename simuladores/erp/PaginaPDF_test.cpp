/*
 * Checks the generated PDFs in two ways: by following their own offsets from startxref to the
 * table and on to the objects, and by reading the lines back and comparing them with the input.
 * The structure helper is written for one-page files; the multi-page test walks its larger table
 * itself.
 */
#include "simuladores/erp/PaginaPDF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo_erp;

namespace {

// Every cross-reference entry points at its object's header, and startxref
// at the table: what a reader checks first.
void ConfereEstrutura(const std::string& pdf) {
    ASSERT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    const std::size_t fim = pdf.rfind("startxref\n");
    ASSERT_NE(fim, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(fim + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
    // A one-page file has five objects: catalog, page tree, font, the page and its stream.
    for (int objeto = 1; objeto <= 5; ++objeto) {
        // Skips "xref\n" (5 bytes) and "0 6\n" (4), then 20 bytes per entry. Entry 0 is the free
        // one, so the object's number is the index.
        const std::size_t entrada = xref + 5 + 4 + 20 * static_cast<std::size_t>(objeto);
        const std::size_t posicao = std::stoul(pdf.substr(entrada, 10));
        const std::string cabeca = std::to_string(objeto) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(posicao, cabeca.size(), cabeca), 0) << "object " << objeto;
    }
    const std::size_t inicio = pdf.find("stream\n") + 7;
    const std::size_t comprimento = std::stoul(pdf.substr(pdf.find("/Length ") + 8));
    EXPECT_EQ(pdf.compare(inicio + comprimento, 10, "endstream\n"), 0) << "the stream's length";
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "one page";
}

}  // namespace

TEST(PaginaPDF, UmaPaginaValidaComAsLinhasEmOrdem) {
    // Covers each escaped character, an empty line and a byte above 127.
    const std::vector<std::string> linhas = {"DAV 1", "Cliente: (Ana) \\ Souza", "",
                                             "Pre\xE7o: 1,50"};
    const std::string pdf = PaginaPDF(linhas);
    ConfereEstrutura(pdf);
    EXPECT_EQ(LinhasPaginaPDF(pdf), linhas);
}

TEST(PaginaPDF, MuitasLinhasCabemNaMesmaPagina) {
    std::vector<std::string> linhas(300, "Item: PRODUTO cancelado=0");
    const std::string pdf = PaginaPDF(linhas);
    ConfereEstrutura(pdf);
    EXPECT_EQ(LinhasPaginaPDF(pdf).size(), 300u);
}

TEST(LinhasTexto, CRLFouLF) {
    EXPECT_EQ(LinhasTexto("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    // A closing line break must not add an empty line.
    EXPECT_EQ(LinhasTexto("a\r\n"), std::vector<std::string>{"a"});
    EXPECT_TRUE(LinhasTexto("").empty());
}

TEST(DocumentoPDF, LinhasAlemDeUmaPaginaSeguemEmOutras) {
    std::vector<std::string> linhas;
    // At 69 lines a page, 150 lines need three pages, hence 3 + 2 x 3 = 9 objects. The table's
    // count is then 10, and its two-digit header makes the entries start 10 bytes in, not 9.
    for (int i = 0; i < 150; ++i) linhas.push_back("Linha " + std::to_string(i));
    const std::string pdf = DocumentoPDF(linhas);
    EXPECT_NE(pdf.find("/Count 3"), std::string::npos);
    EXPECT_NE(pdf.find("/BaseFont /Courier"), std::string::npos);
    EXPECT_EQ(LinhasPaginaPDF(pdf), linhas);
    // Every cross-reference entry points at its object.
    const std::size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref\n") + 10));
    ASSERT_EQ(pdf.compare(xref, 10, "xref\n0 10\n"), 0);
    for (int objeto = 1; objeto <= 9; ++objeto) {
        const std::size_t posicao =
            std::stoul(pdf.substr(xref + 10 + 20 * static_cast<std::size_t>(objeto), 10));
        const std::string cabeca = std::to_string(objeto) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(posicao, cabeca.size(), cabeca), 0) << "object " << objeto;
    }
    EXPECT_NE(DocumentoPDF({}).find("/Count 1"), std::string::npos);
}
