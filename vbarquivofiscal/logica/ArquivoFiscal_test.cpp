/*
 * Tests the command line in two stages. The plain tests feed LeArgumentos variations of one full
 * efd request and need no server; the fixture's tests parse the same kind of list and pass it to
 * CArquivoFiscal::Executa over the demo server, checking the return code, the output streams and
 * the files made. The fixture creates a signing key and registers its path before each test, and a
 * test that wants a failure changes one thing from there.
 */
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

// A valid list of fifteen entries that the tests cut by position: the branch pair sits at 5 and 6,
// and the last four are the profile and purpose. Reordering it breaks those erasures.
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
    // Removes --filial and its value together, so the rest still pairs up and the refusal is for
    // the missing name.
    semFilial.erase(semFilial.begin() + 5, semFilial.begin() + 7);
    std::vector<std::string> repetido = Completo();
    repetido.insert(repetido.end(), {"--perfil", "B"});
    // 31/02/2026 fails the day table, 2026-01-05 has the right length but no slashes, and the
    // second --perfil is refused although B is a valid value. The --senha list fails as unknown
    // before missing names are looked for.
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

// Every command shares the login and the branch and period; only the
// commands that take a profile and a purpose accept or need them.
TEST(ArquivoFiscal, EachCommandTakesItsOwnArguments) {
    std::vector<std::string> sef = Completo();
    sef[0] = "sef";
    sef.erase(sef.end() - 4, sef.end());
    std::vector<std::string> m1600 = Completo();
    m1600[0] = "1600";
    A::Pedido p;
    std::string erro;
    ASSERT_TRUE(A::LeArgumentos(sef, &p, &erro)) << erro;
    EXPECT_EQ(p.comando, "sef");
    EXPECT_EQ(p.perfil, 0);
    EXPECT_EQ(p.filial, 1u);
    ASSERT_TRUE(A::LeArgumentos(m1600, &p, &erro)) << erro;
    EXPECT_EQ(p.comando, "1600");
    EXPECT_EQ(p.perfil, 'A');
    // The last three lists are wrong only for their command: sef does not know --perfil, 1600
    // misses it, and sintegra is not in the table.
    std::vector<std::string> sefComPerfil = sef;
    sefComPerfil.insert(sefComPerfil.end(), {"--perfil", "A"});
    std::vector<std::string> m1600SemPerfil = m1600;
    m1600SemPerfil.erase(m1600SemPerfil.end() - 4, m1600SemPerfil.end());
    std::vector<std::string> desconhecido = Completo();
    desconhecido[0] = "sintegra";
    for (const auto& c : {sefComPerfil, m1600SemPerfil, desconhecido}) {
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
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before pasta_ is used.
        if (HasFatalFailure()) return;
        const std::string chave = pasta_.Arquivo("chave.pem");
        ASSERT_EQ(std::system(("openssl genrsa -out '" + chave + "' 1024 2>/dev/null").c_str()), 0);
        ::chmod(chave.c_str(), 0600);
        // The registry holds the key's path, not the key, so a test can take the file away and
        // leave the setting in place.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, chave));
    }
    int Executa(const std::string& senha, std::string* saida, std::string* erro,
                const std::vector<std::string>& argumentos = Completo()) {
        A::Pedido p;
        std::string e;
        // EXPECT is used because the ASSERT macros return void and this helper returns the exit
        // code.
        EXPECT_TRUE(A::LeArgumentos(argumentos, &p, &e)) << e;
        // Le rewinds and closes these, and a tmpfile is deleted on close, so each can be read
        // once.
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
    // Executa ends the name with a newline, which is dropped to get a usable path.
    const std::string nome = saida.substr(0, saida.size() - 1);
    EXPECT_TRUE(std::filesystem::exists(nome)) << nome;
    EXPECT_EQ(std::filesystem::path(nome).extension(), ".txt");
}

// The register 1600 and SEF II files through the same login.
TEST_F(ArquivoFiscalEfdCanal, OtherFilesThroughTheSameLogin) {
    const struct {
        const char* comando;
        bool perfil;
        const char* prefixo;
    } casos[] = {{"1600", true, "SPED_1600_"}, {"sef", false, "SEFIIPE.txt"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        std::vector<std::string> argumentos = Completo();
        argumentos[0] = c.comando;
        if (!c.perfil) argumentos.erase(argumentos.end() - 4, argumentos.end());
        std::string saida, erro;
        ASSERT_EQ(Executa("SUP123", &saida, &erro, argumentos), A::kGerado) << erro;
        const std::string nome = saida.substr(0, saida.size() - 1);
        EXPECT_TRUE(std::filesystem::exists(nome)) << nome;
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(std::filesystem::path(nome).filename().string().rfind(c.prefixo, 0), 0u);
    }
}

// A period each command refuses: said with the reason, and no file made.
TEST_F(ArquivoFiscalEfdCanal, RefusedPeriodSaysWhyAndMakesNoFile) {
    const std::string invertido = "A data final não pode ser anterior à data inicial.";
    const std::string mensal = "devem estar no mesmo mês";
    // These periods all parse, because LeArgumentos does not compare the dates; the refusal comes
    // from the command's function after login. 30/11/2026 to 01/12/2026 is two days but two
    // months, and lfpd's reversed period also crosses a month yet must report the order.
    const struct {
        const char* comando;
        const char* de;
        const char* ate;
        const std::string& motivo;
    } casos[] = {
        {"efd", "30/11/2026", "01/12/2026", mensal},
        {"efd", "30/12/2026", "02/01/2027", mensal},
        {"1600", "31/12/2026", "01/01/2027", mensal},
        {"efd", "31/12/2026", "29/12/2026", invertido},
        {"1600", "31/12/2026", "29/12/2026", invertido},
        {"sef", "31/12/2026", "29/12/2026", invertido},
        {"lfpd", "02/01/2027", "30/12/2026", invertido},
    };
    const std::string pasta = pasta_.Arquivo("inst/Arquivos-Eletronicos/DEMO");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.comando) + " " + c.de + " " + c.ate);
        std::vector<std::string> argumentos =
            Troca(Troca(Completo(), "--de", c.de), "--ate", c.ate);
        argumentos[0] = c.comando;
        // Procura cannot return null here, as each command listed is in the table.
        if (!A::Procura(c.comando)->perfilFinalidade)
            argumentos.erase(argumentos.end() - 4, argumentos.end());
        std::string saida, erro;
        EXPECT_EQ(Executa("SUP123", &saida, &erro, argumentos), A::kFalha);
        EXPECT_TRUE(saida.empty());
        EXPECT_NE(erro.find(c.motivo), std::string::npos) << erro;
        EXPECT_TRUE(!std::filesystem::exists(pasta) || std::filesystem::is_empty(pasta));
    }
}

// Without the signing key the refusal names the key it lacks.
TEST_F(ArquivoFiscalEfdCanal, RefusalWithoutTheSigningKeySaysWhy) {
    const std::string chave = pasta_.Arquivo("chave.pem");
    // The setting still points to the old path, which is why the message can name it.
    std::filesystem::rename(chave, chave + ".fora");
    std::string saida, erro;
    EXPECT_EQ(Executa("SUP123", &saida, &erro), A::kFalha);
    EXPECT_TRUE(saida.empty());
    EXPECT_NE(erro.find("chave de assinatura EAD"), std::string::npos) << erro;
    EXPECT_NE(erro.find(chave), std::string::npos) << erro;
}

// Login is refused before the command's function is called, so the text on erro is the login
// message and no file is made.
TEST_F(ArquivoFiscalEfdCanal, WrongPasswordIsRefusedWithoutAFile) {
    std::string saida, erro;
    EXPECT_EQ(Executa("errada", &saida, &erro), A::kFalha);
    EXPECT_TRUE(saida.empty());
    EXPECT_FALSE(erro.empty());
    EXPECT_FALSE(std::filesystem::exists(pasta_.Arquivo("inst/Arquivos-Eletronicos/DEMO")) &&
                 !std::filesystem::is_empty(pasta_.Arquivo("inst/Arquivos-Eletronicos/DEMO")));
}

}  // namespace
