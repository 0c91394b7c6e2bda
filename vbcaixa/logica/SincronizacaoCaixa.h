#pragma once
// CSincronizacaoCaixa: the till's synchronisation worker. One thread uploads
// the movements not yet sent every N minutes and, when the branch enables
// it, stages a download of the data groups every M minutes; the coupon
// engine moves a staged download in between sales. The worker never touches
// the screen or the printer. Its stop flag lives in the object, before any
// thread exists, so a stop asked at any moment is never lost; the stop waits
// for the task running to finish.
//
// A server restarted under the till forgets the till's session: an upload
// that failed opens a new session with the till's credential before the
// next one, so the coupons go as soon as the server is back (the server
// keeps one of each printer and COO, so a list sent again is not stored
// twice). How long uploads have been failing is kept for the screen.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class CQHDadosMestreFilial;

class CSincronizacaoCaixa {
public:
    static constexpr uint32_t kPausaMs = 250;
    static constexpr uint32_t kMinutoMs = 60000;
    static constexpr uint32_t kTodosGrupos = 0xFFFFFFFF;
    // Tries of a new session while the server's connection is made anew.
    static constexpr uint32_t kTentativasSessao = 12;
    // The longest wait of a coupon the tick count can tell (40 days).
    static constexpr uint32_t kMaximoEsperaSegundos = 40u * 24 * 3600;

    // What the worker runs; the default drives a CQHControleSincronizacao of
    // its own (which also resets a download that a dead process left marked
    // in progress).
    class Tarefas {
    public:
        virtual ~Tarefas() = default;
        virtual void Inicializa(const std::string& empresa, uint32_t usuario) = 0;
        // 0 when nothing waits any more, else the status that stopped it.
        virtual long Envia(const std::string& serie) = 0;
        virtual void Baixa(const std::string& serie, uint32_t grupos) = 0;
        virtual void Finaliza() = 0;
        // How many seconds the oldest coupon not yet sent has waited; false
        // when none waits or it cannot be told.
        virtual bool EsperaCupons(uint32_t* segundos) {
            *segundos = 0;
            return false;
        }
    };
    using FabricaTarefas = std::function<std::unique_ptr<Tarefas>()>;
    // Opens a new session on the server for the till's operator with the
    // credential kept on this machine: 0 when opened.
    using RenovaSessao = std::function<long(const std::string& empresa, const std::string& serie,
                                            uint32_t usuario)>;

    // The uploads as the screen shows them.
    struct EstadoEnvio {
        bool falhando = false;   // the last upload failed
        uint32_t desde = 0;      // ticks of the first of the failures in a row
        long status = 0;         // the last upload's status
        uint32_t renovacoes = 0; // sessions opened anew so far
        uint32_t envios = 0;     // uploads made so far
        // After a failed upload: the ticks the oldest coupon that waits for
        // the server was stored at, when one waits.
        bool cuponsAguardando = false;
        uint32_t cupomMaisAntigo = 0;
    };

    struct Parametros {
        std::string empresa;
        uint32_t usuario = 0;
        uint16_t minutosEnvio = 0;     // 0 taken as 1
        uint16_t minutosDownload = 0;  // 0 never
        uint32_t grupos = 0;
        std::string serie;  // the till's printer
    };
    // The worker's settings from the branch: uploads every
    // MinutosEntreSincronizacoes; downloads of every group every
    // CupomFiscalMinutosAtualizacaoDados when CupomFiscalHabilitarAtualizacaoDados.
    static Parametros MontaParametros(const std::string& empresa, uint32_t usuario,
                                      const CQHDadosMestreFilial& filial, const std::string& serie);

    // Whether more than intervalo ticks passed since ultimo: the absolute
    // signed 64-bit difference of the two 32-bit tick counts, so a wrapped
    // counter makes the task due at once.
    static bool Vencido(uint32_t agora, uint32_t ultimo, uint32_t intervalo);

    // The default renewal exchanges the kept credential through the server
    // channel's library.
    explicit CSincronizacaoCaixa(FabricaTarefas fabrica = {}, RenovaSessao renova = {});
    ~CSincronizacaoCaixa();
    CSincronizacaoCaixa(const CSincronizacaoCaixa&) = delete;
    CSincronizacaoCaixa& operator=(const CSincronizacaoCaixa&) = delete;

    // Stops a running worker first, then starts one.
    void OnStartSincronizacao(const Parametros& parametros);
    // Asks the worker to stop and waits for its end, without time limit.
    void OnStopSincronizacao();
    // Only asks: the worker ends at its next look at the flag.
    void SolicitaParada();
    bool EmExecucao() const { return m_thread.joinable(); }
    // The download groups the next download takes.
    void SetGruposDownload(uint32_t grupos) { m_grupos = grupos; }
    EstadoEnvio GetEstadoEnvio() const;

private:
    void ThreadSincronizacao(Parametros parametros);
    bool Parar();
    // One upload, a new session first when the one before failed.
    void Envia(Tarefas& tarefas, const Parametros& parametros);

    FabricaTarefas m_fabrica;
    RenovaSessao m_renova;
    mutable std::mutex m_mutexEstado;
    EstadoEnvio m_estado;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_condicao;
    bool m_parar = false;
    std::atomic<uint32_t> m_grupos{0};
};
