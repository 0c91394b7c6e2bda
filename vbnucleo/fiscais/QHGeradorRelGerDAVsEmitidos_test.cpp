/*
 * Compares the issued-DAVs report with literal text. Inicio gives the opening strings common to
 * both tests, and the entries expected are appended to it.
 */
#include "vbnucleo/fiscais/QHGeradorRelGerDAVsEmitidos.h"

#include <gtest/gtest.h>

#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

namespace {

// Literal on purpose: a changed width in the generator's format shows up here.
const std::string kCabecalho =
    "   Número DAV Dt. Emissão Título\r\n               Valor           COO CF    COO DAV\r\n";

// The period header comes from the same shared function the generator calls, so these tests do not
// check its wording.
std::vector<std::string> Inicio() {
    std::vector<std::string> r;
    AdicionaCabecalhoRelatorio(r, "DAV EMITIDOS", 20261201, 20261214);
    r.push_back(kCabecalho);
    r.push_back(std::string(48, '-') + "\r\n");
    return r;
}

// The list starts with an old entry to prove that the report empties it.
TEST(CQHGeradorRelGerDAVsEmitidos, AnEmptyListHasHeaderHeadingAndSeparator) {
    std::vector<std::string> linhas = {"velha"};
    EXPECT_TRUE(CQHGeradorRelGerDAVsEmitidos().GerarRelatorio({}, 20261201, 20261214, linhas));
    EXPECT_EQ(linhas, Inicio());
}

// Number 9 goes in before 3, so a sorted report would fail. The values are ten-thousandths:
// 12345670000 prints as 1.234.567,00 and 15000 as 1,50.
TEST(CQHGeradorRelGerDAVsEmitidos, EachDAVInListOrderWithThousandsPoints) {
    T_Lista<CQHDadosPVDAV> davs;
    for (int64_t n : {9, 3}) {
        CQHDadosPVDAV dav;
        dav.SetNumeroSequencial(n);
        dav.SetDataGravacao(20261210);
        dav.SetTitulo("ORCAMENTO");
        dav.SetVlrTotalAPagar(CyDe(n == 9 ? 12345670000 : 15000));
        dav.SetNumeroCOOCF(n == 9 ? 123 : 0);
        dav.SetNumeroCOOCNF(45);
        davs.Adiciona(dav);
    }
    std::vector<std::string> linhas;
    ASSERT_TRUE(CQHGeradorRelGerDAVsEmitidos().GerarRelatorio(davs, 20261201, 20261214, linhas));
    std::vector<std::string> esperado = Inicio();
    esperado.push_back(
        "0000000000009 10/12/2026 ORCAMENTO\r\n        1.234.567,00           000123     "
        "000045\r\n");
    esperado.push_back(
        "0000000000003 10/12/2026 ORCAMENTO\r\n                1,50           000000     "
        "000045\r\n");
    EXPECT_EQ(linhas, esperado);
}

}  // namespace
