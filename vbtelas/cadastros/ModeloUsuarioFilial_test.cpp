/*
 * Runs ModeloUsuarioFilial against a fake engine and a real synchronisation controller whose local
 * and server data objects are fakes. SetUp wires the controller through SetFabricaControle, and
 * each test then sets the engine's answers and the message box replies before calling the notice.
 * Results are read from the numbers of the boxes shown, the calls recorded by the fakes and the
 * replicated users' file.
 */
#include "vbtelas/cadastros/ModeloUsuarioFilial.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "vbtelas/cadastros/SincronizacaoTeste.h"

namespace {

// The engine's side as the notice sees it.
class MotorFalso : public ModeloUsuarioFilial::Motor {
public:
    std::string serie;
    uint32_t filial = 4;
    bool acesso = false;
    bool troca = false;
    std::vector<std::pair<uint32_t, uint32_t>> consultas;  // user, branch
    int erros = 0;
    int trocas = 0;

    std::string NumeroSerie() override { return serie; }
    uint32_t Filial() override { return filial; }
    // Records the pair before answering, so a test can check both that the access was asked and
    // for whom.
    bool TemAcesso(uint32_t usuario, uint32_t f) override {
        consultas.emplace_back(usuario, f);
        return acesso;
    }
    bool TrocaOperador() override {
        ++trocas;
        return troca;
    }
    void MostraUltimoErro(wxWindow*) override { ++erros; }
};

class ModeloUsuarioFilialTest : public SincronizacaoTeste {
protected:
    void SetUp() override {
        SincronizacaoTeste::SetUp();
        motor_.serie = kSerie;
        modelo_.SetFabricaControle([this] {
            auto c = std::make_unique<CQHControleSincronizacao>();
            // Each data object wraps one of the fixture's two shared states, so calls made during
            // a refresh can still be checked after its controller is gone.
            c->SetFabricaObjetoDados([this](bool local) -> std::unique_ptr<CQHBaseParaRotinas> {
                return std::make_unique<ObjetoDadosFalso>(local ? &local_ : &servidor_, 0);
            });
            return c;
        });
        servidor_.nomes = {"QHUSUARI.ZVZ"};
        servidor_.arquivos["QHUSUARI.ZVZ"] = Compacta("usuarios novos");
    }
    std::vector<int32_t> Caixas() const {
        std::vector<int32_t> n;
        for (const CaixaMensagem& c : apresentador_.caixas) n.push_back(c.numero);
        return n;
    }
    // A directory takes the name the copy needs for its file, so the copy fails until the
    // directory is removed.
    void ImpedeCopia() { std::filesystem::create_directories(Replicado("QHUSUARI.DAT.sinc")); }

    // motor_ comes before modelo_, which keeps a reference to it: members are destroyed in reverse
    // order, so the engine outlives the notice.
    ApresentadorFalso apresentador_;
    MotorFalso motor_;
    ModeloUsuarioFilial modelo_{motor_, kEmpresa, 9, 3};
};

TEST_F(ModeloUsuarioFilialTest, AtualizaUsuariosEAcessoConcedido) {
    motor_.acesso = true;
    EXPECT_TRUE(modelo_.AtualizarCadastro(nullptr));
    // Only the users' group, for the engine's printer, interactively.
    EXPECT_EQ(servidor_.Chamadas("BuscaListaArquivos"),
              std::vector<std::string>{std::string("BuscaListaArquivos ") + kSerie + " 2"});
    EXPECT_EQ(Le(Replicado("QHUSUARI.DAT")), "usuarios novos");
    EXPECT_EQ(Caixas(), std::vector<int32_t>{283});
    // User 9 comes from the notice's constructor, branch 4 from the engine.
    EXPECT_EQ(motor_.consultas, (std::vector<std::pair<uint32_t, uint32_t>>{{9, 4}}));
    EXPECT_EQ(motor_.erros, 0);
}

TEST_F(ModeloUsuarioFilialTest, AtualizadoSemAcessoMostraErroEFica) {
    EXPECT_FALSE(modelo_.AtualizarCadastro(nullptr));
    EXPECT_EQ(Caixas(), std::vector<int32_t>{283});
    EXPECT_EQ(motor_.consultas.size(), 1u);
    EXPECT_EQ(motor_.erros, 1);
}

TEST_F(ModeloUsuarioFilialTest, CopiaQueFalhaPergunta281SemValidar) {
    ImpedeCopia();
    motor_.acesso = true;
    apresentador_.respostas = {IDNO};
    EXPECT_FALSE(modelo_.AtualizarCadastro(nullptr));
    EXPECT_EQ(Caixas(), std::vector<int32_t>{281});
    EXPECT_TRUE(motor_.consultas.empty());
    EXPECT_EQ(motor_.erros, 0);
    EXPECT_EQ(Le(Replicado("QHUSUARI.DAT")), "");  // the local base as it was
}

TEST_F(ModeloUsuarioFilialTest, Sim281RepeteAteConseguir) {
    ImpedeCopia();
    motor_.acesso = true;
    apresentador_.respostas = {IDYES, IDOK};
    int corrida = 0;
    // The first fetch leaves the obstacle, so 281 appears and IDYES repeats. The second fetch
    // removes it, the copy succeeds and 283 takes the IDOK.
    servidor_.aoBuscarArquivo = [&] {
        if (++corrida == 2) std::filesystem::remove(Replicado("QHUSUARI.DAT.sinc"));
    };
    EXPECT_TRUE(modelo_.AtualizarCadastro(nullptr));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{281, 283}));
    EXPECT_EQ(servidor_.Chamadas("BuscaListaArquivos").size(), 2u);
}

TEST_F(ModeloUsuarioFilialTest, TrocaDeOperador) {
    motor_.troca = true;
    EXPECT_TRUE(modelo_.TrocarUsuario(nullptr));
    EXPECT_EQ(motor_.erros, 0);
    motor_.troca = false;
    EXPECT_FALSE(modelo_.TrocarUsuario(nullptr));
    EXPECT_EQ(motor_.erros, 1);
    EXPECT_EQ(motor_.trocas, 2);
    EXPECT_TRUE(servidor_.chamadas.empty());  // no download for an operator change
}

}  // namespace
