/*
 * Exercises the text file through real files in a temporary folder, comparing return codes,
 * positions and the raw bytes left on disk. The fixture gives each test a path at which no file
 * exists yet, and most tests begin with AbreCriando, so the first record lands at position 2. A
 * parameterised suite instead plants its own bytes first and opens them with Abre, to pin down
 * which files receive a signature and which are left alone.
 */
#include "vbnucleo/base/QHArqDyn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "test/support/PastaTemporaria.h"

namespace {

// These flags empty an existing file, unlike kGrava, which opens it for the same access but keeps
// its contents.
constexpr uint32_t kCriaGrava =
    ArquivoPosix::modeCreate | ArquivoPosix::modeReadWrite | ArquivoPosix::shareDenyWrite;
constexpr uint32_t kGrava = ArquivoPosix::modeReadWrite | ArquivoPosix::shareDenyWrite;
// Denies nothing to others, which lets a reader open the file beside a writer.
constexpr uint32_t kLe = ArquivoPosix::modeRead | ArquivoPosix::shareDenyNone;

// Binary mode keeps the bytes exact. Files that hold length fields contain zero bytes, so expected
// values need an explicit length.
std::string Conteudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void Escreve(const std::string& caminho, const std::string& bytes) {
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << bytes;
}

class CQHArqDynTeste : public ::testing::Test {
protected:
    PastaTemporaria pasta_;
    std::string caminho_ = pasta_.Arquivo("QHCXTX.DAT");
};

TEST_F(CQHArqDynTeste, NewFileHoldsTheSignatureAndTextsFollow) {
    CQHArqDyn arq;
    ASSERT_EQ(arq.AbreCriando(caminho_, kGrava), 0);
    EXPECT_EQ(Conteudo(caminho_), "ZV");
    int64_t posicao = 0;
    ASSERT_EQ(arq.GravaTexto("ABCDE", &posicao), 0);
    // The record starts right after the signature; 2 signature bytes, 2 of length and 5 of text
    // make the 9 bytes below.
    EXPECT_EQ(posicao, 2);
    EXPECT_EQ(std::filesystem::file_size(caminho_), 9u);
    EXPECT_EQ(Conteudo(caminho_), std::string("ZV\x05\x00"
                                              "ABCDE",
                                              9));
    std::string texto;
    ASSERT_EQ(arq.LeTexto(&texto, 2), 0);
    EXPECT_EQ(texto, "ABCDE");
    EXPECT_EQ(arq.LeTamanhoRegistro(2), 5);
}

TEST_F(CQHArqDynTeste, ShorterTextStaysInPlaceLongerMovesToTheEnd) {
    CQHArqDyn arq;
    ASSERT_EQ(arq.AbreCriando(caminho_, kGrava), 0);
    int64_t posicao = 0;
    ASSERT_EQ(arq.GravaTexto("ABCDE", &posicao), 0);
    ASSERT_EQ(arq.GravaTexto("xyz", &posicao), 0);
    // "xyz" fits in the 5 bytes of "ABCDE", so the position stays; the length field becomes 3 and
    // "DE" is left over behind the text.
    EXPECT_EQ(posicao, 2);
    std::string texto;
    ASSERT_EQ(arq.LeTexto(&texto, posicao), 0);
    EXPECT_EQ(texto, "xyz");
    ASSERT_EQ(arq.GravaTexto("1234567", &posicao), 0);
    // The 7 new bytes exceed the stored length of 3, so the record goes to the old end of the file
    // at 9, and the file grows to 9 + 2 + 7 = 18.
    EXPECT_EQ(posicao, 9);
    ASSERT_EQ(arq.LeTexto(&texto, posicao), 0);
    EXPECT_EQ(texto, "1234567");
    EXPECT_EQ(std::filesystem::file_size(caminho_), 18u);
}

TEST_F(CQHArqDynTeste, EmptyTextWritesNothingAndClearsThePosition) {
    CQHArqDyn arq;
    ASSERT_EQ(arq.AbreCriando(caminho_, kGrava), 0);
    int64_t posicao = 0;
    ASSERT_EQ(arq.GravaTexto("ABCDE", &posicao), 0);
    ASSERT_EQ(arq.GravaTexto("", &posicao), 0);
    EXPECT_EQ(posicao, 0);
    // The old record keeps its space; only the caller's position forgets it.
    EXPECT_EQ(std::filesystem::file_size(caminho_), 9u);
}

TEST_F(CQHArqDynTeste, ReadingWhereThereIsNoText) {
    CQHArqDyn arq;
    ASSERT_EQ(arq.AbreCriando(caminho_, kGrava), 0);
    int64_t posicao = 0;
    ASSERT_EQ(arq.GravaTexto("ABCDE", &posicao), 0);
    std::string texto = "antes";
    // Position 0 reads the signature as a length longer than the file.
    EXPECT_EQ(arq.LeTexto(&texto, 0), ARQ_FIM_ARQUIVO);
    // LeTexto clears its output before reading, so a failure does not leave the earlier text
    // behind.
    EXPECT_EQ(texto, "");
    // 9 is the size of the file. LeTexto finds no length there and reports a positioning error,
    // while LeRegistro, further down, compares with the size first and reports the end of the
    // file.
    EXPECT_EQ(arq.LeTexto(&texto, 9), ARQ_ERRO_POSICIONAMENTO);
    EXPECT_EQ(arq.LeTexto(&texto, 1000), ARQ_ERRO_POSICIONAMENTO);
    // Position 8 is the last byte, so half of the length field is missing.
    EXPECT_EQ(arq.LeTamanhoRegistro(8), 0);
    char buffer[8];
    EXPECT_EQ(arq.LeRegistro(9, buffer, sizeof buffer), ARQ_FIM_ARQUIVO);
    EXPECT_EQ(arq.LeRegistro(-2, buffer, sizeof buffer), ARQ_ERRO_POSICIONAMENTO);
}

TEST_F(CQHArqDynTeste, RecordLongerThanTheBufferIsRefused) {
    CQHArqDyn arq;
    ASSERT_EQ(arq.AbreCriando(caminho_, kGrava), 0);
    int64_t posicao = 0;
    ASSERT_EQ(arq.GravaRegistro(&posicao, "ABCDE", 5), 0);
    char buffer[5] = {};
    // The buffer size is the caller's promise: 4 is refused although the array has 5 bytes, and 5
    // is an exact fit.
    EXPECT_EQ(arq.LeRegistro(posicao, buffer, 4), ARQ_ERRO_POSICIONAMENTO);
    EXPECT_EQ(arq.LeRegistro(posicao, buffer, 5), 0);
    EXPECT_EQ(std::string(buffer, 5), "ABCDE");
}

TEST_F(CQHArqDynTeste, WriteAtAPositionPastTheEndWritesNothing) {
    CQHArqDyn arq;
    ASSERT_EQ(arq.AbreCriando(caminho_, kGrava), 0);
    // A new file is 2 bytes long, so position 2 is already past its end. Appending is asked for
    // with 0, not with the file's size.
    int64_t posicao = 2;
    EXPECT_EQ(arq.GravaRegistro(&posicao, "ABC", 3), ARQ_ERRO_POSICIONAMENTO);
    posicao = -5;
    EXPECT_EQ(arq.GravaRegistro(&posicao, "ABC", 3), ARQ_ERRO_POSICIONAMENTO);
    EXPECT_EQ(Conteudo(caminho_), "ZV");
}

TEST_F(CQHArqDynTeste, TextTooLongForTheLengthFieldIsRefused) {
    CQHArqDyn arq;
    ASSERT_EQ(arq.AbreCriando(caminho_, kGrava), 0);
    int64_t posicao = 0;
    // 65536 is one more than 16 bits can express; the refusal comes before any write, so position
    // and file stay as they were.
    EXPECT_EQ(arq.GravaTexto(std::string(65536, 'x'), &posicao), ARQ_ERRO_POSICIONAMENTO);
    EXPECT_EQ(posicao, 0);
    EXPECT_EQ(Conteudo(caminho_), "ZV");
    ASSERT_EQ(arq.GravaTexto(std::string(65535, 'x'), &posicao), 0);
    std::string texto;
    ASSERT_EQ(arq.LeTexto(&texto, posicao), 0);
    EXPECT_EQ(texto.size(), 65535u);
}

TEST_F(CQHArqDynTeste, TextEndsAtTheFirstZeroByte) {
    CQHArqDyn arq;
    ASSERT_EQ(arq.AbreCriando(caminho_, kGrava), 0);
    int64_t posicao = 0;
    // The explicit length of 8 stores the zero byte and what follows it, which GravaTexto with a C
    // string would lose.
    ASSERT_EQ(arq.GravaRegistro(&posicao, "OBS\0lixo", 8), 0);
    std::string texto;
    ASSERT_EQ(arq.LeTexto(&texto, posicao), 0);
    EXPECT_EQ(texto, "OBS");
}

TEST_F(CQHArqDynTeste, ReopenedFileKeepsItsTexts) {
    int64_t posicao = 0;
    {
        CQHArqDyn arq;
        ASSERT_EQ(arq.AbreCriando(caminho_, kGrava), 0);
        ASSERT_EQ(arq.GravaTexto("Garantia de 90 dias", &posicao), 0);
        EXPECT_EQ(arq.Flush(), 0);
        EXPECT_EQ(arq.Fecha(), 0);
        // A second close finds no open file and counts as success.
        EXPECT_EQ(arq.Fecha(), 0);
    }
    CQHArqDyn leitor;
    // The file exists, so AbreCriando goes straight to a read-only open, and the later write must
    // fail.
    ASSERT_EQ(leitor.AbreCriando(caminho_, kLe), 0);
    std::string texto;
    ASSERT_EQ(leitor.LeTexto(&texto, posicao), 0);
    EXPECT_EQ(texto, "Garantia de 90 dias");
    int64_t outra = 0;
    EXPECT_EQ(leitor.GravaTexto("x", &outra), ARQ_ACESSO_NEGADO);
}

TEST_F(CQHArqDynTeste, MissingFileWithoutCreateIsNotFound) {
    CQHArqDyn arq;
    EXPECT_EQ(arq.Abre(caminho_, kLe), ARQ_NAO_ENCONTRADO);
    EXPECT_FALSE(arq.EstaAberto());
    EXPECT_FALSE(std::filesystem::exists(caminho_));
}

TEST_F(CQHArqDynTeste, OneWriterManyReaders) {
    CQHArqDyn escritor;
    ASSERT_EQ(escritor.AbreCriando(caminho_, kGrava), 0);
    CQHArqDyn outroEscritor;
    // The first writer denies writing to others, so a second one is turned away; the reader below
    // asks for no write access and gets in.
    EXPECT_EQ(outroEscritor.Abre(caminho_, kGrava), ARQ_VIOLACAO_COMPARTILHAMENTO);
    CQHArqDyn leitor;
    EXPECT_EQ(leitor.Abre(caminho_, kLe), 0);
}

// One starting file and its outcome: nome becomes part of the test's name, esperado is the code
// from Abre, and depois holds the bytes expected on disk afterwards.
struct CasoAssinatura {
    const char* nome;
    std::string bytes;
    uint32_t flags;
    int32_t esperado;
    std::string depois;
};

class AssinaturaRuim : public CQHArqDynTeste,
                       public ::testing::WithParamInterface<CasoAssinatura> {};

// Opening without create must never empty a damaged file: its texts are what
// the fixed records point at.
TEST_P(AssinaturaRuim, OpenWithoutCreateLeavesTheFileAsItIs) {
    const CasoAssinatura& caso = GetParam();
    Escreve(caminho_, caso.bytes);
    CQHArqDyn arq;
    EXPECT_EQ(arq.Abre(caminho_, caso.flags), caso.esperado);
    // A refused file must also be closed again, not just reported.
    EXPECT_EQ(arq.EstaAberto(), caso.esperado == 0);
    EXPECT_EQ(Conteudo(caminho_), caso.depois);
}

// Byte strings with an embedded zero are built with their length, 7, or they would end at the
// zero. The names given by the last argument must be unique and alphanumeric, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(
    CQHArqDyn, AssinaturaRuim,
    ::testing::Values(CasoAssinatura{"LeituraOutroTipo",
                                     std::string("XY\x03\x00"
                                                 "abc",
                                                 7),
                                     kLe, 16144,
                                     std::string("XY\x03\x00"
                                                 "abc",
                                                 7)},
                      CasoAssinatura{"GravacaoOutroTipo",
                                     std::string("XY\x03\x00"
                                                 "abc",
                                                 7),
                                     kGrava, 16144,
                                     std::string("XY\x03\x00"
                                                 "abc",
                                                 7)},
                      // A signature write cut short: still nothing to lose.
                      CasoAssinatura{"UmByte", "Z", kGrava, 0, "ZV"},
                      CasoAssinatura{"UmByteLeitura", "Z", kLe, 16144, "Z"},
                      CasoAssinatura{"UmByteOutroTipo", "X", kGrava, 16144, "X"},
                      CasoAssinatura{"VazioLeitura", "", kLe, 16144, ""},
                      // Nothing to lose: an empty file opened for writing gets its signature.
                      CasoAssinatura{"VazioGravacao", "", kGrava, 0, "ZV"},
                      CasoAssinatura{"Valido", "ZV", kLe, 0, "ZV"},
                      // Create means start again.
                      CasoAssinatura{"Criacao",
                                     std::string("XY\x03\x00"
                                                 "abc",
                                                 7),
                                     kCriaGrava, 0, "ZV"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
