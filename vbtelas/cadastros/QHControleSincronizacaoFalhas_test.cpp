// Crashes in the middle of a synchronisation: a second process (fork) ends
// with _exit at one step of an upload or of a copy into the local base; the
// next run must leave both bases whole and every coupon on the server once.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "test/support/InjecaoFalhas.h"
#include "test/support/ProcessoFilho.h"
#include "vbnucleo/local/AcessoLocalTeste.h"
#include "vbnucleo/local/QHAcessoLocalCentral.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbtelas/cadastros/ArquivosSincronizacao.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/cadastros/SincronizacaoTeste.h"

namespace {

using Sinc = CQHControleSincronizacao;

class QHControleSincronizacaoFalhas : public AcessoLocalTeste {
protected:
    static constexpr uint32_t kCupons = 3;

    void SetUp() override {
        AcessoLocalTeste::SetUp();
        CriaFachadas();
        for (uint32_t coo = 601; coo < 601 + kCupons; ++coo) {
            CQHDadosCupom cupom = Cupom(coo);
            ASSERT_EQ(fachada_->GravaCupomFiscal(&cupom), 0);
        }
        ASSERT_EQ(Pendentes(), kCupons);
        controle_.Inicializa(kEmpresa, kUsuario, 1);
        controle_.SetFabricaObjetoDados([this](bool local) -> std::unique_ptr<CQHBaseParaRotinas> {
            return std::make_unique<ObjetoDadosFalso>(local ? fachada_.get() : servidor_.get(), 0);
        });
    }
    void TearDown() override {
        InjecaoFalhas::Desarma();
        servidor_.reset();
        AcessoLocalTeste::TearDown();
    }

    // New facades for the till's local base and for the server (the server
    // program's back end on the company's data folder), so nothing
    // read before a crash is served from memory afterwards.
    void CriaFachadas() {
        Fachada();
        auto dados = acesso_->PtrDados();
        CQHAcesso::DefineFabricaBackEnd(
            [](bool) { return std::make_unique<CQHAcessoLocalCentral>(); });
        servidor_ = std::make_unique<CQHBufferDados>();
        ASSERT_EQ(servidor_->Inicializa(Inicializacao(), false), 0);
        CQHAcesso::DefineFabricaBackEnd(
            [dados](bool) { return std::make_unique<CQHAcessoTeste>(dados); });
    }

    uint32_t Pendentes() {
        _REG_QH_FILTRO_CUPOMPS filtro{};
        filtro.SomenteNaoIntegradoBaseCentral = 1;
        T_Lista<CQHDadosCupom> lista;
        EXPECT_EQ(fachada_->BuscaCupomFiscal(filtro, &lista, 0), 0);
        return static_cast<uint32_t>(lista.GetQuantidade());
    }
    // The COOs of the central base, in file order.
    std::vector<uint32_t> CuponsServidor() {
        std::vector<uint32_t> coos;
        const uint64_t n = Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia));
        for (uint64_t i = 1; i <= n; ++i) {
            coos.push_back(Cabecalho(static_cast<uint32_t>(i)).NumeroCOO);
        }
        return coos;
    }

    std::unique_ptr<CQHBufferDados> servidor_;
    Sinc controle_;
};

TEST_F(QHControleSincronizacaoFalhas, EnvioSemFalhasPassos) {
    InjecaoFalhas::Grava();
    controle_.SetBaseServidorFromLocal(kSerie);
    InjecaoFalhas::Desarma();
    // One step per coupon stored on the server, then the one between the
    // server's write and the local mark.
    ASSERT_EQ(InjecaoFalhas::Passos().size(), kCupons + 1);
    EXPECT_EQ(InjecaoFalhas::Passos().back().nome,
              "Falha na sincronização dos CF emitidos. HR1=%i - HR2=%i");
    EXPECT_EQ(CuponsServidor(), (std::vector<uint32_t>{601, 602, 603}));
    EXPECT_EQ(Pendentes(), 0u);
}

class QHControleSincronizacaoMorteEnvio : public QHControleSincronizacaoFalhas,
                                          public ::testing::WithParamInterface<size_t> {};

TEST_P(QHControleSincronizacaoMorteEnvio, ReenvioGuardaCadaCupomUmaVez) {
    const size_t k = GetParam();
    Filho filho([&](Filho&) {
        InjecaoFalhas::Arma(k, InjecaoFalhas::Falha::Morte);
        controle_.SetBaseServidorFromLocal(kSerie);
        return 0;
    });
    ASSERT_EQ(filho.Termina(), InjecaoFalhas::kCodigoMorte) << "passo " << k;
    // Stored on the server up to the step; nothing marked locally yet.
    EXPECT_EQ(CuponsServidor().size(), std::min<size_t>(k + 1, kCupons));
    CriaFachadas();
    EXPECT_EQ(Pendentes(), kCupons);

    controle_.SetBaseServidorFromLocal(kSerie);
    EXPECT_EQ(CuponsServidor(), (std::vector<uint32_t>{601, 602, 603}));
    EXPECT_EQ(Pendentes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Passos, QHControleSincronizacaoMorteEnvio,
                         ::testing::Range<size_t>(0, 4));  // three coupons and the mark

// ---- A copy into the local base killed half-way -----------------------------

class QHControleSincronizacaoMorteCopia : public SincronizacaoTeste,
                                          public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        SincronizacaoTeste::SetUp();
        for (const auto& [nome, velho] : velhos_) Grava(Replicado(nome), velho);
        for (const auto& [nome, novo] : novos_) {
            servidor_.nomes.push_back(nome);
            servidor_.arquivos[nome] = novo;
        }
        std::vector<std::string> vigiados;
        for (const auto& [nome, novo] : novos_) {
            vigiados.push_back(Replicado(nome));
            vigiados.push_back(Replicado(nome + Sinc::kSufixoCopia));
        }
        InjecaoFalhas::Vigia(vigiados);
    }
    void TearDown() override {
        InjecaoFalhas::Desarma();
        InjecaoFalhas::Vigia({});
        SincronizacaoTeste::TearDown();
    }

    // The interactive download in a child ended at step k: its exit code.
    int BaixaMorrendo(size_t k) {
        Filho filho([&](Filho&) {
            InjecaoFalhas::Arma(k, InjecaoFalhas::Falha::Morte);
            controle_.GetBaseLocalFromServidor(kSerie, 0x4001, false);
            return 0;
        });
        return filho.Termina();
    }

    // Settings files, so those present are replaced too.
    std::map<std::string, std::string> velhos_ = {{"QHMESTRE.DAT", "mestre velho"},
                                                  {"QHATALHO.DAT", std::string(70000, 'a')}};
    std::map<std::string, std::string> novos_ = {{"QHMESTRE.DAT", "mestre novo, maior"},
                                                 {"QHATALHO.DAT", std::string(90000, 'b')},
                                                 {"QHMESFIL.DAT", "filial nova"}};
};

TEST_F(QHControleSincronizacaoMorteCopia, PassosDaCopia) {
    InjecaoFalhas::Grava();
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4001, false), 0);
    InjecaoFalhas::Desarma();
    // Per file its copy's write and rename, then the renames into place.
    EXPECT_EQ(InjecaoFalhas::Passos().size(), 3 * novos_.size());
}

TEST_P(QHControleSincronizacaoMorteCopia, CadaArquivoVelhoOuNovoPorInteiro) {
    const size_t k = GetParam();
    ASSERT_EQ(BaixaMorrendo(k), InjecaoFalhas::kCodigoMorte) << "passo " << k;
    for (const auto& [nome, novo] : novos_) {
        const std::string caminho = Replicado(nome);
        auto velho = velhos_.find(nome);
        if (!Existe(caminho)) {
            EXPECT_TRUE(velho == velhos_.end()) << nome << " passo " << k;
            continue;
        }
        const std::string bytes = Le(caminho);
        EXPECT_TRUE(bytes == novo || (velho != velhos_.end() && bytes == velho->second))
            << nome << " passo " << k << ": " << bytes.size() << " bytes";
    }

    // The next interactive download completes the base and leaves no copy behind.
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4001, false), 0);
    for (const auto& [nome, novo] : novos_) {
        EXPECT_EQ(Le(Replicado(nome)), novo) << nome;
        EXPECT_FALSE(Existe(Replicado(nome + Sinc::kSufixoCopia))) << nome;
    }
}

INSTANTIATE_TEST_SUITE_P(Passos, QHControleSincronizacaoMorteCopia, ::testing::Range<size_t>(0, 9));

// ---- The next start after an update killed half-way -------------------------

// Killed among its renames, an update left a base of two downloads that no
// start finished or undid, and the status 4 for good. Killed at every step
// of the staging and of the renames, the next start leaves every file of one
// download, no staged copy, and the status done (5) or, cut before the
// renames, the base as it was (3).
class QHControleSincronizacaoMorteAtualizacao : public QHControleSincronizacaoMorteCopia {
protected:
    void SetUp() override {
        QHControleSincronizacaoMorteCopia::SetUp();
        std::vector<std::string> vigiados{Transferencia(Sinc::kArquivoRenomeacao)};
        for (const auto& [nome, novo] : novos_) {
            vigiados.push_back(Replicado(nome));
            vigiados.push_back(Replicado(nome + Sinc::kSufixoCopia));
        }
        InjecaoFalhas::Vigia(vigiados);
    }
    // The copies' writes and renames, and the list's, come before the renames.
    size_t PassosAntesDasRenomeacoes() const { return 2 * novos_.size() + 2; }
};

TEST_F(QHControleSincronizacaoMorteAtualizacao, PassosDaAtualizacao) {
    InjecaoFalhas::Grava();
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4001, false), 0);
    InjecaoFalhas::Desarma();
    EXPECT_EQ(InjecaoFalhas::Passos().size(), PassosAntesDasRenomeacoes() + novos_.size());
    EXPECT_FALSE(Existe(Transferencia(Sinc::kArquivoRenomeacao)));
    // Nothing left to do at the next start.
    EXPECT_EQ(controle_.ConcluirTransferenciaInterrompida(), 0);
    EXPECT_EQ(controle_.GetStatusControleTransferencia(), Sinc::kStatusCopiado);
}

TEST_P(QHControleSincronizacaoMorteAtualizacao, NextStartLeavesOneDownload) {
    const size_t k = GetParam();
    ASSERT_EQ(BaixaMorrendo(k), InjecaoFalhas::kCodigoMorte) << "passo " << k;
    ASSERT_EQ(controle_.GetStatusControleTransferencia(), Sinc::kStatusCopiando) << "passo " << k;

    const bool renomeando = k >= PassosAntesDasRenomeacoes();
    EXPECT_EQ(controle_.ConcluirTransferenciaInterrompida(),
              renomeando ? Sinc::kTransferenciaConcluida : Sinc::kTransferenciaDesfeita)
        << "passo " << k;
    for (const auto& [nome, novo] : novos_) {
        auto velho = velhos_.find(nome);
        if (renomeando) {
            EXPECT_EQ(Le(Replicado(nome)), novo) << nome << " passo " << k;
        } else if (velho != velhos_.end()) {
            EXPECT_EQ(Le(Replicado(nome)), velho->second) << nome << " passo " << k;
        } else {
            EXPECT_FALSE(Existe(Replicado(nome))) << nome << " passo " << k;
        }
    }
    for (const std::string& nome : arquivos_sincronizacao::ArquivosPasta(Replicado(""))) {
        EXPECT_EQ(nome.find(Sinc::kSufixoCopia), std::string::npos) << nome << " passo " << k;
    }
    EXPECT_TRUE(arquivos_sincronizacao::ArquivosDados(Replicado("Transf")).empty()) << k;
    EXPECT_FALSE(Existe(Transferencia(Sinc::kArquivoRenomeacao))) << "passo " << k;
    const REG_QH_CTRL_TRANSFERENCIA controle = Controle();
    EXPECT_EQ(controle.Status, renomeando ? Sinc::kStatusCopiado : Sinc::kStatusFalha) << k;
    // A second start finds nothing to do.
    EXPECT_EQ(controle_.ConcluirTransferenciaInterrompida(), 0) << "passo " << k;
}

INSTANTIATE_TEST_SUITE_P(Passos, QHControleSincronizacaoMorteAtualizacao,
                         ::testing::Range<size_t>(0, 11));

}  // namespace
