/*
 * Checks which connection DriverImpressora hands out for a usable library and for unusable ones.
 * The fixture gives each test its own registry folder, DefineBiblioteca writes the path there, and
 * CriaConexao then reads it back. The parameterised test runs the same calls for each bad path and
 * compares the error number.
 */
#include "plataforma/DriverImpressora.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"

namespace {

class DriverImpressoraTeste : public ::testing::Test {
protected:
    // Must run before the first Registro call of the test, so that settings are read and written
    // in the temporary folder and not in the machine's own.
    void SetUp() override { setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1); }
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    void DefineBiblioteca(const std::string& caminho) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, DriverImpressora::kChave,
                                         DriverImpressora::kNomeBiblioteca, caminho));
    }

    // Built before SetUp and destroyed after TearDown, so the folder exists for as long as
    // VB_REGISTRY names it.
    PastaTemporaria pasta;
};

TEST_F(DriverImpressoraTeste, SemConfiguracaoCarregaBibliotecaDaArvore) {
    EXPECT_EQ(DriverImpressora::CaminhoBiblioteca(), std::string(VB_TESTE_VBDRIVER));
    auto conexao = DriverImpressora::CriaConexao();
    ASSERT_TRUE(conexao);
    // The stand-in answers for itself: nothing configured yet.
    EXPECT_FALSE(conexao->InstanciarImpressora(CQHConexaoImpressora::FabricanteNenhum));
    // 9003 is neither 9030 nor 9031, which shows that the answer came from the loaded library and
    // not from the unavailable connection.
    EXPECT_EQ(conexao->GetCodigoUltimoErro(), 9003u);
}

struct CasoBiblioteca {
    const char* nome;
    std::string caminho;
    unsigned long erro;
};

class DriverImpressoraInutilizavel : public DriverImpressoraTeste,
                                     public ::testing::WithParamInterface<CasoBiblioteca> {};

TEST_P(DriverImpressoraInutilizavel, TodaChamadaFalhaComMensagemNumerada) {
    DefineBiblioteca(GetParam().caminho);
    auto conexao = DriverImpressora::CriaConexao();
    ASSERT_TRUE(conexao);
    EXPECT_FALSE(conexao->InstanciarImpressora(CQHConexaoImpressora::FabricanteNenhum));
    EXPECT_EQ(conexao->GetCodigoUltimoErro(), GetParam().erro);
    // Starts with text, and gt below with 7, so the checks prove that the failing calls clear
    // their outputs; empty starting values would pass even if nothing were written.
    std::string serie = "lixo";
    EXPECT_FALSE(conexao->NumeroSerie(serie));
    EXPECT_TRUE(serie.empty());
    CY gt{};
    gt.int64 = 7;
    EXPECT_FALSE(conexao->GrandeTotal(gt));
    EXPECT_EQ(gt.int64, 0);
    EXPECT_FALSE(conexao->LiberarImpressora());
    EXPECT_EQ(conexao->GetRegistryFabricante(), CQHConexaoImpressora::FabricanteNenhum);
}

// The first two paths never open and expect 9030; the last two name libraries that open but are
// rejected afterwards, and expect 9031.
INSTANTIATE_TEST_SUITE_P(
    Casos, DriverImpressoraInutilizavel,
    ::testing::Values(CasoBiblioteca{"CaminhoRelativo", "libvbdriver.so",
                                     DriverImpressora::kErroBibliotecaNaoCarregada},
                      CasoBiblioteca{"ArquivoAusente", "/nao/existe/libvbdriver.so",
                                     DriverImpressora::kErroBibliotecaNaoCarregada},
                      CasoBiblioteca{"SemPontosDeEntrada", VB_TESTE_SEM_ENTRADAS,
                                     DriverImpressora::kErroBibliotecaIncompativel},
                      CasoBiblioteca{"OutraVersao", VB_TESTE_VBDRIVER_VERSAO_ERRADA,
                                     DriverImpressora::kErroBibliotecaIncompativel}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
