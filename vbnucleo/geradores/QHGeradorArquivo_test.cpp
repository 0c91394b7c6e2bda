/*
 * Exercises the generator base class through a small subclass that opens its protected helpers.
 * The first tests need no settings: they sort lines held in memory, read numbers and values from
 * text, and write or digest files in a temporary folder. Two fixtures then point VB_REGISTRY at a
 * settings store inside their own folder, one for the destination folder and its messages, the
 * other for a signing key made on the spot. Those settings must be in place before a generator or
 * signature call reads them, which is why SetUp writes them.
 */
#include "vbnucleo/geradores/QHGeradorArquivo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/base/QHPastas.h"

namespace fs = std::filesystem;

namespace {

// The base has a pure virtual GetNomeArquivo, so a concrete class is needed to create objects. The
// using declarations make the protected members public for the tests.
class GeradorTeste : public CQHGeradorArquivo {
public:
    std::string GetNomeArquivo() override { return "TESTE.TXT"; }

    using CQHGeradorArquivo::ComparaOrdenacao;
    using CQHGeradorArquivo::EscreveLinhas;
    using CQHGeradorArquivo::GerarMD5Arquivo;
    using CQHGeradorArquivo::GetDiretorioDestino;
    using CQHGeradorArquivo::GravaConteudo;
    using CQHGeradorArquivo::NewLine;
    using CQHGeradorArquivo::Ordena;
    using CQHGeradorArquivo::RecuperaNumero;
    using CQHGeradorArquivo::RecuperaValor;
};

using Linhas = CQHGeradorArquivo::Linhas;

// One layout entry in short form; leaving out the third value gives an ascending field.
struct Campo {
    uint16_t numero;
    uint16_t tamanho;
    bool decrescente = false;
};

CQHGeradorArquivo::Leiaute Monta(std::initializer_list<Campo> campos) {
    CQHGeradorArquivo::Leiaute leiaute;
    for (const Campo& c : campos) {
        // Zeroed on each round, so layout members not set here hold no leftover values.
        REG_QH_CAMPO_LEIAUTE campo{};
        campo.NumeroCampo = c.numero;
        campo.Tamanho = c.tamanho;
        campo.Decrescente = c.decrescente ? 1 : 0;
        leiaute.Adiciona(campo);
    }
    return leiaute;
}

std::string LeTudo(const std::string& caminho) {
    // Binary mode keeps CR LF and zero bytes as they are on disk.
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void Grava(const std::string& caminho, const std::string& conteudo) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // caller can read the file at once.
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << conteudo;
}

// Lines of record 1: kind (2), code (3), amount (4).
const CQHGeradorArquivo::Leiaute kLinha = Monta({{101, 2}, {102, 3}, {103, 4}});

// With kLinha the fields start at bytes 0, 2 and 5, and a line is 9 bytes wide. The start comes
// from the line layout but the width from the sort layout. In "part of a field" only two bytes
// from byte 5 count, so "0199" and "0100" are both "01" and keep their order, though the full
// fields would swap them.
TEST(CQHGeradorArquivo, SortsByTheSortLayoutFields) {
    // Its bytes go on past the zero: "A10", zero, "19999".
    const std::string linhaComZero = std::string("A10") + '\0' + "19999";
    // In the short-line case "B1002" ends at byte 5, so its amount is empty and sorts before "00",
    // which sorts before "0000". The zero-byte line ends at byte 3 and is empty there too. In the
    // unsigned case 0xE7 is 231 and follows 'z' (122); as a signed char it would be negative and
    // come first. Field 999 is not in kLinha, so it starts at byte 9, where "ZZ", "AA" and "MM"
    // stand.
    const struct {
        const char* nome;
        CQHGeradorArquivo::Leiaute ordenacao;
        Linhas linhas;
        Linhas esperadas;
    } casos[] = {
        {"one field ascending",
         Monta({{102, 3}}),
         {"B1003X", "A1001Z", "C1002Y"},
         {"A1001Z", "C1002Y", "B1003X"}},
        {"one field descending",
         Monta({{102, 3, true}}),
         {"B10030000", "A10010000", "C10020000"},
         {"B10030000", "C10020000", "A10010000"}},
        {"first ascending, second descending",
         Monta({{101, 2}, {103, 4, true}}),
         {"B10010005", "A10020001", "B10030009", "A10040007"},
         {"A10040007", "A10020001", "B10030009", "B10010005"}},
        {"sort order differs from line order",
         Monta({{103, 4}, {101, 2, true}}),
         {"A10010005", "B10020005", "C10030001"},
         {"C10030001", "B10020005", "A10010005"}},
        {"part of a field",
         Monta({{103, 2}}),
         {"A10019900", "A10020199", "A10030100"},
         {"A10020199", "A10030100", "A10019900"}},
        {"bytes compare unsigned",
         Monta({{101, 2}}),
         {"\xE7\x41", "zA", "AA"},
         {"AA", "zA", "\xE7\x41"}},
        {"a field the line layout lacks starts after all its fields",
         Monta({{999, 2}}),
         {"A10010000ZZ", "B10020000AA", "C10030000MM"},
         {"B10020000AA", "C10030000MM", "A10010000ZZ"}},
        {"a short line compares as if it ended there",
         Monta({{103, 4}}),
         {"A10010001", "B1002", "C100300", "D10040000"},
         {"B1002", "C100300", "D10040000", "A10010001"}},
        {"descending puts short lines last",
         Monta({{103, 4, true}}),
         {"B1002", "A10010001", "C100300"},
         {"A10010001", "C100300", "B1002"}},
        {"a zero byte ends the line",
         Monta({{103, 4}}),
         {"B10010005", linhaComZero},
         {linhaComZero, "B10010005"}},
        {"equal keys keep their order",
         Monta({{101, 2}}),
         {"B1003", "A1002", "B1001", "A1009", "B1000"},
         {"A1002", "A1009", "B1003", "B1001", "B1000"}},
        {"no sort fields keeps the order", Monta({}), {"C", "A", "B"}, {"C", "A", "B"}},
        {"no lines", Monta({{101, 2}}), {}, {}},
    };
    for (const auto& c : casos) {
        // Ordena rearranges the list it is given, so it works on a copy of the constant case.
        Linhas linhas = c.linhas;
        GeradorTeste::Ordena(c.ordenacao, kLinha, linhas);
        EXPECT_EQ(linhas, c.esperadas) << c.nome;
    }
}

TEST(CQHGeradorArquivo, ComparisonFollowsTheLayoutsOfTheLastSort) {
    Linhas nenhuma;
    // Ordena stores both layouts before it returns early for fewer than two lines, so sorting an
    // empty list is enough to set up ComparaOrdenacao on this thread.
    GeradorTeste::Ordena(Monta({{101, 2}, {103, 4, true}}), kLinha, nenhuma);
    // The kind decides alone: "A1" comes before "B1", and the amounts 0005 and 0009 are not
    // reached.
    EXPECT_LT(GeradorTeste::ComparaOrdenacao("A10010005", "B10010009"), 0);
    EXPECT_GT(GeradorTeste::ComparaOrdenacao("B10010005", "A10010009"), 0);
    // Same kind: the descending amount decides.
    EXPECT_LT(GeradorTeste::ComparaOrdenacao("A10010009", "A10010005"), 0);
    EXPECT_GT(GeradorTeste::ComparaOrdenacao("A10010005", "A10010009"), 0);
    // The code is not a sort field.
    EXPECT_EQ(GeradorTeste::ComparaOrdenacao("A19990005", "A10010005"), 0);
    // Both lines read as zero bytes in each field, which compares equal.
    EXPECT_EQ(GeradorTeste::ComparaOrdenacao("", ""), 0);
}

TEST(CQHGeradorArquivo, WritesEachLineWithCrLfAndNothingElse) {
    EXPECT_EQ(GeradorTeste::NewLine(), "\r\n");

    // Starts with text already in it, to show that lines are appended and not written over it.
    std::string conteudo = "cabecalho\r\n";
    // The lone LF inside "a\nb" stays as it is, the empty line still gets its CR LF, and the
    // blanks around "fim" are not trimmed.
    GeradorTeste::EscreveLinhas(conteudo, {"E01\xE7", "", "a\nb", "  fim  "});
    EXPECT_EQ(conteudo, "cabecalho\r\nE01\xE7\r\n\r\na\nb\r\n  fim  \r\n");

    std::string vazio;
    GeradorTeste::EscreveLinhas(vazio, {});
    EXPECT_EQ(vazio, "");
}

TEST(CQHGeradorArquivo, WritesTheWholeFileOrNothing) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("ARQ.TXT");
    // Longer than the 8 bytes written next, so a write that did not drop the old content would
    // leave some 'x' behind.
    Grava(arquivo, std::string(100, 'x'));

    std::string conteudo;
    GeradorTeste::EscreveLinhas(conteudo, {"A1", "B2"});
    ASSERT_TRUE(GeradorTeste::GravaConteudo(arquivo, conteudo));
    EXPECT_EQ(LeTudo(arquivo), "A1\r\nB2\r\n");

    // The folder is missing: the write fails and does not create it.
    EXPECT_FALSE(GeradorTeste::GravaConteudo(pasta.Arquivo("falta/ARQ.TXT"), conteudo));
    EXPECT_FALSE(fs::exists(pasta.Arquivo("falta")));
}

TEST(CQHGeradorArquivo, RecoversNumbersTruncatedTowardZero) {
    // A comma and a point both mark decimals here, and text without a number gives 0 instead of an
    // error. The last value is the largest whole number a CURRENCY holds; it is below 2^53, so the
    // step through a double keeps it exact.
    const struct {
        const char* texto;
        int64_t esperado;
    } casos[] = {
        {"-42", -42},   {"12,7", 12},
        {"-12,9", -12}, {"000123", 123},
        {"  77  ", 77}, {"", 0},
        {"abc", 0},     {"1.5", 1},
        {"0,9999", 0},  {"922337203685477", 922337203685477},
    };
    for (const auto& c : casos)
        EXPECT_EQ(GeradorTeste::RecuperaNumero(c.texto), c.esperado) << c.texto;
}

TEST(CQHGeradorArquivo, RecoversValuesOfFixedWidthFields) {
    // Without separador, "000001234" with 3 decimals is 1234 / 1000 = 1.234, stored as 12340. With
    // it, decimais only sets where the value is cut: "123.4567" with 2 becomes 123.45, stored as
    // 1234500. Dropped commas do not count as decimals, so "123,45" is read as 12345. Cutting goes
    // toward zero, hence -1.999 with 0 decimals gives -1 and not -2.
    const struct {
        const char* texto;
        bool separador;
        int32_t decimais;
        int64_t esperado;  // ten-thousandths
    } casos[] = {
        // Implied decimals.
        {"000000150", false, 2, 15000},
        {"000000150", false, 0, 1500000},
        {"000000150", false, 4, 150},
        {"000012345", false, 2, 1234500},
        {"000001234", false, 1, 1234000},  // 123.4, carried with 2 decimals
        {"000001234", false, 3, 12340},    // 1.234 stays at 4 decimals
        {"-00000150", false, 2, -15000},
        {"15", false, -2, 15000000},  // a negative count multiplies
        {"000000000", false, 2, 0},
        // The text carries its separator: commas go, a "." marks decimals.
        {"123.4567", true, 2, 1234500},  // truncated, not rounded
        {"1,234.5", true, 2, 12345000},
        {"123,45", true, 2, 123450000},
        {"1.999", true, 0, 10000},
        {"-1.999", true, 0, -10000},
        {"0.0150", true, 4, 150},
        {"", true, 2, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(GeradorTeste::RecuperaValor(c.texto, c.separador, c.decimais).int64, c.esperado)
            << c.texto << " " << c.separador << " " << c.decimais;
    }
}

// Runs a command line of the test's own making; its output, or a failure.
std::string Executa(const std::string& comando) {
    std::string saida;
    FILE* p = ::popen((comando + " 2>/dev/null").c_str(), "r");
    if (!p) throw std::runtime_error("popen: " + comando);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
    // The output has been read to its end by now, so the command cannot be stuck on a full pipe. A
    // non-zero exit status throws, which fails the test at its real cause, such as an openssl that
    // did not run.
    if (::pclose(p) != 0) throw std::runtime_error("failed: " + comando);
    return saida;
}

// The settings store in the test's folder: installation folder, messages file.
class QHGeradorArquivoPastas : public ::testing::Test {
protected:
    // VB_REGISTRY is set before the first GravaTexto, so the settings go to the test's own store.
    void SetUp() override {
        ::setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        // A level below the temporary folder, so a code such as "../fora" would show up as a
        // folder inside instalacao_.
        instalacao_ = pasta_.Arquivo("inst");
        fs::create_directory(instalacao_);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                         instalacao_));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         pasta_.Caminho()));
        // The file goes into the folder named by "Mensagens" above. The literal is split after
        // \xf3 because the "d" that follows is a hexadecimal digit and would be taken into the
        // escape.
        Grava(pasta_.Arquivo("zvqhmens.txt"),
              "090001 C\xf3"
              "digo de empresa inv\xe1lido.\r\n");
    }
    void TearDown() override { ::unsetenv("VB_REGISTRY"); }

    PastaTemporaria pasta_;
    std::string instalacao_;
};

TEST_F(QHGeradorArquivoPastas, DestinationFolderIsCreatedOnAFreshInstallation) {
    GeradorTeste gerador;
    ASSERT_EQ(gerador.Inicializa("001", 1, 1), 0);
    const std::string esperado = instalacao_ + "/Arquivos-Eletronicos/001";

    // SetUp made only the installation folder, so both levels below it have to be created by this
    // call.
    EXPECT_EQ(gerador.GetDiretorioDestino(), esperado);
    EXPECT_TRUE(fs::is_directory(esperado));

    // Existing folders: the same path, their files untouched.
    Grava(esperado + "/ANTERIOR.TXT", "x");
    EXPECT_EQ(gerador.GetDiretorioDestino(), esperado);
    EXPECT_EQ(LeTudo(esperado + "/ANTERIOR.TXT"), "x");

    GeradorTeste outra;
    ASSERT_EQ(outra.Inicializa("Loja_2-b", 1, 1), 0);
    // Letters in either case, digits, "_" and "-" are accepted in a company code.
    EXPECT_EQ(outra.GetDiretorioDestino(), instalacao_ + "/Arquivos-Eletronicos/Loja_2-b");
    EXPECT_TRUE(fs::is_directory(instalacao_ + "/Arquivos-Eletronicos/Loja_2-b"));
}

TEST_F(QHGeradorArquivoPastas, RefusedCompanyCodeNamesNoFolder) {
    ApresentadorFalso apresentador;
    for (const char* empresa : {"../fora", "a/b", "..", ".", "x y", "/tmp"}) {
        GeradorTeste gerador;
        gerador.SetMostrarMensagens(true);
        // Inicializa takes these codes without complaint; the refusal comes only when the
        // destination folder is asked for.
        ASSERT_EQ(gerador.Inicializa(empresa, 1, 1), 0) << empresa;
        EXPECT_EQ(gerador.GetDiretorioDestino(), "") << empresa;
    }
    // The code is checked before the first folder is created, so not even the common parent
    // appears.
    EXPECT_FALSE(fs::exists(instalacao_ + "/Arquivos-Eletronicos"));
    EXPECT_FALSE(fs::exists(instalacao_ + "/fora"));
    // Six codes, one box each: showing messages was switched on for these generators.
    ASSERT_EQ(apresentador.caixas.size(), 6u);
    EXPECT_EQ(apresentador.caixas[0].numero, MENSAGEM_CODIGO_EMPRESA_INVALIDO);

    // Not initialised: no company at all.
    GeradorTeste semEmpresa;
    EXPECT_EQ(semEmpresa.GetDiretorioDestino(), "");
    EXPECT_EQ(apresentador.caixas.size(), 6u);  // it was not asked to show messages
}

// A key pair made by the openssl command line, named in the test's settings.
class QHGeradorArquivoAssinatura : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        const std::string chave = pasta_.Arquivo("chave.pem");
        Executa("openssl genrsa -out '" + chave + "' 1024");
        ::chmod(chave.c_str(), 0600);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, chave));
        // The reference files get their own folder, so they cannot collide with the files and
        // companions a test checks.
        fs::create_directory(pasta_.Arquivo("ref"));
    }
    void TearDown() override { ::unsetenv("VB_REGISTRY"); }

    // The EAD line that the digest class itself makes for this content.
    std::string LinhaEsperada(const std::string& conteudo) {
        const std::string arquivo = pasta_.Arquivo("ref/conteudo.bin");
        const std::string companheiro = pasta_.Arquivo("ref/conteudo.TXT");
        Grava(arquivo, conteudo);
        // The line is taken from a companion file, where it stands alone. Comparing with it relies
        // on the same content and key giving the same line each time, whatever the file's name.
        CQHGeradorMD5 md5;
        EXPECT_TRUE(md5.GerarAssinaturaEADArquivo(arquivo, companheiro));
        return LeTudo(companheiro);
    }

    PastaTemporaria pasta_;
};

TEST_F(QHGeradorArquivoAssinatura, SignsInPlace) {
    const std::string arquivo = pasta_.Arquivo("PAF.TXT");
    const std::string conteudo = "A1|linha\r\nZ9|fim\r\n";
    Grava(arquivo, conteudo);

    ASSERT_TRUE(CQHGeradorArquivo::GerarAssinaturaEAD(arquivo, false));
    const std::string linha = LinhaEsperada(conteudo);
    // Checked first because an empty reference line would let an unsigned file pass the next
    // comparison.
    ASSERT_EQ(linha.size(), kTamanhoLinhaEAD);
    EXPECT_EQ(LeTudo(arquivo), conteudo + linha);

    // Signing again replaces the line.
    ASSERT_TRUE(CQHGeradorArquivo::GerarAssinaturaEAD(arquivo, false));
    // If the old line had been signed as content, the file would now end in two EAD lines.
    EXPECT_EQ(LeTudo(arquivo), conteudo + linha);
}

TEST_F(QHGeradorArquivoAssinatura, SignsIntoTheTxtCompanion) {
    // The dot in the folder name checks that only the last path component loses its extension:
    // "pasta.d/ARQ" must not become "pasta.TXT".
    fs::create_directory(pasta_.Arquivo("pasta.d"));
    const struct {
        const char* arquivo;
        const char* companheiro;
    } casos[] = {
        {"MEMORIA.MFD", "MEMORIA.TXT"},
        {"FITA.bin", "FITA.TXT"},
        {"SEMEXT", "SEMEXT.TXT"},
        {"pasta.d/ARQ", "pasta.d/ARQ.TXT"},
    };
    // The length of 15 is given because the zero byte at index 2 would otherwise end the text. The
    // content closes with a bare "EAD", which is not a whole EAD line and must be signed and kept
    // like any other bytes.
    const std::string conteudo("\x01\x02\0binario\r\nEAD", 15);
    // One reference serves each case, since the content is the same and only the path changes.
    const std::string linha = LinhaEsperada(conteudo);
    for (const auto& c : casos) {
        const std::string arquivo = pasta_.Arquivo(c.arquivo);
        Grava(arquivo, conteudo);
        ASSERT_TRUE(CQHGeradorArquivo::GerarAssinaturaEAD(arquivo, true)) << c.arquivo;
        EXPECT_EQ(LeTudo(arquivo), conteudo) << c.arquivo;
        EXPECT_EQ(LeTudo(pasta_.Arquivo(c.companheiro)), linha) << c.arquivo;
    }
}

TEST_F(QHGeradorArquivoAssinatura, TxtFileIsNotOverwrittenByItsOwnCompanion) {
    // The first name is its own companion path. The second gives "relatorio.TXT", a different path
    // where case matters, and is refused by the comparison that ignores case.
    for (const char* nome : {"RELATORIO.TXT", "relatorio.txt"}) {
        const std::string arquivo = pasta_.Arquivo(nome);
        Grava(arquivo, "dados que nao podem se perder\r\n");
        EXPECT_FALSE(CQHGeradorArquivo::GerarAssinaturaEAD(arquivo, true)) << nome;
        EXPECT_EQ(LeTudo(arquivo), "dados que nao podem se perder\r\n") << nome;
        // Removed so the next name starts fresh even on a file system where both names are the
        // same file.
        fs::remove(arquivo);
    }
}

TEST_F(QHGeradorArquivoAssinatura, UnreadableFileIsNotSigned) {
    const std::string arquivo = pasta_.Arquivo("FALTA.MFD");
    EXPECT_FALSE(CQHGeradorArquivo::GerarAssinaturaEAD(arquivo, false));
    EXPECT_FALSE(CQHGeradorArquivo::GerarAssinaturaEAD(arquivo, true));
    // A failed signature must not leave an empty file or companion where there was none.
    EXPECT_FALSE(fs::exists(arquivo));
    EXPECT_FALSE(fs::exists(pasta_.Arquivo("FALTA.TXT")));
}

TEST_F(QHGeradorArquivoAssinatura, WithoutTheKeyNothingIsSigned) {
    // Replaces the good key path stored by SetUp with one that leads to no file.
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                     kValorArquivoChaveEAD, pasta_.Arquivo("nao-existe.pem")));
    const std::string arquivo = pasta_.Arquivo("ARQ.MFD");
    Grava(arquivo, "conteudo\r\n");
    EXPECT_FALSE(CQHGeradorArquivo::GerarAssinaturaEAD(arquivo, false));
    EXPECT_FALSE(CQHGeradorArquivo::GerarAssinaturaEAD(arquivo, true));
    // The missing key leaves the content as it was, with no partial line added.
    EXPECT_EQ(LeTudo(arquivo), "conteudo\r\n");
    EXPECT_FALSE(fs::exists(pasta_.Arquivo("ARQ.TXT")));
}

TEST(CQHGeradorArquivo, FileDigestOrEmptyText) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("abc.txt");
    Grava(arquivo, "abc");
    // The well-known MD5 test value for "abc".
    EXPECT_EQ(GeradorTeste::GerarMD5Arquivo(arquivo), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GeradorTeste::GerarMD5Arquivo(pasta.Arquivo("falta.txt")), "");
    // A folder cannot be read as a file, so it gives the same empty text as a missing one.
    EXPECT_EQ(GeradorTeste::GerarMD5Arquivo(pasta.Caminho()), "");
}

}  // namespace
