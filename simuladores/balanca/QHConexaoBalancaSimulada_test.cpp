/*
 * Runs the simulated scale against real files in a temporary folder, with the settings store
 * redirected there as well. The fixture sets up an installation folder; the tests then store a
 * model through Configura, put a reading in the file, open the scale and check the value or the
 * error code. ControleBalanca's switches outlive a single test, so they are cleared before and
 * after each one.
 */
#include "simuladores/balanca/QHConexaoBalancaSimulada.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "plataforma/ArquivoIni.h"
#include "plataforma/Registro.h"
#include "simuladores/balanca/ControleBalanca.h"
#include "test/support/PastaTemporaria.h"

namespace {

// Takes ten-thousandths: Cy(12345) is 1,2345.
CURRENCY Cy(int64_t decimilesimos) {
    CURRENCY c{};
    c.int64 = decimilesimos;
    return c;
}

// A settings store and an installation folder of the test's own.
class BalancaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // The earlier value is copied before setenv replaces it, since the pointer from getenv may
        // not survive that.
        if (const char* v = std::getenv("VB_REGISTRY")) registroAnterior_ = v;
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        instalacao_ = pasta_.Arquivo("instalacao");
        std::filesystem::create_directories(instalacao_);
        // The path is stored with a trailing slash on purpose: tests that build paths from
        // instalacao_ then also check that the slash is dropped.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                         instalacao_ + "/"));
        ControleBalanca::Restaura();
    }
    void TearDown() override {
        ControleBalanca::Restaura();
        // Unset and empty are different states, hence the optional: a variable that did not exist
        // is removed again.
        if (registroAnterior_)
            setenv("VB_REGISTRY", registroAnterior_->c_str(), 1);
        else
            unsetenv("VB_REGISTRY");
    }

    static REG_VBPESAGEM_CONFIGURACOES ConfiguracaoValida(uint32_t modelo) {
        REG_VBPESAGEM_CONFIGURACOES c{};
        c.Modelo = modelo;
        c.BitsPorSegundo = 9600;
        c.BitsDeDados = 8;
        c.Paridade = 0;
        c.BitsDeParada = 0;
        c.Timeout = 500;
        // EmUso must agree with the model, because GetConfiguracoes derives it from there and the
        // round trip compares the whole record.
        c.EmUso = modelo != 0;
        c.Porta = 3;
        return c;
    }

    // Uses a connection of its own, so what the test's scale later sees has come through the
    // settings file.
    void Configura(uint32_t modelo) {
        CQHConexaoBalancaSimulada b;
        REG_VBPESAGEM_CONFIGURACOES c = ConfiguracaoValida(modelo);
        ASSERT_TRUE(b.SetConfiguracoes(&c));
    }

    // Writes raw text, which allows forms that DefineLeitura would never produce.
    void EscreveLeitura(const std::string& conteudo) {
        std::ofstream(CQHConexaoBalancaSimulada::ArquivoLeitura(), std::ios::binary) << conteudo;
    }

    // Declared first and so destroyed last; the folder outlives the other members.
    PastaTemporaria pasta_;
    std::string instalacao_;
    std::optional<std::string> registroAnterior_;
};

}  // namespace

TEST_F(BalancaTeste, SettingsRoundTripThroughTheSettingsFile) {
    CQHConexaoBalancaSimulada b;
    REG_VBPESAGEM_CONFIGURACOES c = ConfiguracaoValida(CQHConexaoBalancaSimulada::eModeloPeso);
    // Values other than 0 and -1 show that parity and stop bits really come from the file and not
    // from a default.
    c.Paridade = 2;
    c.BitsDeParada = 1;
    ASSERT_TRUE(b.SetConfiguracoes(&c));

    REG_VBPESAGEM_CONFIGURACOES lida;
    // The fill would show in any byte GetConfiguracoes failed to write.
    std::memset(&lida, 0xAB, sizeof lida);
    ASSERT_TRUE(b.GetConfiguracoes(&lida));
    EXPECT_EQ(std::memcmp(&lida, &c, sizeof c), 0);
    // The system decides whether to weigh from this key of its settings file.
    EXPECT_EQ(ArquivoIni::LeInteiro(instalacao_ + "/VbPivo.ini", "Balanca", "Modelo", 0), 1);
}

TEST_F(BalancaTeste, NoModelStoresAScaleNotInUse) {
    CQHConexaoBalancaSimulada b;
    REG_VBPESAGEM_CONFIGURACOES c{};
    // EmUso stays 0 in the empty record, so SetConfiguracoes stores no model; the two -1 values
    // must survive the trip.
    c.Paridade = -1;
    c.BitsDeParada = -1;
    ASSERT_TRUE(b.SetConfiguracoes(&c));
    REG_VBPESAGEM_CONFIGURACOES lida{};
    ASSERT_TRUE(b.GetConfiguracoes(&lida));
    EXPECT_EQ(lida.Modelo, 0u);
    EXPECT_EQ(lida.EmUso, 0);
    EXPECT_EQ(lida.Paridade, -1);
    EXPECT_EQ(lida.BitsDeParada, -1);
    // The settings can be read, so it is the missing model that stops the start.
    EXPECT_FALSE(b.InstanciaBalanca());
    EXPECT_EQ(b.GetCodigoUltimoErro(), CQHConexaoBalancaSimulada::kErroInicio);
}

TEST_F(BalancaTeste, UntouchedSettingsReadAsNothingChosen) {
    CQHConexaoBalancaSimulada b;
    REG_VBPESAGEM_CONFIGURACOES lida{};
    // No settings were ever written: the call still succeeds and gives the defaults.
    ASSERT_TRUE(b.GetConfiguracoes(&lida));
    EXPECT_EQ(lida.Modelo, 0u);
    EXPECT_EQ(lida.Porta, 0);
    EXPECT_EQ(lida.Paridade, -1);
    EXPECT_EQ(lida.BitsDeParada, -1);
}

TEST_F(BalancaTeste, WithoutInstallationFolderEverythingFails) {
    // Without this value ArquivoConfiguracao is empty, and every path built on it fails.
    ASSERT_TRUE(Registro::ApagaValor(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path"));
    CQHConexaoBalancaSimulada b;
    REG_VBPESAGEM_CONFIGURACOES c = ConfiguracaoValida(CQHConexaoBalancaSimulada::eModeloPeso);
    EXPECT_FALSE(b.SetConfiguracoes(&c));
    EXPECT_FALSE(b.GetConfiguracoes(&c));
    EXPECT_FALSE(b.InstanciaBalanca());
    EXPECT_EQ(b.GetCodigoUltimoErro(), CQHConexaoBalancaSimulada::kErroInicio);
    // The control finds its file through the same setting, so it cannot leave a reading either.
    EXPECT_FALSE(ControleBalanca::DefineLeitura(Cy(10000)));
}

TEST_F(BalancaTeste, WeightScaleGivesTheWeightOnThePan) {
    Configura(CQHConexaoBalancaSimulada::eModeloPeso);
    ASSERT_TRUE(ControleBalanca::DefineLeitura(Cy(12345)));
    CQHConexaoBalancaSimulada b;
    ASSERT_TRUE(b.InstanciaBalanca());
    REG_VBPESAGEM_LEITURA l;
    // The record starts full of ones, so the zeros expected in Reservado must come from
    // FazLeitura.
    std::memset(&l, 0xFF, sizeof l);
    ASSERT_TRUE(b.FazLeitura(&l));
    EXPECT_EQ(l.Valor.int64, 12345);
    EXPECT_NE(l.Tipo, CQHConexaoBalancaSimulada::eLeituraValor);
    for (uint8_t r : l.Reservado) EXPECT_EQ(r, 0);
}

TEST_F(BalancaTeste, PriceScaleGivesAnAmount) {
    Configura(CQHConexaoBalancaSimulada::eModeloPreco);
    // 100000 ten-thousandths is an amount of 10,0000; only the model makes it an amount and not a
    // weight.
    ASSERT_TRUE(ControleBalanca::DefineLeitura(Cy(100000)));
    CQHConexaoBalancaSimulada b;
    ASSERT_TRUE(b.InstanciaBalanca());
    REG_VBPESAGEM_LEITURA l{};
    ASSERT_TRUE(b.FazLeitura(&l));
    EXPECT_EQ(l.Valor.int64, 100000);
    EXPECT_EQ(l.Tipo, CQHConexaoBalancaSimulada::eLeituraValor);
}

TEST_F(BalancaTeste, ReadingFileForms) {
    struct Caso {
        const char* conteudo;
        std::optional<int64_t> valor;  // nothing: the reading fails
    };
    // The valid forms cover both separators, surrounding blanks, missing decimals and the largest
    // value accepted. The others fail for a mark, a sign, too many digits, a second separator, a
    // missing integer part or extra words.
    const Caso casos[] = {
        {"1,2345", 12345},
        {"1.2345\r\n", 12345},
        {"  0,5  \n", 5000},
        {"3", 30000},
        {"0", 0},
        {"999999999,9999", 9999999999999},
        {"2,5 instavel", std::nullopt},
        {"2,5 INSTAVEL\r\n", std::nullopt},
        {"", std::nullopt},
        {"\r\n", std::nullopt},
        {"-1,000", std::nullopt},
        {"1,23456", std::nullopt},
        {"1,2,3", std::nullopt},
        {",5", std::nullopt},
        {"1000000000", std::nullopt},
        {"abc", std::nullopt},
        {"1,0 kg", std::nullopt},
        {"1,0\n2,0", std::nullopt},
    };
    Configura(CQHConexaoBalancaSimulada::eModeloPeso);
    CQHConexaoBalancaSimulada b;
    // One start serves all the cases, since FazLeitura reads the file anew each time.
    ASSERT_TRUE(b.InstanciaBalanca());
    for (const Caso& caso : casos) {
        EscreveLeitura(caso.conteudo);
        REG_VBPESAGEM_LEITURA l{};
        bool lido = b.FazLeitura(&l);
        EXPECT_EQ(lido, caso.valor.has_value()) << '"' << caso.conteudo << '"';
        if (caso.valor) {
            EXPECT_EQ(l.Valor.int64, *caso.valor) << caso.conteudo;
        } else {
            EXPECT_EQ(b.GetCodigoUltimoErro(), CQHConexaoBalancaSimulada::kErroLeitura) << caso.conteudo;
            // A refused reading must leave zero, not a half-read value.
            EXPECT_EQ(l.Valor.int64, 0);
        }
    }
}

TEST_F(BalancaTeste, MissingOrOversizedReadingFileFails) {
    Configura(CQHConexaoBalancaSimulada::eModeloPeso);
    CQHConexaoBalancaSimulada b;
    ASSERT_TRUE(b.InstanciaBalanca());
    REG_VBPESAGEM_LEITURA l{};
    // No reading was ever written here: removing a file that does not exist also succeeds.
    ASSERT_TRUE(ControleBalanca::RemoveLeitura());
    EXPECT_FALSE(b.FazLeitura(&l));
    EXPECT_EQ(b.GetCodigoUltimoErro(), CQHConexaoBalancaSimulada::kErroLeitura);

    // 403 bytes, above the limit of 256. The text would otherwise read as 1,0, so only the size
    // makes it fail.
    EscreveLeitura("1,0" + std::string(400, ' '));
    EXPECT_FALSE(b.FazLeitura(&l));
    EXPECT_EQ(b.GetCodigoUltimoErro(), CQHConexaoBalancaSimulada::kErroLeitura);
}

TEST_F(BalancaTeste, UnstableReadingFailsUntilThePanSettles) {
    Configura(CQHConexaoBalancaSimulada::eModeloPeso);
    CQHConexaoBalancaSimulada b;
    ASSERT_TRUE(b.InstanciaBalanca());
    REG_VBPESAGEM_LEITURA l{};
    // Writes "0,7500 INSTAVEL"; the number itself is good, so the mark alone causes the failure.
    ASSERT_TRUE(ControleBalanca::DefineLeitura(Cy(7500), false));
    EXPECT_FALSE(b.FazLeitura(&l));
    EXPECT_EQ(b.GetCodigoUltimoErro(), CQHConexaoBalancaSimulada::kErroLeitura);
    ASSERT_TRUE(ControleBalanca::DefineLeitura(Cy(7500)));
    ASSERT_TRUE(b.FazLeitura(&l));
    EXPECT_EQ(l.Valor.int64, 7500);
}

TEST_F(BalancaTeste, ReadingFileNamedInTheSettings) {
    Configura(CQHConexaoBalancaSimulada::eModeloPeso);
    std::string outro = pasta_.Arquivo("pesagem.txt");
    // Written after Configura, which stores the serial settings but not this key.
    ASSERT_TRUE(
        ArquivoIni::GravaTexto(instalacao_ + "/VbPivo.ini", "Balanca", "ArquivoLeitura", outro));
    EXPECT_EQ(CQHConexaoBalancaSimulada::ArquivoLeitura(), outro);
    // Three decimals are padded to four: 250 becomes 2500.
    std::ofstream(outro) << "0,250\n";
    CQHConexaoBalancaSimulada b;
    ASSERT_TRUE(b.InstanciaBalanca());
    REG_VBPESAGEM_LEITURA l{};
    ASSERT_TRUE(b.FazLeitura(&l));
    EXPECT_EQ(l.Valor.int64, 2500);
}

TEST_F(BalancaTeste, ControlMakesTheScaleFail) {
    Configura(CQHConexaoBalancaSimulada::eModeloPeso);
    ASSERT_TRUE(ControleBalanca::DefineLeitura(Cy(10000)));
    CQHConexaoBalancaSimulada b;
    // The settings are valid and a reading is waiting, so the switch is the only reason to fail.
    ControleBalanca::DefineFalhaInicio(true);
    EXPECT_FALSE(b.InstanciaBalanca());
    EXPECT_EQ(b.GetCodigoUltimoErro(), CQHConexaoBalancaSimulada::kErroInicio);
    ControleBalanca::DefineFalhaInicio(false);
    ASSERT_TRUE(b.InstanciaBalanca());

    ControleBalanca::DefineFalhaLeitura(true);
    REG_VBPESAGEM_LEITURA l{};
    EXPECT_FALSE(b.FazLeitura(&l));
    EXPECT_EQ(b.GetCodigoUltimoErro(), CQHConexaoBalancaSimulada::kErroLeitura);
    ControleBalanca::Restaura();
    // The failed reading did not close the scale: it reads again without a new start.
    EXPECT_TRUE(b.FazLeitura(&l));
}

TEST_F(BalancaTeste, ReadingNeedsAnOpenScale) {
    Configura(CQHConexaoBalancaSimulada::eModeloPeso);
    ASSERT_TRUE(ControleBalanca::DefineLeitura(Cy(10000)));
    CQHConexaoBalancaSimulada b;
    REG_VBPESAGEM_LEITURA l{};
    // A good reading is on the pan, so the error code points to the scale not being open.
    EXPECT_FALSE(b.FazLeitura(&l));
    EXPECT_EQ(b.GetCodigoUltimoErro(), CQHConexaoBalancaSimulada::kErroInicio);
    ASSERT_TRUE(b.InstanciaBalanca());
    EXPECT_TRUE(b.LiberaBalanca());
    EXPECT_FALSE(b.FazLeitura(&l));
}

// The access layer releases a scale whose start failed before trying a new
// one; a refusal there would keep the till from ever weighing again.
TEST_F(BalancaTeste, ReleasingAScaleThatNeverStartedSucceeds) {
    // Configura is not called, so the model reads as 0 and the start is refused.
    CQHConexaoBalancaSimulada b;
    EXPECT_FALSE(b.InstanciaBalanca());
    EXPECT_TRUE(b.LiberaBalanca());
    EXPECT_TRUE(b.LiberaBalanca());
}

// Needs no fixture: the names depend on the model number alone, not on settings or files.
TEST(CQHConexaoBalancaSimulada, ModelNames) {
    const CQHConexaoBalancaSimulada b;
    EXPECT_STRNE(b.GetNomeBalanca(1), "");
    EXPECT_STRNE(b.GetNomeBalanca(2), "");
    EXPECT_STRNE(b.GetNomeBalanca(1), b.GetNomeBalanca(2));
    // Numbers on either side of the known models give an empty string, never null.
    EXPECT_STREQ(b.GetNomeBalanca(0), "");
    EXPECT_STREQ(b.GetNomeBalanca(3), "");
}
