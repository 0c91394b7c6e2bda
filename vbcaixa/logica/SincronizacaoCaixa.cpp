/*
 * Runs the till's uploads and downloads on one background thread. OnStartSincronizacao hands
 * ThreadSincronizacao a copy of the settings; the loop there calls Envia and Tarefas::Baixa as
 * their intervals run out, until Parar sees the stop flag. m_mutex guards that flag, while
 * m_mutexEstado guards the upload status that other threads copy through GetEstadoEnvio. Starting
 * and stopping both go through OnStopSincronizacao, which joins the thread, so one object has at
 * most one worker.
 */
#include "vbcaixa/logica/SincronizacaoCaixa.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/BibliotecaRemota.h"
#include "plataforma/Relogio.h"
#include "vbnucleo/base/ServidorPerdido.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

namespace {

class TarefasControle : public CSincronizacaoCaixa::Tarefas {
public:
    void Inicializa(const std::string& empresa, uint32_t usuario) override {
        m_controle.Inicializa(empresa, usuario, 0);
        m_controle.ReiniciarTransferenciaInterrompida();
    }
    long Envia(const std::string& serie) override {
        return m_controle.SetBaseServidorFromLocal(serie);
    }
    void Baixa(const std::string& serie, uint32_t grupos) override {
        m_controle.GetBaseLocalFromServidor(serie, grupos, true);
    }
    void Finaliza() override { m_controle.Finaliza(); }
    bool EsperaCupons(uint32_t* segundos) override {
        return m_controle.EsperaCupomMaisAntigo(segundos) == 1;
    }

private:
    CQHControleSincronizacao m_controle;
};

long RenovaPelaBiblioteca(const std::string& empresa, const std::string& serie, uint32_t usuario) {
    CQHDadosUsuario operador;
    const long status =
        CBibliotecaRemota::Entrada().trocaCredencial(empresa, serie, usuario, &operador);
    // The password is wiped from the local record whether or not the exchange succeeded.
    operador.LimparSenha();
    return status;
}

}  // namespace

CSincronizacaoCaixa::Parametros CSincronizacaoCaixa::MontaParametros(
    const std::string& empresa, uint32_t usuario, const CQHDadosMestreFilial& filial,
    const std::string& serie) {
    Parametros p;
    p.empresa = empresa;
    p.usuario = usuario;
    p.serie = serie;
    p.minutosEnvio = filial.GetMinutosEntreSincronizacoes();
    // When disabled, minutosDownload and grupos keep their zeros, and the worker reads a zero
    // interval as no downloads.
    if (filial.GetCupomFiscalHabilitarAtualizacaoDados() != 0) {
        p.minutosDownload = filial.GetCupomFiscalMinutosAtualizacaoDados();
        p.grupos = kTodosGrupos;
    }
    return p;
}

bool CSincronizacaoCaixa::Vencido(uint32_t agora, uint32_t ultimo, uint32_t intervalo) {
    // Widened to 64 bits before subtracting: agora 10 and ultimo 0xFFFFFF00 give 4294967030, past
    // any interval used here, where 32-bit arithmetic would give 266. The comparison is strict, so
    // exactly 60000 ticks is not yet due for 60000.
    const int64_t decorrido =
        std::llabs(static_cast<int64_t>(agora) - static_cast<int64_t>(ultimo));
    return decorrido > static_cast<int64_t>(intervalo);
}

CSincronizacaoCaixa::CSincronizacaoCaixa(FabricaTarefas fabrica, RenovaSessao renova)
    : m_fabrica(std::move(fabrica)), m_renova(std::move(renova)) {
    if (!m_fabrica) m_fabrica = [] { return std::make_unique<TarefasControle>(); };
    if (!m_renova) m_renova = RenovaPelaBiblioteca;
}

CSincronizacaoCaixa::EstadoEnvio CSincronizacaoCaixa::GetEstadoEnvio() const {
    std::lock_guard<std::mutex> trava(m_mutexEstado);
    return m_estado;
}

// m_mutexEstado is held only to read or write m_estado, not during server calls, so GetEstadoEnvio
// does not wait for a slow upload.
void CSincronizacaoCaixa::Envia(Tarefas& tarefas, const Parametros& parametros) {
    bool falhando = false;
    {
        std::lock_guard<std::mutex> trava(m_mutexEstado);
        falhando = m_estado.falhando;
    }
    auto renova = [&] {
        // A server that was away is reached on a connection made anew,
        // which the failed call started: a few tries a pause apart.
        long r = 0;
        for (uint32_t tentativa = 0; tentativa < kTentativasSessao; ++tentativa) {
            if (tentativa > 0) Relogio::Atual().Dorme(kPausaMs);
            r = m_renova(parametros.empresa, parametros.serie, parametros.usuario);
            if (r == 0) return true;
            // Only a lost server is worth another try; any other refusal ends the loop. Twelve
            // tries mean at most eleven pauses, 2750 ms, and the stop flag is not looked at
            // meanwhile.
            if (!EhServidorPerdido(r)) break;
        }
        GravaTrace("Sessao do caixa nao renovada no servidor: %ld\n", r);
        return false;
    };
    // The session the failure may have lost is replaced before the retry;
    // a server still away refuses this too, and the next try asks again.
    bool renovada = falhando && renova();
    long status = tarefas.Envia(parametros.serie);
    if (EhServidorPerdido(status) && !renovada && renova()) {
        // The server answers again but was restarted since the last upload
        // (the session forgotten, the connection gone): a new session and
        // the upload again at once.
        renovada = true;
        status = tarefas.Envia(parametros.serie);
    }
    uint32_t espera = 0;
    const bool aguardando = status != 0 && tarefas.EsperaCupons(&espera);
    const uint32_t agora = Relogio::Atual().Ticks();
    std::lock_guard<std::mutex> trava(m_mutexEstado);
    if (renovada) ++m_estado.renovacoes;
    ++m_estado.envios;
    // Must come before falhando is overwritten: the old value tells the first failure of a row
    // from later ones, which keep desde.
    if (status != 0 && !m_estado.falhando) m_estado.desde = agora;
    m_estado.falhando = status != 0;
    m_estado.status = status;
    // cupomMaisAntigo has meaning only while this is true. A wait of 180 s puts it 180000 ticks
    // before agora; the cap gives 3456000000, which still fits in 32 bits.
    m_estado.cuponsAguardando = aguardando;
    // Within the tick count's span; the subtraction wraps as the counter does.
    m_estado.cupomMaisAntigo = agora - std::min<uint32_t>(espera, kMaximoEsperaSegundos) * 1000u;
}

// Destroying a std::thread that is still joinable would end the program.
CSincronizacaoCaixa::~CSincronizacaoCaixa() { OnStopSincronizacao(); }

void CSincronizacaoCaixa::OnStartSincronizacao(const Parametros& parametros) {
    // The old worker must be joined before m_parar is cleared, or it could miss its stop. This
    // also zeroes m_grupos, so the new groups are set afterwards.
    OnStopSincronizacao();
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        m_parar = false;
    }
    m_grupos = parametros.grupos;
    {
        std::lock_guard<std::mutex> trava(m_mutexEstado);
        m_estado = EstadoEnvio();
    }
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
    // The joinable test allows a stop with no worker running, or a second stop. The worker must
    // not call this itself, since it cannot join itself.
    if (m_thread.joinable()) m_thread.join();
    m_grupos = 0;
}

bool CSincronizacaoCaixa::Parar() {
    std::lock_guard<std::mutex> trava(m_mutex);
    return m_parar;
}

void CSincronizacaoCaixa::ThreadSincronizacao(Parametros parametros) {
    Relogio& relogio = Relogio::Atual();
    // The largest setting, 65535 minutes, gives 3932100000 ms and still fits in 32 bits.
    const uint32_t intervaloEnvio = std::max<uint32_t>(1, parametros.minutosEnvio) * kMinutoMs;
    const uint32_t intervaloDownload =
        static_cast<uint32_t>(parametros.minutosDownload) * kMinutoMs;
    // Zero makes the first upload due at once unless the tick count is still within the interval;
    // the first download waits a full interval from now.
    uint32_t ultimoEnvio = 0;
    uint32_t ultimoDownload = relogio.Ticks();

    // Built here so that the tasks object is created, used and destroyed on the worker's thread.
    std::unique_ptr<Tarefas> tarefas = m_fabrica();
    tarefas->Inicializa(parametros.empresa, parametros.usuario);
    while (!Parar()) {
        // Both decided before either runs.
        const bool envio = Vencido(relogio.Ticks(), ultimoEnvio, intervaloEnvio);
        const bool download =
            intervaloDownload != 0 && Vencido(relogio.Ticks(), ultimoDownload, intervaloDownload);
        if (envio) {
            Envia(*tarefas, parametros);
            // Read again after the upload, so the interval counts from its end.
            ultimoEnvio = relogio.Ticks();
        }
        if (download) {
            // Reads m_grupos rather than parametros.grupos, so SetGruposDownload affects a running
            // worker.
            tarefas->Baixa(parametros.serie, m_grupos);
            ultimoDownload = relogio.Ticks();
        }
        relogio.Dorme(kPausaMs);
    }
    tarefas->Finaliza();
}
