#include "vbcaixa/logica/SincronizacaoCaixa.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "plataforma/Relogio.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

namespace {

class TarefasControle : public CSincronizacaoCaixa::Tarefas {
public:
    void Inicializa(const std::string& empresa, uint32_t usuario) override {
        m_controle.Inicializa(empresa, usuario, 0);
        m_controle.ReiniciarTransferenciaInterrompida();
    }
    void Envia(const std::string& serie) override { m_controle.SetBaseServidorFromLocal(serie); }
    void Baixa(const std::string& serie, uint32_t grupos) override {
        m_controle.GetBaseLocalFromServidor(serie, grupos, true);
    }
    void Finaliza() override { m_controle.Finaliza(); }

private:
    CQHControleSincronizacao m_controle;
};

}  // namespace

CSincronizacaoCaixa::Parametros CSincronizacaoCaixa::MontaParametros(
    const std::string& empresa, uint32_t usuario, const CQHDadosMestreFilial& filial,
    const std::string& serie) {
    Parametros p;
    p.empresa = empresa;
    p.usuario = usuario;
    p.serie = serie;
    p.minutosEnvio = filial.GetMinutosEntreSincronizacoes();
    if (filial.GetCupomFiscalHabilitarAtualizacaoDados() != 0) {
        p.minutosDownload = filial.GetCupomFiscalMinutosAtualizacaoDados();
        p.grupos = kTodosGrupos;
    }
    return p;
}

bool CSincronizacaoCaixa::Vencido(uint32_t agora, uint32_t ultimo, uint32_t intervalo) {
    const int64_t decorrido =
        std::llabs(static_cast<int64_t>(agora) - static_cast<int64_t>(ultimo));
    return decorrido > static_cast<int64_t>(intervalo);
}

CSincronizacaoCaixa::CSincronizacaoCaixa(FabricaTarefas fabrica) : m_fabrica(std::move(fabrica)) {
    if (!m_fabrica) m_fabrica = [] { return std::make_unique<TarefasControle>(); };
}

CSincronizacaoCaixa::~CSincronizacaoCaixa() { OnStopSincronizacao(); }

void CSincronizacaoCaixa::OnStartSincronizacao(const Parametros& parametros) {
    OnStopSincronizacao();
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        m_parar = false;
    }
    m_grupos = parametros.grupos;
    m_thread = std::thread(&CSincronizacaoCaixa::ThreadSincronizacao, this, parametros);
}

void CSincronizacaoCaixa::SolicitaParada() {
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        m_parar = true;
    }
    m_condicao.notify_all();
}

void CSincronizacaoCaixa::OnStopSincronizacao() {
    SolicitaParada();
    if (m_thread.joinable()) m_thread.join();
    m_grupos = 0;
}

bool CSincronizacaoCaixa::Parar() {
    std::lock_guard<std::mutex> trava(m_mutex);
    return m_parar;
}

void CSincronizacaoCaixa::ThreadSincronizacao(Parametros parametros) {
    Relogio& relogio = Relogio::Atual();
    const uint32_t intervaloEnvio = std::max<uint32_t>(1, parametros.minutosEnvio) * kMinutoMs;
    const uint32_t intervaloDownload =
        static_cast<uint32_t>(parametros.minutosDownload) * kMinutoMs;
    uint32_t ultimoEnvio = 0;
    uint32_t ultimoDownload = relogio.Ticks();

    std::unique_ptr<Tarefas> tarefas = m_fabrica();
    tarefas->Inicializa(parametros.empresa, parametros.usuario);
    while (!Parar()) {
        // Both decided before either runs.
        const bool envio = Vencido(relogio.Ticks(), ultimoEnvio, intervaloEnvio);
        const bool download =
            intervaloDownload != 0 && Vencido(relogio.Ticks(), ultimoDownload, intervaloDownload);
        if (envio) {
            tarefas->Envia(parametros.serie);
            ultimoEnvio = relogio.Ticks();
        }
        if (download) {
            tarefas->Baixa(parametros.serie, m_grupos);
            ultimoDownload = relogio.Ticks();
        }
        relogio.Dorme(kPausaMs);
    }
    tarefas->Finaliza();
}
