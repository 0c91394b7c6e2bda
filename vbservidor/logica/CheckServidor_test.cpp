// The data-file check from the server program: on the demo company's folder
// from the command line, and across the channel for a logged-in session.
#include "vbservidor/logica/CheckServidor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/check/RegistraCheck.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/servidor/FabricaCheck.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

namespace {

std::string LeTudo(std::FILE* f) {
    std::string texto;
    std::rewind(f);
    char bloco[4096];
    for (size_t n; (n = std::fread(bloco, 1, sizeof bloco, f)) > 0;) texto.append(bloco, n);
    return texto;
}

// Name and MD5 of every file under a folder.
std::map<std::string, std::string> Digestos(const std::string& pasta) {
    std::map<std::string, std::string> digestos;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {
        if (!e.is_regular_file()) continue;
        std::string conteudo;
        sistemaarquivos::LeArquivoInteiro(e.path().string(), &conteudo);
        uint8_t d[16];
        CQHGeradorMD5().CalculaMD5(d, std::vector<uint8_t>(conteudo.begin(), conteudo.end()));
        digestos[e.path().string()] = std::string(reinterpret_cast<char*>(d), 16);
    }
    return digestos;
}

class CheckServidor : public ServidorDemoTeste {
protected:
    void TearDown() override {
        CFabricaCheck::Registra(nullptr);
        ServidorDemoTeste::TearDown();
    }
    // Runs the command line's check; the report's lines.
    int Executa(const CCheckServidor::Pedido& pedido, std::vector<std::string>* linhas,
                std::string* erros = nullptr) {
        std::FILE* saida = std::tmpfile();
        std::FILE* erro = std::tmpfile();
        const int codigo = CCheckServidor::Executa(pedido, saida, erro);
        const std::string texto = LeTudo(saida);
        if (erros != nullptr) *erros = LeTudo(erro);
        std::fclose(saida);
        std::fclose(erro);
        const std::string marca = "vbservidor: check report ";
        if (const size_t i = texto.find(marca); i != std::string::npos && linhas != nullptr) {
            const std::string caminho =
                texto.substr(i + marca.size(), texto.find('\n', i) - i - marca.size());
            std::string relatorio;
            EXPECT_TRUE(sistemaarquivos::LeArquivoInteiro(caminho, &relatorio));
            std::filesystem::remove(caminho);
            for (size_t p = 0; p < relatorio.size();) {
                const size_t fim = relatorio.find("\r\n", p);
                linhas->push_back(relatorio.substr(p, fim - p));
                p = fim + 2;
            }
        }
        return codigo;
    }
};

// The healthy base gives no error line, and the check changes no file of it.
TEST_F(CheckServidor, HealthyBaseHasNoErrorLineAndStaysAsItWas) {
    {
        // The settings saved once, as the settings screen does: the master
        // server's write makes the master files the base lacks, and the
        // discount-limit kind of a new record (0) becomes a percentage.
        CServidorMestre mestre;
        mestre.SetBaseLocal(false);
        ASSERT_EQ(mestre.Inicializa(kEmpresa, kSupervisor, 1), 0);
        _REG_QH_MESTREPS dados{};
        ASSERT_EQ(mestre.LeMestre(&dados), 0);
        dados.TipoLimiteDesconto = 2;
        ASSERT_EQ(mestre.GravaMestre(dados), 0);
    }
    const auto antes = Digestos(pasta_.Arquivo("dados"));
    std::vector<std::string> linhas;
    ASSERT_EQ(Executa({kEmpresa, "1111111", false}, &linhas), CCheckServidor::kExecutou);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.front(),
              "C \t\t\tIn\xED"
              "cio se\xE7\xE3o MESTRE.");
    for (const std::string& l : linhas) EXPECT_FALSE(l.starts_with("E ")) << l;
    EXPECT_EQ(Digestos(pasta_.Arquivo("dados")), antes);
}

TEST_F(CheckServidor, RefusedRequests) {
    std::string erros;
    EXPECT_EQ(Executa({"../DEMO", "1111111", false}, nullptr, &erros), CCheckServidor::kRecusado);
    EXPECT_NE(erros.find("invalid company code"), std::string::npos);
    EXPECT_EQ(Executa({"OUTRA", "1111111", false}, nullptr, &erros), CCheckServidor::kRecusado);
    EXPECT_NE(erros.find("unknown company OUTRA"), std::string::npos);
    EXPECT_EQ(Executa({kEmpresa, "0000000", false}, nullptr, &erros), CCheckServidor::kRecusado);
    EXPECT_EQ(Executa({kEmpresa, "11", false}, nullptr, &erros), CCheckServidor::kRecusado);
}

TEST(CheckServidorArgumentos, TakesTheCheckAndLeavesTheRest) {
    std::vector<std::string> argumentos = {"--check", "DEMO", "0001000", "--replicado"};
    CCheckServidor::Pedido pedido;
    std::string erro;
    EXPECT_TRUE(CCheckServidor::LeArgumentos(&argumentos, &pedido, &erro));
    EXPECT_EQ(erro, "");
    EXPECT_EQ(pedido.empresa, "DEMO");
    EXPECT_EQ(pedido.grupos, "0001000");
    EXPECT_TRUE(pedido.replicado);
    EXPECT_TRUE(argumentos.empty());
    std::vector<std::string> outros = {"--porta", "0"};
    CCheckServidor::Pedido nenhum;
    EXPECT_FALSE(CCheckServidor::LeArgumentos(&outros, &nenhum, &erro));
    EXPECT_EQ(outros.size(), 2u);
}

// A logged-in session's check crosses the channel and runs on the server's
// company folder: the same lines as the server's own run.
TEST_F(CheckServidor, CheckAcrossTheChannel) {
    RegistraCheck();
    CFachadaTeste fachada;
    ASSERT_GE(Entra(fachada, "SUPERVISOR", "SUP123", kEmpresa), 0);
    _REG_QH_FILTRO_CHECKPS filtro{};
    filtro.Integracao = filtro.MapaResumo = filtro.Replicado = 1;
    T_Lista<CQHDadosTipoMensagem> remotas;
    ASSERT_EQ(fachada.ExecutaCheck(filtro, &remotas), 0) << fachada.GetUltimoErro()->GetHr();
    ASSERT_GT(remotas.GetQuantidade(), 0);
    std::vector<std::string> linhas;
    ASSERT_EQ(Executa({kEmpresa, "0001101", false}, &linhas), CCheckServidor::kExecutou);
    ASSERT_EQ(static_cast<int>(linhas.size()), remotas.GetQuantidade());
    for (int i = 0; i < remotas.GetQuantidade(); ++i)
        EXPECT_TRUE(linhas[i].ends_with(remotas.GetRef(i).GetMensagem())) << linhas[i];
}

}  // namespace
