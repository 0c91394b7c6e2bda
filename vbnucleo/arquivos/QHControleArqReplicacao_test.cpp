/*
 * Exercises copying, restoring and listing on real files in the base fixture's data and transfer
 * folders. Each test writes its own inputs there, calls the class under test and compares the
 * files left behind byte for byte or by presence. Two tests use Python's zlib as an outside
 * reference, which needs python3 on the machine. Where an output is expected to be emptied or a
 * target left untouched, it is filled with known content first, so that doing nothing cannot pass
 * for the right result.
 */
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "vbnucleo/arquivos/BaseTeste.h"

namespace {

// Bytes that compress well but not trivially, like a record file.
std::string Conteudo(size_t tamanho, unsigned semente = 7) {
    // Of every 64 bytes the first 20 are pseudo-random letters and the other 44 stay zero. The
    // same size and seed give the same bytes, so a test can rebuild its expected content by
    // calling again.
    std::string bytes(tamanho, '\0');
    uint32_t x = semente;
    for (size_t i = 0; i < tamanho; ++i) {
        x = x * 1103515245u + 12345u;
        // The higher bits are used because the low bits of such a generator repeat after short
        // periods.
        bytes[i] = (i % 64 < 20) ? static_cast<char>('A' + (x >> 16) % 26) : '\0';
    }
    return bytes;
}

// Drops the folders but keeps the order, so expected lists can be written as bare names and still
// check the sequence.
std::vector<std::string> Nomes(const std::vector<std::string>& caminhos) {
    std::vector<std::string> nomes;
    for (const auto& c : caminhos) nomes.push_back(std::filesystem::path(c).filename().string());
    return nomes;
}

class CQHControleArqReplicacaoTeste : public BaseTeste {
protected:
    void SetUp() override {
        BaseTeste::SetUp();
        // The base has to set up its folders first. A fatal failure here keeps the test body from
        // running with an uninitialised object.
        ASSERT_EQ(controle_.Inicializa(kEmpresa, 1, 1), 0);
    }

    // Python's zlib, independent of ours: "compress" (default level, as
    // zlib's compress) or "compress9" or "decompress" of origem into destino.
    bool Python(const std::string& operacao, const std::string& origem,
                const std::string& destino) {
        // The script is written anew at each call, so no test depends on another having made it.
        const std::string script = pasta_.Arquivo("zlib_py.py");
        Grava(script,
              "import sys, zlib\n"
              "op, origem, destino = sys.argv[1:4]\n"
              "dados = open(origem, 'rb').read()\n"
              "if op == 'compress': saida = zlib.compress(dados)\n"
              "elif op == 'compress9': saida = zlib.compress(dados, 9)\n"
              "else: saida = zlib.decompress(dados)\n"
              "open(destino, 'wb').write(saida)\n");
        // The single quotes let the paths contain spaces, but a path must not hold a single quote
        // itself.
        const std::string comando =
            "python3 '" + script + "' " + operacao + " '" + origem + "' '" + destino + "'";
        // An exception in the script, for instance on damaged data, gives a non-zero exit status
        // and so false.
        return std::system(comando.c_str()) == 0;
    }
    // Importing zlib checks the module as well as the interpreter, since a Python can be built
    // without it.
    static bool TemPython() { return std::system("python3 -c 'import zlib' >/dev/null 2>&1") == 0; }

    std::vector<std::string> Lista(uint32_t mascara, bool transferencia = false) {
        // The stray entry shows that GetArrayArquivos empties the list: if it only appended,
        // "lixo" would appear in every result.
        std::vector<std::string> arquivos{"lixo"};
        controle_.GetArrayArquivos(mascara, &arquivos, transferencia);
        return arquivos;
    }

    CQHControleArqReplicacao controle_;
};

}  // namespace

TEST_F(CQHControleArqReplicacaoTeste, CopyIsExactlyZlibCompressAndIndependentZlibReadsIt) {
    if (!TemPython()) GTEST_FAIL() << "python3 is missing (scripts/instalar.sh installs it)";
    const std::string conteudo = Conteudo(300000);
    Grava(Dados("QHCLIENT.DAT"), conteudo);

    ASSERT_TRUE(controle_.CompactarArquivos(0x0004, false));
    ASSERT_TRUE(Existe(Dados("QHCLIENT.ZVZ")));
    EXPECT_LT(Le(Dados("QHCLIENT.ZVZ")).size(), conteudo.size());

    // The copy must be readable without this program, so Python restores it before the two
    // compressors are compared.
    ASSERT_TRUE(Python("decompress", Dados("QHCLIENT.ZVZ"), pasta_.Arquivo("py.dat")));
    EXPECT_EQ(Le(pasta_.Arquivo("py.dat")), conteudo);
    ASSERT_TRUE(Python("compress", Dados("QHCLIENT.DAT"), pasta_.Arquivo("py.zvz")));
    // Equal bytes need the same level and the same deflate implementation on both sides. Another
    // implementation may give a different stream that is just as valid.
    EXPECT_EQ(Le(pasta_.Arquivo("py.zvz")), Le(Dados("QHCLIENT.ZVZ")));
}

TEST_F(CQHControleArqReplicacaoTeste, RestoresAStreamOfAnIndependentZlib) {
    if (!TemPython()) GTEST_FAIL() << "python3 is missing (scripts/instalar.sh installs it)";
    const std::string conteudo = Conteudo(200000, 3);
    Grava(pasta_.Arquivo("origem"), conteudo);
    // Level 9 may give other bytes than the default level, so this covers a stream that the class
    // would not necessarily have written itself.
    ASSERT_TRUE(Python("compress9", pasta_.Arquivo("origem"), Dados("QHPROSRV.ZVZ")));
    // The old content is much shorter than the restored file, which must replace it whole.
    Grava(Dados("QHPROSRV.DAT"), "old");

    ASSERT_TRUE(controle_.DescompactarArquivo(Dados("QHPROSRV.ZVZ")));
    EXPECT_EQ(Le(Dados("QHPROSRV.DAT")), conteudo);
}

TEST_F(CQHControleArqReplicacaoTeste, RoundTripGivesBackTheSameBytes) {
    struct Caso {
        const char* nome;
        std::string conteudo;
    } casos[] = {
        {"empty file", ""},
        {"one byte", "x"},
        {"record file", Conteudo(70000)},
        // Far more than twice its copy: the output grows by 1 MiB steps.
        {"5 MiB of zeros", std::string(5 * 1024 * 1024, '\0')},
    };
    // The empty file is a real case: its copy is a short valid stream, unlike the zero-byte copy
    // that the damage test expects to be refused.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava(Dados("QHMEDIDA.DAT"), c.conteudo);
        ASSERT_TRUE(controle_.CompactarArquivos(0x0100, false));
        // With the source gone, the bytes compared below can only come from the copy.
        std::filesystem::remove(Dados("QHMEDIDA.DAT"));
        ASSERT_TRUE(controle_.DescompactarArquivo(Dados("QHMEDIDA.ZVZ")));
        EXPECT_EQ(Le(Dados("QHMEDIDA.DAT")), c.conteudo);
    }
}

TEST_F(CQHControleArqReplicacaoTeste, CompressingAGroupCopiesOnlyTheFilesThatExist) {
    Grava(Dados("QHCNDPGT.DAT"), Conteudo(1000));
    // Mask 0x0020 lists two files and only the first exists. The missing one must neither fail the
    // call nor leave a file behind.
    ASSERT_TRUE(controle_.CompactarArquivos(0x0020, false));
    EXPECT_TRUE(Existe(Dados("QHCNDPGT.ZVZ")));
    EXPECT_FALSE(Existe(Dados("QHCNDPCL.ZVZ")));
    EXPECT_FALSE(Existe(Dados("QHCNDPCL.DAT")));
}

TEST_F(CQHControleArqReplicacaoTeste, AMissingCopyIsNoFailureAndWritesNothing) {
    EXPECT_TRUE(controle_.DescompactarArquivo(Dados("QHCLIENT.ZVZ")));
    EXPECT_FALSE(Existe(Dados("QHCLIENT.DAT")));
}

TEST_F(CQHControleArqReplicacaoTeste, DamagedCopyLeavesTheRecordFileUntouched) {
    Grava(Dados("QHCLIENT.DAT"), Conteudo(50000));
    ASSERT_TRUE(controle_.CompactarArquivos(0x0004, false));
    const std::string copia = Le(Dados("QHCLIENT.ZVZ"));
    const std::string antigo = "the record file before the restore";

    std::string corpoTrocado = copia;
    // XOR with a non-zero value is certain to change the byte, whatever it was.
    corpoTrocado[corpoTrocado.size() / 2] ^= 0x55;
    std::string somaTrocada = copia;
    // The last byte belongs to the checksum that closes a zlib stream. The data before it inflates
    // completely, so the error shows only at the very end, when writing along the way would
    // already have ruined the target.
    somaTrocada.back() ^= 0x01;
    // The cases fail at different points: the cut and empty copies run out of input, while the
    // plain text already fails the check of the two header bytes.
    struct Caso {
        const char* nome;
        std::string copia;
    } casos[] = {
        {"byte changed in the stream", corpoTrocado},
        {"checksum changed", somaTrocada},
        {"cut short", copia.substr(0, copia.size() / 2)},
        {"header only", copia.substr(0, 2)},
        {"empty copy", ""},
        {"not zlib at all", "QHCLIENT record bytes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both files are written again for each case, so one case cannot hide the effect of
        // another.
        Grava(Dados("QHCLIENT.DAT"), antigo);
        Grava(Dados("QHCLIENT.ZVZ"), c.copia);
        EXPECT_FALSE(controle_.DescompactarArquivo(Dados("QHCLIENT.ZVZ")));
        EXPECT_EQ(Le(Dados("QHCLIENT.DAT")), antigo);
    }
    // Nothing half-written is left beside it either.
    for (const auto& e : std::filesystem::directory_iterator(dados_)) {
        const std::string nome = e.path().filename().string();
        // rfind from position 0 tests for a leading "QHCLIENT.". The transfer folder lies inside
        // the data folder and is the one other entry expected.
        EXPECT_TRUE(nome.rfind("QHCLIENT.", 0) == 0 || nome == "Transf") << nome;
    }
}

TEST_F(CQHControleArqReplicacaoTeste, CopyOfAFileLargerThanTheSettingIsRefused) {
    ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, CQHControleArqReplicacao::kChaveRegistro,
                                      CQHControleArqReplicacao::kNomeTamanhoMaximo, 4096));
    EXPECT_EQ(CQHControleArqReplicacao::GetTamanhoMaximoDescompactado(), 4096u);

    // One file exactly at the limit and one a single byte above it, to pin down the boundary.
    Grava(Dados("QHCLIENT.DAT"), std::string(4096, 'a'));
    Grava(Dados("QHVENDED.DAT"), std::string(4097, 'a'));
    // The limit applies to restoring only, so both copies are made although one source exceeds it.
    ASSERT_TRUE(controle_.CompactarArquivos(0x0004 | 0x0008, false));
    Grava(Dados("QHCLIENT.DAT"), "old client");
    Grava(Dados("QHVENDED.DAT"), "old seller");

    EXPECT_TRUE(controle_.DescompactarArquivo(Dados("QHCLIENT.ZVZ")));
    EXPECT_EQ(Le(Dados("QHCLIENT.DAT")), std::string(4096, 'a'));
    // The copy itself is tiny and passes the check of its length, so the refusal comes from
    // inflating: the output may grow to 4097 bytes, and reaching that byte is already too much.
    EXPECT_FALSE(controle_.DescompactarArquivo(Dados("QHVENDED.ZVZ")));
    EXPECT_EQ(Le(Dados("QHVENDED.DAT")), "old seller");
}

TEST_F(CQHControleArqReplicacaoTeste, DefaultLimitIsOneGibibyte) {
    // Holds only while the setting is unset, so a value written by another test must not carry
    // over.
    EXPECT_EQ(CQHControleArqReplicacao::GetTamanhoMaximoDescompactado(), 1024u * 1024 * 1024);
}

TEST_F(CQHControleArqReplicacaoTeste, DecompressionStopsAtTheLimit) {
    // 3 MiB of zeros is a copy of a few kilobytes: a bomb in small.
    std::vector<uint8_t> copia;
    ASSERT_EQ(CQHControleArqReplicacao::CompactarDescompactar(
                  true, std::vector<uint8_t>(3 * 1024 * 1024, 0), &copia, 0x100000),
              Z_OK);
    // Filled beforehand, so the empty result below proves that the output is cleared after an
    // error.
    std::vector<uint8_t> saida{1, 2, 3};
    // The limit is one byte short. The buffer grows in 1 MiB steps but is capped at 3145727 + 1
    // bytes, exactly the full size, and filling that last byte gives Z_BUF_ERROR.
    EXPECT_EQ(CQHControleArqReplicacao::CompactarDescompactar(false, copia, &saida, 0x100000,
                                                              3 * 1024 * 1024 - 1),
              Z_BUF_ERROR);
    EXPECT_TRUE(saida.empty());
    // The same copy with one byte more allowed succeeds, so the refusal above was due to the limit
    // alone.
    EXPECT_EQ(CQHControleArqReplicacao::CompactarDescompactar(false, copia, &saida, 0x100000,
                                                              3 * 1024 * 1024),
              Z_OK);
    EXPECT_EQ(saida.size(), 3u * 1024 * 1024);
}

TEST_F(CQHControleArqReplicacaoTeste, GroupMasksListTheirFilesInOrder) {
    struct Caso {
        uint32_t mascara;
        std::vector<std::string> nomes;
    } casos[] = {
        {0x1000, {"QHEMPRES.DAT"}},
        {0x0001, {"QHFILIAL.DAT"}},
        {0x0002, {"QHUSUARI.DAT", "QHUSUFIL.DAT", "QHUSUHSH.DAT"}},
        {0x0004, {"QHCLIENT.DAT"}},
        {0x0008, {"QHVENDED.DAT"}},
        {0x0010, {"QHFRMPGT.DAT"}},
        {0x0020, {"QHCNDPGT.DAT", "QHCNDPCL.DAT"}},
        {0x0040, {"QHMENSGM.DAT"}},
        {0x0080, {"QHTABPRE.DAT", "QHTPRITM.DAT"}},
        {0x0100, {"QHMEDIDA.DAT"}},
        {0x0200,
         {"QHPROSRV.DAT", "QHPSCHAV.DAT", "QHPSCODI.DAT", "QHPSICMS.DAT", "QHPSAISS.DAT",
          "QHPSAIPI.DAT", "QHPSPCOF.DAT", "QHPSCOMP.DAT", "QHPSINFI.DAT", "QHPRGRAD.DAT",
          "QHPRGRIT.DAT", "QHPSINEX.DAT"}},
        {0x0400, {"QHCTRES.DAT"}},
        {0x0800, {"QHECFCAB.DAT", "QHECFALI.DAT"}},
        {0x2000, {"QHEQPCAB.DAT", "QHEQPTXT.DAT", "QHMARMOD.DAT", "QHMARTXT.DAT"}},
        {0x4000, {"QHCONFIG.DAT"}},
        // The company comes first whatever its bit's place.
        {0x4000 | 0x1000 | 0x0001, {"QHEMPRES.DAT", "QHFILIAL.DAT", "QHCONFIG.DAT"}},
        {0x8000 | 0x10000 | 0x80000000, {}},
        {0, {}},
    };
    for (const Caso& c : casos) {
        // Prints the mask in hexadecimal, as the table writes it, when a case fails.
        SCOPED_TRACE(::testing::Message() << std::hex << c.mascara);
        const auto arquivos = Lista(c.mascara);
        EXPECT_EQ(Nomes(arquivos), c.nomes);
        // Comparing names alone would miss a file listed in the wrong folder.
        for (const auto& a : arquivos) EXPECT_EQ(std::filesystem::path(a).parent_path(), dados_);
    }
    // The table names 34 files over its 15 groups. No stock period files exist in this test, so
    // the stock group adds only its fixed one.
    EXPECT_EQ(Lista(CQHControleArqReplicacao::kTodosGrupos).size(), 34u);
}

TEST_F(CQHControleArqReplicacaoTeste, StockGroupFindsItsPeriodFilesFirst) {
    // Written out of order, with a copy and a name of another prefix mixed in, so both the sorting
    // and the pattern are tested.
    for (const char* nome : {"QHSLDES202611.DAT", "QHSLDES202609.DAT", "QHSLDES202610.DAT",
                             "QHSLDES202610.ZVZ", "QHSLDEX202610.DAT"}) {
        Grava(Dados(nome), "x");
    }
    // A directory whose name fits the pattern must not be listed.
    std::filesystem::create_directory(Dados("QHSLDES2026.DAT"));
    EXPECT_EQ(Nomes(Lista(0x0400)),
              (std::vector<std::string>{"QHSLDES202609.DAT", "QHSLDES202610.DAT",
                                        "QHSLDES202611.DAT", "QHCTRES.DAT"}));
}

TEST_F(CQHControleArqReplicacaoTeste, CopyOfTheChangedFilesTakesOnlyThoseOfTheMask) {
    for (const char* nome : {"QHSLDES0001.DAT", "QHSLDES0002.DAT", "QHCTRES.DAT", "QHCLIENT.DAT"}) {
        Grava(Dados(nome), Conteudo(3000));
    }
    // Two of the five paths qualify: a period file and the fixed stock file. QHCXCF20261210.DAT is
    // never created and belongs to no group, and it must not fail the call.
    ASSERT_TRUE(controle_.CompactarAlterados(
        0x0400, {Dados("QHCLIENT.DAT"), Dados("QHSLDES0001.DAT"), Dados("QHCXCF20261210.DAT"),
                 Dados("QHCTRES.DAT"), Transf("QHSLDES0002.DAT")}));
    EXPECT_TRUE(Existe(Dados("QHSLDES0001.ZVZ")));
    EXPECT_TRUE(Existe(Dados("QHCTRES.ZVZ")));
    // Unchanged, of another group, or of another folder: left alone.
    EXPECT_FALSE(Existe(Dados("QHSLDES0002.ZVZ")));
    EXPECT_FALSE(Existe(Dados("QHCLIENT.ZVZ")));
    EXPECT_FALSE(Existe(Transf("QHSLDES0002.ZVZ")));
}

TEST_F(CQHControleArqReplicacaoTeste, TransferFlagListsAndCompressesInTheTransferFolder) {
    const auto arquivos = Lista(0x0004, true);
    ASSERT_EQ(arquivos.size(), 1u);
    EXPECT_EQ(arquivos[0], Transf("QHCLIENT.DAT"));

    Grava(Transf("QHCLIENT.DAT"), Conteudo(5000));
    // A file of the same name in the data folder makes a mix-up visible: its copy would appear
    // there.
    Grava(Dados("QHCLIENT.DAT"), Conteudo(5000, 9));
    ASSERT_TRUE(controle_.CompactarArquivos(0x0004, true));
    EXPECT_TRUE(Existe(Transf("QHCLIENT.ZVZ")));
    EXPECT_FALSE(Existe(Dados("QHCLIENT.ZVZ")));
}

TEST_F(CQHControleArqReplicacaoTeste, UnknownCompanyListsNothingAndCompressingFails) {
    CQHControleArqReplicacao desconhecida;
    // Initialising with an unknown company succeeds, so the failure has to come from the folder
    // test in the calls below.
    ASSERT_EQ(desconhecida.Inicializa("XYZ", 1, 1), 0);
    std::vector<std::string> arquivos{"lixo"};
    desconhecida.GetArrayArquivos(CQHControleArqReplicacao::kTodosGrupos, &arquivos, false);
    EXPECT_TRUE(arquivos.empty());
    EXPECT_FALSE(desconhecida.CompactarArquivos(0x0004, false));
}

TEST_F(CQHControleArqReplicacaoTeste, CopyNamedByAPeerMustBeABareName) {
    Grava(Dados("QHCLIENT.DAT"), Conteudo(3000));
    ASSERT_TRUE(controle_.CompactarArquivos(0x0004, false));
    std::filesystem::remove(Dados("QHCLIENT.DAT"));
    // Shows first that a bare name works with this copy, so the refusals below are about the
    // names.
    ASSERT_TRUE(controle_.DescompactarArquivo(dados_, "QHCLIENT.ZVZ"));
    EXPECT_EQ(Le(Dados("QHCLIENT.DAT")), Conteudo(3000));

    std::filesystem::create_directory(Dados("sub"));
    // A valid copy is placed in the subfolder on purpose. The class answers true for a missing
    // file, so each false below means that the name was refused, not that nothing was found.
    Grava(Dados("sub/QHX.ZVZ"), Le(Dados("QHCLIENT.ZVZ")));
    for (const char* nome :
         {"", ".", "..", "../QHCLIENT.ZVZ", "sub/QHX.ZVZ", "sub\\QHX.ZVZ", "/etc/QHX.ZVZ"}) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(controle_.DescompactarArquivo(dados_, nome));
    }
    EXPECT_FALSE(Existe(Dados("sub/QHX.DAT")));
}

TEST_F(CQHControleArqReplicacaoTeste, ACopyIsNeverRestoredOverItself) {
    Grava(Dados("QHCLIENT.DAT"), "record bytes");
    // Restoring a ".DAT" would target the same path. It is refused before the file is read, so its
    // content plays no part.
    EXPECT_FALSE(controle_.DescompactarArquivo(Dados("QHCLIENT.DAT")));
    EXPECT_EQ(Le(Dados("QHCLIENT.DAT")), "record bytes");
}

TEST(CQHControleArqReplicacao, Extensions) {
    // The extensions carry no dot. Both functions are static, so neither an object nor the fixture
    // is needed.
    EXPECT_EQ(CQHControleArqReplicacao::GetExtencaoBase(), "DAT");
    EXPECT_EQ(CQHControleArqReplicacao::GetExtencaoCompressao(), "ZVZ");
}
