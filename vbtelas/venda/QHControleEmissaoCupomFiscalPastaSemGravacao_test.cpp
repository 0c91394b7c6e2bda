// A data folder that cannot be written, while the printer holds the coupon:
// the engine's message comes at once with the folder and the reason, and the
// sale is finished once the folder can be written again.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "plataforma/PontosFalha.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

// The folder's files refused as a read-only folder refuses them (chmod does
// not stop root, who may run the tests).
std::string g_pastaRecusada;
int RecusaPasta(const char* caminho) {
    return !g_pastaRecusada.empty() && std::string(caminho).rfind(g_pastaRecusada + "/", 0) == 0
               ? EACCES
               : 0;
}

// Ticks that move when read, so that a wait that only yields still ends.
class RelogioQueAnda : public RelogioFalso {
public:
    using RelogioFalso::RelogioFalso;
    uint32_t Ticks() override {
        const uint32_t agora = RelogioFalso::Ticks();
        Avanca(100);
        return agora;
    }
};

// Ends a flow that would show boxes forever.
class ApresentadorLimitado : public ApresentadorFalso {
public:
    int Mostra(const CaixaMensagem& caixa) override {
        if (caixas.size() >= 10) throw std::runtime_error("the engine keeps showing boxes");
        return ApresentadorFalso::Mostra(caixa);
    }
};

class CQHControleEmissaoCupomFiscalPastaSemGravacao : public EmissaoCupomTeste {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        if (HasFatalFailure()) return;
        pastaDados = pasta.Arquivo("dados");
        std::filesystem::create_directory(pastaDados);
        instala.DefinePastaMarca(pastaDados);
        pontosfalha::DefineObservadorAbertura(&RecusaPasta);
    }
    void TearDown() override {
        Libera();
        pontosfalha::DefineObservadorAbertura(nullptr);
        EmissaoCupomTeste::TearDown();
    }

    void Recusa() { g_pastaRecusada = pastaDados; }
    void Libera() { g_pastaRecusada.clear(); }

    void PagaEmDinheiro() {
        CQHDadosCupomFormaPagamento forma;
        motor->GetTrataDados()->SugerirFormaPagamento(&Cupom(), 1, 0, &forma, false);
        forma.SetPonteiroFormaPagamento(1);
        ASSERT_TRUE(motor->EfetivarFormaPagamento(0, forma, false, false)) << Aviso();
    }

    // The cause the engine's message carries: the folder and the reason.
    void ConfereCausa(const std::string& texto) {
        EXPECT_NE(texto.find(pastaDados), std::string::npos) << texto;
        EXPECT_NE(texto.find(std::strerror(EACCES)), std::string::npos) << texto;
    }

    // Control records of an operation at a COO.
    int Registros(uint16_t operacao, uint32_t coo) {
        int n = 0;
        for (const auto& c : dados.Gravados<CQHDadosControleEmissorECF>()) {
            if (c.GetTipoOperacao() == operacao && c.GetNumeroCOO() == coo) ++n;
        }
        return n;
    }

    std::string pastaDados;
    ApresentadorLimitado limitado;
};

// The close used to wait 50 s for the lock (spinning), show a bare number,
// then send the close again to a printer that had already closed the coupon,
// forever.
TEST_F(CQHControleEmissaoCupomFiscalPastaSemGravacao,
       FechamentoAvisaNaHoraETerminaComAPastaLiberada) {
    Inicia();
    CQHDadosCupomItem item = Item();
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    PagaEmDinheiro();
    const uint32_t coo = Cupom().GetNumeroCOO();

    RelogioQueAnda anda;
    Relogio::Define(&anda);
    const uint32_t inicio = anda.Ticks();
    uint32_t decorrido = 0;
    int mensagens = 0;
    // The operator reads the message and makes the folder writable.
    tela.aoMostrarErro = [&] {
        if (++mensagens == 1) decorrido = anda.Ticks() - inicio;
        Libera();
    };
    Recusa();
    const bool fechado = motor->FinalizarPagamento(false);
    Relogio::Define(&relogio);
    ASSERT_TRUE(fechado) << Aviso();

    ASSERT_EQ(tela.erros, std::vector<uint32_t>{38});
    ConfereCausa(tela.textosErro[0]);
    EXPECT_LT(decorrido, 5000u);
    // Closed once on the printer, its control record written once.
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_EQ(Registros(11, coo), 1);
    CY gt{};
    ASSERT_TRUE(Driver().GrandeTotal(gt));
    EXPECT_TRUE(Driver().ComparaRegistryPAF_GT(gt));
    EXPECT_TRUE(ExisteArquivo());
    ASSERT_TRUE(motor->FinalizaCupomFiscal()) << Aviso();
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_EQ(Gravados().back().GetNumeroCOO(), coo);
}

// The printer opened the coupon, its record could not be written: the
// message at once, the file kept; after a restart with the folder writable
// the sale goes on and is finished.
TEST_F(CQHControleEmissaoCupomFiscalPastaSemGravacao,
       AberturaAvisaNaHoraEAVendaSegueAposReiniciar) {
    Inicia();
    RelogioQueAnda anda;
    Relogio::Define(&anda);
    const uint32_t inicio = anda.Ticks();
    Recusa();
    CQHDadosCupomItem item = Item();
    const bool vendido = motor->VenderItem(&item, true);
    const uint32_t decorrido = anda.Ticks() - inicio;
    Relogio::Define(&relogio);
    EXPECT_FALSE(vendido);
    EXPECT_LT(decorrido, 5000u);
    EXPECT_EQ(Aviso(), 38u);
    EXPECT_EQ(motor->GetConexoes()->GetUltimoErro()->GetTipoErro(),
              CQHDadosErro::kAvisoPersonalizado);
    ConfereCausa(motor->GetConexoes()->GetUltimoErro()->GetMensagemErro());
    EXPECT_TRUE(AbertoNaImpressora());
    ASSERT_TRUE(ExisteArquivo());

    Libera();
    motor.reset();
    Inicia();
    ASSERT_EQ(motor->GetOperacaoExecutada(),
              CQHControleEmissaoCupomFiscal::OperacaoCupomRecarregado);
    motor->RecuperacaoCupomFiscal();
    item = Item();
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    const uint32_t coo = Cupom().GetNumeroCOO();
    EXPECT_EQ(Registros(5, coo), 1);
    PagaEmDinheiro();
    ASSERT_TRUE(motor->FinalizarPagamento(false)) << Aviso();
    ASSERT_TRUE(motor->FinalizaCupomFiscal()) << Aviso();
    EXPECT_EQ(Gravados().back().GetNumeroCOO(), coo);
    EXPECT_FALSE(ExisteArquivo());
}

}  // namespace
