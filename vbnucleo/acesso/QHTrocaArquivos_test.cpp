/*
 * Runs CQHTrocaArquivos against real files in a temporary folder and a server kept in memory.
 * SetUp installs a factory whose back ends share one ServidorArquivos, so a test can seed the
 * server side or inspect what arrived there. Each back-end call first goes through the common test
 * back end, which applies scripted failures and warnings, and touches the stored files only on a
 * positive result. The tests then compare returned statuses, stored bytes and the names left in
 * the local folder.
 */
#include "vbnucleo/acesso/QHTrocaArquivos.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <map>
#include <memory>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "test/support/AcessoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/ProcessoFilho.h"

namespace {

// The test back end plus a server folder in memory: what is sent is kept by
// kind and name and read back from there.
struct ServidorArquivos {
    // Kind and name form the key together, so one name under two kinds is two files; sending the
    // same pair again replaces the content.
    std::map<std::pair<uint32_t, std::string>, std::vector<uint8_t>> arquivos;
    uint32_t ultimasOpcoes = 0;
};

class CBackEndArquivos : public CQHAcessoTeste {
public:
    CBackEndArquivos(std::shared_ptr<CDadosAcessoTeste> dados,
                     std::shared_ptr<ServidorArquivos> servidor)
        : CQHAcessoTeste(std::move(dados)), m_servidor(std::move(servidor)) {}

    int EnviaArquivoServidor(TipoArquivoServidor tipo, const std::string& nome, uint32_t opcoes,
                             const std::vector<uint8_t>& conteudo, CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::EnviaArquivoServidor(tipo, nome, opcoes, conteudo, erro);
        // Recorded whatever the result, so the options can be checked even after a scripted
        // failure; the content below is kept only when r is positive.
        m_servidor->ultimasOpcoes = opcoes;
        if (r > 0) m_servidor->arquivos[{tipo, nome}] = conteudo;
        return r;
    }
    int BuscaArquivoServidor(TipoArquivoServidor tipo, const std::string& nome,
                             std::vector<uint8_t>* conteudo, uint32_t opcoes,
                             CQHDadosErro* erro) override {
        const int r = CQHAcessoTeste::BuscaArquivoServidor(tipo, nome, conteudo, opcoes, erro);
        // A failure or a 0 with a warning leaves before the lookup, so a scripted answer wins over
        // a stored file and the output vector is not filled here.
        if (r <= 0) return r;
        auto achado = m_servidor->arquivos.find({tipo, nome});
        if (achado == m_servidor->arquivos.end()) {
            return Falha(erro, CDadosAcessoTeste::kNaoEncontrado, EServidorAcesso::Mestre);
        }
        *conteudo = achado->second;
        return r;
    }

private:
    std::shared_ptr<ServidorArquivos> m_servidor;
};

class CQHTrocaArquivosTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto dados = instala.PtrDados();
        auto servidor = servidorArquivos;
        // The lambda holds its own shared pointers, so data and server outlive the fixture for as
        // long as the factory stays installed. The bool is ignored: both values give the same kind
        // of back end.
        CQHAcesso::DefineFabricaBackEnd([dados, servidor](bool) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<CBackEndArquivos>(dados, servidor);
        });
        ASSERT_EQ(troca.Inicializa("EMP01", 3, 1), 0);
    }
    std::string Local(const std::string& nome) { return pasta.Arquivo(nome); }
    std::string Conteudo(const std::string& caminho) {
        std::string texto;
        EXPECT_TRUE(sistemaarquivos::LeArquivoInteiro(caminho, &texto)) << caminho;
        return texto;
    }
    std::vector<std::string> Nomes(const std::string& caminho) {
        std::vector<std::string> nomes;
        sistemaarquivos::ListaPasta(caminho, &nomes);
        return nomes;
    }

    // Declaration order matters: dados refers into instala, and troca, declared last, is destroyed
    // first, while the test data it works on still exists.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    std::shared_ptr<ServidorArquivos> servidorArquivos = std::make_shared<ServidorArquivos>();
    PastaTemporaria pasta;
    CQHTrocaArquivos troca;
};

TEST_F(CQHTrocaArquivosTest, RoundTripCreatesFoldersAndKeepsEveryByte) {
    // The explicit length is needed because the text has a NUL at index 6; without it the string
    // would end after "MAPA\r\n". The 12 bytes are 4 letters, CR, LF, NUL, 0xFF, a space and
    // "fim".
    const std::string bytes("MAPA\r\n\0\xFF fim", 12);
    ASSERT_TRUE(gravacao::Grava(Local("mapa.txt"), bytes));
    EXPECT_EQ(troca.Write(TipoArquivoRelatorios, "mapa.txt", 0x3, Local("mapa.txt").c_str()), 0);
    EXPECT_EQ(servidorArquivos->ultimasOpcoes, 0x3u);
    EXPECT_EQ(troca.Read(TipoArquivoRelatorios, "mapa.txt", Local("a/b/copia.txt").c_str(), false),
              0);
    EXPECT_EQ(Conteudo(Local("a/b/copia.txt")), bytes);
    EXPECT_EQ(dados.UltimosNumeros("BuscaArquivoServidor"), std::vector<uint64_t>{0});  // options 0
}

TEST_F(CQHTrocaArquivosTest, EmptyFileTravelsAsNoBytes) {
    ASSERT_TRUE(gravacao::Grava(Local("vazio"), ""));
    EXPECT_EQ(troca.Write(TipoArquivoTemporario, "vazio", 0, Local("vazio").c_str()), 0);
    // An assertion that stops the test, because begin() is dereferenced next and must not be
    // end().
    ASSERT_EQ(servidorArquivos->arquivos.size(), 1u);
    EXPECT_TRUE(servidorArquivos->arquivos.begin()->second.empty());
    EXPECT_EQ(troca.Read(TipoArquivoTemporario, "vazio", Local("volta").c_str(), false), 0);
    EXPECT_EQ(Conteudo(Local("volta")), "");
}

TEST_F(CQHTrocaArquivosTest, ExistingFileIsKeptWithoutOverwriteAndReplacedWithIt) {
    servidorArquivos->arquivos[{TipoArquivoCadastros, "f"}] = {'n', 'o', 'v', 'o'};
    ASSERT_TRUE(gravacao::Grava(Local("f"), "antigo"));
    EXPECT_EQ(troca.Read(TipoArquivoCadastros, "f", Local("f").c_str(), false),
              static_cast<long>(static_cast<int32_t>(0x80070050u)));
    EXPECT_EQ(Conteudo(Local("f")), "antigo");
    EXPECT_EQ(troca.Read(TipoArquivoCadastros, "f", Local("f").c_str(), true), 0);
    EXPECT_EQ(Conteudo(Local("f")), "novo");
    EXPECT_EQ(Nomes(pasta.Caminho()).size(), 1u);  // no temporary left behind
}

TEST_F(CQHTrocaArquivosTest, FailuresComeBackAsStatuses) {
    // An unreadable local file: nothing is sent.
    EXPECT_EQ(troca.Write(TipoArquivoImagens, "x", 0, Local("nao-existe").c_str()), E_FAIL);
    EXPECT_EQ(dados.Chamadas("EnviaArquivoServidor"), 0);
    // A missing server file: the facade's status, no local file.
    EXPECT_LT(troca.Read(TipoArquivoImagens, "x", Local("x").c_str(), true), 0);
    EXPECT_TRUE(Nomes(pasta.Caminho()).empty());
    // The failure serves a single call: the first Delete gets the access-denied status and the
    // second, with nothing scripted, returns 0.
    dados.DefineFalha("RemoveArquivoServidor", static_cast<long>(static_cast<int32_t>(0x80070005u)), 0, 1);
    EXPECT_EQ(troca.Delete(TipoArquivoImagens, "x"), static_cast<long>(static_cast<int32_t>(0x80070005u)));
    EXPECT_EQ(troca.Delete(TipoArquivoImagens, "x"), 0);
    // A server that does not offer the transfer answers 0 with its warning.
    dados.DefineAviso("BuscaArquivoServidor", 314);
    EXPECT_EQ(troca.Read(TipoArquivoImagens, "x", Local("y").c_str(), true), 0);
    // The returned status is 0 here, so only the error record tells this case from a completed
    // transfer.
    EXPECT_EQ(troca.GetConexoes()->GetUltimoErro()->GetCodigoErro(), 314u);
}

TEST_F(CQHTrocaArquivosTest, FailedLocalWriteLeavesNoPartialFile) {
    servidorArquivos->arquivos[{TipoArquivoRelatorios, "grande"}] =
        std::vector<uint8_t>(64 * 1024, 'x');
    const std::string destino = Local("grande");
    // A file-size limit stands in for a full disk.
    Filho filho([&](Filho&) {
        // By default the signal would kill the process at the first write past the limit; ignored,
        // it lets the write fail with an error that Read can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The 64 KiB content is 16 times the limit, so the write breaks off midway. The hard limit
        // is lowered too, which an ordinary process cannot undo, hence the child process.
        rlimit limite{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limite) != 0) return 10;
        const long status = troca.Read(TipoArquivoRelatorios, "grande", destino.c_str(), true);
        // Exit code 0 means Read failed as expected, 1 that it reported success, and 10 that the
        // limit could not be set.
        return status < 0 ? 0 : 1;
    });
    EXPECT_EQ(filho.Termina(), 0);
    EXPECT_TRUE(Nomes(pasta.Caminho()).empty());
}

}  // namespace
