/*
 * Checks whose session may fetch or remove a file in the server's temporary folder: the one whose
 * report call made it, and a supervisor's. The folders are a map in memory, shared by the fixture
 * and the back ends its server creates, so a test can plant files and then see what the server
 * left of them. Calls go through a client facade to the server under the process's current session
 * token. A login replaces that token, so tests save it and put it back to return to an earlier
 * session.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test/support/AcessoLoginTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/canal/ServidorCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/TemporariosSessoes.h"
#include "vbnucleo/remoto/SessaoLancador.h"

namespace {

constexpr uint32_t kUsuarioAna = 7;
constexpr uint32_t kUsuarioChefe = 9;
constexpr uint32_t kUsuarioBia = 10;
// The cast through int32_t makes this negative, -2147024894, also where long has 64 bits. Taken
// straight from the unsigned value it would be 2147942402 there and would not match a status that
// came back as a negative number.
constexpr long kArquivoAusente = static_cast<int32_t>(0x80070002u);

// The server's folders: file bytes by folder kind and name.
using Pastas = std::map<std::pair<uint32_t, std::string>, std::vector<uint8_t>>;

// The login back end whose file transfers read and remove files of Pastas,
// and whose issued-coupons report writes its file in the temporary folder.
class CAcessoArquivosTeste : public CAcessoLoginTeste {
public:
    CAcessoArquivosTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                         std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios,
                         std::shared_ptr<Pastas> pastas)
        : CAcessoLoginTeste(std::move(dados), std::move(usuarios)), m_pastas(std::move(pastas)) {}

    // At this layer 1 is success and 0 is failure; the facade turns that into a status where 0 is
    // success. The base class runs first and its failure is passed on before the folder is looked
    // at.
    int BuscaArquivoServidor(TipoArquivoServidor tipo, const std::string& nome,
                             std::vector<uint8_t>* conteudo, uint32_t opcoes,
                             CQHDadosErro* erro) override {
        if (CAcessoLoginTeste::BuscaArquivoServidor(tipo, nome, conteudo, opcoes, erro) == 0)
            return 0;
        auto achado = m_pastas->find({tipo, nome});
        if (achado == m_pastas->end()) return Falha(erro, kArquivoAusente, EServidorAcesso::Mestre);
        if (conteudo != nullptr) *conteudo = achado->second;
        return 1;
    }
    int RemoveArquivoServidor(TipoArquivoServidor tipo, const std::string& nome, uint32_t opcoes,
                              CQHDadosErro* erro) override {
        if (CAcessoLoginTeste::RemoveArquivoServidor(tipo, nome, opcoes, erro) == 0) return 0;
        // The erase is both the test and the removal: it gives the number of entries dropped, so 0
        // means the file was not there.
        if (m_pastas->erase({tipo, nome}) == 0)
            return Falha(erro, kArquivoAusente, EServidorAcesso::Mestre);
        return 1;
    }
    int EmiteRelatorioCuponsEmitidos(const std::string& nome, const std::string& texto2,
                                     const std::string& texto3,
                                     CQHDadosFiltroRelCuponsEmitidos* filtro,
                                     CQHDadosErro* erro) override {
        if (CAcessoLoginTeste::EmiteRelatorioCuponsEmitidos(nome, texto2, texto3, filtro, erro) ==
            0)
            return 0;
        (*m_pastas)[{TipoArquivoTemporario, nome}] = {'R', 'E', 'L'};
        return 1;
    }

private:
    // Shared, not owned: a file written through one back end is found through another. The map has
    // no lock of its own, so a test must touch it between calls, not during one.
    std::shared_ptr<Pastas> m_pastas;
};

class ServidorCanalTemporarios : public ::testing::Test {
protected:
    void SetUp() override {
        (*usuarios)["ana"] = {"s1", kUsuarioAna, false};
        (*usuarios)["bia"] = {"s3", kUsuarioBia, false};
        (*usuarios)["chefe"] = {"s2", kUsuarioChefe, true};
        // Both may ask for the report.
        CQHDadosUsuarioPermissao relatorio;
        relatorio.SetPermissao_EmitirRelatorioCuponsEmitidos(1);
        dados->DefineRegistro(kUsuarioAna, relatorio);
        dados->DefineRegistro(kUsuarioBia, relatorio);
        // The factory copies the shared pointers, so the back ends it makes work on the fixture's
        // own users, data and folders.
        servidor = std::make_unique<CServidorCanalTeste>([d = dados, u = usuarios, p = pastas] {
            return std::make_unique<CAcessoArquivosTeste>(d, u, p);
        });
    }

    // A file the server made in its temporary folder, for nobody's call.
    void Cria(const std::string& nome, TipoArquivoServidor tipo = TipoArquivoTemporario) {
        (*pastas)[{tipo, nome}] = {'%', 'P', 'D', 'F'};
    }
    // The report file the server makes for the session of the facade.
    long Relatorio(const std::string& nome) {
        CQHDadosFiltroRelCuponsEmitidos filtro;
        // Going through the server is what puts the name on the session's record. Cria writes the
        // map directly and leaves no record, which is how the tests get files that belong to no
        // session.
        return fachada.EmiteRelatorioCuponsEmitidos(nome, "Empresa", "CFE", &filtro);
    }
    bool Existe(const std::string& nome, TipoArquivoServidor tipo = TipoArquivoTemporario) const {
        return pastas->count({tipo, nome}) != 0;
    }
    long Busca(const std::string& nome, TipoArquivoServidor tipo = TipoArquivoTemporario) {
        std::vector<uint8_t> conteudo;
        return fachada.BuscaArquivoServidor(tipo, nome, &conteudo, 0);
    }
    long Remove(const std::string& nome, TipoArquivoServidor tipo = TipoArquivoTemporario) {
        return fachada.RemoveArquivoServidor(tipo, nome, 0);
    }

    std::shared_ptr<CDadosAcessoTeste> dados = std::make_shared<CDadosAcessoTeste>();
    std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios =
        std::make_shared<std::map<std::string, UsuarioTeste>>();
    std::shared_ptr<Pastas> pastas = std::make_shared<Pastas>();
    std::unique_ptr<CServidorCanalTeste> servidor;
    CInstalaRemoto remoto;
    CFachadaTeste fachada;
};

TEST_F(ServidorCanalTemporarios, ASessaoBuscaERemoveOTemporarioQueFezEMaisNenhum) {
    Cria("DAV2.pdf");
    Cria("a.txt", TipoArquivoDadosEmpresa);
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    ASSERT_EQ(Relatorio("REL1.txt"), 0);
    ASSERT_TRUE(Existe("REL1.txt"));

    EXPECT_EQ(Busca("REL1.txt"), 0);
    EXPECT_EQ(Remove("REL1.txt"), 0);
    EXPECT_FALSE(Existe("REL1.txt"));
    // The file exists again, but planted and not made by a call of this session. The refusals
    // below therefore come from the record and not from a missing file.
    Cria("REL1.txt");
    EXPECT_EQ(Busca("REL1.txt"), canal::kAcessoNegado) << "a removed name leaves the record";
    EXPECT_EQ(Remove("REL1.txt"), canal::kAcessoNegado);
    EXPECT_TRUE(Existe("REL1.txt"));

    // Made for no call of hers: neither fetched nor removed, whatever the case.
    EXPECT_EQ(Busca("DAV2.pdf"), canal::kAcessoNegado);
    // No file has this exact name in the map, yet the answer is a refusal and not "absent": the
    // record is asked before the folder.
    EXPECT_EQ(Busca("dav2.pdf"), canal::kAcessoNegado);
    EXPECT_EQ(Remove("DAV2.pdf"), canal::kAcessoNegado);
    EXPECT_TRUE(Existe("DAV2.pdf"));

    // Outside the temporary folder a session fetches, and only a supervisor
    // removes.
    ASSERT_EQ(Relatorio("REL2.txt"), 0);
    EXPECT_EQ(Busca("a.txt", TipoArquivoDadosEmpresa), 0);
    EXPECT_EQ(Remove("a.txt", TipoArquivoDadosEmpresa), canal::kAcessoNegado);
    // REL2.txt is on the record, but as a temporary file; naming it in another folder gains
    // nothing. The next line shows that the whole name must match, not just its beginning.
    EXPECT_EQ(Remove("REL2.txt", TipoArquivoDadosEmpresa), canal::kAcessoNegado);
    EXPECT_EQ(Remove("REL2.tx", TipoArquivoTemporario), canal::kAcessoNegado);
    EXPECT_TRUE(Existe("a.txt", TipoArquivoDadosEmpresa));
    // The one remove is that of REL1.txt; the two fetches are REL1.txt and a.txt. The refused
    // calls stopped at the server and did not reach the back end.
    EXPECT_EQ(dados->Chamadas("RemoveArquivoServidor"), 1) << "only the allowed remove ran";
    EXPECT_EQ(dados->Chamadas("BuscaArquivoServidor"), 2) << "only the allowed fetches ran";
    EXPECT_EQ(Remove("REL2.txt"), 0);
}

TEST_F(ServidorCanalTemporarios, UmaRemocaoQueFalhouGuardaONome) {
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    ASSERT_EQ(Relatorio("REL3.txt"), 0);
    // Empties the folders without telling the server, so the name stays on the record. The calls
    // below then pass the check and fail in the back end, with the absent-file status in place of
    // a refusal.
    pastas->clear();
    EXPECT_EQ(Busca("REL3.txt"), kArquivoAusente);
    EXPECT_EQ(Remove("REL3.txt"), kArquivoAusente);
    // The session may try again.
    Cria("REL3.txt");
    EXPECT_EQ(Remove("REL3.txt"), 0);
}

TEST_F(ServidorCanalTemporarios, OTemporarioDeOutraSessaoNaoServe) {
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    const std::string primeira = CSessaoCanal::Token();
    ASSERT_EQ(Relatorio("REL4.txt"), 0);
    // The same user's second login, a session a launched program gets and
    // another user: none of them had it made.
    std::string filha;
    int32_t numero = 0;
    ASSERT_EQ(sessaolancador::Pede(&filha, &numero), 0);
    CSessaoCanal::Define(filha);
    EXPECT_EQ(Busca("REL4.txt"), canal::kAcessoNegado);
    EXPECT_EQ(Remove("REL4.txt"), canal::kAcessoNegado);
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    EXPECT_EQ(Busca("REL4.txt"), canal::kAcessoNegado);
    EXPECT_EQ(Remove("REL4.txt"), canal::kAcessoNegado);
    CFachadaTeste bia;
    ASSERT_EQ(Entra(bia, "bia", "s3"), 0);
    std::vector<uint8_t> conteudo;
    EXPECT_EQ(bia.BuscaArquivoServidor(TipoArquivoTemporario, "REL4.txt", &conteudo, 0),
              canal::kAcessoNegado);
    EXPECT_TRUE(conteudo.empty());
    EXPECT_EQ(bia.RemoveArquivoServidor(TipoArquivoTemporario, "REL4.txt", 0),
              canal::kAcessoNegado);
    EXPECT_TRUE(Existe("REL4.txt"));
    EXPECT_EQ(dados->Chamadas("BuscaArquivoServidor"), 0);
    EXPECT_EQ(dados->Chamadas("RemoveArquivoServidor"), 0);
    // Back to the session that made the file. It outlived the same user's second login, and the
    // others' refused tries did not take the name from it.
    CSessaoCanal::Define(primeira);
    EXPECT_EQ(Busca("REL4.txt"), 0);
}

TEST_F(ServidorCanalTemporarios, ONomeFeitoDeNovoPassaAQuemOFez) {
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    const std::string ana = CSessaoCanal::Token();
    ASSERT_EQ(Relatorio("COMUM.txt"), 0);
    CFachadaTeste bia;
    ASSERT_EQ(Entra(bia, "bia", "s3"), 0);
    CQHDadosFiltroRelCuponsEmitidos filtro;
    // The folder holds one file per name, so this report replaces ana's. The record has to move
    // with it, or her session would fetch the content made for bia.
    ASSERT_EQ(bia.EmiteRelatorioCuponsEmitidos("COMUM.txt", "Empresa", "CFE", &filtro), 0);
    std::vector<uint8_t> conteudo;
    EXPECT_EQ(bia.BuscaArquivoServidor(TipoArquivoTemporario, "COMUM.txt", &conteudo, 0), 0);
    CSessaoCanal::Define(ana);
    EXPECT_EQ(Busca("COMUM.txt"), canal::kAcessoNegado) << "her copy was overwritten";
}

TEST_F(ServidorCanalTemporarios, ORegistroGuardaSoOsUltimosNomesDaSessao) {
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    const auto nome = [](size_t i) { return "T" + std::to_string(i) + ".txt"; };
    // Makes one report more than the record holds. Were kPorSessao 3, T0 to T3 would be made and
    // T1 to T3 kept. The checks then take both ends: T0 refused, T1 and the newest removed.
    for (size_t i = 0; i <= CTemporariosSessoes::kPorSessao; ++i) ASSERT_EQ(Relatorio(nome(i)), 0);
    EXPECT_EQ(Busca(nome(0)), canal::kAcessoNegado) << "the oldest left the record";
    EXPECT_EQ(Remove(nome(0)), canal::kAcessoNegado);
    EXPECT_EQ(Remove(nome(1)), 0);
    EXPECT_EQ(Remove(nome(CTemporariosSessoes::kPorSessao)), 0);
}

TEST_F(ServidorCanalTemporarios, OSupervisorBuscaERemoveQualquerUm) {
    Cria("DAV5.pdf");
    Cria("a.txt", TipoArquivoDadosEmpresa);
    ASSERT_EQ(Entra(fachada, "chefe", "s2"), 0);
    EXPECT_EQ(Busca("DAV5.pdf"), 0);
    EXPECT_EQ(Remove("DAV5.pdf"), 0);
    EXPECT_EQ(Remove("a.txt", TipoArquivoDadosEmpresa), 0);
    EXPECT_TRUE(pastas->empty());
    // The server's own refusals still hold for him.
    EXPECT_EQ(Remove("x", TipoArquivoInstalacao), canal::kAcessoNegado);
    EXPECT_EQ(Remove("../a.txt", TipoArquivoTemporario), canal::kAcessoNegado);
}

}  // namespace
