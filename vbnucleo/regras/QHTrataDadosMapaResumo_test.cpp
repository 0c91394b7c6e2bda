/*
 * Tests the daily summary map rules in two parts: required fields and their order, then the search
 * for another map of the same printer and date. Both start from a map that passes and change it.
 * The second part feeds stored records and a failure into the test access layer.
 */
#include "vbnucleo/regras/QHTrataDadosMapaResumo.h"

#include <gtest/gtest.h>

#include <vector>

#include "test/support/AcessoTeste.h"

namespace {

// A map that passes the field checks: coupons 50 to 99 and reduction 100. The key is a parameter
// because the duplicate check compares it.
CQHDadosMapaResumo Mapa(uint64_t chave) {
    CQHDadosMapaResumo m;
    m.SetChaveCompostaMapaResumo(chave);
    m.SetPonteiroFilial(1);
    m.SetPonteiroECF(2);
    m.SetDataMovimentacao(20261214);
    m.SetDataEmissao(20261214);
    m.SetCOOReducaoZ(100);
    m.SetCOOCupomInicial(50);
    m.SetCOOCupomFinal(99);
    return m;
}

class CQHTrataDadosMapaResumoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(regra.Inicializa("EMP01", 3, 1), 0); }
    CQHDadosErro* Erro() { return regra.GetConexoes()->GetUltimoErro(); }

    CInstalaAcessoTeste instala;
    // Refers into instala, which therefore has to be declared before it.
    CDadosAcessoTeste& dados = instala.Dados();
    CQHTrataDadosMapaResumo regra;
};

TEST_F(CQHTrataDadosMapaResumoTest, RequiredFieldsInOrder) {
    struct Caso {
        void (*muda)(CQHDadosMapaResumo&);
        uint32_t aviso;
        uint16_t campo;
    };
    // The rows but the last break two fields at once, and the expected warning belongs to the one
    // checked first. In the 290 row the final coupon is 49, one below the initial 50, and the
    // missing issue date must not be reported yet.
    const std::vector<Caso> casos = {
        {[](CQHDadosMapaResumo& m) { m.SetPonteiroFilial(0); m.SetPonteiroECF(0); }, 102, 1},
        {[](CQHDadosMapaResumo& m) { m.SetPonteiroECF(0); m.SetDataMovimentacao(0); }, 208, 2},
        {[](CQHDadosMapaResumo& m) { m.SetDataMovimentacao(0); m.SetCOOReducaoZ(0); }, 294, 6},
        {[](CQHDadosMapaResumo& m) { m.SetCOOReducaoZ(0); m.SetCOOCupomInicial(0); }, 291, 3},
        {[](CQHDadosMapaResumo& m) { m.SetCOOCupomInicial(0); m.SetCOOCupomFinal(0); }, 292, 4},
        {[](CQHDadosMapaResumo& m) { m.SetCOOCupomFinal(0); m.SetDataEmissao(0); }, 293, 5},
        {[](CQHDadosMapaResumo& m) { m.SetCOOCupomFinal(49); m.SetDataEmissao(0); }, 290, 0},
        {[](CQHDadosMapaResumo& m) { m.SetDataEmissao(0); }, 192, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        CQHDadosMapaResumo m = Mapa(7);
        c.muda(m);
        EXPECT_FALSE(regra.ValidarGravacao(&m));
        EXPECT_EQ(Erro()->GetCodigoErro(), c.aviso);
        EXPECT_EQ(Erro()->GetCampoErro(), c.campo);
    }
    // Field failures must return before the stored maps are searched.
    EXPECT_EQ(dados.Chamadas("BuscaMapaResumo"), 0);
}

TEST_F(CQHTrataDadosMapaResumoTest, AnotherMapForThePrinterAndDayIsRefused) {
    CQHDadosMapaResumo m = Mapa(7);
    EXPECT_TRUE(regra.ValidarGravacao(&m));
    // The stored map has key 7, as the one being validated does.
    dados.DefineRegistro(1u, Mapa(7));
    EXPECT_TRUE(regra.ValidarGravacao(&m));  // the same map saved again
    // Key 8 for the same printer and date makes it a different map, so saving is refused.
    dados.DefineRegistro(1u, Mapa(8));
    EXPECT_FALSE(regra.ValidarGravacao(&m));
    EXPECT_EQ(Erro()->GetCodigoErro(), 362u);
    EXPECT_EQ(Erro()->GetCampoErro(), 6);
    // A failing search must refuse the save too, and its own code has to reach the last-error
    // record.
    dados.DefineFalha("BuscaMapaResumo", static_cast<long>(0x80040155));
    EXPECT_FALSE(regra.ValidarGravacao(&m));
    EXPECT_EQ(Erro()->GetHr(), static_cast<int32_t>(0x80040155));
}

}  // namespace
