/*
 * Exercises the screen routines against real files and registry values and compares what they
 * return, leave on disk or show. A test that reads settings creates a RegistroTeste first, writes
 * its values through Registro and only then calls the routine, since the routines take no folder
 * as an argument. The message test also installs an ApresentadorFalso, whose recorded boxes and
 * queued answers take the place of a user.
 */
#include "vbtelas/kit/RotinasTela.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "vbtelas/kit/RegistroTeste.h"

namespace {

// The last "." counts only when no "/" or "\" comes after it: in "/pasta.v2/arquivo" it belongs to
// the folder name, so the result is empty.
TEST(RotinasTela, GetExtensaoArquivoTable) {
    struct Caso {
        const char* caminho;
        const char* extensao;
    } casos[] = {
        {"relatorio.txt", "txt"},     {"/pasta.v2/arquivo", ""}, {"C:\\pasta.v2\\arquivo", ""},
        {"/a/b/arquivo.tar.gz", "gz"}, {"semponto", ""},          {"fim.", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(GetExtensaoArquivo(c.caminho), c.extensao) << c.caminho;
    EXPECT_EQ(GetExtensaoArquivo(nullptr), "");
}

TEST(RotinasTela, TemporaryNamesAreRandomWithConsecutiveCounters) {
    std::string a = GetNomeArquivoTemporario();
    std::string b = GetNomeArquivoTemporario();
    // Three random characters, at least one counter digit and the four of ".tmp" make 8.
    ASSERT_GE(a.size(), 8u);
    for (char c : a.substr(0, 3)) EXPECT_TRUE(isdigit(c) || isupper(c)) << a;
    EXPECT_EQ(a.substr(a.size() - 4), ".tmp");
    // stoi stops at the first character that is not a digit, so "A7Z12.tmp" read from position 3
    // gives 12.
    int na = std::stoi(a.substr(3)), nb = std::stoi(b.substr(3));
    // The counter is shared by the whole process, so no other name may be drawn between the two
    // calls above.
    EXPECT_EQ(nb, na + 1);
    std::set<std::string> letras;
    for (int i = 0; i < 20; ++i) letras.insert(GetNomeArquivoTemporario().substr(0, 3));
    // With 36 * 36 * 36 = 46656 possible prefixes, 20 draws rarely repeat; the limit still
    // tolerates four repeats.
    EXPECT_GT(letras.size(), 15u);
}

TEST(RotinasTela, TemporaryFileIsCreatedPrivateAndNew) {
    RegistroTeste registro;
    std::string caminho = CriaArquivoTemporarioTela();
    ASSERT_FALSE(caminho.empty());
    struct stat st {};
    ASSERT_EQ(stat(caminho.c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions: read and write for
    // the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    struct stat pasta {};
    ASSERT_EQ(stat(GetDiretorioTemporario().c_str(), &pasta), 0);
    EXPECT_EQ(pasta.st_mode & 0777, 0700u);
    EXPECT_NE(CriaArquivoTemporarioTela(), caminho);
}

TEST(RotinasTela, CaptionHintIsNeverDoubled) {
    const std::string sufixo = " - (Menu Fiscal - Ctrl+M)";
    EXPECT_EQ(GetSufixoMenuFiscal(), sufixo);
    EXPECT_EQ(AjustaTituloMenuFiscal("Vendas", true), "Vendas" + sufixo);
    EXPECT_EQ(AjustaTituloMenuFiscal("Vendas" + sufixo, true), "Vendas" + sufixo);
    // The title is cut where the hint begins, so text behind it goes too, and the hint is then
    // added once.
    EXPECT_EQ(AjustaTituloMenuFiscal("Vendas" + sufixo + " extra", true), "Vendas" + sufixo);
    EXPECT_EQ(AjustaTituloMenuFiscal("Vendas" + sufixo, false), "Vendas");
    EXPECT_EQ(AjustaTituloMenuFiscal("", false), "");
}

TEST(RotinasTela, ProductFolderByCodeInAnyCase) {
    RegistroTeste registro;
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                     "/opt/rerur"));
    std::string pasta = "lixo";
    EXPECT_EQ(GetPastaProdutoPorSigla("rr", pasta), 0);
    // The value was stored without a final "/"; the routine adds it so that a file name can be
    // appended directly.
    EXPECT_EQ(pasta, "/opt/rerur/");
    EXPECT_EQ(GetPastaProdutoPorSigla("VE", pasta), 16217);
    // The string still held "/opt/rerur/" from the call before, so this shows that a failure
    // clears it.
    EXPECT_EQ(pasta, "");
    EXPECT_EQ(GetPastaProdutoPorSigla("XX", pasta), 16217);
    EXPECT_EQ(GetSiglaProduto(PRODUTO_PAF), "RR");
}

TEST(RotinasTela, RegistryValuesByRootAndOtherMachinesNotAvailable) {
    RegistroTeste registro;
    ASSERT_EQ(GravaUltimaEmpresa("EMP01"), 0);
    std::string texto;
    LeValorRegistro("PrevEmp", texto, RaizRegistro::CurrentUser, "Software\\ZV Revevuvo", "");
    EXPECT_EQ(texto, "EMP01");
    // The same name and subkey under the other root find nothing, and the "EMP01" left in the
    // string is cleared.
    LeValorRegistro("PrevEmp", texto, RaizRegistro::LocalMachine, "Software\\ZV Revevuvo", "");
    EXPECT_EQ(texto, "");
    LeValorRegistro("PrevEmp", texto, RaizRegistro::CurrentUser, "Software\\ZV Revevuvo",
                    "outramaquina");
    EXPECT_EQ(texto, "");
    // An empty company is a value like the others: it replaces "EMP01" and returns 0.
    ASSERT_EQ(GravaUltimaEmpresa(""), 0);
    EXPECT_EQ(Registro::LeTexto(Colmeia::Usuario, "Software\\ZV Revevuvo", "PrevEmp"), "");

    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "LocalVelmo",
                                     "/dados/velmo"));
    EXPECT_EQ(GetPastaLocalVelmo(), "/dados/velmo/");
}

// The user's settings file is rewritten (a new file renamed over it) only
// when the company stored changes. A second link keeps the file as it was,
// so a rewritten one cannot come back under the same inode number.
TEST(RotinasTela, LastCompanyRewritesTheSettingsOnlyWhenItChanges) {
    RegistroTeste registro;
    // The first write creates usuario.ini, which must exist before the loop can link to it.
    ASSERT_EQ(GravaUltimaEmpresa("EMP01"), 0);
    const std::string arquivo = Registro::Pasta() + "/usuario.ini";
    const std::string anterior = arquivo + ".anterior";
    auto inode = [](const std::string& caminho) {
        struct stat st {};
        return ::stat(caminho.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    // The rows depend on their order, because each starts from the company that the row before
    // left stored.
    struct Caso {
        const char* empresa;
        bool regrava;
    } casos[] = {{"EMP01", false}, {"EMP02", true}, {"EMP02", false}, {"", true}, {"", false}};
    for (const Caso& c : casos) {
        // link fails when the second name already exists, so each round must remove it at its end.
        ASSERT_EQ(::link(arquivo.c_str(), anterior.c_str()), 0);
        ASSERT_EQ(GravaUltimaEmpresa(c.empresa), 0) << c.empresa;
        EXPECT_EQ(Registro::LeTexto(Colmeia::Usuario, "Software\\ZV Revevuvo", "PrevEmp"),
                  c.empresa);
        // Both names share one inode until a new file is renamed over the first; differing numbers
        // therefore mean a rewrite.
        EXPECT_EQ(inode(arquivo) != inode(anterior), c.regrava) << "'" << c.empresa << "'";
        ::unlink(anterior.c_str());
    }
}

TEST(RotinasTela, ScaleModelFromTheSettingsFile) {
    RegistroTeste registro;
    EXPECT_EQ(GetModeloBalanca(), 0);
    const std::string pasta = registro.Pasta().Caminho();
    // The settings file is looked for in the folder registered for this product, so the path must
    // be stored before the model is read.
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                     pasta));
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // next line reads it.
    std::ofstream(pasta + "/VbPivo.ini") << "[Balanca]\r\nModelo=3\r\n";
    EXPECT_EQ(GetModeloBalanca(), 3);
}

TEST(RotinasTela, MessageBoxesCarryTheOwnerAndTheErrorKinds) {
    RegistroTeste registro;
    ApresentadorFalso apresentador;
    const std::string pasta = registro.Pasta().Caminho();
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens", pasta));
    // The file pads the number to six digits; "001001" is the message asked for as 1001.
    std::ofstream(pasta + "/zvqhmens.txt") << "001001 Cliente %s não encontrado.\r\n";

    // An arbitrary address is enough here, as the test only compares the pointer and does not use
    // the window.
    auto* dono = reinterpret_cast<wxWindow*>(0x1234);
    MostraMensagemFormatada(dono, 1001, MB_OK, "ABC");
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].texto, "Cliente ABC não encontrado.");
    EXPECT_EQ(apresentador.caixas[0].dono, dono);
    EXPECT_EQ(apresentador.caixas[0].titulo, "RE RUR");

    // This kind shows the text it is given, so the message number can stay 0.
    TrataMensagemErro(TIPO_ERRO_AVISO_PERSONALIZADO, 0, 0, 0, "Texto próprio", nullptr);
    EXPECT_EQ(apresentador.caixas.back().texto, "Texto próprio");
    EXPECT_EQ(apresentador.caixas.back().estilo, MB_OK | MB_ICONWARNING);

    // The answer has to be queued before the call, which asks the question and needs the reply
    // before it returns.
    apresentador.respostas.push_back(IDYES);
    TrataMensagemErro(TIPO_ERRO_QUESTIONAMENTO, 0, 0, 1001, "", nullptr);
    EXPECT_EQ(apresentador.caixas.back().estilo, MB_YESNO | MB_ICONQUESTION);

    // A missing message shows the reader's error text as a warning.
    EXPECT_EQ(MostraMensagem(dono, 999, MB_OK), 0);
    EXPECT_EQ(apresentador.caixas.back().estilo, MB_OK | MB_ICONWARNING);
    EXPECT_NE(apresentador.caixas.back().texto.find("999"), std::string::npos);

    // This kind does not return to its caller; in the test the end of the process appears as an
    // exception, which lets the checks below run.
    EXPECT_THROW(TrataMensagemErro(TIPO_ERRO_ERRO, 0x80040001u, 7, 1001, "", nullptr),
                 SaidaDoProcesso);
    // The fatal error is recorded in its own list, apart from the ordinary boxes.
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("QHMensagemErro"), std::string::npos);
}

}  // namespace
