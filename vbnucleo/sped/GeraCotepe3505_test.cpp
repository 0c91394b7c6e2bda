/*
 * Runs GeraCotepe3505 through a refused request, a file made and a failed read, on a connection
 * each test initialises anew.
 */
#include "vbnucleo/sped/GeraCotepe3505.h"

#include <gtest/gtest.h>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/sped/Cotepe3505Teste.h"

namespace {

class GeraLfpd : public Cotepe3505 {
protected:
    void SetUp() override {
        Cotepe3505::SetUp();
        CQHDadosInicializa d;
        d.SetEmpresa("DEMO");
        d.SetUsuario(1);
        d.SetNumeroSessao(1);
        ASSERT_GE(conexao_.Inicializa(d, false), 0);
    }
    CQHBufferDados conexao_;
};

TEST_F(GeraLfpd, RequestChecksInTheDialogsOrder) {
    // Each row mends the fault the row before it was refused for, with the branch missing
    // throughout: 353, 354, 148 and at last 129.
    const struct {
        uint32_t filial, de, ate, mensagem;
    } casos[] = {
        {0, 0, 0, 353},
        {0, 20261201, 0, 354},
        {0, 20261201, 20261130, 148},
        {0, 20261201, 20261231, 129},
    };
    for (const auto& c : casos) {
        const auto r = GeraCotepe3505(&conexao_, "DEMO", 1, 1, c.filial, c.de, c.ate);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
    EXPECT_TRUE(Gerados().empty());
}

TEST_F(GeraLfpd, MadeFileAnswers191WithItsName) {
    const auto r = GeraCotepe3505(&conexao_, "DEMO", 1, 1, 1, 20261201, 20261231);
    ASSERT_TRUE(r.ok) << r.causa;
    EXPECT_EQ(r.mensagem, 191u);
    // This file's name is fixed, with no date or time in it.
    EXPECT_EQ(Gerados(), std::vector<std::string>{"AtoCotepe3505.txt"});
    EXPECT_EQ(std::filesystem::path(r.nome).filename(), "AtoCotepe3505.txt");
}

TEST_F(GeraLfpd, FailureAnswers395WithTheCause) {
    // The read answers 330 but the cause expected is 880: causa is what the generation leaves in
    // the error record, not the read's own notice.
    dados_->DefineAviso("BuscaListaNotaFiscal", 330);
    const auto r = GeraCotepe3505(&conexao_, "DEMO", 1, 1, 1, 20261201, 20261231);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, 395u);
    EXPECT_EQ(r.causa, 880u);
    EXPECT_TRUE(Gerados().empty());
}

}  // namespace
