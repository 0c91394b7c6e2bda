// The fiscal menu's "Vendas do Período" and the launcher's Ato COTEPE
// 35/2005 and SEF II dialogs make, through their dialogs' logic, the same
// file the command line makes for the same request, over the demo company
// on loopback.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "vbarquivofiscal/logica/ArquivoFiscal.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbservidor/logica/ServidorDemoTeste.h"
#include "vbtelas/menufiscal/LogicaArquivosFisco.h"
#include "vbtelas/menufiscal/LogicaVendasPeriodo.h"

namespace {

// Read in binary so that the comparison is byte for byte. A file that does not open gives an empty
// string, not an error, so callers must rule out an empty expected text first.
std::string LeTudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Adds to the demo server a signing key made afresh for each test. The command and the dialog run
// inside one test, so both find the same key.
class DialogoIgualComando : public ServidorDemoTeste {
protected:
    void SetUp() override {
        ServidorDemoTeste::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function; without this check
        // the set-up would go on over a server that did not start.
        if (HasFatalFailure()) return;
        const std::string chave = pasta_.Arquivo("chave.pem");
        ASSERT_EQ(std::system(("openssl genrsa -out '" + chave + "' 1024 2>/dev/null").c_str()), 0);
        ::chmod(chave.c_str(), 0600);
        // The setting holds the key file's path, not the key itself.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, chave));
    }
};

// The command's file for the request, read and then removed.
std::string ArquivoDoComando(const std::vector<std::string>& argumentos, CQHBufferDados* conexao,
                             std::string* caminho) {
    CArquivoFiscal::Pedido p;
    std::string erro;
    EXPECT_TRUE(CArquivoFiscal::LeArgumentos(argumentos, &p, &erro)) << erro;
    // Temporary streams stand in for stdout and stderr, so the printed path can be read back.
    std::FILE* saida = std::tmpfile();
    std::FILE* erros = std::tmpfile();
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. The connection is the caller's and is used again for the dialog afterwards.
    EXPECT_EQ(CArquivoFiscal::Executa(p, "SUP123", conexao, saida, erros), CArquivoFiscal::kGerado);
    std::rewind(saida);
    char linha[1024] = {};
    const bool leu = std::fgets(linha, sizeof linha, saida) != nullptr;
    std::fclose(saida);
    std::fclose(erros);
    // Nothing printed: *caminho keeps its value and the empty result stops the caller at its
    // ASSERT_FALSE.
    if (!leu) return {};
    *caminho = linha;
    if (!caminho->empty() && caminho->back() == '\n') caminho->pop_back();
    std::string conteudo = LeTudo(*caminho);
    // Removed before the dialog runs: should the dialog pick the same name, what is read later can
    // only be what the dialog wrote.
    std::filesystem::remove(*caminho);
    return conteudo;
}

TEST_F(DialogoIgualComando, SalesOfPeriodFileEqualsTheCommandLinesFile) {
    CQHBufferDados conexao;
    std::string doComando;
    const std::string esperado = ArquivoDoComando(
        {"efd", "--empresa", "DEMO", "--usuario", "SUPERVISOR", "--filial", "1", "--de",
         "05/01/2026", "--ate", "05/01/2026", "--perfil", "A", "--finalidade", "0"},
        &conexao, &doComando);
    // Without this, two missing files would compare as equal empty strings.
    ASSERT_FALSE(esperado.empty());

    // The dialog's logic on the same logged-in connection, as the menu's own.
    ApresentadorFalso apresentador;
    // Declared after conexao, so it is destroyed before the connection it points to.
    CQHBaseParaRotinas dono;
    dono.SetConexoes(&conexao);
    ASSERT_GE(dono.Inicializa("DEMO", 1, 0), 0);
    LogicaVendasPeriodo::Escolha e;
    e.filial = 1;
    // Dates are numbers in the order year, month, day: the command's 05/01/2026 is 20260105 here.
    e.dataInicial = e.dataFinal = 20260105;
    // Index 0 answers to the command's "--perfil A".
    e.perfil = 0;
    e.finalidade = 0;
    ASSERT_TRUE(LogicaVendasPeriodo::ValidaDados(e).Aceito());
    std::string nome;
    ASSERT_TRUE(LogicaVendasPeriodo::Gera(dono, e, nome));
    EXPECT_EQ(LeTudo(nome), esperado);
    // Here the path comes back in nome and success shows no message box, unlike the dialogs tested
    // below.
    EXPECT_TRUE(apresentador.caixas.empty());
}

// The launcher's Ato COTEPE 35/2005 and SEF II dialogs: their check, then
// their run, give the command's file for the same branch and dates.
struct DialogoFisco {
    // The command's first argument, and also the name of the test instance.
    const char* comando;
    LogicaArquivosFisco::Recusa (*valida)(const LogicaArquivosFisco::Escolha&);
    bool (*gera)(CQHBaseParaRotinas&, const LogicaArquivosFisco::Escolha&);
};

class DialogoFiscoIgualComando : public DialogoIgualComando,
                                 public ::testing::WithParamInterface<DialogoFisco> {};

TEST_P(DialogoFiscoIgualComando, DialogsFileEqualsTheCommandLinesFile) {
    const DialogoFisco& d = GetParam();
    CQHBufferDados conexao;
    std::string doComando;
    const std::string esperado =
        ArquivoDoComando({d.comando, "--empresa", "DEMO", "--usuario", "SUPERVISOR", "--filial",
                          "1", "--de", "01/01/2026", "--ate", "31/01/2026"},
                         &conexao, &doComando);
    ASSERT_FALSE(esperado.empty());

    ApresentadorFalso apresentador;
    CQHBaseParaRotinas dono;
    dono.SetConexoes(&conexao);
    ASSERT_GE(dono.Inicializa("DEMO", 1, 0), 0);
    LogicaArquivosFisco::Escolha e;
    e.filial = 1;
    e.dataInicial = 20260101;
    e.dataFinal = 20260131;
    ASSERT_TRUE(d.valida(e).Aceito());
    // No path is returned, so it has to be taken from the message shown.
    ASSERT_TRUE(d.gera(dono, e));
    // One box, naming the file the dialog made.
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    const std::string& texto = apresentador.caixas[0].texto;
    // The path is absolute, so the first slash starts it; this holds only while the message has no
    // slash before the path.
    const std::size_t inicio = texto.find('/');
    ASSERT_NE(inicio, std::string::npos) << texto;
    std::string nome = texto.substr(inicio);
    // Cut at the closing bracket or line end: "(/tmp/a.txt)" would give "/tmp/a.txt". With none of
    // them found, the rest of the text is kept whole.
    nome = nome.substr(0, nome.find_first_of(")\r\n"));
    EXPECT_EQ(LeTudo(nome), esperado) << nome;
}

// The last argument names each instance by its command, so those strings must be unique and made
// of characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Dialogos, DialogoFiscoIgualComando,
    ::testing::Values(DialogoFisco{"lfpd", &LogicaArquivosFisco::ValidaCotepe3505,
                                   &LogicaArquivosFisco::GeraArquivoCotepe3505},
                      DialogoFisco{"sef", &LogicaArquivosFisco::ValidaSefII,
                                   &LogicaArquivosFisco::GeraArquivoSefII}),
    [](const ::testing::TestParamInfo<DialogoFisco>& i) { return std::string(i.param.comando); });

}  // namespace
