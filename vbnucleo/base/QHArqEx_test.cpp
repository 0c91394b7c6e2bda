/*
 * Exercises CQHArqEx against real files in a temporary folder, with a fake clock so that cache
 * expiry can be stepped by the millisecond. Most files hold records of one repeated letter, so the
 * letter read back shows which record was taken and how old its bytes are. The cache tests keep
 * one order: read to fill the window, change the file by AlteraRegistro, which the engine does not
 * notice, then read again for old or new bytes. Where a file must be held by another process, a
 * child signals once it has it open and waits for the parent before letting go.
 */
#include "vbnucleo/base/QHArqEx.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "test/support/PastaTemporaria.h"
#include "test/support/ProcessoFilho.h"
#include "test/support/RelogioFalso.h"

namespace {

// At 16 bytes a full window holds 32768 / 16 = 2048 records and a random read fills 4096 / 16 =
// 256, so a file of a few records fits in one window.
constexpr uint32_t kTamanho = 16;

std::string Registro(char c) { return std::string(kTamanho, c); }

// Writes a file of whole records: the header then one record per letter.
void CriaArquivo(const std::string& caminho, const std::string& letras, char cabecalho = 'H') {
    // The stream closes when the function returns, so the bytes are in the file before an engine
    // object opens it.
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f << Registro(cabecalho);
    for (char c : letras) f << Registro(c);
}

// Reads the file itself, not the engine's cache, so a comparison proves what was really written.
std::string Conteudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Overwrites record i behind the engine's back.
void AlteraRegistro(const std::string& caminho, int64_t i, char c) {
    // Opening for both input and output keeps the existing contents; output alone would cut the
    // file to length 0. No engine write takes place, so the shared mark stays and filled windows
    // remain valid.
    std::fstream f(caminho, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(i * kTamanho);
    f << Registro(c);
}

// Sizes the buffer from the object's own record length, so Abre must have come first. A failed
// read returns an empty string, which equals no expected record, so a test that ignores codigo
// still fails on an error.
std::string Le(CQHArqEx& arq, int64_t i, int* codigo = nullptr) {
    std::string r(arq.GetTamanhoRegistro(), '\0');
    int c = arq.LeRegistro(i, r.data());
    if (codigo) *codigo = c;
    return c == 0 ? r : std::string();
}

class CQHArqExTeste : public ::testing::Test {
protected:
    void SetUp() override { Relogio::Define(&relogio_); }
    // The fake clock is a member and dies with the fixture after TearDown, so the pointer given in
    // SetUp has to be withdrawn here.
    void TearDown() override { Relogio::Define(nullptr); }

    PastaTemporaria pasta_;
    RelogioFalso relogio_;
};

TEST_F(CQHArqExTeste, MissingFileWithCreateInReadModeGetsZeroHeader) {
    std::string caminho = pasta_.Arquivo("QHNOVO.DAT");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, true, true), 0);
    EXPECT_TRUE(arq.EstaAberto());
    // One 16-byte header gives 16 / 16 - 1 = 0 data records; -1 would mean that the file was not
    // opened or had length 0.
    EXPECT_EQ(arq.GetQuantidadeRegistros(), 0);
    int codigo = 0;
    Le(arq, 1, &codigo);
    EXPECT_EQ(codigo, ARQ_FIM_ARQUIVO);
    EXPECT_EQ(Le(arq, 0), std::string(kTamanho, '\0'));
    EXPECT_EQ(Conteudo(caminho), std::string(kTamanho, '\0'));
    // It was reopened read-only.
    int64_t indice = 0;
    EXPECT_EQ(arq.GravaRegistro(Registro('x').data(), &indice), ARQ_ACESSO_NEGADO);
}

struct CasoAbertura {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* nome;
    const char* caminho;  // relative to the test folder; "" for an empty path
    char modo;
    uint32_t tamanhoRegistro;
    bool cria;
    int32_t esperado;
};

class AberturaInvalida : public CQHArqExTeste,
                         public ::testing::WithParamInterface<CasoAbertura> {};

TEST_P(AberturaInvalida, ReturnsTheCodeOfItsCause) {
    const CasoAbertura& caso = GetParam();
    // Made for every case, though only EhPasta opens it: a directory in the file's place must give
    // 16080 and not the code for a missing file.
    std::filesystem::create_directory(pasta_.Arquivo("PASTA"));
    // An empty path must reach Abre empty; joined to the test folder it would no longer be the
    // case under test.
    std::string caminho = *caso.caminho ? pasta_.Arquivo(caso.caminho) : std::string();
    CQHArqEx arq;
    EXPECT_EQ(arq.Abre(caminho, caso.modo, caso.tamanhoRegistro, caso.cria, true), caso.esperado);
    EXPECT_FALSE(arq.EstaAberto());
    // Every later operation that needs the file gives the same answer.
    int codigo = 0;
    Le(arq, 0, &codigo);
    EXPECT_EQ(codigo, caso.esperado);
    // The count has no room for an error code, so each of these causes comes out as -1.
    EXPECT_EQ(arq.GetQuantidadeRegistros(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    CQHArqEx, AberturaInvalida,
    ::testing::Values(CasoAbertura{"NaoEncontrado", "QHFALTA.DAT", 'L', kTamanho, false, 16055},
                      CasoAbertura{"NaoEncontradoG", "QHFALTA.DAT", 'G', kTamanho, false, 16055},
                      CasoAbertura{"CaminhoVazio", "", 'G', kTamanho, true, 16179},
                      CasoAbertura{"ModoDesconhecido", "QHX.DAT", 'X', kTamanho, true, 16179},
                      CasoAbertura{"ModoMinusculo", "QHX.DAT", 'g', kTamanho, true, 16179},
                      CasoAbertura{"RegistroVazio", "QHX.DAT", 'G', 0, true, 16179},
                      CasoAbertura{"RegistroGrande", "QHX.DAT", 'G', 32769, true, 16179},
                      CasoAbertura{"PastaFaltando", "NADA/QHX.DAT", 'G', kTamanho, true, 16063},
                      CasoAbertura{"EhPasta", "PASTA", 'L', kTamanho, false, 16080}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CQHArqExTeste, ReadsHeaderAtIndexZeroAndEndOfFileBeyond) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "ab");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, false, true), 0);
    EXPECT_EQ(Le(arq, 0), Registro('H'));
    EXPECT_EQ(Le(arq, 2), Registro('b'));
    int codigo = 0;
    Le(arq, 3, &codigo);
    EXPECT_EQ(codigo, ARQ_FIM_ARQUIVO);
    // The index times 16 does not fit in 64 bits, so the engine must answer end of file without
    // trusting a wrapped offset.
    Le(arq, INT64_MAX / 2, &codigo);
    EXPECT_EQ(codigo, ARQ_FIM_ARQUIVO);
    // A negative index is a positioning error, kept apart from an index that is merely too large.
    Le(arq, -1, &codigo);
    EXPECT_EQ(codigo, ARQ_ERRO_POSICIONAMENTO);
}

TEST_F(CQHArqExTeste, EmptyFileHasNoRecordsAndNoHeader) {
    std::string caminho = pasta_.Arquivo("QHVAZIO.DAT");
    CriaArquivo(caminho, "");
    // CriaArquivo always writes a header, so the file is cut afterwards to get one of length 0.
    std::filesystem::resize_file(caminho, 0);
    CQHArqEx arq;
    // Create-if-missing is set, but the file exists: opening it adds no header, and the count
    // below stays -1.
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, true, true), 0);
    int codigo = 0;
    Le(arq, 0, &codigo);
    EXPECT_EQ(codigo, ARQ_FIM_ARQUIVO);
    EXPECT_EQ(arq.GetQuantidadeRegistros(), -1);
}

TEST_F(CQHArqExTeste, CountLeavesOutAnIncompleteLastRecord) {
    std::string caminho = pasta_.Arquivo("QHMEIO.DAT");
    CriaArquivo(caminho, "ab");
    // 16 * 5 / 2 = 40 bytes: the header, record 1 and the first 8 bytes of record 2. The count is
    // then 40 / 16 = 2 whole records, less the header, which is 1.
    std::filesystem::resize_file(caminho, kTamanho * 5 / 2);
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, false, true), 0);
    EXPECT_EQ(arq.GetQuantidadeRegistros(), 1);
    // The cut-short record reads as past the end, not as stale bytes.
    int codigo = 0;
    Le(arq, 2, &codigo);
    EXPECT_EQ(codigo, ARQ_FIM_ARQUIVO);
}

TEST_F(CQHArqExTeste, GravaRegistroAppendsAtZeroAndOverwritesElsewhere) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "ab");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'G', kTamanho, false, true), 0);
    // 0 asks for an append, so this call cannot overwrite the header. The file is 48 bytes long,
    // and the new record gets index 48 / 16 = 3.
    int64_t indice = 0;
    ASSERT_EQ(arq.GravaRegistro(Registro('c').data(), &indice), 0);
    EXPECT_EQ(indice, 3);
    EXPECT_EQ(std::filesystem::file_size(caminho), 4 * kTamanho);
    indice = 2;
    ASSERT_EQ(arq.GravaRegistro(Registro('B').data(), &indice), 0);
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(Conteudo(caminho), Registro('H') + Registro('a') + Registro('B') + Registro('c'));
    EXPECT_EQ(arq.GetQuantidadeRegistros(), 3);
}

// A stop between a file's creation and its header leaves it empty: the first
// record appended must not take the header's place (it could not be read).
TEST_F(CQHArqExTeste, RegistroAnexadoAArquivoVazioDeixadoPorMorteFicaLegivel) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    std::ofstream(caminho, std::ios::binary | std::ios::trunc).close();
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'G', kTamanho, false, true), 0);
    int64_t indice = 0;
    ASSERT_EQ(arq.GravaRegistro(Registro('a').data(), &indice), 0);
    // A zeroed header is laid down first in bytes 0 to 15, so the record starts at byte 16 and has
    // index 1.
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(Conteudo(caminho), std::string(kTamanho, '\0') + Registro('a'));
    EXPECT_EQ(arq.GetQuantidadeRegistros(), 1);
    EXPECT_EQ(Le(arq, 1), Registro('a'));
}

TEST_F(CQHArqExTeste, GravaBlocoReturnsIndexOfFirstRecordAndWritesPastEnd) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "a");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'G', kTamanho, false, true), 0);
    // Three records in one call: the file holds two, so the block begins at index 2 and fills 2 to
    // 4, leaving four data records.
    std::string bloco = Registro('x') + Registro('y') + Registro('z');
    int64_t indice = 0;
    ASSERT_EQ(arq.GravaBloco(bloco.data(), &indice, bloco.size()), 0);
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(arq.GetQuantidadeRegistros(), 4);
    // The file ends after record 4, so this write leaves a gap at records 5 and 6. The count goes
    // by length, (7 + 1) * 16 = 128 bytes, and so includes the gap: 128 / 16 - 1 = 7.
    indice = 7;
    ASSERT_EQ(arq.GravaBloco(Registro('q').data(), &indice, kTamanho), 0);
    EXPECT_EQ(indice, 7);
    EXPECT_EQ(arq.GetQuantidadeRegistros(), 7);
    // Only 0 means append; a negative index is refused.
    indice = -1;
    EXPECT_EQ(arq.GravaBloco(Registro('q').data(), &indice, kTamanho), ARQ_ERRO_POSICIONAMENTO);
}

TEST_F(CQHArqExTeste, GravaCabecalhoWritesAtOffsetZero) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "a");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'G', kTamanho, false, true), 0);
    // Fills the window with the old header first, so the read after GravaCabecalho proves that the
    // stale copy is no longer served.
    EXPECT_EQ(Le(arq, 0), Registro('H'));
    ASSERT_EQ(arq.GravaCabecalho(Registro('K').data(), kTamanho), 0);
    EXPECT_EQ(Le(arq, 0), Registro('K'));
    EXPECT_EQ(Le(arq, 1), Registro('a'));
}

TEST_F(CQHArqExTeste, ModeCreateCutsAnExistingFile) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "abc");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'C', kTamanho, false, true), 0);
    // Mode C leaves the file at length 0 and writes no header of its own.
    EXPECT_EQ(std::filesystem::file_size(caminho), 0u);
}

TEST_F(CQHArqExTeste, ClosedFileReopensOnDemandWithStoredMode) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "ab");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'G', kTamanho, false, true), 0);
    EXPECT_EQ(arq.Fecha(), 0);
    // Closing a closed object also gives 0; 1 is kept for a descriptor that was closed beneath the
    // engine.
    EXPECT_EQ(arq.Fecha(), 0);
    EXPECT_FALSE(arq.EstaAberto());
    // GetLength does not open the file, unlike the write below, which reopens it in the stored
    // mode G.
    EXPECT_EQ(arq.GetLength(), 0u);
    int64_t indice = 0;
    ASSERT_EQ(arq.GravaRegistro(Registro('c').data(), &indice), 0);
    EXPECT_TRUE(arq.EstaAberto());
    EXPECT_EQ(indice, 3);
    EXPECT_EQ(arq.GetLength(), 4 * kTamanho);
    EXPECT_EQ(arq.Flush(), 0);
    // The same path again without "open now" leaves the opening for later.
    ASSERT_EQ(arq.Fecha(), 0);
    // The mode changes to L here, and takes effect when the read below opens the file.
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, false, false), 0);
    EXPECT_FALSE(arq.EstaAberto());
    EXPECT_EQ(Le(arq, 3), Registro('c'));
}

TEST_F(CQHArqExTeste, ReadOnlyAttributeRefusesWriteModeWith16081) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "a");
    // Takes write permission from everyone and leaves reading, so mode G is refused with its own
    // code while mode L still opens.
    ASSERT_EQ(chmod(caminho.c_str(), 0444), 0);
    CQHArqEx escrita;
    EXPECT_EQ(escrita.Abre(caminho, 'G', kTamanho, false, true), ARQ_SOMENTE_LEITURA);
    CQHArqEx leitura;
    ASSERT_EQ(leitura.Abre(caminho, 'L', kTamanho, false, true), 0);
    EXPECT_EQ(Le(leitura, 1), Registro('a'));
}

TEST_F(CQHArqExTeste, TwoWritersInOneProcessConflictReadersDoNot) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "a");
    CQHArqEx primeiro;
    ASSERT_EQ(primeiro.Abre(caminho, 'G', kTamanho, false, true), 0);
    CQHArqEx segundo;
    // Both objects are in one process, so a lock that belongs to the process as a whole, as fcntl
    // record locks do, would not be enough to refuse the second.
    EXPECT_EQ(segundo.Abre(caminho, 'G', kTamanho, false, true), ARQ_VIOLACAO_COMPARTILHAMENTO);
    CQHArqEx leitor;
    EXPECT_EQ(leitor.Abre(caminho, 'L', kTamanho, false, true), 0);
    ASSERT_EQ(primeiro.Fecha(), 0);
    // The refused Abre still stored its path and mode, so AbreArquivo can try again without them
    // once the first writer has closed.
    EXPECT_EQ(segundo.AbreArquivo(), 0);
}

TEST_F(CQHArqExTeste, WriterInAnotherProcessRefusesWritersNotReaders) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "ab");
    // Runs in the child, where a failed expectation would not reach the parent's test; the return
    // value carries the outcome to Termina instead.
    Filho filho([&](Filho& f) {
        CQHArqEx arq;
        if (arq.Abre(caminho, 'G', kTamanho, false, true) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    // Without this wait the parent could open the file before the child holds it, and the refusals
    // below would not come.
    ASSERT_TRUE(filho.Aguarda());

    CQHArqEx escrita;
    EXPECT_EQ(escrita.Abre(caminho, 'G', kTamanho, false, true), ARQ_VIOLACAO_COMPARTILHAMENTO);
    // A refused create must not cut the holder's file.
    CQHArqEx criacao;
    EXPECT_EQ(criacao.Abre(caminho, 'C', kTamanho, false, true), ARQ_VIOLACAO_COMPARTILHAMENTO);
    EXPECT_EQ(std::filesystem::file_size(caminho), 3 * kTamanho);
    CQHArqEx leitura;
    ASSERT_EQ(leitura.Abre(caminho, 'L', kTamanho, false, true), 0);
    EXPECT_EQ(Le(leitura, 2), Registro('b'));

    // Lets the child return, which destroys its object and gives up the file. Only after Termina
    // can the refused writer open with its stored parameters.
    filho.Sinaliza();
    EXPECT_EQ(filho.Termina(), 0);
    EXPECT_EQ(escrita.AbreArquivo(), 0);
}

TEST_F(CQHArqExTeste, ReaderInAnotherProcessDoesNotRefuseWriter) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "a");
    Filho filho([&](Filho& f) {
        CQHArqEx arq;
        if (arq.Abre(caminho, 'L', kTamanho, false, true) != 0) return 1;
        f.Sinaliza();
        f.Aguarda();
        return 0;
    });
    ASSERT_TRUE(filho.Aguarda());
    // The child still holds the file read-only at this point: a reader must not keep a writer out.
    CQHArqEx escrita;
    EXPECT_EQ(escrita.Abre(caminho, 'G', kTamanho, false, true), 0);
    filho.Sinaliza();
    EXPECT_EQ(filho.Termina(), 0);
}

TEST_F(CQHArqExTeste, WindowServesOldBytesForSixtySecondsAfterAnotherProcessWrites) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "ab");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, false, true), 0);
    ASSERT_EQ(Le(arq, 1), Registro('a'));

    // GravaRegistro clears the shared mark only in the child's own memory, so the parent's window
    // stays valid until it expires.
    Filho filho([&](Filho&) {
        CQHArqEx outro;
        int64_t indice = 1;
        if (outro.Abre(caminho, 'G', kTamanho, false, true) != 0) return 1;
        return outro.GravaRegistro(Registro('n').data(), &indice) == 0 ? 0 : 2;
    });
    ASSERT_EQ(filho.Termina(), 0);

    // The limit is inclusive: at exactly 60000 ms the window is still served, and at 60001 the
    // record is read from the file.
    relogio_.Avanca(CQHArqEx::kValidadeCacheMs);
    EXPECT_EQ(Le(arq, 1), Registro('a'));
    relogio_.Avanca(1);
    EXPECT_EQ(Le(arq, 1), Registro('n'));
}

TEST_F(CQHArqExTeste, WriteThroughAnyObjectOfTheProcessDropsEveryWindow) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    std::string outroCaminho = pasta_.Arquivo("QHOUTRO.DAT");
    CriaArquivo(caminho, "ab");
    CriaArquivo(outroCaminho, "z");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, false, true), 0);
    ASSERT_EQ(Le(arq, 1), Registro('a'));
    AlteraRegistro(caminho, 1, 'n');
    // Shows that the window still holds the old bytes; without this check the last expectation
    // could pass with no window dropped.
    EXPECT_EQ(Le(arq, 1), Registro('a'));

    CQHArqEx outro;
    ASSERT_EQ(outro.Abre(outroCaminho, 'G', kTamanho, false, true), 0);
    int64_t indice = 1;
    // The write goes to another file, yet it clears the mark that every cache hit needs, so arq
    // goes back to its own file.
    ASSERT_EQ(outro.GravaRegistro(Registro('y').data(), &indice), 0);
    EXPECT_EQ(Le(arq, 1), Registro('n'));
}

TEST_F(CQHArqExTeste, AppendThroughGravaBlocoKeepsTheWindow) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "ab");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'G', kTamanho, false, true), 0);
    ASSERT_EQ(Le(arq, 1), Registro('a'));
    AlteraRegistro(caminho, 1, 'n');
    int64_t indice = 0;
    // Unlike GravaRegistro, GravaBloco leaves the mark alone on an append, so the window filled
    // above goes on serving the old record 1.
    ASSERT_EQ(arq.GravaBloco(Registro('c').data(), &indice, kTamanho), 0);
    EXPECT_EQ(Le(arq, 1), Registro('a'));
    // Outside the window: the appended record is read from the file.
    EXPECT_EQ(Le(arq, 3), Registro('c'));
}

TEST_F(CQHArqExTeste, ARandomReadFillsAPageAndAWalkTheWholeWindow) {
    std::string caminho = pasta_.Arquivo("QHGRANDE.DAT");
    const int64_t porJanela = CQHArqEx::kTamanhoMaximoCache / kTamanho;
    const int64_t porPagina = std::max<int64_t>(1, CQHArqEx::kJanelaAleatoria / kTamanho);
    // 256 + 2048 + 2 = 2306 data records, enough for both windows and for one record past the
    // second.
    CriaArquivo(caminho, std::string(porPagina + porJanela + 2, 'a'));
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, false, true), 0);
    // Away from any window: records 1 to porPagina.
    ASSERT_EQ(Le(arq, 1), Registro('a'));
    AlteraRegistro(caminho, porPagina, 'n');
    AlteraRegistro(caminho, porPagina + 1, 'n');
    EXPECT_EQ(Le(arq, porPagina), Registro('a'));
    // Right past that window the read is a walk: a whole window from there.
    EXPECT_EQ(Le(arq, porPagina + 1), Registro('n'));
    // 256 + 2048 = 2304, the last record of the window that starts at 257. Had the second read
    // filled only a page, 257 to 512, this record would come from the file as the changed letter.
    const int64_t ultimo = porPagina + porJanela;
    AlteraRegistro(caminho, ultimo, 'n');
    AlteraRegistro(caminho, ultimo + 1, 'n');
    EXPECT_EQ(Le(arq, ultimo), Registro('a'));
    EXPECT_EQ(Le(arq, ultimo + 1), Registro('n'));
}

TEST_F(CQHArqExTeste, SettingUpAnotherPathDropsEveryWindow) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    CriaArquivo(caminho, "ab");
    CriaArquivo(pasta_.Arquivo("QHUM.DAT"), "");
    CriaArquivo(pasta_.Arquivo("QHDOIS.DAT"), "");
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, false, true), 0);
    ASSERT_EQ(Le(arq, 1), Registro('a'));
    AlteraRegistro(caminho, 1, 'n');

    CQHArqEx outro;
    // The first path given to a new object leaves the other windows alone; the move to a second
    // path below is what drops them.
    ASSERT_EQ(outro.Abre(pasta_.Arquivo("QHUM.DAT"), 'L', kTamanho, false, true), 0);
    EXPECT_EQ(Le(arq, 1), Registro('a'));
    // Abre does not close an open file, so the object is closed before it moves to another path.
    ASSERT_EQ(outro.Fecha(), 0);
    ASSERT_EQ(outro.Abre(pasta_.Arquivo("QHDOIS.DAT"), 'L', kTamanho, false, true), 0);
    EXPECT_EQ(Le(arq, 1), Registro('n'));
}

TEST_F(CQHArqExTeste, NewRecordLengthForTheSamePathResizesTheCache) {
    std::string caminho = pasta_.Arquivo("QHDADOS.DAT");
    // 90000 bytes make three records of 30000. At either length used here the cache holds a single
    // record, so going from 20000 to 30000 needs a larger buffer.
    std::string dados(3 * 30000, '\0');
    // The pattern repeats every 23 bytes, which does not divide 10000, so bytes taken from offset
    // 20000 cannot pass for those at offset 30000.
    for (size_t i = 0; i < dados.size(); ++i) dados[i] = static_cast<char>('a' + i % 23);
    std::ofstream(caminho, std::ios::binary) << dados;
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', 20000, false, true), 0);
    std::string registro(20000, '\0');
    ASSERT_EQ(arq.LeRegistro(1, registro.data()), 0);
    ASSERT_EQ(arq.Fecha(), 0);
    // Record 1 now starts at byte 30000 and not 20000. The path is the same, so only the new
    // length tells the engine that the old window no longer fits.
    ASSERT_EQ(arq.Abre(caminho, 'L', 30000, false, true), 0);
    std::string maior(30000, '\0');
    ASSERT_EQ(arq.LeRegistro(1, maior.data()), 0);
    EXPECT_EQ(maior, dados.substr(30000, 30000));
}

}  // namespace

namespace {

TEST_F(CQHArqExTeste, LeCabecalhoServesTheCacheThenRereadsWhenStale) {
    std::string caminho = pasta_.Arquivo("QHCTRREP.DAT");
    CriaArquivo(caminho, "", 'H');
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, false, true), 0);
    std::string r(kTamanho, '\0');
    ASSERT_EQ(arq.LeCabecalho(r.data()), 0);
    EXPECT_EQ(r, Registro('H'));
    AlteraRegistro(caminho, 0, 'J');
    // The header comes from the same window as any record and expires by the same clock, so the
    // change stays unseen until 60001 ms have passed.
    ASSERT_EQ(arq.LeCabecalho(r.data()), 0);
    EXPECT_EQ(r, Registro('H'));
    relogio_.Avanca(CQHArqEx::kValidadeCacheMs + 1);
    ASSERT_EQ(arq.LeCabecalho(r.data()), 0);
    EXPECT_EQ(r, Registro('J'));
}

TEST_F(CQHArqExTeste, LeCabecalhoOfAnEmptyFileIsEndOfFile) {
    std::string caminho = pasta_.Arquivo("QHVAZIO.DAT");
    CriaArquivo(caminho, "");
    std::filesystem::resize_file(caminho, 0);
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, false, true), 0);
    std::string r(kTamanho, '\0');
    EXPECT_EQ(arq.LeCabecalho(r.data()), ARQ_FIM_ARQUIVO);
}

}  // namespace

namespace {

// A walk's block read: whole records only, none past the end, and the window
// a random read filled stays as it was.
TEST_F(CQHArqExTeste, ABlockReadTakesWholeRecordsAndLeavesTheWindow) {
    const std::string caminho = pasta_.Arquivo("QHBLOCO.DAT");
    CriaArquivo(caminho, "abcd");
    // 16 * 5 + 8 = 88 bytes: the header, records 1 to 4 and half of record 5.
    std::filesystem::resize_file(caminho, kTamanho * 5 + kTamanho / 2);
    CQHArqEx arq;
    ASSERT_EQ(arq.Abre(caminho, 'L', kTamanho, false, true), 0);
    EXPECT_EQ(Le(arq, 1), Registro('a'));
    std::string bloco(kTamanho * 8, '\0');
    uint32_t lidos = 0;
    // Asks for eight records from 2 and gets 2, 3 and 4. A short read still returns 0, so a caller
    // must go by lidos; end of file is returned only when no whole record is left, as from record
    // 5 below.
    EXPECT_EQ(arq.LeRegistros(2, bloco.data(), 8, &lidos), 0);
    EXPECT_EQ(lidos, 3u);
    EXPECT_EQ(bloco.substr(0, kTamanho * 3), Registro('b') + Registro('c') + Registro('d'));
    EXPECT_EQ(arq.LeRegistros(5, bloco.data(), 8, &lidos), ARQ_FIM_ARQUIVO);
    // The count is set to 0 on this failure too, and does not keep the 3 of the call before.
    EXPECT_EQ(lidos, 0u);
    // Changed after both block reads: the old letter below shows that they neither dropped nor
    // refilled the window.
    AlteraRegistro(caminho, 1, 'z');
    EXPECT_EQ(Le(arq, 1), Registro('a'));
}

}  // namespace
