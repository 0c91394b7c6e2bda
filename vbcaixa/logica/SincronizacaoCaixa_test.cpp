#include "vbcaixa/logica/SincronizacaoCaixa.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "test/support/RelogioFalso.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"

namespace {

struct Evento {
    char tipo;  // 'E' upload, 'B' download
    uint32_t ticks;
    uint32_t grupos;
    bool operator==(const Evento&) const = default;
};

// What the worker ran, with the fake clock's ticks at each task.
struct Registro {
    std::mutex mutex;
    std::vector<Evento> eventos;
    int inicializacoes = 0;
    int finalizacoes = 0;
    std::string empresa;
    uint32_t usuario = 0;
    std::function<void()> aoEnviar;
    std::vector<long> statusEnvio;  // of the uploads in turn, 0 after them
    std::vector<uint32_t> renovacoes;  // ticks of each new session asked
    long statusRenova = 0;
    int esperaCupons = -1;  // seconds the oldest coupon waited; -1 none waits
    CSincronizacaoCaixa::EstadoEnvio estado;  // at the worker's end
};

class TarefasFalsas : public CSincronizacaoCaixa::Tarefas {
public:
    explicit TarefasFalsas(Registro* r) : r_(r) {}
    void Inicializa(const std::string& empresa, uint32_t usuario) override {
        std::lock_guard<std::mutex> t(r_->mutex);
        ++r_->inicializacoes;
        r_->empresa = empresa;
        r_->usuario = usuario;
    }
    long Envia(const std::string&) override {
        if (r_->aoEnviar) r_->aoEnviar();
        std::lock_guard<std::mutex> t(r_->mutex);
        r_->eventos.push_back({'E', Relogio::Atual().Ticks(), 0});
        const long status = r_->statusEnvio.empty() ? 0 : r_->statusEnvio.front();
        if (!r_->statusEnvio.empty()) r_->statusEnvio.erase(r_->statusEnvio.begin());
        return status;
    }
    void Baixa(const std::string&, uint32_t grupos) override {
        std::lock_guard<std::mutex> t(r_->mutex);
        r_->eventos.push_back({'B', Relogio::Atual().Ticks(), grupos});
    }
    void Finaliza() override {
        std::lock_guard<std::mutex> t(r_->mutex);
        ++r_->finalizacoes;
    }
    bool EsperaCupons(uint32_t* segundos) override {
        std::lock_guard<std::mutex> t(r_->mutex);
        *segundos = r_->esperaCupons < 0 ? 0 : static_cast<uint32_t>(r_->esperaCupons);
        return r_->esperaCupons >= 0;
    }

private:
    Registro* r_;
};

// A fake clock that asks the worker to stop once duracao milliseconds have
// passed in its sleeps.
class RelogioComLimite : public RelogioFalso {
public:
    RelogioComLimite(uint32_t ticks, uint32_t duracao)
        : RelogioFalso({2026, 12, 14, 10, 0, 0}, ticks), duracao_(duracao) {}
    void Dorme(uint32_t ms) override {
        RelogioFalso::Dorme(ms);
        passado_ += ms;
        if (passado_ >= duracao_ && !sinalizado_) {
            sinalizado_ = true;
            trabalhador->SolicitaParada();
            fim.set_value();
        }
    }
    CSincronizacaoCaixa* trabalhador = nullptr;
    std::promise<void> fim;

private:
    uint32_t duracao_;
    uint64_t passado_ = 0;
    bool sinalizado_ = false;
};

class SincronizacaoCaixa : public ::testing::Test {
protected:
    // Runs the worker for duracao ms of the fake clock from ticks inicio.
    std::vector<Evento> Executa(uint16_t minutosEnvio, uint16_t minutosDownload, uint32_t inicio,
                                uint32_t duracao, uint32_t grupos = 0xFFFFFFFF) {
        RelogioComLimite relogio(inicio, duracao);
        Relogio::Define(&relogio);
        CSincronizacaoCaixa trabalhador(
            [this] { return std::make_unique<TarefasFalsas>(&registro_); },
            [this](const std::string& empresa, const std::string& serie, uint32_t usuario) {
                std::lock_guard<std::mutex> t(registro_.mutex);
                registro_.renovacoes.push_back(Relogio::Atual().Ticks());
                EXPECT_EQ(empresa, "001");
                EXPECT_EQ(serie, "ZV01");
                EXPECT_EQ(usuario, 7u);
                return registro_.statusRenova;
            });
        relogio.trabalhador = &trabalhador;
        CSincronizacaoCaixa::Parametros p;
        p.empresa = "001";
        p.usuario = 7;
        p.minutosEnvio = minutosEnvio;
        p.minutosDownload = minutosDownload;
        p.grupos = grupos;
        p.serie = "ZV01";
        trabalhador.OnStartSincronizacao(p);
        relogio.fim.get_future().wait();
        trabalhador.OnStopSincronizacao();
        registro_.estado = trabalhador.GetEstadoEnvio();
        Relogio::Define(nullptr);
        return registro_.eventos;
    }
    static std::vector<uint32_t> Ticks(const std::vector<Evento>& eventos, char tipo) {
        std::vector<uint32_t> t;
        for (const Evento& e : eventos) {
            if (e.tipo == tipo) t.push_back(e.ticks);
        }
        return t;
    }

    Registro registro_;
};

constexpr uint32_t kInicio = 10000000;

TEST_F(SincronizacaoCaixa, TabelaDeTempos) {
    struct Caso {
        const char* nome;
        uint16_t envio;
        uint16_t download;
        uint32_t inicio;
        uint32_t duracao;
        std::vector<uint32_t> envios;     // ticks since the start
        std::vector<uint32_t> downloads;  // idem
    };
    const Caso casos[] = {
        // 0 minutes is 1: the first upload at once (last upload 0 is long
        // past), then one interval and one pause apart.
        {"envio 0", 0, 0, kInicio, 200000, {0, 60250, 120500, 180750}, {}},
        {"envio 2, download 3",
         2,
         3,
         kInicio,
         400000,
         {0, 120250, 240500, 360750},
         {180250, 360500}},
        // Up for less than the upload interval: the first upload waits.
        {"maquina recem ligada", 1, 0, 1000, 130000, {59250, 119500}, {}},
    };
    for (const Caso& caso : casos) {
        registro_.eventos.clear();
        const std::vector<Evento> eventos =
            Executa(caso.envio, caso.download, caso.inicio, caso.duracao);
        std::vector<uint32_t> envios, downloads;
        for (uint32_t t : Ticks(eventos, 'E')) envios.push_back(t - caso.inicio);
        for (uint32_t t : Ticks(eventos, 'B')) downloads.push_back(t - caso.inicio);
        EXPECT_EQ(envios, caso.envios) << caso.nome;
        EXPECT_EQ(downloads, caso.downloads) << caso.nome;
    }
    EXPECT_EQ(registro_.empresa, "001");
    EXPECT_EQ(registro_.usuario, 7u);
}

// After one server restart the till never uploaded again: its session was
// made once, and the restarted server did not know it. A failed upload now
// opens a new session before the next one, and only then.
TEST_F(SincronizacaoCaixa, EnvioQueFalhouRenovaASessaoAntesDoSeguinte) {
    constexpr long kSessaoPerdida = static_cast<int32_t>(0x80010108u);
    // Refused twice, then the session lost (renewed already: not again in
    // that pass), then accepted.
    registro_.statusEnvio = {-5, -5, kSessaoPerdida, 0, 0};
    const std::vector<Evento> eventos = Executa(1, 0, kInicio, 300000);
    std::vector<uint32_t> envios;
    for (uint32_t t : Ticks(eventos, 'E')) envios.push_back(t - kInicio);
    EXPECT_EQ(envios, (std::vector<uint32_t>{0, 60250, 120500, 180750, 241000}));
    std::vector<uint32_t> renovacoes;
    for (uint32_t t : registro_.renovacoes) renovacoes.push_back(t - kInicio);
    // Before the second, third and fourth uploads, never after a success.
    EXPECT_EQ(renovacoes, (std::vector<uint32_t>{60250, 120500, 180750}));
    EXPECT_FALSE(registro_.estado.falhando);
    EXPECT_EQ(registro_.estado.status, 0);
    EXPECT_EQ(registro_.estado.renovacoes, 3u);
}

// A server restarted between two uploads: the next upload finds the session
// forgotten (or the connection gone), opens a new one and goes again at once.
TEST_F(SincronizacaoCaixa, SessaoEsquecidaRenovadaEEnviadaNoMesmoPasso) {
    for (const long perdido : {static_cast<long>(static_cast<int32_t>(0x80010108u)),
                               static_cast<long>(static_cast<int32_t>(0x800706BAu))}) {
        registro_.eventos.clear();
        registro_.renovacoes.clear();
        registro_.statusEnvio = {0, perdido, 0};
        const std::vector<Evento> eventos = Executa(1, 0, kInicio, 100000);
        std::vector<uint32_t> envios;
        for (uint32_t t : Ticks(eventos, 'E')) envios.push_back(t - kInicio);
        EXPECT_EQ(envios, (std::vector<uint32_t>{0, 60250, 60250})) << perdido;
        ASSERT_EQ(registro_.renovacoes.size(), 1u) << perdido;
        EXPECT_EQ(registro_.renovacoes[0] - kInicio, 60250u);
        EXPECT_FALSE(registro_.estado.falhando);
        EXPECT_EQ(registro_.estado.renovacoes, 1u);
    }
}

// The server still away: the new session is tried a few times, a pause
// apart, then left to the next upload.
TEST_F(SincronizacaoCaixa, ServidorAindaFora) {
    constexpr long kIndisponivel = static_cast<int32_t>(0x800706BAu);
    registro_.statusEnvio = {0, kIndisponivel};
    registro_.statusRenova = kIndisponivel;
    Executa(1, 0, kInicio, 70000);
    EXPECT_EQ(registro_.renovacoes.size(), CSincronizacaoCaixa::kTentativasSessao);
    EXPECT_TRUE(registro_.estado.falhando);
    EXPECT_EQ(registro_.estado.renovacoes, 0u);
}

TEST_F(SincronizacaoCaixa, EstadoDoEnvioContaDesdeAPrimeiraFalha) {
    registro_.statusEnvio = {0, -5, -5, -5};
    registro_.statusRenova = -1;  // the server stays away
    Executa(1, 0, kInicio, 200000);
    EXPECT_TRUE(registro_.estado.falhando);
    EXPECT_EQ(registro_.estado.status, -5);
    EXPECT_EQ(registro_.estado.desde - kInicio, 60250u);  // the first failure
    EXPECT_EQ(registro_.estado.renovacoes, 0u);
    EXPECT_EQ(registro_.renovacoes.size(), 2u);
}

// The notice counted from the first failed upload; it counts from the
// oldest coupon that waits, which the failed upload tells in ticks.
TEST_F(SincronizacaoCaixa, FailedUploadTellsWhenTheOldestWaitingCouponWasStored) {
    registro_.statusEnvio = {-5};
    registro_.statusRenova = -1;
    registro_.esperaCupons = 180;
    Executa(1, 0, kInicio, 1000);
    EXPECT_TRUE(registro_.estado.falhando);
    EXPECT_TRUE(registro_.estado.cuponsAguardando);
    EXPECT_EQ(registro_.estado.desde - kInicio, 0u);
    EXPECT_EQ(kInicio - registro_.estado.cupomMaisAntigo, 180000u);

    // No coupon waits (other movements do): nothing to count from.
    registro_.statusEnvio = {-5};
    registro_.esperaCupons = -1;
    Executa(1, 0, kInicio, 1000);
    EXPECT_TRUE(registro_.estado.falhando);
    EXPECT_FALSE(registro_.estado.cuponsAguardando);
}

TEST_F(SincronizacaoCaixa, DownloadLevaOsGrupos) {
    const std::vector<Evento> eventos = Executa(5, 1, kInicio, 61000, 0x43);
    ASSERT_EQ(Ticks(eventos, 'B').size(), 1u);
    for (const Evento& e : eventos) {
        if (e.tipo == 'B') {
            EXPECT_EQ(e.grupos, 0x43u);
        }
    }
}

TEST_F(SincronizacaoCaixa, VoltaDoContadorTornaAmbasVencidas) {
    // The counter wraps 1000 ms after the start: both tasks run at once
    // rather than one interval later.
    const uint32_t inicio = 0xFFFFFFFFu - 999;
    const std::vector<Evento> eventos = Executa(5, 5, inicio, 3000);
    const std::vector<uint32_t> envios = Ticks(eventos, 'E');
    const std::vector<uint32_t> downloads = Ticks(eventos, 'B');
    ASSERT_EQ(envios.size(), 2u);
    EXPECT_EQ(envios[0], inicio);
    EXPECT_LT(envios[1], 1000u);  // right after the wrap
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_LT(downloads[0], 1000u);
}

TEST_F(SincronizacaoCaixa, ParadaAntesDoPrimeiroPassoNaoSePerde) {
    RelogioFalso relogio;
    Relogio::Define(&relogio);
    for (int i = 0; i < 50; ++i) {
        CSincronizacaoCaixa trabalhador(
            [this] { return std::make_unique<TarefasFalsas>(&registro_); });
        trabalhador.OnStartSincronizacao({});
        trabalhador.OnStopSincronizacao();  // returns: the stop was not lost
        EXPECT_FALSE(trabalhador.EmExecucao());
    }
    Relogio::Define(nullptr);
    EXPECT_EQ(registro_.inicializacoes, 50);
    EXPECT_EQ(registro_.finalizacoes, 50);
}

TEST_F(SincronizacaoCaixa, ParadaDuranteEnvioEsperaPeloEnvio) {
    RelogioFalso relogio(DataHora{2026, 12, 14, 10, 0, 0}, kInicio);
    Relogio::Define(&relogio);
    std::promise<void> entrou;
    std::promise<void> libera;
    std::shared_future<void> liberado = libera.get_future().share();
    std::atomic<bool> envioTerminou{false};
    registro_.aoEnviar = [&, primeiro = true]() mutable {
        if (!primeiro) return;
        primeiro = false;
        entrou.set_value();
        liberado.wait();
        envioTerminou = true;
    };
    CSincronizacaoCaixa trabalhador([this] { return std::make_unique<TarefasFalsas>(&registro_); });
    trabalhador.OnStartSincronizacao({});
    entrou.get_future().wait();
    std::atomic<bool> terminouAoParar{false};
    std::thread parada([&] {
        trabalhador.OnStopSincronizacao();
        terminouAoParar = envioTerminou.load();
    });
    libera.set_value();
    parada.join();
    Relogio::Define(nullptr);
    EXPECT_TRUE(terminouAoParar);
    EXPECT_GE(registro_.eventos.size(), 1u);
    EXPECT_EQ(registro_.finalizacoes, 1);
}

TEST_F(SincronizacaoCaixa, ParametrosDaFilial) {
    struct Caso {
        uint16_t minutos;
        uint8_t habilitado;
        uint16_t minutosDownload;
        uint16_t esperadoDownload;
        uint32_t grupos;
    };
    const Caso casos[] = {
        {0, 0, 10, 0, 0},          // disabled: never
        {3, 1, 0, 0, 0xFFFFFFFF},  // enabled with 0 minutes: never (0 interval)
        {3, 1, 15, 15, 0xFFFFFFFF},
    };
    for (const Caso& c : casos) {
        CQHDadosMestreFilial filial;
        filial.SetMinutosEntreSincronizacoes(c.minutos);
        filial.SetCupomFiscalHabilitarAtualizacaoDados(c.habilitado);
        filial.SetCupomFiscalMinutosAtualizacaoDados(c.minutosDownload);
        const auto p = CSincronizacaoCaixa::MontaParametros("001", 7, filial, "ZV01");
        EXPECT_EQ(p.minutosEnvio, c.minutos);
        EXPECT_EQ(p.minutosDownload, c.esperadoDownload);
        EXPECT_EQ(p.grupos, c.grupos);
        EXPECT_EQ(p.serie, "ZV01");
    }
}

TEST_F(SincronizacaoCaixa, Vencido) {
    EXPECT_FALSE(CSincronizacaoCaixa::Vencido(60000, 0, 60000));
    EXPECT_TRUE(CSincronizacaoCaixa::Vencido(60001, 0, 60000));
    EXPECT_TRUE(CSincronizacaoCaixa::Vencido(10, 0xFFFFFF00u, 60000));  // wrapped
    EXPECT_FALSE(CSincronizacaoCaixa::Vencido(5, 5, 0 + 1));
}

}  // namespace
