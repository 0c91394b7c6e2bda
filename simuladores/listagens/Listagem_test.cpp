#include "simuladores/listagens/Listagem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "test/support/PastaTemporaria.h"

namespace {

using namespace listagens;

// Two coupons, the first with two items: a main line carries its first
// item; the subordinate line sends the main-line fields empty. No coupon
// has a client.
const char kArquivo[] =
    "RELATORIO\tCFE\tLoja Demo Ltda\r\n"
    "COLUNAS\t101/1/8\t110/1/26\t121/32/16\t203/1/200\t219/32/16\r\n"
    "COLUNAS-SUBORDINADAS\t101/1/1\t110/1/1\t121/32/1\t203/1/200\t219/32/16\r\n"
    "L\t000123\t\t1.210,00\tARROZ\t10,00\r\n"
    "S\t\t\t\tFEIJAO\t1.200,00\r\n"
    "L\t000124\t\t5,50\tACUCAR\t5,50\r\n";

// As a person reads it: the report's title, the ERP's column titles (the
// client's column, empty throughout, left out), one row a coupon with its
// items under it, amounts right-aligned, the count and the totals.
const char kTexto[] =
    "Cupons Fiscais Emitidos - Relatório CFE\n"
    "Loja Demo Ltda\n"
    "\n"
    "   COO  Total a Pagar\n"
    "------  -------------\n"
    "    Produto  Total Item\n"
    "    -------  ----------\n"
    "\n"
    "000123       1.210,00\n"
    "    ARROZ         10,00\n"
    "    FEIJAO     1.200,00\n"
    "\n"
    "000124           5,50\n"
    "    ACUCAR         5,50\n"
    "\n"
    "Totais: 2 registros, 3 detalhes\n"
    "             1.215,50\n"
    "               1.215,50\n";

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
    EXPECT_EQ(l.quantidadeLinhas, 6u);
    ASSERT_EQ(l.linhas.size(), 3u);
    EXPECT_EQ(l.linhas[1], (std::vector<std::string>{"", "", "", "FEIJAO", "1.200,00"}));
    EXPECT_EQ(l.subordinadas, (std::vector<bool>{false, true, false}));
    ASSERT_EQ(l.colunas.size(), 5u);
    EXPECT_EQ(l.colunas[2], (ColunaArquivo{121, 32, 16}));
    EXPECT_EQ(l.colunasSubordinadas[2], (ColunaArquivo{121, 32, 1}));
    EXPECT_EQ(Formata(l), kTexto);
    EXPECT_FALSE(Interpreta("L\tx\r\n", &l, &erro));
    EXPECT_FALSE(erro.empty());
}

// A report the ERP has no labels for shows its field codes; a text wider
// than a column may be is cut; a number column is not summed.
TEST(VbListagens, UnknownReportShowsItsCodesAndCutsLongTexts) {
    Listagem l;
    std::string erro;
    ASSERT_TRUE(Interpreta("RELATORIO\tXYZ\tLoja\r\nCOLUNAS\t101/1/80\t102/32/16\r\n"
                           "L\tPRODUTO COM UM NOME BEM COMPRIDO QUE PASSA DA LARGURA\t-1.000,5\r\n"
                           "L\tB\t2,25\r\n",
                           &l, &erro))
        << erro;
    EXPECT_EQ(Formata(l),
              "Relatório XYZ\nLoja\n\n"
              "Campo 101                                 Campo 102\n"
              "----------------------------------------  ---------\n"
              "PRODUTO COM UM NOME BEM COMPRIDO QUE PA~   -1.000,5\n"
              "B                                              2,25\n"
              "\nTotais: 2 registros\n\n");
}

// Value columns sum their rows exactly, whatever decimals each row brings.
TEST(VbListagens, TotalsAreExactSumsOfTheRows) {
    Listagem l;
    std::string erro;
    ASSERT_TRUE(Interpreta("RELATORIO\tTVE\tLoja\r\nCOLUNAS\t202/1/20\t204/34/16\t209/32/16\r\n"
                           "L\tA\t1,500\t0,10\r\nL\tB\t2\t0,20\r\nL\tC\t0,25\t-1.000,00\r\n",
                           &l, &erro))
        << erro;
    const std::string texto = Formata(l);
    EXPECT_NE(texto.find("Total de Vendas - Relatório TVE\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("\nTotais: 3 registros\n          3,750    -999,70\n"),
              std::string::npos)
        << texto;
}

// A cancelled coupon and a cancelled item are listed with their situation
// but stay out of the totals; the cancelled coupon shows no change (its
// amount due negated). The same for the payments per coupon.
TEST(VbListagens, TotalsLeaveOutCancelledCouponsAndItems) {
    const struct {
        const char* arquivo;
        std::vector<std::string> somas;
        std::vector<std::string> somasDetalhes;
    } casos[] = {
        {"RELATORIO\tCFE\tLoja\r\n"
         "COLUNAS\t101/1/6\t121/32/16\t122/32/16\t129/1/12\t217/1/12\t219/32/16\r\n"
         "L\t000010\t10,00\t0,00\tEmitido\tEmitido\t6,00\r\n"
         "S\t\t\t\t\tCancelado\t2,50\r\n"
         "S\t\t\t\t\tEmitido\t4,00\r\n"
         "L\t000011\t7,30\t-7,30\tCancelado\tEmitido\t7,30\r\n"
         "L\t000012\t3,00\t2,00\tNF c/ CF Cancelado\tEmitido\t3,00\r\n"
         "L\t000013\t1,10\t0,90\tEmitido\tEmitido\t1,10\r\n",
         {"11,10", "0,90"},
         {"11,10"}},
        {"RELATORIO\tPGT\tLoja\r\n"
         "COLUNAS\t106/1/6\t111/1/12\t124/32/16\t126/32/16\t201/32/16\r\n"
         "L\t000010\tEmitido\t10,00\t0,00\t10,00\r\n"
         "L\t000011\tCancelado\t7,30\t-7,30\t7,30\r\n",
         {"10,00", "0,00"},
         {"10,00"}},
    };
    auto palavras = [](const std::string& linha) {
        std::istringstream entrada(linha);
        std::vector<std::string> p;
        for (std::string w; entrada >> w;) p.push_back(w);
        return p;
    };
    for (const auto& c : casos) {
        Listagem l;
        std::string erro;
        ASSERT_TRUE(Interpreta(c.arquivo, &l, &erro)) << erro;
        const std::string texto = Formata(l);
        std::vector<std::string> linhas;
        std::istringstream entrada(texto);
        for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
        size_t i = 0;
        while (i < linhas.size() && linhas[i].rfind("Totais: ", 0) != 0) ++i;
        ASSERT_LT(i + 2, linhas.size()) << texto;
        EXPECT_EQ(palavras(linhas[i + 1]), c.somas) << texto;
        EXPECT_EQ(palavras(linhas[i + 2]), c.somasDetalhes) << texto;
        EXPECT_EQ(texto.find("-7,30"), std::string::npos) << texto;
        EXPECT_NE(texto.find("Cancelado"), std::string::npos) << texto;
    }
}

// Money the file sends with four decimals ("93,8300") shows with two, and a
// quantity column is summed only when its rows share one unit: units and
// litres were added up.
TEST(VbListagens, MoneyShowsTwoDecimalsAndQuantitiesOfMixedUnitsAreNotSummed) {
    const struct {
        const char* arquivo;
        std::vector<std::string> totais;  // the words of the rows' sums
        const char* naoContem;
    } casos[] = {
        {"RELATORIO\tTOT\tLoja\r\nCOLUNAS\t201/1/20\t202/34/16\t203/34/16\r\n"
         "L\tDinheiro\t93,8300\t0,0000\r\nL\tTroco\t0,0000\t1,2500\r\n",
         {"93,83", "1,25"}, "93,8300"},
        {"RELATORIO\tTVE\tLoja\r\nCOLUNAS\t202/1/20\t203/1/6\t204/34/16\t209/32/16\r\n"
         "L\tA\tUN\t2,000\t1,00\r\nL\tB\tLT\t1,500\t2,00\r\n",
         {"3,00"}, "3,500"},
        {"RELATORIO\tTVE\tLoja\r\nCOLUNAS\t202/1/20\t203/1/6\t204/34/16\t209/32/16\r\n"
         "L\tA\tUN\t2,000\t1,00\r\nL\tB\tUN\t1,500\t2,00\r\n",
         {"3,500", "3,00"}, nullptr},
    };
    for (const auto& c : casos) {
        Listagem l;
        std::string erro;
        ASSERT_TRUE(Interpreta(c.arquivo, &l, &erro)) << erro;
        const std::string texto = Formata(l);
        std::vector<std::string> palavras;
        bool depois = false;
        std::istringstream entrada(texto);
        for (std::string linha; std::getline(entrada, linha);) {
            if (depois) {
                std::istringstream p(linha);
                for (std::string w; p >> w;) palavras.push_back(w);
            }
            depois = depois || linha.rfind("Totais: ", 0) == 0;
        }
        EXPECT_EQ(palavras, c.totais) << texto;
        if (c.naoContem) EXPECT_EQ(texto.find(c.naoContem), std::string::npos) << texto;
    }
    // A value whose dropped decimals are not zeros shows whole.
    Listagem l;
    std::string erro;
    ASSERT_TRUE(Interpreta("RELATORIO\tTOT\tLoja\r\nCOLUNAS\t201/1/20\t202/34/16\r\n"
                           "L\tCheque\t1,0050\r\n",
                           &l, &erro))
        << erro;
    EXPECT_NE(Formata(l).find("1,0050"), std::string::npos) << Formata(l);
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
    EXPECT_EQ(mostrado.str(), ParaUtf8(kTexto));
    std::stringstream log;
    log << std::ifstream(registro + "/listagens.log").rdbuf();
    EXPECT_EQ(log.str(), "-ECFEK3Z1.tmp -TV | " + privada + "/emp-EMP01/CFEK3Z1.tmp | 6\n");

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
    std::string salvo;
    for (char c : ParaUtf8(kTexto)) salvo += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(TextoSalvo(l), salvo);
    EXPECT_EQ(salvo.rfind("Cupons Fiscais Emitidos - Relat\xC3\xB3rio CFE\r\n", 0), 0u);
}

}  // namespace
