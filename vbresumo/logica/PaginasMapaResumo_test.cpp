/*
 * Exercises the map pages' rules with no window: a map is filled by hand, De copies it into page
 * fields, the test edits those or passes the lines through a grid, and Para writes them back for
 * comparison. Amounts and rates are integers in ten-thousandths, so 10000 stands for 1,00. Grid
 * positions count from 0 while stored sequences count from 1, a difference several checks depend
 * on.
 */
#include "vbresumo/logica/PaginasMapaResumo.h"

#include <gtest/gtest.h>

#include "vbnucleo/base/VarMoeda.h"

namespace {

// The rate is the same 18,00 (180000) in each line and no sequence is set, so a sequence seen
// later comes from the code under test.
CQHDadosMapaResumoTotalizador Linha(int64_t valor, uint8_t tipo, const char* descricao = "") {
    CQHDadosMapaResumoTotalizador t;
    t.SetValor(CyDe(valor));
    t.SetTipo(tipo);
    t.SetDescricao(descricao);
    t.SetAliquota(CyDe(180000));
    return t;
}

TEST(MapaEditavel, CompanyRightAndOrigem) {
    CQHDadosMapaResumo daImpressora;
    daImpressora.SetOrigem(1);
    CQHDadosMapaResumo digitado;
    // With no map shown, the company and the permission alone decide.
    EXPECT_TRUE(MapaEditavel(true, true, nullptr));
    EXPECT_TRUE(MapaEditavel(true, true, &digitado));
    EXPECT_FALSE(MapaEditavel(true, true, &daImpressora));
    EXPECT_FALSE(MapaEditavel(false, true, &digitado));
    EXPECT_FALSE(MapaEditavel(true, false, &digitado));
}

TEST(CamposGeralMapa, ReductionModeRadios) {
    CQHDadosMapaResumo m;
    m.SetModoReducao(1);
    CamposGeralMapa c = CamposGeralMapa::De(m);
    EXPECT_TRUE(c.automatica);
    EXPECT_FALSE(c.porComando);
    // 7 is neither of the two modes, so both radios stay clear. Storing then writes 0 because
    // "Automática" is unchecked: a mode the page doesn't know is not kept.
    m.SetModoReducao(7);
    c = CamposGeralMapa::De(m);
    EXPECT_FALSE(c.automatica || c.porComando);
    c.porComando = true;
    c.Para(m);
    EXPECT_EQ(m.GetModoReducao(), 0);
}

TEST(CamposTributadosMapa, SequencesFollowTheGridAfterRemoveAndAdd) {
    CQHDadosMapaResumo m;
    for (int64_t v : {10000, 20000, 30000}) m.AdicionaTotalizadorICMS(Linha(v, 6));
    // This ISS line is a witness: storing the ICMS page must leave the other tax's list and fields
    // alone.
    m.AdicionaTotalizadorISSQN(Linha(5, 13));
    CamposTributadosMapa icms = CamposTributadosMapa::De(m, CamposTributadosMapa::kICMS);
    LinhasTotalizadores grade(6);
    grade.SetLista(icms.linhas);
    // Position 1 is the 20000 line. After the new line the values are 10000, 30000, 40000, and
    // position 3 is one past the last, so the second removal is refused.
    ASSERT_TRUE(grade.Remove(1));
    grade.Adiciona("", CyDe(40000));
    EXPECT_FALSE(grade.Remove(3));
    icms.linhas = grade.GetLista();
    icms.desconto = CyDe(123);
    icms.Para(m, CamposTributadosMapa::kICMS);
    ASSERT_EQ(m.GetQuantidadeTotalizadorICMS(), 3);
    const int64_t valores[] = {10000, 30000, 40000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.GetRefTotalizadorICMS(i).GetSequencia(), i + 1);
        EXPECT_EQ(m.GetRefTotalizadorICMS(i).GetValor().int64, valores[i]);
        EXPECT_EQ(m.GetRefTotalizadorICMS(i).GetTipo(), 6);
    }
    EXPECT_EQ(m.GetTotalizadorDescontoICMS().int64, 123);
    EXPECT_EQ(m.GetTotalizadorDescontoISSQN().int64, 0);
    EXPECT_EQ(m.GetQuantidadeTotalizadorISSQN(), 1);
}

TEST(LinhasTotalizadores, ChangeTakesValueAndDescriptionOnly) {
    LinhasTotalizadores grade(6);
    ListaTotalizadoresMapa l;
    l.Adiciona(Linha(100, 6, "VELHA"));
    grade.SetLista(l);
    // The taxed page's "Alterar" passes an empty description.
    ASSERT_TRUE(grade.Altera(0, "", CyDe(5000)));
    // The empty text replaces "VELHA" instead of meaning "keep the old one"; the rate stays.
    EXPECT_EQ(grade.GetLista().GetRef(0).GetDescricao(), "");
    EXPECT_EQ(grade.GetLista().GetRef(0).GetValor().int64, 5000);
    EXPECT_EQ(grade.GetLista().GetRef(0).GetAliquota().int64, 180000);
    EXPECT_FALSE(grade.Altera(-1, "", CyDe(1)));
}

TEST(LinhasTotalizadores, TitlesAndTexts) {
    LinhasTotalizadores tributados(6);
    ListaTotalizadoresMapa l;
    l.Adiciona(Linha(12345000, 6));
    tributados.SetLista(l);
    EXPECT_EQ(tributados.Titulo(0), "Base de Cálculo");
    EXPECT_EQ(tributados.Titulo(1), "Alíquota");
    EXPECT_EQ(tributados.Texto(0, 0), "1.234,50");
    EXPECT_EQ(tributados.Texto(0, 1), "18,00");
    // A position past the last line gives an empty text.
    EXPECT_EQ(tributados.Texto(1, 0), "");

    LinhasTotalizadores naoFiscais(2);
    naoFiscais.Adiciona("Troco", CyDe(500000));
    EXPECT_EQ(naoFiscais.Titulo(0), "Valor Acumulado");
    EXPECT_EQ(naoFiscais.Titulo(1), "Descrição");
    EXPECT_EQ(naoFiscais.GetLista().GetRef(0).GetTipo(), 2);
    EXPECT_EQ(naoFiscais.GetLista().GetRef(0).GetSequencia(), 0);
    EXPECT_EQ(naoFiscais.Texto(0, 0), "50,00");
    EXPECT_EQ(naoFiscais.Texto(0, 1), "Troco");
}

TEST(CamposNaoFiscaisMapa, AStoredMapsNonFiscalLinesSurviveTheSave) {
    CQHDadosMapaResumo guardado;
    guardado.AdicionaTotalizadorNF(Linha(7000, 2, "Sangria"));
    guardado.SetTotalizadorDescontoNF(CyDe(11));
    // Mode 1 comes back as 1 from De and Para; an unknown mode would return as 0 and break the
    // final equality.
    guardado.SetModoReducao(1);
    const CamposNaoFiscaisMapa mostrado = CamposNaoFiscaisMapa::De(guardado);
    ASSERT_EQ(mostrado.linhas.GetQuantidade(), 1);
    EXPECT_EQ(mostrado.desconto.int64, 11);
    // The save collects the general, ICMS and ISS pages only.
    CQHDadosMapaResumo salvo = guardado;
    CamposGeralMapa::De(guardado).Para(salvo);
    CamposTributadosMapa::De(guardado, 0).Para(salvo, 0);
    CamposTributadosMapa::De(guardado, 1).Para(salvo, 1);
    // The non-fiscal lines survive because the saved map starts as a copy of the stored one, not
    // as an empty map.
    EXPECT_TRUE(salvo == guardado);
}

}  // namespace
