#include "vbtelas/impressora/ModeloConfiguracaoBalanca.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "plataforma/Registro.h"
#include "simuladores/balanca/ControleBalanca.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/VarMoeda.h"

namespace {

using M = ModeloConfiguracaoBalanca;

class ModeloConfiguracaoBalancaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry location has to be set first, since the writes below and the model's own
        // lookups depend on it.
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        ASSERT_EQ(mkdir(pasta.Arquivo("inst").c_str(), 0700), 0);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                         pasta.Arquivo("inst") + "/"));
        // Restored before and after each test, so a forced failure or a set reading does not reach
        // the next one.
        ControleBalanca::Restaura();
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         std::string(VB_SOURCE_DIR) + "/dados"));
    }
    void TearDown() override { ControleBalanca::Restaura(); }

    // A screen that passes each rule; tests spoil one field at a time, so a refusal can only come
    // from that field.
    static M::Tela Valida() {
        M::Tela t;
        t.modelo = 1;
        t.porta = 1;
        t.bitsPorSegundo = 9600;
        t.bitsDeDados = 8;
        t.paridade = 0;      // "Nenhum"
        t.bitsDeParada = 0;  // "1"
        t.timeout = 500;
        return t;
    }
    std::vector<int32_t> Mensagens() const {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
};

TEST_F(ModeloConfiguracaoBalancaTeste, AplicarStoresAndReopensTheSame) {
    M m;
    ASSERT_TRUE(m.GravaDados(Valida(), nullptr));
    EXPECT_TRUE(apresentador.caixas.empty());
    // A second model does the reading, which proves that the values were stored.
    const M::Tela t = M().BuscaDados();
    EXPECT_EQ(t.modelo, 1u);
    EXPECT_EQ(t.porta, 1);
    EXPECT_EQ(t.bitsPorSegundo, 9600u);
    EXPECT_EQ(t.bitsDeDados, 8);
    EXPECT_EQ(t.paridade, 0);
    EXPECT_EQ(t.bitsDeParada, 0);
    EXPECT_EQ(t.timeout, 500);
}

TEST_F(ModeloConfiguracaoBalancaTeste, EachMissingSettingIsRefusedWithItsMessage) {
    struct Caso {
        void (*muda)(M::Tela&);
        int32_t mensagem;
    };
    const Caso casos[] = {
        {[](M::Tela& t) { t.porta = 0; }, 646},
        {[](M::Tela& t) { t.bitsPorSegundo = 0; }, 647},
        {[](M::Tela& t) { t.bitsDeDados = 0; }, 648},
        {[](M::Tela& t) { t.paridade = -1; }, 649},
        {[](M::Tela& t) { t.paridade = 65535; }, 649},  // the empty item
        {[](M::Tela& t) { t.bitsDeParada = 65535; }, 650},
        {[](M::Tela& t) { t.timeout = 0; }, 651},
    };
    for (const Caso& c : casos) {
        // Cleared on each round, so the comparison below sees exactly one message: the spoiled
        // field's own.
        apresentador.caixas.clear();
        M::Tela t = Valida();
        c.muda(t);
        EXPECT_FALSE(M().GravaDados(t, nullptr)) << c.mensagem;
        EXPECT_EQ(Mensagens(), (std::vector<int32_t>{c.mensagem}));
    }
    // Model 0 is what an empty store gives; any of the refused screens would have left 1.
    EXPECT_EQ(M().BuscaDados().modelo, 0u);  // nothing was stored
}

TEST_F(ModeloConfiguracaoBalancaTeste, NoModelIsStoredWithoutChecksAndNotInUse) {
    M::Tela t;  // every list empty
    EXPECT_EQ(M::MontaRegistro(t).EmUso, 0);
    ASSERT_TRUE(M().GravaDados(t, nullptr));
    EXPECT_TRUE(apresentador.caixas.empty());
    // The store succeeded, but its EmUso is 0, so Testa stops at 652 before it tries to open the
    // scale.
    EXPECT_FALSE(M().Testa(nullptr));
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{652}));
}

// "Aplicar" once ignored the store's result, so a refused store looked stored.
TEST_F(ModeloConfiguracaoBalancaTeste, RefusedStoreShows18) {
    // A directory under the settings file's name makes the write fail while the settings
    // themselves are valid.
    ASSERT_EQ(mkdir(pasta.Arquivo("inst/VbPivo.ini").c_str(), 0700), 0);
    EXPECT_FALSE(M().GravaDados(Valida(), nullptr));
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{18}));
}

TEST_F(ModeloConfiguracaoBalancaTeste, TestarReadsTheStoredSettingsNotTheScreen) {
    ASSERT_TRUE(M().GravaDados(Valida(), nullptr));
    // The reading is set after the store and no screen is passed to Testa, so it has only the
    // stored record to go by.
    ASSERT_TRUE(ControleBalanca::DefineLeitura(CyDe(12500)));
    EXPECT_TRUE(M().Testa(nullptr));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].texto, "1,2500");

    apresentador.caixas.clear();
    ControleBalanca::DefineFalhaInicio(true);
    EXPECT_FALSE(M().Testa(nullptr));
    // The forced start failure must be lifted first, or the next call would stop at 653 again and
    // never reach the reading.
    ControleBalanca::Restaura();
    ASSERT_TRUE(ControleBalanca::RemoveLeitura());
    EXPECT_FALSE(M().Testa(nullptr));
    // The boxes were not cleared between the two calls, so both numbers appear in the order of the
    // failures.
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{653, 654}));
}

}  // namespace
