#include "vbarquivofiscal/logica/ArquivoFiscal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

namespace {

using A = CArquivoFiscal;

std::vector<std::string> Completo() {
    return {"efd",        "--empresa", "DEMO", "--usuario",    "SUPERVISOR",
            "--filial",   "1",         "--de", "05/01/2026",   "--ate",
            "05/01/2026", "--perfil",  "A",    "--finalidade", "0"};
}

std::vector<std::string> Troca(std::vector<std::string> v, const std::string& nome,
                               const std::string& valor) {
    for (size_t i = 0; i + 1 < v.size(); ++i)
        if (v[i] == nome) v[i + 1] = valor;
    return v;
}

TEST(ArquivoFiscalEfd, ReadsTheRequest) {
    A::Pedido p;
    std::string erro;
    ASSERT_TRUE(A::LeArgumentos(Completo(), &p, &erro)) << erro;
    EXPECT_EQ(p.empresa, "DEMO");
    EXPECT_EQ(p.usuario, "SUPERVISOR");
    EXPECT_EQ(p.filial, 1u);
    EXPECT_EQ(p.inicio, 20260105u);
    EXPECT_EQ(p.fim, 20260105u);
    EXPECT_EQ(p.perfil, 'A');
    EXPECT_EQ(p.finalidade, 0);
}

TEST(ArquivoFiscalEfd, RefusesWrongArguments) {
    std::vector<std::string> semFilial = Completo();
    semFilial.erase(semFilial.begin() + 5, semFilial.begin() + 7);
    std::vector<std::string> repetido = Completo();
    repetido.insert(repetido.end(), {"--perfil", "B"});
    const std::vector<std::vector<std::string>> casos = {
        {},
        Troca(Completo(), "--empresa", "../DEMO"),
        Troca(Completo(), "--filial", "0"),
        Troca(Completo(), "--filial", "1x"),
        Troca(Completo(), "--de", "31/02/2026"),
        Troca(Completo(), "--ate", "2026-01-05"),
        Troca(Completo(), "--perfil", "C"),
        Troca(Completo(), "--finalidade", "2"),
        semFilial,
        repetido,
        {"efd", "--senha", "x"},
    };
    for (const auto& c : casos) {
        A::Pedido p;
        std::string erro;
        EXPECT_FALSE(A::LeArgumentos(c, &p, &erro)) << ::testing::PrintToString(c);
        EXPECT_FALSE(erro.empty());
    }
}

// The demo company's invoice day over the channel: the file's name, or the
// login's refusal.
class ArquivoFiscalEfdCanal : public ServidorDemoTeste {
protected:
    void SetUp() override {
        ServidorDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        const std::string chave = pasta_.Arquivo("chave.pem");
        ASSERT_EQ(std::system(("openssl genrsa -out '" + chave + "' 1024 2>/dev/null").c_str()), 0);
        ::chmod(chave.c_str(), 0600);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, chave));
    }
    int Executa(const std::string& senha, std::string* saida, std::string* erro) {
        A::Pedido p;
        std::string e;
        EXPECT_TRUE(A::LeArgumentos(Completo(), &p, &e)) << e;
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        CQHBufferDados conexao;
        const int r = A::Executa(p, senha, &conexao, out, err);
        *saida = Le(out);
        *erro = Le(err);
        return r;
    }
    static std::string Le(std::FILE* f) {
        std::rewind(f);
        std::string s;
        for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
        std::fclose(f);
        return s;
    }
};

TEST_F(ArquivoFiscalEfdCanal, LogsInAndPrintsTheFileName) {
    std::string saida, erro;
    ASSERT_EQ(Executa("SUP123", &saida, &erro), A::kGerado) << erro;
    ASSERT_FALSE(saida.empty());
    const std::string nome = saida.substr(0, saida.size() - 1);
    EXPECT_TRUE(std::filesystem::exists(nome)) << nome;
    EXPECT_EQ(std::filesystem::path(nome).extension(), ".txt");
}

TEST_F(ArquivoFiscalEfdCanal, WrongPasswordIsRefusedWithoutAFile) {
    std::string saida, erro;
    EXPECT_EQ(Executa("errada", &saida, &erro), A::kFalha);
    EXPECT_TRUE(saida.empty());
    EXPECT_FALSE(erro.empty());
    EXPECT_FALSE(std::filesystem::exists(pasta_.Arquivo("inst/Arquivos-Eletronicos/DEMO")) &&
                 !std::filesystem::is_empty(pasta_.Arquivo("inst/Arquivos-Eletronicos/DEMO")));
}

}  // namespace
