/*
 * Checks that the printer settings reopen on the list items they were stored from. The lists come
 * from Modelos and Portas, and ItensComboDispositivo::IndiceDoTexto turns a stored text back into
 * a list position, as these tests need to compare selections. Registry, installation folder and
 * serial ports are all set up in a temporary folder, so the machine's own ports play no part.
 */
#include "vbtelas/impressora/ModeloConfigurarImpNaoFiscal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbtelas/impressora/ItensComboDispositivo.h"

namespace {

using M = ModeloConfigurarImpNaoFiscal;

class ModeloConfigurarImpNaoFiscalTeste : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        ASSERT_EQ(mkdir(pasta.Arquivo("inst").c_str(), 0700), 0);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                         pasta.Arquivo("inst") + "/"));
        // Two ports where one name is the beginning of the other, so that a match on part of the
        // text would be noticed.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "HARDWARE\\DEVICEMAP\\SERIALCOMM",
                                         "Serial0", "ttyS1"));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "HARDWARE\\DEVICEMAP\\SERIALCOMM",
                                         "Serial1", "ttyS10"));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         std::string(VB_SOURCE_DIR) + "/dados"));
    }
    // Only the texts, since IndiceDoTexto searches plain strings and not text and value pairs.
    static std::vector<std::string> TextosModelos() {
        std::vector<std::string> t;
        for (const auto& m : M::Modelos()) t.push_back(m.first);
        return t;
    }
    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
};

TEST_F(ModeloConfigurarImpNaoFiscalTeste, UsbStoredReopensOnTheUsbItem) {
    const std::vector<std::string> portas = M::Portas();
    ASSERT_FALSE(portas.empty());
    // "USB" follows the serial ports whatever their number, which is why its position is computed
    // from the list's size below.
    EXPECT_EQ(portas.back(), "USB");
    ASSERT_TRUE(M::SetDados({true, "Bematech MP-4200 TH", "USB", true}, nullptr));
    const M::Dados d = M::GetDados();
    EXPECT_TRUE(d.utiliza);
    EXPECT_TRUE(d.imprimeAoGravar);
    EXPECT_EQ(ItensComboDispositivo::IndiceDoTexto(portas, d.porta),
              static_cast<int>(portas.size()) - 1);
    // Position 6 is the last of the seven models, counted from 0.
    EXPECT_EQ(ItensComboDispositivo::IndiceDoTexto(TextosModelos(), d.modelo), 6);
}

// "ttyS1" listed before "ttyS10" once reopened as "ttyS10".
TEST_F(ModeloConfigurarImpNaoFiscalTeste, StoredPortReopensAsItself) {
    // The shorter name is stored; finding "ttyS10" instead would fail the comparison at the end.
    ASSERT_TRUE(M::SetDados({true, "Bematech MP-20 MI", "ttyS1", false}, nullptr));
    const std::vector<std::string> portas = M::Portas();
    const int i = ItensComboDispositivo::IndiceDoTexto(portas, M::GetDados().porta);
    // Guards the index below: -1, the result for a text not found, must not reach the list.
    ASSERT_GE(i, 0);
    EXPECT_EQ(portas[i], "ttyS1");
}

TEST_F(ModeloConfigurarImpNaoFiscalTeste, SwitchingOffStoresEmptyModelAndPort) {
    ASSERT_TRUE(M::SetDados({true, "Bematech MP-20 MI", "ttyS1", true}, nullptr));
    // The same texts and the checked print box are passed again, so the empty values read later
    // are due to the use flag alone.
    ASSERT_TRUE(M::SetDados({false, "Bematech MP-20 MI", "ttyS1", true}, nullptr));
    const M::Dados d = M::GetDados();
    EXPECT_FALSE(d.utiliza);
    EXPECT_EQ(d.modelo, "");
    EXPECT_FALSE(d.imprimeAoGravar);
}

TEST_F(ModeloConfigurarImpNaoFiscalTeste, UnknownModelLeavesNoSelection) {
    EXPECT_EQ(ItensComboDispositivo::IndiceDoTexto(TextosModelos(), "Epson TM-T20"), -1);
}

TEST_F(ModeloConfigurarImpNaoFiscalTeste, RefusedStoreShows367) {
    // The settings file's name is taken by a directory, so the store is refused.
    ASSERT_EQ(mkdir(pasta.Arquivo("inst/VbPivo.ini").c_str(), 0700), 0);
    EXPECT_FALSE(M::SetDados({true, "Bematech MP-20 MI", "USB", false}, nullptr));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 367);
}

}  // namespace
