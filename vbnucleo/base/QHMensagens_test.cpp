/*
 * Tests the message file reader, the boxes and the fatal report. The fixture points the registry
 * at a temporary folder, and each test writes its own messages file there before reading through
 * the public functions. Boxes are caught by a fake presenter, which records them and plays back
 * scripted answers. The fatal tests need no messages file, and the last test reads the project's
 * real one when it is present.
 */
#include "vbnucleo/base/QHMensagens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/ServidorPerdido.h"

namespace {

// The messages file is not created here, only its path is prepared, so a test that does not call
// Escreve sees a missing file.
class QHMensagens : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before GravaTexto, so that the write below already goes to the temporary registry.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             pasta_.Caminho());
        arquivo_ = pasta_.Arquivo("zvqhmens.txt");
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    // The temporary stream closes at the end of the statement, so the data is on disk before the
    // next read. Binary mode keeps CR and LF exactly as given, and each call replaces the whole
    // file.
    void Escreve(const std::string& dados) { std::ofstream(arquivo_, std::ios::binary) << dados; }
    std::string Le(int32_t numero) {
        // Starts as true so that a reader that forgets to clear it fails the test.
        bool erro = true;
        std::string r = LeMensagem(numero, erro);
        EXPECT_FALSE(erro) << r;
        return r;
    }

    PastaTemporaria pasta_;
    std::string arquivo_;
};

}  // namespace

// The target is the second line, so a match also proves that the first was passed over. In "
// 0018-   Texto" the field is "  0018", the dash is the separator, and the blanks before the text
// are stripped. The last case has no line break and ends with the file.
TEST_F(QHMensagens, NumberFieldIsReadAsAtoi) {
    struct Caso {
        const char* linha;
    } casos[] = {{"000018 Texto\r\n"},
                 {"    18 Texto\r\n"},
                 {"18     Texto\r\n"},
                 {"  0018-   Texto\r\n"},
                 {"000018 Texto"}};
    for (const auto& c : casos) {
        Escreve(std::string("000001 Outra\r\n") + c.linha);
        EXPECT_EQ(Le(18), "Texto") << c.linha;
    }
}

TEST_F(QHMensagens, BackslashEscapesAndFirstLineWins) {
    // The first line ends in a lone backslash before the CR: the CR is cut first, so the backslash
    // is the last character and is dropped. The bytes above 0x7F must come back unchanged.
    Escreve(
        "000005 Um\\nDois\\\\ \\Tr\\\"es\\\r\n"
        "000007 Primeira\r\n"
        "000007 Segunda\r\n"
        "000009 Cota\xe7\xe3o\n");
    EXPECT_EQ(Le(5), "Um\nDois\\ Tr\"es");
    EXPECT_EQ(Le(7), "Primeira");
    // A file with LF-only lines still reads.
    EXPECT_EQ(Le(9), "Cota\xe7\xe3o");
}

// The filler stops at 65520 bytes, so the 72-byte line of message 2 has 16 bytes in the first
// block and the rest beyond it. It is found only if the second read starts at that line.
TEST_F(QHMensagens, LineAcrossTheBlockBoundaryIsFoundWhole) {
    std::string dados;
    int n = 100;
    // The bound leaves at most 20 bytes of the block free, fewer than the last line needs, so that
    // line is sure to cross the boundary.
    while (dados.size() < 65536 - 20) {
        char linha[64];
        std::snprintf(linha, sizeof linha, "%06d Mensagem de enchimento %d\r\n", n, n);
        dados += linha;
        ++n;
    }
    dados += "000002 " + std::string(60, 'x') + "fim\r\n";
    Escreve(dados);
    EXPECT_EQ(Le(2), std::string(60, 'x') + "fim");
    // The last filler line ends just before the cut line and must still be found in the first
    // block.
    EXPECT_EQ(Le(n - 1), "Mensagem de enchimento " + std::to_string(n - 1));
}

// The first block holds no line break, so the reader cannot advance and gives up; message 2 behind
// the long line is reported as not found.
TEST_F(QHMensagens, LineLongerThanTheBlockEndsWithNotFound) {
    Escreve("000001 " + std::string(70000, 'x') + "\r\n000002 Depois\r\n");
    bool erro = false;
    std::string r = LeMensagem(2, erro);
    EXPECT_TRUE(erro);
    EXPECT_EQ(r, "Não foi possível encontrar a mensagem 2. Atualize o arquivo " + arquivo_ + " ");
}

// The order matters: the file must be missing at first, then exist without message 3, and the
// registry value goes last because the other two steps need it.
TEST_F(QHMensagens, ErrorTextsSayWhatIsMissing) {
    bool erro = false;
    std::string r = LeMensagem(1, erro);
    EXPECT_TRUE(erro);
    EXPECT_EQ(r, "Não foi possível abrir o arquivo texto de Mensagens " + arquivo_ +
                     ". Caso o caminho esteja correto, atualize o arquivo em questão.");
    Escreve("000001 Um\r\n");
    r = LeMensagem(3, erro);
    EXPECT_TRUE(erro);
    EXPECT_EQ(r, "Não foi possível encontrar a mensagem 3. Atualize o arquivo " + arquivo_ + " ");
    Registro::ApagaValor(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens");
    r = LeMensagem(1, erro);
    EXPECT_TRUE(erro);
    EXPECT_EQ(r, "Não foi possível ler do registry o diretório de mensagens");
}

TEST_F(QHMensagens, MostraMensagemShowsTextOrWarnsAndAnswersZero) {
    ApresentadorFalso falso;
    // Message 11 ends before the text column and message 12 has only blanks there; both are found,
    // with an empty text.
    Escreve("000010 Deseja continuar?\r\n000011\r\n000012      \r\n");
    falso.respostas = {IDYES};
    EXPECT_EQ(MostraMensagem(10, MB_YESNO | MB_ICONQUESTION), IDYES);
    ASSERT_EQ(falso.caixas.size(), 1u);
    EXPECT_EQ(falso.caixas[0].numero, 10);
    EXPECT_EQ(falso.caixas[0].texto, "Deseja continuar?");
    EXPECT_EQ(falso.caixas[0].titulo, "RE RUR");
    EXPECT_EQ(falso.caixas[0].estilo, MB_YESNO | MB_ICONQUESTION);
    // Empty texts show nothing.
    EXPECT_EQ(MostraMensagem(11, MB_OK), 0);
    EXPECT_EQ(MostraMensagem(12, MB_OK), 0);
    EXPECT_EQ(falso.caixas.size(), 1u);
    // A missing message is a warning that answers 0, even when Yes is scripted.
    falso.respostas = {IDYES};
    EXPECT_EQ(MostraMensagem(99, MB_YESNO), 0);
    ASSERT_EQ(falso.caixas.size(), 2u);
    EXPECT_EQ(falso.caixas[1].estilo, MB_OK | MB_ICONWARNING);
    EXPECT_NE(falso.caixas[1].texto.find("mensagem 99"), std::string::npos);
}

// No answers are scripted, so resposta is what the fake gives by default: No for the question and
// OK for the others. Kinds 0 and 77 are not defined and must fall to the warning style.
TEST_F(QHMensagens, MostraMensagemTextoMapsKinds) {
    ApresentadorFalso falso;
    struct Caso {
        int32_t tipo;
        uint32_t estilo;
        int resposta;
    } casos[] = {
        {1, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
        {2, MB_OK | MB_ICONERROR, IDOK},
        {4, MB_OK | MB_ICONINFORMATION, IDOK},
        {3, MB_OK | MB_ICONWARNING, IDOK},
        {0, MB_OK | MB_ICONWARNING, IDOK},
        {77, MB_OK | MB_ICONWARNING, IDOK},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(MostraMensagemTexto(c.tipo, "x"), c.resposta) << c.tipo;
        EXPECT_EQ(falso.caixas.back().estilo, c.estilo) << c.tipo;
    }
}

TEST(QHMensagensFatal, ReportText) {
    EXPECT_EQ(MontaRelatorioErroFatal(0x800407C8u, 12, 1157, "QHTrataDadosCupomFiscal.cpp", 345,
                                      "Jul 10 2015 11:26:59"),
              "Informações para a identificação da causa do erro:\n"
              "HR: -2147219512 - Facility: 4 - Code: 1992\n"
              "Nro.: 12\n"
              "Componente: 1157\n"
              "Fonte: QHTrataDadosCupomFiscal.cpp\n"
              "Linha: 345\n"
              "Compilação: Jul 10 2015 11:26:59");
}

// A program whose server had gone showed only the status: the words come
// first, the details for support after them.
TEST(QHMensagensFatal, LostServerIsSaidInWordsBeforeTheDetails) {
    const std::string texto = MontaRelatorioErroFatal(0x800706BAu, 0, 1, "a.cpp", 2, "x");
    // rfind with position 0 can match only at the start, so this checks that the report begins
    // with the sentence.
    EXPECT_EQ(texto.rfind("A conexão com o servidor foi perdida.", 0), 0u) << texto;
    EXPECT_NE(texto.find("\n\nInformações para a identificação"), std::string::npos)
        << texto;
}

// A program whose server was restarted under it got an unknown-session
// answer and showed its bare status: it is said as a lost connection.
TEST(QHMensagensFatal, LostSessionIsSaidInWordsBeforeTheDetails) {
    const std::string texto = MontaRelatorioErroFatal(static_cast<uint32_t>(kHrSessaoPerdida), 0,
                                                      1, "a.cpp", 2, "x");
    EXPECT_EQ(texto.rfind("A conexão com o servidor foi perdida.", 0), 0u) << texto;
    // A refused right is no lost connection.
    EXPECT_EQ(MontaRelatorioErroFatal(0x80070005u, 0, 1, "a.cpp", 2, "x").find("A conexão"),
              std::string::npos);
}

TEST(QHMensagensFatal, ReportGoesThroughThePresenterThenExitsWith3) {
    ApresentadorFalso falso;
    try {
        // The "%s" in the source name must reach the report as plain text, which shows that the
        // name is passed as an argument and not used as a format.
        ReportaErroFatal(0x80004005u, 1, 1151, "a%s.cpp", 2, __DATE__ " " __TIME__);
        FAIL() << "returned";
    } catch (const SaidaDoProcesso& s) {
        EXPECT_EQ(s.codigo, 3);
    }
    ASSERT_EQ(falso.fatais.size(), 1u);
    EXPECT_EQ(falso.fatais[0].estilo, MB_OK | MB_ICONERROR);
    EXPECT_NE(falso.fatais[0].texto.find("Fonte: a%s.cpp\n"), std::string::npos);
    EXPECT_TRUE(falso.caixas.empty());
}

// Runs in a child process without the fake, so the real exit code is seen. The pattern is matched
// against the child's error output and stops before the accented letters of the word.
TEST(QHMensagensFatalDeathTest, ProcessEndsWithCode3) {
    EXPECT_EXIT(ReportaErroFatal(0x80004005u, 1, 1151, "f.cpp", 2, "x"), testing::ExitedWithCode(3),
                "Compila");
}

TEST(QHMensagensArquivo, ShippedMessagesFileReads) {
    const char* raiz = std::getenv("VB_SOURCE_DIR");
    // An empty variable counts as unset, and the path compiled in is used instead. The file is
    // read by path, without the registry.
    std::string arquivo = std::string(raiz && *raiz ? raiz : VB_SOURCE_DIR) + "/dados/zvqhmens.txt";
    if (!std::filesystem::exists(arquivo)) GTEST_SKIP() << arquivo << " not there yet";
    bool erro = true;
    std::string texto = LeMensagemDoArquivo(arquivo, 18, erro);
    EXPECT_FALSE(erro) << texto;
    EXPECT_FALSE(texto.empty());
}
