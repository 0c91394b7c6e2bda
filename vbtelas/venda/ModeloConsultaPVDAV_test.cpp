/*
 * Checks the row proposed on opening and the key returned for valid, invalid and empty selections.
 */
#include "vbtelas/venda/ModeloConsultaPVDAV.h"

#include <gtest/gtest.h>

namespace {

// The position of a key is its record index: {11, 22} puts 22 at index 1.
T_Lista<CQHDadosPVDAV> Lista(std::initializer_list<uint64_t> chaves) {
    T_Lista<CQHDadosPVDAV> l;
    for (uint64_t c : chaves) {
        CQHDadosPVDAV d;
        d.SetChaveCompostaPVDAV(c);
        l.Adiciona(d);
    }
    return l;
}

TEST(ModeloConsultaPVDAV, LinhaDeUmDaListaVoltaASuaChave) {
    auto l = Lista({11, 22});
    ModeloConsultaPVDAV m(&l, true);
    EXPECT_TRUE(m.OcultaTipo());
    EXPECT_EQ(m.LinhaInicial(), 1);
    EXPECT_EQ(m.Confirma(1), 22u);
    EXPECT_EQ(m.GetChaveSelecionada(), 22u);
    m.Cancela();
    EXPECT_EQ(m.GetChaveSelecionada(), 0u);
}

TEST(ModeloConsultaPVDAV, IndiceForaDaListaNaoEscolheNada) {
    auto l = Lista({11});
    ModeloConsultaPVDAV m(&l, false);
    EXPECT_FALSE(m.OcultaTipo());
    for (long indice : {-1L, 1L, 5L}) {
        // Picks key 11 first, so the 0 expected next proves that an invalid index clears an
        // earlier choice.
        m.Confirma(0);
        EXPECT_EQ(m.Confirma(indice), 0u) << indice;
    }
    T_Lista<CQHDadosPVDAV> vazia;
    ModeloConsultaPVDAV semLinhas(&vazia, false);
    EXPECT_EQ(semLinhas.LinhaInicial(), 0);
    EXPECT_EQ(semLinhas.Confirma(0), 0u);
}

}  // namespace
