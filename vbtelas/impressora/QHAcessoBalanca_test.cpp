// The scale access over the scale stand-in, loaded as the system loads it.

#include "vbtelas/impressora/QHAcessoBalanca.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "plataforma/DriverImpressora.h"
#include "plataforma/Registro.h"
#include "simuladores/balanca/ControleBalanca.h"
#include "simuladores/balanca/QHConexaoBalancaSimulada.h"
#include "test/support/AcessoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"

namespace {

// Runs the access class on a scale configured for the price model, with the data layer replaced by
// a test double that supplies prices and counts calls.
class CQHAcessoBalancaTest : public ::testing::Test {
protected:
    static constexpr uint32_t kFilial = 3;

    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        const std::string instalacao = pasta.Arquivo("instalacao");
        std::filesystem::create_directories(instalacao);
        // The installation path must be registered before the scale settings are stored further
        // down.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR",
                                         "Path", instalacao + "/"));
        ControleBalanca::Restaura();
        REG_VBPESAGEM_CONFIGURACOES c{};
        // The price model is the starting point; a test that needs a weight stores other settings
        // itself.
        c.Modelo = CQHConexaoBalanca::eModeloPreco;
        c.BitsPorSegundo = 9600;
        c.BitsDeDados = 8;
        c.Timeout = 500;
        c.EmUso = 1;
        c.Porta = 1;
        PtrConexaoBalanca conexao = DriverBalanca::CriaConexao();
        ASSERT_TRUE(conexao->SetConfiguracoes(&c)) << conexao->GetCodigoUltimoErro();
        balanca.SetBaseLocal(true);
        // Inicializa comes before any test body, because errors are read back through the
        // connections it provides.
        ASSERT_EQ(balanca.Inicializa("EMP01", 1, 1), 0);
    }
    void TearDown() override {
        balanca.Finaliza();
        ControleBalanca::Restaura();
        unsetenv("VB_REGISTRY");
    }
    // The argument counts ten-thousandths, so 40000 is a unit price of 4.0000.
    void Preco(int64_t unitario) {
        CQHDadosTabelaPrecoValor preco;
        preco.SetVlrUnitarioAplicado(CyDe(unitario));
        dados.DefineRegistro(kFilial, preco);
    }
    uint32_t Codigo() { return balanca.GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    PastaTemporaria pasta;
    // The order of these members matters: dados refers into instala, so it must follow it, and
    // balanca comes last so that it is destroyed first.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CQHAcessoBalanca balanca;
};

TEST_F(CQHAcessoBalancaTest, PesoLidoSemConsultarPreco) {
    ASSERT_TRUE(balanca.InicializaAcesso()) << Codigo();
    ASSERT_TRUE(ControleBalanca::DefineLeitura(CyDe(12345)));
    CY quantidade{};
    // The stand-in's price model gives an amount: a weight comes from the
    // weight model.
    REG_VBPESAGEM_CONFIGURACOES c{};
    c.Modelo = CQHConexaoBalanca::eModeloPeso;
    c.BitsPorSegundo = 9600;
    c.BitsDeDados = 8;
    c.Timeout = 500;
    c.EmUso = 1;
    c.Porta = 1;
    // Stored through a separate connection, while balanca still holds the one opened under the
    // price model.
    ASSERT_TRUE(DriverBalanca::CriaConexao()->SetConfiguracoes(&c));
    // This second call releases that connection and opens a new one under the weight model.
    ASSERT_TRUE(balanca.InicializaAcesso()) << Codigo();
    ASSERT_TRUE(balanca.GetMedida(quantidade, kFilial, 1, 1)) << Codigo();
    EXPECT_EQ(quantidade.int64, CyDe(12345).int64);
    // No price was defined either: a weight must be returned without asking the data layer.
    EXPECT_EQ(dados.Chamadas("GetPrecoUnitarioVenda"), 0);
}

TEST_F(CQHAcessoBalancaTest, ValorDivididoPeloPrecoUnitario) {
    ASSERT_TRUE(balanca.InicializaAcesso()) << Codigo();
    ASSERT_TRUE(ControleBalanca::DefineLeitura(CyDe(100000)));
    Preco(40000);
    CY quantidade{};
    ASSERT_TRUE(balanca.GetMedida(quantidade, kFilial, 1, 1)) << Codigo();
    // 100000 divided by 40000 is 2.5, held as 25000 ten-thousandths.
    EXPECT_EQ(quantidade.int64, CyDe(25000).int64);

    // The reading is still available, so the failure comes from the price alone and gives the
    // access class's own code, not one from the scale.
    Preco(0);
    EXPECT_FALSE(balanca.GetMedida(quantidade, kFilial, 1, 1));
    EXPECT_EQ(Codigo(), 125u);
}

TEST_F(CQHAcessoBalancaTest, FalhasDaBalancaDeixamSeuCodigo) {
    // The scale is made to fail on opening; its code must reach the error record of the data
    // connection.
    ControleBalanca::DefineFalhaInicio(true);
    EXPECT_FALSE(balanca.InicializaAcesso());
    EXPECT_EQ(Codigo(), CQHConexaoBalanca::kErroInicio);
    ControleBalanca::Restaura();
    // The second opening releases the scale the first one left.
    ASSERT_TRUE(balanca.InicializaAcesso()) << Codigo();
    // The scale is open but has nothing to read, which separates a reading failure from the
    // opening failure above.
    ASSERT_TRUE(ControleBalanca::RemoveLeitura());
    CY quantidade{};
    EXPECT_FALSE(balanca.GetMedida(quantidade, kFilial, 1, 1));
    EXPECT_EQ(Codigo(), CQHConexaoBalanca::kErroLeitura);
}

TEST_F(CQHAcessoBalancaTest, BibliotecaAusenteFalhaComMensagemDoCarregador) {
    // The registry now names a library file that does not exist, so opening fails in the loader
    // and not in the scale, and the loader's code takes the same way to the error record.
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, DriverBalanca::kChave,
                                     DriverBalanca::kNomeBiblioteca, pasta.Arquivo("nada.so")));
    EXPECT_FALSE(balanca.InicializaAcesso());
    EXPECT_EQ(Codigo(), DriverImpressora::kErroBibliotecaNaoCarregada);
}

}  // namespace
