/*
 * Drives the scale file frame through a small derived generator, since the class under test leaves
 * MontaLinhas to others. Gera takes the full path from product search to file, while Grava sets
 * the lines directly to test the writing alone. The results are read back from the destination
 * folder.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoBalanca.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "vbnucleo/fiscais/ExportacaoTeste.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"

namespace {

// A scale generator whose record is the product's name.
class BalancaTeste : public CQHGeradorArquivoBalanca {
public:
    bool Gera(const std::string& nome) {
        // Stops at the first failed step, so a failed search never reaches the file.
        return GetDados() && MontaLinhas() && GravarArquivo(nome);
    }
    bool Grava(const std::vector<std::string>& linhas, const std::string& nome) {
        m_linhas = linhas;
        return GravarArquivo(nome);
    }

protected:
    bool MontaLinhas() override {
        m_linhas.clear();
        for (int i = 0; i < m_produtos.GetQuantidade(); ++i)
            m_linhas.push_back(m_produtos.GetRef(i).GetNomeProdutoServico() + "|");
        return true;
    }
};

class Balanca : public ExportacaoTeste {};

TEST_F(Balanca, ProductsLinesWrittenBackToBack) {
    for (uint32_t n : {1u, 2u}) {
        CQHDadosProdutoServico p;
        p.SetNomeProdutoServico(n == 1 ? "Queijo" : "Presunto");
        dados_->DefineRegistro(n, p);
    }
    BalancaTeste b;
    ASSERT_EQ(b.Inicializa("DEMO", 1, 1), 0);
    ASSERT_TRUE(b.Gera("ITENS.TXT"));
    EXPECT_EQ(b.GetNomeArquivo(), Pasta() + "/ITENS.TXT");
    EXPECT_EQ(LeTudo(b.GetNomeArquivo()), "Queijo|Presunto|");
    // Products only, with their records.
    EXPECT_EQ(dados_->UltimosNumeros("BuscaProdutoServico"), (std::vector<uint64_t>{1}));
}

TEST_F(Balanca, LinesWithoutLineEnds) {
    BalancaTeste b;
    ASSERT_EQ(b.Inicializa("DEMO", 1, 1), 0);
    ASSERT_TRUE(b.Grava({"A", "B"}, "b.txt"));
    EXPECT_EQ(LeTudo(b.GetNomeArquivo()), "AB");
    // No lines is a valid content: the write succeeds and the name moves on to this file.
    ASSERT_TRUE(b.Grava({}, "vazio.txt"));
    EXPECT_EQ(LeTudo(Pasta() + "/vazio.txt"), "");
    EXPECT_EQ(b.GetNomeArquivo(), Pasta() + "/vazio.txt");
}

// The name reached the path as given: a separator or ".." led out of the folder.
TEST_F(Balanca, NameWithAFolderIsRefused) {
    for (const std::string nome : {"\\ITENS.TXT", "../ITENS.TXT", "a/b.txt", "..", ""}) {
        // A new generator for each name: one that had accepted a name before would still return
        // it, and the empty-name check below would fail.
        BalancaTeste b;
        ASSERT_EQ(b.Inicializa("DEMO", 1, 1), 0);
        EXPECT_FALSE(b.Grava({"A"}, nome)) << nome;
        EXPECT_EQ(Erro(b), CQHGeradorArquivoBalanca::kMensagemNomeInvalido) << nome;
        EXPECT_EQ(b.GetNomeArquivo(), "") << nome;
    }
    EXPECT_TRUE(Arquivos().empty());
    // Looks outside the listed folder too, where a name that climbed out of it could have landed.
    EXPECT_FALSE(std::filesystem::exists(instalacao_ + "/Arquivos-Eletronicos/ITENS.TXT"));
}

TEST_F(Balanca, FailedSearchOrFileIsFalse) {
    dados_->DefineFalha("BuscaProdutoServico", -5);
    BalancaTeste b;
    ASSERT_EQ(b.Inicializa("DEMO", 1, 1), 0);
    EXPECT_FALSE(b.Gera("ITENS.TXT"));
    // A folder already bearing the file's name makes the write fail although the name itself is
    // accepted. Grava does no search, so the failure defined above plays no part here.
    std::filesystem::create_directories(Pasta() + "/pasta.txt");
    EXPECT_FALSE(b.Grava({"A"}, "pasta.txt"));
}

}  // namespace
