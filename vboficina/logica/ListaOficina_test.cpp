// The service-order list is the pre-sale/DAV list with this program's
// table: its columns and the texts of a DAV-OS row.

#include <gtest/gtest.h>

#include <string>

#include "davcomum/logica/ColunasPVDAV.h"
#include "davcomum/logica/ProgramaPVDAV.h"
#include "davcomum/logica/RotinasDAV.h"

// Compares the column table built for kProgramaOficina with literal rows, field by field. Each row
// lists title, width, alignment and type in the order of the unnamed struct.
TEST(ListaOficina, ColumnsOfTheServiceOrderList) {
    const auto colunas = ColunasPVDAV(kProgramaOficina);
    const struct {
        const char* titulo;
        int largura, alinhamento, tipo;
    } esperadas[] = {{"Chave", 120, 0, 3},          {"Data", 80, 1, 4},
                     {"Número", 80, 2, 3},          {"Nome Cliente", 250, 0, 3},
                     {"CPF/CNPJ", 120, 0, 3},       {"Nome Vendedor", 150, 0, 3},
                     {"Total a Pagar", 100, 2, 3},  {"Filial", 80, 2, 3},
                     {"Situação", 100, 1, 3},       {"Cupom Vinculado", 100, 2, 1},
                     {"Data de Emissão", 100, 1, 4}};
    // Both tables are indexed by i, so esperadas needs one row for each of the kColunasPVDAV
    // columns, in display order. The index is printed on failure to tell which column differs.
    for (int i = 0; i < kColunasPVDAV; ++i) {
        EXPECT_EQ(std::string(colunas[i].titulo), esperadas[i].titulo) << i;
        EXPECT_EQ(colunas[i].largura, esperadas[i].largura) << i;
        EXPECT_EQ(colunas[i].alinhamento, esperadas[i].alinhamento) << i;
        EXPECT_EQ(colunas[i].tipo, esperadas[i].tipo) << i;
    }
}

TEST(ListaOficina, SituationAndLinkedCouponOfADAVOS) {
    // The situation is a set of bits: 2 | 4 | 16 joins three texts with hyphens. "Pendente"
    // appears for 1 alone; 3 gives just "IMP".
    const struct {
        uint8_t situacao;
        const char* texto;
    } casos[] = {{1, "Pendente"}, {0, ""},
                 {3, "IMP"},      {2 | 4 | 16, "IMP-PDF-REC"},
                 {32, "SUBS"},    {255, "IMP-PDF-CF-REC-SUBS-REDZ-MESC"}};
    for (const auto& c : casos)
        EXPECT_EQ(FormataSituacaoPVDAV(c.situacao, kProgramaOficina.tipo), c.texto)
            << int(c.situacao);

    CQHDadosPVDAV d;
    d.SetTipoPVDAV(kProgramaOficina.tipo);
    d.SetSituacao(8);
    d.SetNumeroCOOCF(1234);
    // Columns count from 0, so 9 is "Cupom Vinculado". The coupon number 1234 is already set, yet
    // the text stays empty until the emission date is set too.
    EXPECT_EQ(TextoColunaPVDAV(d, 9, {}), "") << "not billed: no coupon";
    EXPECT_EQ(TextoColunaPVDAV(d, 10, {}), "");
    d.SetDataEmissaoCF(20261215);
    EXPECT_EQ(TextoColunaPVDAV(d, 9, {}), "1234");
    EXPECT_EQ(TextoColunaPVDAV(d, 10, {}), "15/12/2026");
    EXPECT_EQ(TextoColunaPVDAV(d, 8, {}), "CF");
}
