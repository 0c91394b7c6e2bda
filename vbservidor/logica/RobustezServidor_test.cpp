// The server program against malformed calls of every row of the operation
// table, as a hostile client on the shop's network would send them, with no
// session and as the supervisor: every pointer argument absent, the request
// cut at each byte boundary, and seeded random bytes. The program answers
// every call, stays the same process, and a refused call leaves the
// company's files as they were.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "test/support/FachadaRemotaTeste.h"
#include "test/support/PedidosCanalTeste.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.pb.h"
#include "vbservidor/logica/ProgramaServidorDemoTeste.h"

namespace {

// The request cut at every byte boundary of its first kCortes bytes, then at
// kCortesEspalhados boundaries spread over the rest.
constexpr std::size_t kCortes = 320;
constexpr std::size_t kCortesEspalhados = 24;
constexpr int kAleatorios = 32;

class RobustezServidor : public ProgramaServidorDemoTeste {
protected:
    void SetUp() override {
        ProgramaServidorDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(IniciaServidor());
        remoto_ = std::make_unique<CInstalaRemoto>();
    }
    void TearDown() override {
        canal_.reset();
        remoto_.reset();
        ProgramaServidorDemoTeste::TearDown();
    }

    // Whether the program that started is still running (not gone, not a
    // zombie).
    bool MesmoProcesso() const {
        std::ifstream stat("/proc/" + std::to_string(servidor_.Pid()) + "/stat");
        std::string pid, nome, estado;
        return static_cast<bool>(stat >> pid >> nome >> estado) && estado != "Z";
    }

    enum class Resultado { Recusada, Feita, SemResposta };

    // The call as a client of our own sends it, on one channel kept open.
    Resultado Chama(int32_t numero, const std::string& bytes) {
        long status = 0;
        if (!canal_) canal_ = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
        if (!canal_) return Resultado::SemResposta;
        vbcanal::Quadro resposta;
        status = canal_->Chama(numero, bytes, &resposta);
        if (status == canal::kServidorIndisponivel || status == canal::kPrazoEsgotado)
            return Resultado::SemResposta;
        if (status != 0) return Resultado::Recusada;
        CQHDadosErro erro;
        if (!canal::DecodificaErro(resposta.erro(), erro)) return Resultado::Recusada;
        const long hr = erro.GetHr();
        return hr == canal::kAcessoNegado || hr == canal::kNaoImplementado ? Resultado::Recusada
                                                                           : Resultado::Feita;
    }

    std::unique_ptr<CInstalaRemoto> remoto_;
    std::shared_ptr<CCanalCliente> canal_;
};

std::vector<std::string> Cortes(const std::string& completo) {
    std::vector<std::string> cortes;
    const std::size_t inteiros = std::min(completo.size(), kCortes);
    for (std::size_t n = 0; n < inteiros; ++n) cortes.push_back(completo.substr(0, n));
    if (completo.size() > kCortes) {
        const std::size_t passo =
            std::max<std::size_t>(1, (completo.size() - kCortes) / kCortesEspalhados);
        for (std::size_t n = kCortes; n < completo.size(); n += passo)
            cortes.push_back(completo.substr(0, n));
    }
    return cortes;
}

TEST_F(RobustezServidor, ChamadasMalFormadasDeCadaLinhaNaoDerrubamOServidor) {
    std::string supervisor;
    {
        CFachadaTeste f;
        ASSERT_EQ(Entra(f, "SUPERVISOR", "SUP123", CPreparaDemo::kEmpresa), 0);
        supervisor = CSessaoCanal::Token();
    }
    std::mt19937 aleatorio(20261219);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> tamanho(0, 96);

    for (const std::string& token : {std::string(), supervisor}) {
        const char* quem = token.empty() ? "no session" : "supervisor";
        CSessaoCanal::Define(token);
        for (int i = 0; i < QuantidadeOperacoesAcesso; ++i) {
            const std::string nome(kOperacoesAcesso[i].nome);
            SCOPED_TRACE(nome + " by " + quem);
            const std::string completo = pedidos_canal::kPadroes[i]();
            struct Variante {
                std::string bytes;
                const char* como;
            };
            std::vector<Variante> variantes;
            if (pedidos_canal::kObrigatorios[i])
                variantes.push_back({pedidos_canal::kNulos[i](), "every pointer absent"});
            for (std::string& corte : Cortes(completo)) variantes.push_back({corte, "cut"});
            // Random bytes of any length but the request's own: a request
            // of numbers alone would decode at its length, and run.
            for (int k = 0; k < kAleatorios; ++k) {
                std::size_t n = static_cast<std::size_t>(tamanho(aleatorio));
                if (n == completo.size()) ++n;
                std::string bytes(n, '\0');
                for (char& c : bytes) c = static_cast<char>(byte(aleatorio));
                variantes.push_back({bytes, "random"});
            }

            const std::map<std::string, std::string> antes = Arquivos();
            bool algumaFeita = false;
            for (const Variante& v : variantes) {
                const Resultado r = Chama(i, v.bytes);
                ASSERT_NE(r, Resultado::SemResposta)
                    << v.como << ", " << v.bytes.size() << " bytes: the server did not answer";
                // A cut request never decodes; random bytes may, by chance.
                if (std::string(v.como) != "random") {
                    EXPECT_EQ(r, Resultado::Recusada)
                        << v.como << ", " << v.bytes.size() << " bytes";
                }
                algumaFeita = algumaFeita || r == Resultado::Feita;
            }
            ASSERT_TRUE(MesmoProcesso()) << "the server's process ended";
            if (!algumaFeita) {
                EXPECT_TRUE(Arquivos() == antes) << "a refused call changed the company's files";
            }
        }
    }
}

}  // namespace
