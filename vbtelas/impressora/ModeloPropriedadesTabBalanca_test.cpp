/*
 * Checks the tab's mapping on a master record held in memory, with no window or storage involved.
 * The cases cover a full round trip, saving an unchecked tab, and loading records that are unused
 * or carry unknown types.
 */
#include "vbtelas/impressora/ModeloPropriedadesTabBalanca.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosMestre.h"

namespace {

using M = ModeloPropriedadesTabBalanca;

TEST(ModeloPropriedadesTabBalanca, RecordRoundTripsThroughTheTab) {
    CQHDadosMestre mestre;
    M::Tela t;
    t.utiliza = true;
    t.identificador = "2-0";
    t.digitosVerificadores = 1;
    t.digitosProduto = 4;
    t.digitosInformacao = 5;
    t.decimais = 3;
    // Both choices are set against their defaults, so a field that was not carried over would show
    // up in the round trip.
    t.alfanumerico = true;
    t.peso = true;
    M::Grava(t, &mestre);
    EXPECT_EQ(mestre.GetUtilizaBalanca(), 1);
    EXPECT_EQ(mestre.GetIdentificadorCodigoBarras(), "20");  // digits only
    EXPECT_EQ(mestre.GetTipoInformacaoCodigoBarras(), 0);
    EXPECT_EQ(mestre.GetTipoCodProdCodigoBarras(), 1);
    // Loaded over a default tab, so the values checked below can only come from the record.
    const M::Tela lida = M::Carrega(mestre, M::Tela{});
    EXPECT_TRUE(lida.utiliza);
    EXPECT_EQ(lida.identificador, "20");
    EXPECT_EQ(lida.digitosProduto, 4);
    EXPECT_EQ(lida.digitosInformacao, 5);
    EXPECT_EQ(lida.decimais, 3);
    EXPECT_EQ(lida.digitosVerificadores, 1);
    EXPECT_TRUE(lida.alfanumerico);
    EXPECT_TRUE(lida.peso);
}

TEST(ModeloPropriedadesTabBalanca, UncheckedOnlyClearsTheFlag) {
    CQHDadosMestre mestre;
    // The record starts in use with fields filled in, to show that saving the unchecked tab
    // changes the flag and nothing else.
    mestre.SetUtilizaBalanca(1);
    mestre.SetQtdCodProdCodigoBarras(4);
    mestre.SetIdentificadorCodigoBarras("2");
    M::Tela t;  // unchecked
    M::Grava(t, &mestre);
    EXPECT_EQ(mestre.GetUtilizaBalanca(), 0);
    EXPECT_EQ(mestre.GetQtdCodProdCodigoBarras(), 4);
    EXPECT_EQ(mestre.GetIdentificadorCodigoBarras(), "2");
    M::Grava(t, nullptr);  // no record: nothing happens
    EXPECT_FALSE(M::CamposHabilitados(t));
}

TEST(ModeloPropriedadesTabBalanca, LoadingAnUnusedScaleOnlyUnchecksAndOddTypesLeaveTheButtons) {
    CQHDadosMestre mestre;
    M::Tela mostrada;
    mostrada.utiliza = true;
    // The 7 is not in the record; finding it after the load proves that an unused record leaves
    // the tab's fields alone.
    mostrada.digitosProduto = 7;
    const M::Tela t = M::Carrega(mestre, mostrada);
    EXPECT_FALSE(t.utiliza);
    EXPECT_EQ(t.digitosProduto, 7);

    mestre.SetUtilizaBalanca(1);
    // Type 5 is neither of the two known values, so both buttons must stay as they were in antes.
    mestre.SetTipoInformacaoCodigoBarras(5);
    mestre.SetTipoCodProdCodigoBarras(5);
    M::Tela antes;
    antes.peso = true;
    antes.alfanumerico = true;
    const M::Tela u = M::Carrega(mestre, antes);
    EXPECT_TRUE(u.peso);
    EXPECT_TRUE(u.alfanumerico);
    EXPECT_TRUE(M::CamposHabilitados(u));
}

}  // namespace
