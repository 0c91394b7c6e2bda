// A full disk under the base or the recovery file: the close of a coupon is
// refused before the printer is asked, with the disk and the folder named,
// so that the coupon stays open and is closed once there is room.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "plataforma/EspacoDisco.h"
#include "plataforma/PontosFalha.h"
#include "plataforma/Registro.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

// The disk as full as a test makes it.
uint64_t g_livres = 0;
bool DiscoCheio(const char*, uint64_t* livres) {
    *livres = g_livres;
    return true;
}

class CQHControleEmissaoCupomFiscalDiscoCheio : public EmissaoCupomTeste {
protected:
    void TearDown() override {
        espacodisco::DefineObservadorEspaco(nullptr);
        EmissaoCupomTeste::TearDown();
    }
    void Enche(uint64_t livres) {
        g_livres = livres;
        espacodisco::DefineObservadorEspaco(&DiscoCheio);
    }
    void Esvazia() { espacodisco::DefineObservadorEspaco(nullptr); }

    void PagaEmDinheiro() {
        CQHDadosCupomFormaPagamento forma;
        motor->GetTrataDados()->SugerirFormaPagamento(&Cupom(), 1, 0, &forma, false);
        forma.SetPonteiroFormaPagamento(1);
        ASSERT_TRUE(motor->EfetivarFormaPagamento(0, forma, false, false)) << Aviso();
    }
};

// The printer closed the coupon on a full disk, then the store failed with
// 223 alone: nothing said the disk was full, and the coupon could no longer
// take items (416).
TEST_F(CQHControleEmissaoCupomFiscalDiscoCheio, FechamentoRecusadoAntesDaImpressoraNomeiaODisco) {
    Inicia();
    CQHDadosCupomItem item = Item();
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    PagaEmDinheiro();
    const uint32_t coo = Cupom().GetNumeroCOO();
    const std::string bobina = Bobina();

    // Less than the margin left: refused.
    Enche(CQHControleEmissaoCupomFiscal::kMargemEspacoBytes - 1);
    EXPECT_FALSE(motor->FinalizarPagamento(false));
    ASSERT_EQ(tela.erros, std::vector<uint32_t>{223});
    const std::string texto = tela.textosErro[0];
    EXPECT_NE(texto.find("Mensagem 223"), std::string::npos) << texto;
    EXPECT_NE(texto.find(pasta.Caminho()), std::string::npos) << texto;
    EXPECT_NE(texto.find("disco " + espacodisco::PontoMontagem(pasta.Caminho())),
              std::string::npos)
        << texto;
    EXPECT_EQ(Aviso(), 223u);
    EXPECT_TRUE(AbertoNaImpressora());
    EXPECT_EQ(Bobina(), bobina);
    EXPECT_TRUE(ExisteArquivo());

    // Room again: the same coupon closes and is stored.
    Esvazia();
    ASSERT_TRUE(motor->FinalizarPagamento(false)) << Aviso();
    ASSERT_TRUE(motor->FinalizaCupomFiscal()) << Aviso();
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_EQ(Gravados().back().GetNumeroCOO(), coo);
    EXPECT_FALSE(ExisteArquivo());
}

TEST_F(CQHControleEmissaoCupomFiscalDiscoCheio, FechamentoComEspacoParaOCupomSegue) {
    Inicia();
    CQHDadosCupomItem item = Item();
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    PagaEmDinheiro();
    Enche(64u << 20);
    ASSERT_TRUE(motor->FinalizarPagamento(false)) << Aviso();
    EXPECT_TRUE(tela.erros.empty());
    EXPECT_FALSE(AbertoNaImpressora());
}

// Only the company's data folder full: the till's own folders had room, so
// the printer closed the coupon and its store failed with ENOSPC, the next
// items refused with 416.
std::string g_pastaCheia;
bool SoAPastaCheia(const char* caminho, uint64_t* livres) {
    if (g_pastaCheia != caminho) return false;
    *livres = 4096;
    return true;
}

TEST_F(CQHControleEmissaoCupomFiscalDiscoCheio, PastaDeDadosDaEmpresaCheiaRecusaOFechamento) {
    const std::string dados = pasta.Arquivo("empresa");
    std::filesystem::create_directories(dados);
    ASSERT_TRUE(std::filesystem::is_directory(dados));
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\EMP01",
                                     "QH", dados));
    Inicia();
    CQHDadosCupomItem item = Item();
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    PagaEmDinheiro();
    const std::string bobina = Bobina();

    g_pastaCheia = dados;
    espacodisco::DefineObservadorEspaco(&SoAPastaCheia);
    EXPECT_FALSE(motor->FinalizarPagamento(false));
    ASSERT_EQ(tela.erros, std::vector<uint32_t>{223});
    EXPECT_NE(tela.textosErro[0].find("a pasta " + dados + " "), std::string::npos)
        << tela.textosErro[0];
    EXPECT_TRUE(AbertoNaImpressora());
    EXPECT_EQ(Bobina(), bobina);

    Esvazia();
    ASSERT_TRUE(motor->FinalizarPagamento(false)) << Aviso();
    ASSERT_TRUE(motor->FinalizaCupomFiscal()) << Aviso();
    EXPECT_FALSE(AbertoNaImpressora());
}

// The local base's folder refused as a read-only file system refuses it.
std::string g_pastaRecusada;
int RecusaPasta(const char* caminho) {
    return !g_pastaRecusada.empty() && std::string(caminho).rfind(g_pastaRecusada + "/", 0) == 0
               ? EROFS
               : 0;
}

// What the till says at its start, before any item.
TEST_F(CQHControleEmissaoCupomFiscalDiscoCheio, MotivoSemGravacaoNomeiaAPastaEOMotivo) {
    Inicia();
    const std::string base = GetDiretorioReplicado();
    EXPECT_EQ(motor->MotivoSemGravacao(), "");

    g_pastaRecusada = base;
    pontosfalha::DefineObservadorAbertura(&RecusaPasta);
    const std::string somenteLeitura = motor->MotivoSemGravacao();
    pontosfalha::DefineObservadorAbertura(nullptr);
    EXPECT_NE(somenteLeitura.find(base), std::string::npos) << somenteLeitura;
    EXPECT_NE(somenteLeitura.find("EROFS"), std::string::npos) << somenteLeitura;

    Enche(4096);
    const std::string cheio = motor->MotivoSemGravacao();
    EXPECT_NE(cheio.find("cheio"), std::string::npos) << cheio;
    EXPECT_NE(cheio.find(pasta.Caminho()), std::string::npos) << cheio;
}

}  // namespace
