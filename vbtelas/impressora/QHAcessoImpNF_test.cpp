// Tickets of the non-fiscal printer stand-in, reached through the driver
// library as the system loads it.

#include "vbtelas/impressora/QHAcessoImpNF.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "plataforma/Registro.h"
#include "simuladores/ecf/ArquivosSimulador.h"
#include "simuladores/ecf/ControleImpNaoFiscal.h"
#include "simuladores/ecf/QHConexaoImpNaoFiscalSimulada.h"
#include "test/support/AcessoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosVendedor.h"

namespace {

// Gives each test its own registry folder, a fixed clock, a fake data back end and a printer set
// to COM1. SetUp builds these in order, since the settings can be stored only after the registry
// points to the temporary folder and the access is open.
class CQHAcessoImpNFTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the first registry write, or that write would miss the temporary
        // folder.
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        Relogio::Define(&relogio);
        const std::string instalacao = pasta.Arquivo("instalacao");
        std::filesystem::create_directories(instalacao);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR",
                                         "Path", instalacao + "/"));
        // The simulator's state is static and outlives a test, so it is reset here and again in
        // TearDown; otherwise a printer left switched off would fail the next test.
        ControleImpNaoFiscal::Restaura();
        imp.SetBaseLocal(true);
        ASSERT_EQ(imp.Inicializa("EMP01", 1, 1), 0);
        // The name is in lower case on purpose: the ticket tests then also pass through the lookup
        // that ignores case.
        ASSERT_TRUE(imp.SetConfiguracao("bematech mp-4200 th", "COM1", true, true));
        CQHDadosFilial filial;
        filial.SetNomeFantasia("LOJA CENTRO");
        // Key 3 is the branch pointer that Documento gives its documents.
        dados.DefineRegistro(3u, filial);
    }
    // The access ends first, while the clock and the registry folder are still in place. The clock
    // is then detached before relogio is destroyed.
    void TearDown() override {
        imp.Finaliza();
        ControleImpNaoFiscal::Restaura();
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }
    // The result of the read is not checked: with no ticket file the text stays empty, which the
    // switched-off test relies on.
    std::string Tickets() {
        std::string t;
        ArquivosSimulador::Le(CQHConexaoImpNaoFiscalSimulada::ArquivoTickets("COM1"), t);
        return t;
    }
    // Leaves the seller and customer pointers unset, so a test that wants a name on the ticket
    // must set them itself.
    static CQHDadosPVDAV Documento(uint8_t tipo) {
        CQHDadosPVDAV d;
        d.SetTipoPVDAV(tipo);
        d.SetNumeroSequencial(42);
        d.SetPonteiroFilial(3);
        d.SetChaveCompostaPVDAV(CQHChaveComposta::ChaveCompostaFromString("20261214-000123", 1));
        return d;
    }
    uint32_t Aviso() { return imp.GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    PastaTemporaria pasta;
    RelogioFalso relogio{DataHora{2026, 12, 14, 9, 0, 0}};
    CInstalaAcessoTeste instala;
    // Refers into instala and so has to be declared after it. imp comes last and is therefore
    // destroyed first, while the objects it uses still exist.
    CDadosAcessoTeste& dados = instala.Dados();
    CQHAcessoImpNF imp;
};

TEST_F(CQHAcessoImpNFTest, Configuracao) {
    EXPECT_TRUE(imp.GetUsaImpressora());
    EXPECT_TRUE(imp.GetImprimirAoGravar());
    EXPECT_EQ(imp.GetModeloConfigurado(), "bematech mp-4200 th");
    EXPECT_EQ(imp.GetPortaConfigurada(), "COM1");
    EXPECT_STREQ(CQHAcessoImpNF::GetStringModelo(CQHAcessoImpNF::eModeloMP4000TH),
                 "Bematech MP-4000 TH");
    // The table ends at 7, so 9 takes the fallback to the empty entry.
    EXPECT_STREQ(CQHAcessoImpNF::GetStringModelo(static_cast<CQHAcessoImpNF::eModelo>(9)), "");
}

TEST_F(CQHAcessoImpNFTest, TicketDePreVenda) {
    CQHDadosPVDAV d = Documento(1);
    ASSERT_TRUE(imp.ImprimirPVDAV(&d)) << Aviso();
    const std::string t = Tickets();
    // Accents are expected as single CP-1252 bytes, and each line feed sent appears in the ticket
    // file as a carriage return and line feed.
    const std::string cabecalho = "*********** N\xC3O \xC9 DOCUMENTO FISCAL ***********\r\n";
    const std::string esperado = cabecalho + "\r\nPr\xE9-Venda: 0000000042\r\n\r\n" +
                                 "Favor apresentar esse ticket no caixa para\r\n"
                                 "emiss\xE3o do cupom fiscal.\r\n" +
                                 cabecalho;
    // Only the start is compared exactly. The bar code comes after it, so its digits are searched
    // for in the whole text.
    EXPECT_EQ(t.substr(0, esperado.size()), esperado) << t;
    EXPECT_NE(t.find("20261214000123"), std::string::npos) << t;
    // The branch record exists, so its absence shows that a pre-sale skips the identification
    // block.
    EXPECT_EQ(t.find("LOJA CENTRO"), std::string::npos);
}

// The date comes from the fake clock, the seller from record 5, and the customer line stays blank
// because no pointer was set.
TEST_F(CQHAcessoImpNFTest, TicketDeDAVComIdentificacao) {
    CQHDadosVendedor vendedor;
    vendedor.SetNome("JOAO");
    dados.DefineRegistro(5u, vendedor);
    CQHDadosPVDAV d = Documento(2);
    d.SetPonteiroVendedor(5);
    ASSERT_TRUE(imp.ImprimirPVDAV(&d)) << Aviso();
    const std::string t = Tickets();
    const std::string esperado =
        "LOJA CENTRO\r\nData: 14/12/2026\r\nVendedor: JOAO\r\nCliente: \r\n\r\n"
        "DAV: 0000000000042\r\n\r\n";
    EXPECT_NE(t.find(esperado), std::string::npos) << t;
}

TEST_F(CQHAcessoImpNFTest, DesligadaNasConfiguracoesNaoImprime) {
    ASSERT_TRUE(imp.SetConfiguracao("Bematech MP-4200 TH", "COM1", false, false));
    CQHDadosPVDAV d = Documento(1);
    // Success is reported although nothing is printed, which the empty ticket file confirms.
    EXPECT_TRUE(imp.ImprimirPVDAV(&d));
    EXPECT_TRUE(Tickets().empty());
}

// Each setup gets one step further than the last: an unknown model stops at the driver, a bad port
// name at the port, and a printer switched off at the status read.
TEST_F(CQHAcessoImpNFTest, FalhasDeDriverPortaEStatus) {
    CQHDadosPVDAV d = Documento(1);
    ASSERT_TRUE(imp.SetConfiguracao("Modelo desconhecido", "COM1", false, true));
    EXPECT_FALSE(imp.ImprimirPVDAV(&d));
    EXPECT_EQ(Aviso(), 485u);
    // A known model gets past the driver, so it is the port name that is refused.
    ASSERT_TRUE(imp.SetConfiguracao("Bematech MP-20 MI", "../COM1", false, true));
    EXPECT_FALSE(imp.ImprimirPVDAV(&d));
    EXPECT_EQ(Aviso(), 486u);
    ASSERT_TRUE(imp.SetConfiguracao("Bematech MP-20 MI", "COM1", false, true));
    ControleImpNaoFiscal::DefineDesligada(true);
    EXPECT_FALSE(imp.ImprimirPVDAV(&d));
    EXPECT_EQ(Aviso(), 487u);
}

// A model name is compared without regard to case; a prefix of two names is
// no model.
struct AcessoImpNFModelo : CQHAcessoImpNF {
    using CQHAcessoImpNF::GetEnumModelo;
};

// "Bematech MP-20" begins several names in the table but equals none, so it must not settle on the
// first of them.
TEST(CQHAcessoImpNF, NomeDoModeloSemCaixaEPrefixoNaoEModelo) {
    EXPECT_EQ(AcessoImpNFModelo::GetEnumModelo("bematech mp-20 mi"), CQHAcessoImpNF::eModeloMP20MI);
    EXPECT_EQ(AcessoImpNFModelo::GetEnumModelo("BEMATECH MP-4000 TH"),
              CQHAcessoImpNF::eModeloMP4000TH);
    EXPECT_EQ(AcessoImpNFModelo::GetEnumModelo("Bematech MP-20"), CQHAcessoImpNF::eModeloNenhum);
    EXPECT_STREQ(CQHAcessoImpNF::GetStringModelo(CQHAcessoImpNF::eModeloNenhum), "");
}

}  // namespace
