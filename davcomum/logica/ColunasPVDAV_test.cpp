/*
 * Pins titles, width and alignments, the text of every column for a billed and a pending document,
 * and which columns need a read. Both documents get the same names, so the blank names of the
 * second come from its unset pointers.
 */
#include "davcomum/logica/ColunasPVDAV.h"

#include <gtest/gtest.h>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/VarMoeda.h"

TEST(ColunasPVDAV, TitulosEAlinhamentoDaDataDeEmissao) {
    const auto pv = ColunasPVDAV(kProgramaPreVenda);
    const auto dav = ColunasPVDAV(kProgramaDocVenda);
    EXPECT_STREQ(pv[0].titulo, "Chave");
    EXPECT_STREQ(pv[9].titulo, "Cupom Vinculado");
    EXPECT_EQ(pv[3].largura, 250);
    // Right for the pre-sale, centred for the DAV: the one alignment that depends on the program.
    EXPECT_EQ(pv[10].alinhamento, 2);
    EXPECT_EQ(dav[10].alinhamento, 1);
}

TEST(TextoColunaPVDAV, TextosDeUmDocumentoFaturadoEDeUmPendente) {
    CQHDadosPVDAV faturado;
    faturado.SetChaveCompostaPVDAV(
        CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, 518, 202612, 42));
    faturado.SetDataGravacao(20261203);
    faturado.SetNumeroSequencial(1234567);
    faturado.SetPonteiroCliente(6);
    faturado.SetPonteiroVendedor(1);
    faturado.SetPonteiroFilial(1);
    // 12345678 ten-thousandths are 1234.5678; the expected "1.234,56" shows that the places are
    // cut, not rounded up to 57.
    faturado.SetVlrTotalAPagar(CyDe(12345678));
    // The flags add up to 26 and, with type 1, show as "IMP-CF-CANC".
    faturado.SetSituacao(8 | 2 | 16);
    faturado.SetTipoPVDAV(1);
    faturado.SetDataEmissaoCF(20261204);
    faturado.SetNumeroCOOCF(4521);
    const NomesPVDAV nomes{"Ana Souza", "12345678909", "Carlos", "0001"};
    const char* esperados[] = {"202612-000042", "03/12/2026", "1234567",   "Ana Souza",
                               "12345678909",   "Carlos",     "1.234,56",  "0001",
                               "IMP-CF-CANC",   "4521",       "04/12/2026"};
    for (int c = 0; c < kColunasPVDAV; ++c)
        EXPECT_EQ(TextoColunaPVDAV(faturado, c, nomes), esperados[c]) << "column " << c;

    CQHDadosPVDAV pendente;
    pendente.SetChaveCompostaPVDAV(
        CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, 518, 202612, 43));
    pendente.SetSituacao(1);
    pendente.SetTipoPVDAV(2);
    pendente.SetNumeroCOOCF(99);  // no coupon date: not billed
    // The number and the total show zeros rather than blanks, unlike the dates, the names and the
    // coupon.
    const char* vazios[] = {"202612-000043", "", "0", "", "", "", "0,00", "", "Pendente", "", ""};
    for (int c = 0; c < kColunasPVDAV; ++c)
        EXPECT_EQ(TextoColunaPVDAV(pendente, c, nomes), vazios[c]) << "column " << c;
}

TEST(LeituraDaColuna, SoAsColunasDeNomesLeem) {
    EXPECT_EQ(LeituraDaColuna(3), LeituraColunaPVDAV::Cliente);
    EXPECT_EQ(LeituraDaColuna(4), LeituraColunaPVDAV::Cliente);
    EXPECT_EQ(LeituraDaColuna(5), LeituraColunaPVDAV::Vendedor);
    EXPECT_EQ(LeituraDaColuna(7), LeituraColunaPVDAV::Filial);
    // Together with the four columns above, these cover all eleven.
    for (int c : {0, 1, 2, 6, 8, 9, 10}) EXPECT_EQ(LeituraDaColuna(c), LeituraColunaPVDAV::Nenhuma);
}
