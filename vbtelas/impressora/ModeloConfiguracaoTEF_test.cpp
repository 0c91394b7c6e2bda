/*
 * Checks that the exchange folders have defaults, survive a store and report a refused write. Each
 * test gets its own temporary registry and installation folder, and a fake presenter records the
 * message boxes.
 */
#include "vbtelas/impressora/ModeloConfiguracaoTEF.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"

namespace {

using M = ModeloConfiguracaoTEF;

class ModeloConfiguracaoTEFTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the registry writes below, which would otherwise go elsewhere.
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        ASSERT_EQ(mkdir(pasta.Arquivo("inst").c_str(), 0700), 0);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                         pasta.Arquivo("inst") + "/"));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         std::string(VB_SOURCE_DIR) + "/dados"));
    }
    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
};

TEST_F(ModeloConfiguracaoTEFTeste, UntouchedSettingsGiveTheDefaultsAndTypedFoldersAreKept) {
    // Nothing has been stored yet, so these are the defaults; only the "PAYGO" part is checked,
    // not the whole path.
    const M::Pastas padrao = M::GetDadosRegistry();
    EXPECT_NE(padrao.requisicao.find("PAYGO"), std::string::npos);
    EXPECT_NE(padrao.resposta.find("PAYGO"), std::string::npos);
    // These folders do not exist, which shows that the paths are stored as typed, without a check
    // on disk.
    ASSERT_TRUE(M::SetDadosRegistry({"/nao/existe/req", "/nao/existe/resp"}, nullptr));
    EXPECT_TRUE(apresentador.caixas.empty());
    const M::Pastas lidas = M::GetDadosRegistry();
    EXPECT_EQ(lidas.requisicao, "/nao/existe/req");
    EXPECT_EQ(lidas.resposta, "/nao/existe/resp");
}

// A refused folder write once closed the dialog as if stored.
TEST_F(ModeloConfiguracaoTEFTeste, RefusedWriteShows18AndKeepsTheDialogOpen) {
    // A directory in place of the settings file makes the write fail.
    ASSERT_EQ(mkdir(pasta.Arquivo("inst/VbPivo.ini").c_str(), 0700), 0);
    EXPECT_FALSE(M::SetDadosRegistry({"/a", "/b"}, nullptr));
    // Exactly one box, although two folders were passed: the first refusal ends the attempt.
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 18);
}

}  // namespace
