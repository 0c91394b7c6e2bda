/*
 * Checks the folder functions against a throwaway registry and real folders on disk. The fixture
 * points VB_REGISTRY at a file in a temporary folder, then registers an installation folder,
 * company 001 and a message file there. The tests compare returned paths with expected ones and
 * inspect the disk for created folders, permissions and contents. Two of them also change the
 * current directory or TMPDIR, and end that change before their first assertion.
 */
#include "vbnucleo/base/QHPastas.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

const char* const kRevevuvo = "SOFTWARE\\ZV Revevuvo";

// GoogleTest builds a new fixture object for each test, so pasta_ is constructed anew and no test
// relies on what another registered.
class QHPastas : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the first GravaTexto, so that the writes below go to the test's own
        // registry file.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        instalacao_ = pasta_.Arquivo("inst");
        empresa_ = pasta_.Arquivo("emp001");
        fs::create_directory(instalacao_);
        fs::create_directory(empresa_);
        // Stored without a trailing "/", while the company folder below has one, so both paths
        // through ComBarra are exercised.
        Registro::GravaTexto(Colmeia::Maquina, std::string(kRevevuvo) + "\\RE RUR", "Path",
                             instalacao_);
        Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\001", "QH",
                             empresa_ + "/");
        Registro::GravaTexto(Colmeia::Maquina, kRevevuvo, "Mensagens", pasta_.Caminho());
        // The number is MENSAGEM_CODIGO_EMPRESA_INVALIDO padded to six digits. The literal is
        // split after \xf3 because a hex escape takes in every hex digit that follows, and the "d"
        // of "digo" is one; the "l" after \xe1 is not, so no split is needed there.
        std::ofstream(pasta_.Arquivo("zvqhmens.txt")) << "090001 C\xf3"
                                                         "digo de empresa inv\xe1lido.\r\n";
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    // Reads in binary mode so that the comparison sees the exact bytes of the file.
    static std::string Le(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    PastaTemporaria pasta_;
    std::string instalacao_;
    std::string empresa_;
};

}  // namespace

TEST_F(QHPastas, RegistryFoldersEndInSeparator) {
    Registro::GravaTexto(Colmeia::Maquina, kRevevuvo, "Relatorios", "/r");
    Registro::GravaTexto(Colmeia::Maquina, kRevevuvo, "Cadastros", "/c/");
    Registro::GravaTexto(Colmeia::Maquina, kRevevuvo, "Imagens", "");
    Registro::GravaTexto(Colmeia::Maquina, std::string(kRevevuvo) + "\\Velmo Empresarial", "Path",
                         "/opt/velmo");
    // The calls run while the array is being initialised, so the values above must already be
    // written. Type 7 stands for an unknown product, and "qh" must find the value stored as "QH".
    struct Caso {
        std::string obtido;
        std::string esperado;
    } casos[] = {
        {GetDiretorioMensagens(), pasta_.Caminho() + "/"},
        {GetDiretorioRelatorios(), "/r/"},
        {GetDiretorioCadastros(), "/c/"},
        {GetDiretorioImagens(), ""},
        {GetDiretorioNFe(), ""},
        {GetDiretorioAjuda(), ""},
        {GetPastaInstalacao(), instalacao_ + "/"},
        {GetPastaInstalacao("", PRODUTO_VELMO_EMPRESARIAL), "/opt/velmo/"},
        {GetPastaInstalacao("", 7), ""},
        {GetPastaInstalacao("outra-maquina-que-nao-existe"), ""},
        {GetDiretorioEmpresa("001"), empresa_ + "/"},
        {GetDiretorioEmpresa("002"), ""},
        {LeValorRegistro("Software\\ZV Revevuvo\\Empresas\\001", "qh"), empresa_ + "/"},
        {GetNomeProduto(24), "RE RUR"},
        {GetNomeProduto(1), "Velmo Empresarial"},
        {GetCodigoSistema(), "QH"},
    };
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(casos[i].obtido, casos[i].esperado) << "case " << i;
}

TEST_F(QHPastas, InstallationFolderComesOnlyFromTheMachineHive) {
    // Only the user's hive receives the value here, so a non-empty result would mean the lookup
    // falls back to it.
    Registro::GravaTexto(Colmeia::Usuario, std::string(kRevevuvo) + "\\Velmo Empresarial", "Path",
                         "/home/x/lib");
    EXPECT_EQ(GetPastaInstalacao("", PRODUTO_VELMO_EMPRESARIAL), "");
}

TEST_F(QHPastas, DerivedFoldersAreCreated) {
    struct Caso {
        std::string obtido;
        std::string esperado;
    } casos[] = {
        {GetDiretorioReplicado(), instalacao_ + "/Replicado"},
        {GetDiretorioReplicadoTransferencia(), instalacao_ + "/Replicado/Transf"},
        {GetDiretorioBackupTEF(), instalacao_ + "/BkpTEF"},
        {GetDiretorioTransferencia("001"), empresa_ + "/Transf"},
    };
    // The folders exist by now because filling the array called the functions that create them.
    for (const auto& c : casos) {
        EXPECT_EQ(c.obtido, c.esperado);
        EXPECT_TRUE(fs::is_directory(c.esperado)) << c.esperado;
    }
    // Card exchange backups hold card data.
    EXPECT_EQ(fs::status(instalacao_ + "/BkpTEF").permissions() & fs::perms::all,
              fs::perms::owner_all);
    EXPECT_EQ(MontaCaminhoDados("/x/QHCLIENT.DAT", "001", false), empresa_ + "/QHCLIENT.DAT");
    EXPECT_EQ(MontaCaminhoDados("QHCLIENT.DAT", "001", true),
              instalacao_ + "/Replicado/QHCLIENT.DAT");
    EXPECT_EQ(MontaCaminhoTransferencia("/y/QHCLIENT.DAT", "001", false),
              empresa_ + "/Transf/QHCLIENT.DAT");
    // The empty company code is accepted because the replicated base does not use it.
    EXPECT_EQ(MontaCaminhoTransferencia("QHCLIENT.DAT", "", true),
              instalacao_ + "/Replicado/Transf/QHCLIENT.DAT");
    EXPECT_EQ(MontaCaminhoDados("/x/..", "001", false), "");
}

TEST_F(QHPastas, WithoutPathTheFoldersAreRelative) {
    Registro::ApagaValor(Colmeia::Maquina, std::string(kRevevuvo) + "\\RE RUR", "Path");
    std::string antes = fs::current_path();
    // With no "Path" the base is empty and "Replicado" is relative. Moving into the temporary
    // folder first makes it appear there and not wherever the tests were started.
    fs::current_path(pasta_.Caminho());
    std::string replicado = GetDiretorioReplicado();
    bool criado = fs::is_directory(pasta_.Arquivo("Replicado"));
    // Restored before the checks, so that the tests that follow start from the original directory.
    fs::current_path(antes);
    EXPECT_EQ(GetPastaInstalacao(), "");
    EXPECT_EQ(replicado, "Replicado");
    EXPECT_TRUE(criado);
}

TEST_F(QHPastas, CompanyCodesOutsideTheSafeSetAreRefused) {
    // Must exist before the refused calls, whose message boxes it collects in caixas.
    ApresentadorFalso falso;
    // The digits-only entry has 24 characters, one over the limit; its 23-character counterpart is
    // among the accepted codes below. "\xe9" is a byte outside ASCII.
    const char* ruins[] = {
        "", "../001", "001/..", "a b", "001\\..\\002", "x;y", "123456789012345678901234", "\xe9"};
    for (const char* r : ruins) {
        EXPECT_FALSE(CodigoEmpresaValido(r)) << r;
        EXPECT_EQ(GetDiretorioEmpresa(r), "") << r;
        EXPECT_EQ(GetDiretorioTransferencia(r), "") << r;
        EXPECT_EQ(MontaCaminhoDados("QHCLIENT.DAT", r, false), "") << r;
    }
    // Without this check the loop below would pass with no message shown at all.
    ASSERT_FALSE(falso.caixas.empty());
    for (const auto& c : falso.caixas) EXPECT_EQ(c.numero, MENSAGEM_CODIGO_EMPRESA_INVALIDO);
    const char* bons[] = {"001", "Loja_2", "a-b", "12345678901234567890123"};
    for (const char* b : bons) EXPECT_TRUE(CodigoEmpresaValido(b)) << b;
}

TEST_F(QHPastas, TransferFilesAreCopiedWholeAndDeleted) {
    std::string transf = GetDiretorioTransferencia("001");
    std::ofstream(transf + "/QHCLIENT.DAT") << "novo";
    std::ofstream(transf + "/qhitem.dat") << "item";
    std::ofstream(transf + "/OUTRO.DAT") << "fica";
    // The old content has 18 characters and the new one 4, so a copy that wrote over the file
    // without cutting it would leave "novoo e mais longo".
    std::ofstream(empresa_ + "/QHCLIENT.DAT") << "velho e mais longo";
    ASSERT_TRUE(CopiaArquivosTransferencia("", "001", false));
    EXPECT_EQ(Le(empresa_ + "/QHCLIENT.DAT"), "novo");
    EXPECT_EQ(Le(empresa_ + "/qhitem.dat"), "item");
    EXPECT_FALSE(fs::exists(empresa_ + "/OUTRO.DAT"));
    ASSERT_TRUE(ApagaArquivosTransferencia("001", false, false));
    EXPECT_FALSE(fs::exists(transf + "/QHCLIENT.DAT"));
    EXPECT_TRUE(fs::exists(transf + "/OUTRO.DAT"));
    // The deletion passed over this file for lack of the "QH" prefix. It is removed by hand so
    // that the folder is empty when its own removal is tested.
    fs::remove(transf + "/OUTRO.DAT");
    ASSERT_TRUE(ApagaArquivosTransferencia("001", false, true));
    EXPECT_FALSE(fs::exists(transf));
}

TEST_F(QHPastas, TemporaryFilesArePrivate) {
    std::string pasta = GetDiretorioTemporario();
    ASSERT_FALSE(pasta.empty());
    EXPECT_EQ(pasta.back(), '/');
    struct stat st {};
    // lstat does not follow links, so a link standing in the folder's place would show its own
    // mode and owner, not those of its target.
    ASSERT_EQ(lstat(pasta.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, getuid());
    struct Caso {
        std::optional<std::string> prefixo;
        const char* inicio;
    } casos[] = {{std::nullopt, "ZV"}, {"QHExport", "QHE"}, {"../x", "ZV"}};
    for (const auto& c : casos) {
        std::string arquivo = GeraArquivoTemporario(c.prefixo);
        ASSERT_FALSE(arquivo.empty());
        // rfind with position 0 can match only at the start, which makes this a "starts with"
        // test.
        EXPECT_EQ(arquivo.rfind(pasta + c.inicio, 0), 0u) << arquivo;
        EXPECT_TRUE(fs::is_regular_file(arquivo));
        EXPECT_EQ(fs::file_size(arquivo), 0u);
        fs::remove(arquivo);
    }
}

TEST_F(QHPastas, EachCompanyHasItsOwnPrivateTemporaryFolder) {
    // Set before the first call, so that the root and both company folders are made under the same
    // temporary folder.
    setenv("TMPDIR", pasta_.Caminho().c_str(), 1);
    const std::string raiz = GetDiretorioTemporario();
    const std::string a = GetDiretorioTemporarioEmpresa("001");
    const std::string b = GetDiretorioTemporarioEmpresa("002");
    unsetenv("TMPDIR");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.rfind(raiz, 0), 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.back(), '/');
    struct stat st {};
    ASSERT_EQ(lstat(a.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // These codes are refused before any folder is looked up, so it does not matter that TMPDIR is
    // already cleared.
    for (const char* codigo : {"", "..", "a/b", "../001"}) {
        EXPECT_EQ(GetDiretorioTemporarioEmpresa(codigo), "") << codigo;
    }
}
