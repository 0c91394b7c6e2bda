/*
 * Runs the log report against the fixture's data, with entries stored through the Registro helper.
 * The tests check the formatted fields, the split into main and subordinate lines, and when the
 * log is searched.
 */
#include "vbnucleo/fiscais/QHRelatorioLogCOO.h"

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/RelatorioTeste.h"
#include "vbnucleo/registros/QHDadosFiltroRelLogCOO.h"

namespace {

class LogCOOTeste : public RelatorioTeste {
protected:
    // Stores one log entry under the given number. A zero date also gets a zero time; otherwise
    // 93000 stands for 09:30:00. The total of 12345600 has four implied decimals, so it is
    // 1234.56.
    void Registro(uint32_t numero, uint32_t coo, uint32_t data) {
        CQHDadosControleEmissorECF r;
        r.SetNumeroCOO(coo);
        r.SetDataRegistro(data);
        r.SetHoraRegistro(data == 0 ? 0 : 93000);
        r.SetTipoOperacao(1);
        r.SetGrandeTotal(Cy(12345600));
        Dados().DefineRegistro<CQHDadosControleEmissorECF>(numero, r);
    }
    CQHDadosFiltroRelLogCOO filtro_;
};

TEST_F(LogCOOTeste, FieldTable) {
    Registro(1, 57, 20260317);
    Registro(2, 58, 0);
    Gerador().campos = {101, 102, 103, 104, 105, 201, 202, 208, 209, 212};
    CQHRelatorioLogCOO relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 2u);
    ConfereLinha(linhas[0], {{101, "ECF01", 26, 1},
                             {102, "ZV2026ECF00000000001", 26, 1},
                             {103, "2", 16, 1},
                             {104, "ZV", 52, 1},
                             {105, "ZV-1", 52, 1},
                             {201, "17/03/2026", 12, 1},
                             {202, "09:30:00", 12, 1},
                             {208, GetNomeEventoECF(1), 52, 1},
                             {209, "1.234,56", 26, 32},
                             {212, "57", 8, 1}});
    // A zero date is the empty text in this report.
    EXPECT_EQ(Textos(linhas[1])[5], "");
    // Both entries belong to the same ECF, so the second one continues its line.
    EXPECT_TRUE(linhas[1].subordinada);
}

TEST_F(LogCOOTeste, EcfWithoutEntriesGivesNoLineUnlessNoLogFieldIsChosen) {
    Gerador().campos = {101, 212};
    {
        CQHRelatorioLogCOO relatorio;
        // The ECF is found but has no entries, so no line is added and the run ends with 99.
        EXPECT_EQ(Executa(relatorio, filtro_), 99);
    }
    Gerador().campos = {101};
    CQHRelatorioLogCOO relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    // The count covers both runs: the first searched the log once, and the second, with only field
    // 101, did not search it.
    EXPECT_EQ(Dados().Chamadas("BuscaLogCOO"), 1);
}

}  // namespace
