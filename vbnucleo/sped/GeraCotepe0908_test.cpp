/*
 * Runs GeraCotepe0908 against an initialised connection on top of the shared fixture. The tests
 * cover its three outcomes: a refused request, a file made, and a generation that fails while
 * reading. Each one compares the returned message, and two also compare the file names Gerados
 * reports.
 */
#include "vbnucleo/sped/GeraCotepe0908.h"

#include <gtest/gtest.h>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/sped/Cotepe0908Teste.h"

namespace {

class GeraCotepe : public Cotepe0908 {
protected:
    void SetUp() override {
        Cotepe0908::SetUp();
        // A fatal failure in SetUp skips the test body, so no test runs on a connection that did
        // not initialise.
        ASSERT_GE(conexao_.Inicializa(DadosInicializaTeste(), false), 0);
    }
    static CQHDadosInicializa DadosInicializaTeste() {
        CQHDadosInicializa d;
        d.SetEmpresa("DEMO");
        d.SetUsuario(1);
        d.SetNumeroSessao(1);
        return d;
    }
    static G::REG_PARAMETROS Pedido(uint32_t filial, uint32_t de, uint32_t ate, uint8_t perfil,
                                    uint8_t finalidade) {
        // The braces zero every parameter that is not set below.
        G::REG_PARAMETROS p{};
        p.PonteiroFilial = filial;
        p.DataInicial = de;
        p.DataFinal = ate;
        p.Perfil = perfil;
        p.Finalidade = finalidade;
        return p;
    }

    CQHBufferDados conexao_;
};

TEST_F(GeraCotepe, RequestChecksInTheDialogsOrder) {
    // Several rows break later checks as well, so a changed order shows: the first has no branch,
    // inverted dates and no profile, and must still answer 102.
    const struct {
        G::REG_PARAMETROS pedido;
        uint32_t mensagem;
    } casos[] = {
        {Pedido(0, 20261201, 20261130, 0, 9), 102},
        {Pedido(1, 20261201, 20261130, 0, 9), 148},
        {Pedido(1, 20261301, 20261302, 'A', 0), 109},
        // The file is monthly: never over a month or a year end.
        {Pedido(1, 20261130, 20261201, 'A', 0), 961},
        {Pedido(1, 20261231, 20270101, 'A', 0), 961},
        {Pedido(1, 20261201, 20261231, 'C', 9), 390},
        {Pedido(1, 20261201, 20261231, 'B', 2), 391},
    };
    for (const auto& c : casos) {
        const auto r = GeraCotepe0908(&conexao_, "DEMO", 1, 1, c.pedido);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
    // A refused request must leave no file behind.
    EXPECT_TRUE(Gerados().empty());
}

TEST_F(GeraCotepe, MadeFileAnswers191WithItsName) {
    const auto r = GeraCotepe0908(&conexao_, "DEMO", 1, 1, Pedido(1, 20261201, 20261231, 'B', 0));
    ASSERT_TRUE(r.ok) << r.causa;
    EXPECT_EQ(r.mensagem, 191u);
    const auto gerados = Gerados();
    ASSERT_EQ(gerados.size(), 1u);
    // The answer's name carries its folder, while Gerados gives bare file names.
    EXPECT_EQ(std::filesystem::path(r.nome).filename(), gerados[0]);
}

TEST_F(GeraCotepe, FailureAnswers384WithTheCause) {
    const auto op = OperacaoAcesso_BuscaListaNotaFiscal;
    // Makes the read of the invoice list fail, so the generator itself starts and then gives up.
    dados_->DefineAviso(kOperacoesAcesso[op].nome, kOperacoesAcesso[op].avisoLocal);
    const auto r = GeraCotepe0908(&conexao_, "DEMO", 1, 1, Pedido(1, 20261201, 20261231, 'A', 0));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, 384u);
    EXPECT_EQ(r.causa, G::kMensagemNaoOferecida);
    EXPECT_TRUE(r.nome.empty());
}

}  // namespace
