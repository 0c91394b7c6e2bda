/*
 * Runs the report on one map with five totalisers and checks the lines it gives. SetUp registers
 * the map, each test picks the field codes, and Executa runs the report before Linhas is read. The
 * two tests differ in whether totaliser fields are chosen, which decides between five lines and
 * one.
 */
#include "vbnucleo/fiscais/QHRelatorioMapaResumo.h"

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/RelatorioTeste.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"

namespace {

class MapaResumoTeste : public RelatorioTeste {
protected:
    void SetUp() override {
        RelatorioTeste::SetUp();
        // The issue date is left unset and the hour is 0 on purpose of the zero texts expected for
        // fields 105 and 106.
        CQHDadosMapaResumo mapa;
        mapa.SetPonteiroFilial(1);
        mapa.SetPonteiroECF(3);
        mapa.SetVendaBruta(Cy(7700000));
        mapa.SetVendaLiquida(Cy(7000000));
        mapa.SetDataMovimentacao(20260317);
        mapa.SetHoraEmissao(0);
        mapa.SetCRZ(12);
        mapa.SetCOOReducaoZ(130);
        mapa.SetTotalizadorCancelamentoICMS(Cy(50000));
        // Values rise from 1,00 to 5,00 in reading order, so the 301 text of a line tells which
        // totaliser it came from. The first three go to ICMS, the last two to ISSQN.
        for (int i = 0; i < 5; ++i) {
            CQHDadosMapaResumoTotalizador t;
            t.SetValor(Cy(10000 * (i + 1)));
            t.SetAliquota(Cy(180000));
            t.SetTipo(1);
            if (i < 3) {
                mapa.AdicionaTotalizadorICMS(t);
            } else {
                mapa.AdicionaTotalizadorISSQN(t);
            }
        }
        Dados().DefineRegistro<CQHDadosMapaResumo>(1, mapa);
    }
    CQHDadosFiltroRelMapaResumo filtro_;
};

TEST_F(MapaResumoTeste, ThreeIcmsAndTwoIssqnTotalisersGiveOneMainAndFourSubordinateLines) {
    Gerador().campos = {101, 102, 104, 105, 106, 108, 109, 115,
                        116, 117, 118, 206, 301, 302, 303, 111};
    CQHRelatorioMapaResumo relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 5u);
    ConfereLinha(linhas[0], {{101, "770,00", 16, 32},
                             {102, "700,00", 16, 32},
                             {104, "17/03/2026", 12, 1},
                             // A zero date and time are written with zeros.
                             {105, "00/00/0000", 12, 1},
                             {106, "00:00:00", 12, 1},
                             {108, "12", 16, 1},
                             {109, "000130", 8, 1},
                             {115, "001", 26, 1},
                             {116, "Loja Centro", 52, 1},
                             {117, "ECF01", 26, 1},
                             {118, "ZV", 52, 1},
                             {206, "5,00", 16, 32},
                             {301, "1,00", 16, 32},
                             {302, "18,00", 16, 32},
                             {303, GetNomeTotalizadorECF(1), 52, 1},
                             // A code no table lists: kind 32 in this report.
                             {111, "", 1, 32}});
    // The fifth line holds the second ISSQN totaliser, 10000 * 5 = 50000, written 5,00. Index 12
    // in the texts is field 301, the thirteenth code chosen.
    EXPECT_TRUE(linhas[4].subordinada);
    EXPECT_EQ(Textos(linhas[4])[12], "5,00");
}

TEST_F(MapaResumoTeste, WithoutTotaliserFieldsOneLinePerMap) {
    // The map still has its five totalisers; 101 alone leaves m_possuiCampoSubordinado false, so
    // they are not walked.
    Gerador().campos = {101};
    CQHRelatorioMapaResumo relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    EXPECT_EQ(Linhas().size(), 1u);
}

}  // namespace
