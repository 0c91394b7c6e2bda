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
#include "vbnucleo/canal/TemporariosBuscados.h"
#include "vbnucleo/remoto/SessaoLancador.h"

namespace {

constexpr uint32_t kUsuarioAna = 7;
constexpr uint32_t kUsuarioChefe = 9;
constexpr long kArquivoAusente = static_cast<int32_t>(0x80070002u);

// The server's folders: file bytes by folder kind and name.
using Pastas = std::map<std::pair<uint32_t, std::string>, std::vector<uint8_t>>;

// The login back end whose file transfers read and remove files of Pastas.
class CAcessoArquivosTeste : public CAcessoLoginTeste {
public:
    CAcessoArquivosTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                         std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios,
                         std::shared_ptr<Pastas> pastas)
        : CAcessoLoginTeste(std::move(dados), std::move(usuarios)), m_pastas(std::move(pastas)) {}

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
        if (m_pastas->erase({tipo, nome}) == 0)
            return Falha(erro, kArquivoAusente, EServidorAcesso::Mestre);
        return 1;
    }

private:
    std::shared_ptr<Pastas> m_pastas;
};

class ServidorCanalTemporarios : public ::testing::Test {
protected:
    void SetUp() override {
        (*usuarios)["ana"] = {"s1", kUsuarioAna, false};
        (*usuarios)["chefe"] = {"s2", kUsuarioChefe, true};
        servidor = std::make_unique<CServidorCanalTeste>([d = dados, u = usuarios, p = pastas] {
            return std::make_unique<CAcessoArquivosTeste>(d, u, p);
        });
    }

    // A file the server made in its temporary folder (as for a DAV's PDF).
    void Cria(const std::string& nome, TipoArquivoServidor tipo = TipoArquivoTemporario) {
        (*pastas)[{tipo, nome}] = {'%', 'P', 'D', 'F'};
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

TEST_F(ServidorCanalTemporarios, SemSupervisorRemoveOTemporarioQueASessaoBuscouEMaisNenhum) {
    Cria("DAV1.pdf");
    Cria("DAV2.pdf");
    Cria("DAV1.pdf", TipoArquivoDadosEmpresa);
    Cria("a.txt", TipoArquivoDadosEmpresa);
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);

    ASSERT_EQ(Busca("DAV1.pdf"), 0);
    EXPECT_EQ(Remove("DAV1.pdf"), 0);
    EXPECT_FALSE(Existe("DAV1.pdf"));
    Cria("DAV1.pdf");
    EXPECT_EQ(Remove("DAV1.pdf"), canal::kAcessoNegado) << "a removed name leaves the record";
    EXPECT_TRUE(Existe("DAV1.pdf"));

    EXPECT_EQ(Remove("DAV2.pdf"), canal::kAcessoNegado) << "never fetched";
    EXPECT_EQ(Remove("dav2.pdf"), canal::kAcessoNegado);
    EXPECT_TRUE(Existe("DAV2.pdf"));

    // The record holds temporary files only, by kind and exact name.
    ASSERT_EQ(Busca("a.txt", TipoArquivoDadosEmpresa), 0);
    EXPECT_EQ(Remove("a.txt", TipoArquivoDadosEmpresa), canal::kAcessoNegado);
    ASSERT_EQ(Busca("DAV2.pdf"), 0);
    EXPECT_EQ(Remove("DAV1.pdf", TipoArquivoDadosEmpresa), canal::kAcessoNegado);
    EXPECT_EQ(Remove("DAV2.pdf", TipoArquivoDadosEmpresa), canal::kAcessoNegado);
    EXPECT_EQ(Remove("DAV2.pd", TipoArquivoTemporario), canal::kAcessoNegado);
    EXPECT_TRUE(Existe("a.txt", TipoArquivoDadosEmpresa));
    EXPECT_TRUE(Existe("DAV1.pdf", TipoArquivoDadosEmpresa));
    EXPECT_EQ(dados->Chamadas("RemoveArquivoServidor"), 1) << "only the allowed remove ran";
    EXPECT_EQ(Remove("DAV2.pdf"), 0);
}

TEST_F(ServidorCanalTemporarios, UmaBuscaQueFalhouNaoDaDireitoARemover) {
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    EXPECT_EQ(Busca("DAV3.pdf"), kArquivoAusente);
    Cria("DAV3.pdf");
    EXPECT_EQ(Remove("DAV3.pdf"), canal::kAcessoNegado);
    EXPECT_TRUE(Existe("DAV3.pdf"));
    // A remove that fails keeps the name: the session may try again.
    ASSERT_EQ(Busca("DAV3.pdf"), 0);
    pastas->clear();
    EXPECT_EQ(Remove("DAV3.pdf"), kArquivoAusente);
    Cria("DAV3.pdf");
    EXPECT_EQ(Remove("DAV3.pdf"), 0);
}

TEST_F(ServidorCanalTemporarios, ONomeBuscadoPorOutraSessaoNaoServe) {
    Cria("DAV4.pdf");
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    const std::string primeira = CSessaoCanal::Token();
    // The same user's second login, then a session a launched program gets.
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    ASSERT_NE(CSessaoCanal::Token(), primeira);
    ASSERT_EQ(Busca("DAV4.pdf"), 0);
    std::string filha;
    int32_t numero = 0;
    ASSERT_EQ(sessaolancador::Pede(&filha, &numero), 0);
    CSessaoCanal::Define(filha);
    EXPECT_EQ(Remove("DAV4.pdf"), canal::kAcessoNegado);
    CSessaoCanal::Define(primeira);
    EXPECT_EQ(Remove("DAV4.pdf"), canal::kAcessoNegado);
    EXPECT_TRUE(Existe("DAV4.pdf"));
    EXPECT_EQ(dados->Chamadas("RemoveArquivoServidor"), 0);
}

TEST_F(ServidorCanalTemporarios, ORegistroGuardaSoOsUltimosNomes) {
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    const auto nome = [](size_t i) { return "T" + std::to_string(i) + ".pdf"; };
    for (size_t i = 0; i <= CTemporariosBuscados::kMaximo; ++i) {
        Cria(nome(i));
        ASSERT_EQ(Busca(nome(i)), 0);
    }
    EXPECT_EQ(Remove(nome(0)), canal::kAcessoNegado) << "the oldest left the record";
    EXPECT_EQ(Remove(nome(1)), 0);
    EXPECT_EQ(Remove(nome(CTemporariosBuscados::kMaximo)), 0);
}

TEST_F(ServidorCanalTemporarios, OSupervisorRemoveComoAntes) {
    Cria("DAV5.pdf");
    Cria("a.txt", TipoArquivoDadosEmpresa);
    ASSERT_EQ(Entra(fachada, "chefe", "s2"), 0);
    EXPECT_EQ(Remove("DAV5.pdf"), 0);
    EXPECT_EQ(Remove("a.txt", TipoArquivoDadosEmpresa), 0);
    EXPECT_TRUE(pastas->empty());
    // The server's own refusals still hold for him.
    EXPECT_EQ(Remove("x", TipoArquivoInstalacao), canal::kAcessoNegado);
    EXPECT_EQ(Remove("../a.txt", TipoArquivoTemporario), canal::kAcessoNegado);
}

}  // namespace
