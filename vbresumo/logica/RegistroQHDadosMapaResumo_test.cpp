/*
 * Checks the map cache against a fake data store holding keys 10 and 20, whose CRZ values 1 and 2
 * tell which record landed where. AlocaRegistros hands over the keys, and GetRegistro then
 * delivers the records. The fake also reports the numbers of the last read and can be told to
 * fail.
 */
#include "vbresumo/logica/RegistroQHDadosMapaResumo.h"

#include <gtest/gtest.h>

#include <vector>

#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/regras/QHTrataDadosMapaResumo.h"

namespace {

CQHDadosMapaResumo Mapa(uint64_t chave, uint32_t crz) {
    CQHDadosMapaResumo m;
    m.SetChaveCompostaMapaResumo(chave);
    m.SetCRZ(crz);
    return m;
}

class RegistroMapas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(regra.Inicializa("EMP01", 3, 1), 0);
        registro.SetRotinas(&regra);
        dados.DefineRegistro(1u, Mapa(10, 1));
        dados.DefineRegistro(2u, Mapa(20, 2));
    }
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste instala;
    // This reference is bound to the installed fake, so it has to be declared after it.
    CDadosAcessoTeste& dados = instala.Dados();
    CQHTrataDadosMapaResumo regra;
    CRegistroQHDadosMapaResumo registro;
};

TEST_F(RegistroMapas, LinesAreReadWithoutTotaliserLists) {
    // The keys are in the reverse of the store's order, so a record placed by arrival instead of
    // by key would show the wrong CRZ.
    const std::vector<uint64_t> chaves = {20, 10};
    registro.AlocaRegistros(2, chaves.data());
    ASSERT_NE(registro.GetRegistro(0), nullptr);
    EXPECT_EQ(registro.GetRegistro(0)->GetCRZ(), 2u);
    EXPECT_EQ(registro.GetRegistro(1)->GetCRZ(), 1u);
    // The 2 is the batch size, both keys in one read; the 1 asks for the maps without their lists.
    EXPECT_EQ(dados.UltimosNumeros("LePonteirosMapaResumo"), (std::vector<uint64_t>{2, 1}));
}

TEST_F(RegistroMapas, ShortBatchPutsNoMapOnAnotherKey) {
    // 30 was removed by another machine: the answer has two maps for three keys.
    const std::vector<uint64_t> chaves = {10, 30, 20};
    registro.AlocaRegistros(3, chaves.data());
    ASSERT_NE(registro.GetRegistro(1), nullptr);
    EXPECT_EQ(registro.GetRegistro(1)->GetChaveCompostaMapaResumo(), 30u);
    // The missing key has an empty map with CRZ 0; had the answer shifted, key 20's CRZ 2 would
    // stand here.
    EXPECT_EQ(registro.GetRegistro(1)->GetCRZ(), 0u);
    EXPECT_EQ(registro.GetRegistro(2)->GetCRZ(), 2u);
}

TEST_F(RegistroMapas, EmptyReReadKeepsTheCachedCopy) {
    const std::vector<uint64_t> chaves = {10, 20};
    registro.AlocaRegistros(2, chaves.data());
    // This read puts the copy in the cache before the store is emptied; without it there would be
    // nothing to keep.
    ASSERT_EQ(registro.GetRegistro(0)->GetCRZ(), 1u);
    dados.RemoveRegistros<CQHDadosMapaResumo>();
    EXPECT_FALSE(registro.RecarregaRegistro(0));
    EXPECT_EQ(registro.GetRegistro(0)->GetCRZ(), 1u);
    EXPECT_EQ(dados.UltimosNumeros("LePonteirosMapaResumo"), (std::vector<uint64_t>{1, 0xFFFF}));
    // The same key returns with CRZ 9, so a successful re-read can be told from the kept copy.
    dados.DefineRegistro(1u, Mapa(10, 9));
    EXPECT_TRUE(registro.RecarregaRegistro(0));
    EXPECT_EQ(registro.GetRegistro(0)->GetCRZ(), 9u);
}

TEST_F(RegistroMapas, FailedReadsAreFatal) {
    const std::vector<uint64_t> chaves = {10};
    registro.AlocaRegistros(1, chaves.data());
    // The failure is set after the keys are allocated, so it strikes the batch read first and then
    // the single re-read; each leaves one fatal report.
    dados.DefineFalha("LePonteirosMapaResumo", -7);
    EXPECT_THROW(registro.GetRegistro(0), SaidaDoProcesso);
    EXPECT_THROW(registro.RecarregaRegistro(0), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 2u);
}

}  // namespace
