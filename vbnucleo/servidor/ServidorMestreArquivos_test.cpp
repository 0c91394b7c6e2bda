/*
 * Exercises the file transfer, the synchronisation's file list and the entry to the data-file
 * check against real files in a test directory. The fixture configures a reports folder and
 * initialises one server for the company; the tests then call that server and compare both the
 * returned status and what is left on disk. Kinds and flags are passed as plain numbers, so the
 * tests also pin the values that callers send. The check's registration is shared by the whole
 * process and is cleared after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/servidor/FabricaCheck.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/ServidorMestreTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The casts give the same negative values the server returns; without them the constants would be
// positive where long has 64 bits, and no comparison would match.
constexpr long kExiste = static_cast<int32_t>(0x800700B7u);
constexpr long kNaoEncontrado = static_cast<int32_t>(0x80070002u);
constexpr long kAcessoNegado = static_cast<int32_t>(0x80070005u);
constexpr long kSemPasta = static_cast<int32_t>(0x800407C0u);

std::vector<uint8_t> Bytes(const std::string& texto) { return {texto.begin(), texto.end()}; }

class CServidorMestreArquivos : public ServidorMestreTeste {
protected:
    void SetUp() override {
        // The base fixture comes first because it prepares the directory and paths used below.
        ServidorMestreTeste::SetUp();
        relatorios_ = pasta_.Arquivo("relatorios");
        // The reports folder is only configured, not created; the test of the write flags relies
        // on its absence.
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Relatorios", relatorios_);
        ASSERT_EQ(servidor_.Inicializa(kEmpresa, 1, 1), 0);
    }
    void TearDown() override {
        // The registered function may capture a test's local variables by reference, so it must
        // not outlive the test.
        CFabricaCheck::Registra(nullptr);
        ServidorMestreTeste::TearDown();
    }
    // Copies the names into strings before the list is freed. The status is checked with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::vector<std::string> Lista(const std::string& serial, uint32_t grupos) {
        _REG_QH_LISTA_TRANSF_REP_ARQPS lista{};
        EXPECT_EQ(servidor_.BuscaListaArquivos(serial, grupos, &lista), 0);
        std::vector<std::string> nomes;
        for (uint32_t i = 0; i < lista.Quantidade; ++i)
            nomes.emplace_back(lista.Lista[i].NomeArquivo);
        LiberaLista(&lista);
        return nomes;
    }

    CServidorMestre servidor_;
    std::string relatorios_;
};

}  // namespace

TEST_F(CServidorMestreArquivos, TransferByKindOfFolder) {
    std::vector<uint8_t> lido;
    // The company's data folder: write, read back, delete.
    EXPECT_EQ(servidor_.QHFileTransfer_Write(3, "NOVO.DAT", 0, Bytes("abc")), 0);
    EXPECT_EQ(Le(Dados("NOVO.DAT")), "abc");
    EXPECT_EQ(servidor_.QHFileTransfer_Read(3, "NOVO.DAT", 0, &lido), 0);
    EXPECT_EQ(lido, Bytes("abc"));
    EXPECT_EQ(servidor_.QHFileTransfer_Delete(3, "NOVO.DAT", 0), 0);
    EXPECT_FALSE(Existe(Dados("NOVO.DAT")));
    // The vector still holds "abc" from the read above, so the next check proves that a failed
    // read empties it.
    EXPECT_EQ(servidor_.QHFileTransfer_Read(3, "NOVO.DAT", 0, &lido), kNaoEncontrado);
    EXPECT_TRUE(lido.empty());

    // The installation folder is read and delete only.
    Grava(instalacao_ + "/LEIA.TXT", "x");
    // Flag 1 allows replacing, which leaves the kind as the only reason for the refusal.
    EXPECT_EQ(servidor_.QHFileTransfer_Write(4, "NOVO.TXT", 1, Bytes("y")), E_INVALIDARG);
    EXPECT_FALSE(Existe(instalacao_ + "/NOVO.TXT"));
    EXPECT_EQ(servidor_.QHFileTransfer_Read(4, "LEIA.TXT", 0, &lido), 0);
    EXPECT_EQ(servidor_.QHFileTransfer_Delete(4, "LEIA.TXT", 0), 0);

    // Unknown kind, and a kind whose folder is not configured.
    EXPECT_EQ(servidor_.QHFileTransfer_Write(7, "A", 1, Bytes("y")), E_INVALIDARG);
    EXPECT_EQ(servidor_.QHFileTransfer_Read(7, "A", 0, &lido), E_INVALIDARG);
    EXPECT_EQ(servidor_.QHFileTransfer_Delete(7, "A", 0), E_INVALIDARG);
    // Same name, flags and content as the write with kind 7, but a different status: the kind is
    // known and only its folder is missing.
    EXPECT_EQ(servidor_.QHFileTransfer_Write(5, "A", 1, Bytes("y")), kSemPasta);
}

TEST_F(CServidorMestreArquivos, TemporaryKindReachesOnlyTheCompanysOwnFolder) {
    // Has to come before the paths below are worked out, so that they fall inside the test's
    // directory.
    setenv("TMPDIR", pasta_.Arquivo("tmp").c_str(), 1);
    std::filesystem::create_directories(pasta_.Arquivo("tmp"));
    const std::string raiz = GetDiretorioTemporario();
    const std::string propria = GetDiretorioTemporarioEmpresa(kEmpresa);
    const std::string outra = GetDiretorioTemporarioEmpresa("002");
    // Two decoys: a file in the common root, and one in another company's folder with the same
    // name the test writes, reads and deletes.
    Grava(raiz + "RAIZ.TXT", "de ninguem");
    Grava(outra + "REL.TXT", "da outra");
    std::vector<uint8_t> lido;
    EXPECT_EQ(servidor_.QHFileTransfer_Write(6, "REL.TXT", 0, Bytes("propria")), 0);
    EXPECT_EQ(Le(propria + "REL.TXT"), "propria");
    EXPECT_EQ(servidor_.QHFileTransfer_Read(6, "REL.TXT", 0, &lido), 0);
    EXPECT_EQ(lido, Bytes("propria"));
    EXPECT_EQ(servidor_.QHFileTransfer_Read(6, "RAIZ.TXT", 0, &lido), kNaoEncontrado);
    EXPECT_EQ(servidor_.QHFileTransfer_Delete(6, "REL.TXT", 0), 0);
    EXPECT_EQ(servidor_.QHFileTransfer_Read(6, "REL.TXT", 0, &lido), kNaoEncontrado);
    EXPECT_EQ(Le(outra + "REL.TXT"), "da outra");
    unsetenv("TMPDIR");
}

TEST_F(CServidorMestreArquivos, WriteFlagsReplaceAndCreateTheFolder) {
    // Bit 2 creates the kind's folder first.
    EXPECT_EQ(servidor_.QHFileTransfer_Write(0, "R.TXT", 0, Bytes("primeiro")), kNaoEncontrado);
    EXPECT_EQ(servidor_.QHFileTransfer_Write(0, "R.TXT", 2, Bytes("primeiro longo")), 0);
    EXPECT_EQ(Le(relatorios_ + "/R.TXT"), "primeiro longo");
    // An existing file stays as it was unless bit 1 asks to replace it.
    EXPECT_EQ(servidor_.QHFileTransfer_Write(0, "R.TXT", 0, Bytes("outro")), kExiste);
    EXPECT_EQ(Le(relatorios_ + "/R.TXT"), "primeiro longo");
    // The new text is shorter on purpose: writing over the old bytes in place would leave
    // "curtoiro longo".
    EXPECT_EQ(servidor_.QHFileTransfer_Write(0, "R.TXT", 1, Bytes("curto")), 0);
    EXPECT_EQ(Le(relatorios_ + "/R.TXT"), "curto");
    // A single entry shows that neither the refused write nor the replacement left a working file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(relatorios_),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(CServidorMestreArquivos, NamesThatAreNotBareNamesTouchNothing) {
    Grava(pasta_.Arquivo("fora.txt"), "segredo");
    // Covers parent folders, both kinds of slash, the empty name, a trailing dot, an absolute path
    // and 256 characters, one more than the usual limit of 255.
    const std::string nomes[] = {"../fora.txt",         "..",  "",           "a/b", "a\\b",
                                 std::string(256, 'n'), "x..", "/etc/passwd"};
    for (const std::string& nome : nomes) {
        SCOPED_TRACE(nome);
        std::vector<uint8_t> lido;
        // Flags 3 ask to replace and to create the folder, so neither can be what stops the write.
        EXPECT_EQ(servidor_.QHFileTransfer_Write(3, nome, 3, Bytes("x")), E_INVALIDARG);
        EXPECT_EQ(servidor_.QHFileTransfer_Read(3, nome, 0, &lido), E_INVALIDARG);
        EXPECT_EQ(servidor_.QHFileTransfer_Delete(3, nome, 0), E_INVALIDARG);
    }
    EXPECT_EQ(Le(pasta_.Arquivo("fora.txt")), "segredo");

    // A link planted in the folder does not lead out of it.
    std::filesystem::create_symlink(pasta_.Arquivo("fora.txt"), Dados("ATALHO.DAT"));
    std::vector<uint8_t> lido;
    // Reading refuses to follow the link, writing without the replace bit finds the link itself as
    // an existing file, and deleting removes the link and not its target.
    EXPECT_EQ(servidor_.QHFileTransfer_Read(3, "ATALHO.DAT", 0, &lido), kAcessoNegado);
    EXPECT_EQ(servidor_.QHFileTransfer_Write(3, "ATALHO.DAT", 0, Bytes("x")), kExiste);
    EXPECT_EQ(servidor_.QHFileTransfer_Delete(3, "ATALHO.DAT", 0), 0);
    EXPECT_EQ(Le(pasta_.Arquivo("fora.txt")), "segredo");
}

TEST_F(CServidorMestreArquivos, FileListOfATill) {
    // A printer never used: the company's settings files only.
    const std::vector<std::string> configuracoes = {"QHMESTRE.DAT", "QHATALHO.DAT", "QHVERSAO.DAT"};
    EXPECT_EQ(Lista("NUNCA", 0), configuracoes);

    // Two compressed copies exist, but the group mask 0x0004 used below must bring only the first.
    Grava(Dados("QHCLIENT.ZVZ"), "z");
    Grava(Dados("QHVENDED.ZVZ"), "z");
    ASSERT_EQ(servidor_.GravaControleECF("CX",
                                         [] {
                                             _REG_QH_CTRL_EMISSOR_ECFPS e{};
                                             std::strcpy(e.NumeroSerial, "CX");
                                             e.DataMovimentacao = 20261213;
                                             return e;
                                         }()),
              0);
    // Empty files count too, since the list looks at existence and not at size. The file of the
    // 12th must stay out, because only the last day of movement is listed.
    Grava(Dados("QHCXCF20261213.DAT"), "");
    Grava(Dados("QHCXIT20261213.DAT"), "");
    Grava(Dados("QHCXCF20261212.DAT"), "");

    // Writing the control record opened the whole master group, which
    // created its missing files.
    const std::vector<std::string> esperado = {
        "QHCLIENT.ZVZ",       "QHMESTRE.DAT",      "QHATALHO.DAT", "QHMESFIL.DAT",
        "QHLIMDES.DAT",       "QHVERSAO.DAT",      "QHCTRECF.DAT", "QHCOO20261213.DAT",
        "QHCXCF20261213.DAT", "QHCXIT20261213.DAT"};
    // The serial was stored as "CX" and is asked for as "cx": the lookup ignores case.
    EXPECT_EQ(Lista("cx", 0x0004), esperado);
    // Entries 1 to 5 of the expected list are the settings files; without a group or a known
    // printer, nothing else remains.
    EXPECT_EQ(Lista("OUTRO", 0),
              std::vector<std::string>(esperado.begin() + 1, esperado.begin() + 6));

    CServidorMestre semInicio;
    _REG_QH_LISTA_TRANSF_REP_ARQPS lista{};
    EXPECT_EQ(semInicio.BuscaListaArquivos("CX", 0, &lista), QH_E_NAO_INICIALIZADO);
    EXPECT_EQ(lista.Quantidade, 0u);
}

TEST_F(CServidorMestreArquivos, CheckRunsOnlyOnceTheCheckRegistersItself) {
    _REG_QH_LISTA_TIPO_MENSAGEMPS mensagens{};
    _REG_QH_FILTRO_CHECKPS filtro{};
    std::memset(&filtro, '1', 7);
    EXPECT_EQ(servidor_.ExecutaCheck(filtro, &mensagens), E_NOTIMPL);

    CFabricaCheck::Pedido visto{};
    CFabricaCheck::Registra([&](const CFabricaCheck::Pedido& pedido, const _REG_QH_FILTRO_CHECKPS&,
                                _REG_QH_LISTA_TIPO_MENSAGEMPS* lista) {
        // Copied so that the request can be examined after the call has ended.
        visto = pedido;
        return CServidor::AlocaLista(lista, 2);
    });
    EXPECT_EQ(servidor_.ExecutaCheck(filtro, &mensagens), 0);
    EXPECT_EQ(mensagens.Quantidade, 2u);
    EXPECT_EQ(visto.empresa, kEmpresa);
    EXPECT_FALSE(visto.baseLocal);
    EXPECT_NE(visto.conexoes, nullptr);
    LiberaListaTipoMensagem(&mensagens);
}
