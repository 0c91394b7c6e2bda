#include "simuladores/listagens/Listagem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "test/support/PastaTemporaria.h"

namespace {

using namespace listagens;

const char kArquivo[] =
    "RELATORIO\tCFE\tLoja Demo Ltda\r\n"
    "COLUNAS\t101/1/10\t102/32/12\r\n"
    "L\t000123\t10,00\r\n"
    "S\tARROZ\t10,00\r\n"
    "L\t000124\t5,50\r\n";

TEST(VbListagens, TakesOnlyTheBareNameOfE) {
    const struct {
        std::vector<std::string> argumentos;
        const char* nome;
    } casos[] = {
        {{"VbListagens", "-ECFEK3Z1.tmp", "-TV"}, "CFEK3Z1.tmp"},
        {{"VbListagens", "-ECFEK3Z1.tmp", "-TI"}, "CFEK3Z1.tmp"},
        {{"VbListagens", "-E../segredo", "-TV"}, ""},
        {{"VbListagens", "-E/etc/passwd"}, ""},
        {{"VbListagens", "-Eemp-X/CFE1.tmp"}, ""},
        {{"VbListagens", "-E"}, ""},
        {{"VbListagens", "-TV"}, ""},
        {{"VbListagens", "-EA.tmp", "-EB.tmp"}, ""},
        {{"VbListagens", "-EA.tmp", "--outro"}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos[1]);
        std::string erro;
        EXPECT_EQ(NomeArquivo(c.argumentos, &erro), c.nome);
        EXPECT_EQ(erro.empty(), *c.nome != 0);
    }
}

TEST(VbListagens, ReadsTheGeneratorFormat) {
    Listagem l;
    std::string erro;
    ASSERT_TRUE(Interpreta(kArquivo, &l, &erro)) << erro;
    EXPECT_EQ(l.codigo, "CFE");
    EXPECT_EQ(l.razaoSocial, "Loja Demo Ltda");
    EXPECT_EQ(l.quantidadeLinhas, 5u);
    ASSERT_EQ(l.linhas.size(), 3u);
    EXPECT_EQ(l.linhas[1], (std::vector<std::string>{"ARROZ", "10,00"}));
    EXPECT_EQ(l.subordinadas, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Formata(l),
              "Relatório CFE - Loja Demo Ltda\n000123 | 10,00\n    ARROZ | 10,00\n"
              "000124 | 5,50\n");
    EXPECT_FALSE(Interpreta("L\tx\r\n", &l, &erro));
    EXPECT_FALSE(erro.empty());
}

// The program itself: the file from the company folder, the log; a
// missing file is a clear error and a non-zero exit.
TEST(VbListagens, ProgramShowsTheFileAndLogsItsRun) {
    PastaTemporaria pasta;
    const std::string registro = pasta.Arquivo("registro");
    const std::string temporaria = pasta.Arquivo("tmp");
    ::mkdir(registro.c_str(), 0700);
    ::mkdir(temporaria.c_str(), 0700);
    const std::string privada = temporaria + "/vbqh-" + std::to_string(::getuid());
    ::mkdir(privada.c_str(), 0700);
    ::mkdir((privada + "/emp-EMP01").c_str(), 0700);
    std::ofstream(privada + "/emp-EMP01/CFEK3Z1.tmp", std::ios::binary) << kArquivo;
    const std::string ambiente = "VB_REGISTRY='" + registro + "' TMPDIR='" + temporaria +
                                 "' " VB_LISTAGENS " --texto";
    const std::string saida = pasta.Arquivo("saida.txt");
    EXPECT_EQ(std::system((ambiente + " -ECFEK3Z1.tmp -TV > '" + saida + "' 2>&1").c_str()), 0);
    std::stringstream mostrado;
    mostrado << std::ifstream(saida).rdbuf();
    EXPECT_NE(mostrado.str().find("    ARROZ | 10,00"), std::string::npos) << mostrado.str();
    std::stringstream log;
    log << std::ifstream(registro + "/listagens.log").rdbuf();
    EXPECT_EQ(log.str(), "-ECFEK3Z1.tmp -TV | " + privada + "/emp-EMP01/CFEK3Z1.tmp | 5\n");

    const int falta = std::system((ambiente + " -ECFEXXX9.tmp -TV > '" + saida + "' 2>&1").c_str());
    EXPECT_NE(falta, 0);
    std::stringstream erro;
    erro << std::ifstream(saida).rdbuf();
    EXPECT_NE(erro.str().find(ParaUtf8("não encontrado")), std::string::npos) << erro.str();
    EXPECT_NE(std::system((ambiente + " -E../x > /dev/null 2>&1").c_str()), 0);

    // Without --texto the report goes to a window: with no display there is
    // nothing to show it on, which is said, and nothing reaches the output.
    const std::string semTela = "env -u DISPLAY -u WAYLAND_DISPLAY VB_REGISTRY='" + registro +
                                "' TMPDIR='" + temporaria + "' " VB_LISTAGENS;
    EXPECT_NE(std::system((semTela + " -ECFEK3Z1.tmp -TV > '" + saida + "' 2>/dev/null").c_str()),
              0);
    std::stringstream vazio;
    vazio << std::ifstream(saida).rdbuf();
    EXPECT_EQ(vazio.str(), "");
}

TEST(VbListagens, WrapsAtTheLastBlankBeforeTheWidth) {
    const struct {
        const char* texto;
        std::vector<std::string> linhas;
    } casos[] = {
        {"000123 | ARROZ TIPO 1 | 10,00\n", {"000123 | ARROZ", "TIPO 1 | 10,00"}},
        {"curta\noutra\n", {"curta", "outra"}},
        {"PALAVRAMUITOCOMPRIDA X\n", {"PALAVRAMUITOCO", "MPRIDA X"}},
        {"    SUBORDINADALONGA A\n", {"    SUBORDINAD", "ALONGA A"}},
        {"exatamente 14\r\n", {"exatamente 14"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(QuebraLinhas(c.texto, 14), c.linhas);
    }
}

TEST(VbListagens, PdfBesideTheReportFileAndTextInUtf8) {
    EXPECT_EQ(CaminhoPDF("/tmp/vbqh-1/emp-DEMO/CFEK3Z1.tmp"), "/tmp/vbqh-1/emp-DEMO/CFEK3Z1.pdf");
    EXPECT_EQ(CaminhoPDF("/tmp/a.b/CFE"), "/tmp/a.b/CFE.pdf");
    Listagem l;
    std::string erro;
    ASSERT_TRUE(Interpreta(kArquivo, &l, &erro));
    EXPECT_EQ(TextoSalvo(l), "Relat\xC3\xB3rio CFE - Loja Demo Ltda\r\n000123 | 10,00\r\n"
                             "    ARROZ | 10,00\r\n000124 | 5,50\r\n");
}

}  // namespace
