/*
 * Keeps the current record and the record list, and exchanges them with a worker thread and the
 * views. Outgoing records are duplicated and pass through Entrega to the thread, which
 * OnInicializa must have started, as sends without it are dropped. Incoming notices pass through
 * TrataNotificacao, which updates the document first and the views afterwards. A finished save
 * enters by FinalizaNotificacao, which raises its error only after that round.
 */
#include "framework/QHZVFCDocument.h"

#include "framework/CursorEspera.h"
#include "framework/QHZVFCException.h"
#include "framework/QHZVFCMolduraBase.h"
#include "framework/QHZVFCView.h"
#include "framework/QHZVFCPrograma.h"

CQHZVFCDocument::CQHZVFCDocument() {
    Bind(wxEVT_MENU, &CQHZVFCDocument::OnComando, this, ID_INCLUIR);
    Bind(wxEVT_MENU, &CQHZVFCDocument::OnComando, this, ID_LIMPAR);
    Bind(wxEVT_MENU, &CQHZVFCDocument::OnComando, this, ID_ATUALIZAR);
}

CQHZVFCDocument::~CQHZVFCDocument() {
    // The worker is stopped before the records are released.
    StopThread();
    m_lista.clear();
    m_dados.reset();
    m_editando = false;
}

void CQHZVFCDocument::OnComando(wxCommandEvent& evento) {
    try {
        switch (evento.GetId()) {
            case ID_INCLUIR:
            case ID_LIMPAR: Incluir(); break;
            case ID_ATUALIZAR:
                if (ConfirmaAbandono()) Reinicializa(nullptr);
                break;
            default: evento.Skip();
        }
    } catch (const CQHZVFCException&) {
        // Already reported by the program's TrataErro.
    }
}

// The swap leaves the former holder in the parameter, so the caller becomes its owner. Passing
// null leaves the document without a current record.
std::unique_ptr<CQHZVFCDados> CQHZVFCDocument::TrocaDadosAtual(std::unique_ptr<CQHZVFCDados> dados) {
    std::swap(m_dados, dados);
    return dados;
}

void CQHZVFCDocument::Notifica(wxView* visao, int tipo, AvisoFramework* aviso) {
    // The hint lives on the stack and UpdateAllViews returns only after the views have run, so a
    // view must not keep the pointer. The view given as visao is itself left out of the update.
    CQHZVFCDica dica(tipo, aviso);
    UpdateAllViews(visao, &dica);
}

// Needs a running thread and at least one holder, which both senders check beforehand. Outside
// list mode just the first holder is handed over.
void CQHZVFCDocument::Entrega(std::vector<std::unique_ptr<CQHZVFCDados>> dados, bool lista) {
    CursorEspera espera;
    AntesEntrega(m_thread->Ocupado());
    if (lista) m_thread->EntregaRegistros(std::move(dados));
    else m_thread->EntregaRegistro(std::move(dados.front()));
    AposEntrega();
    CQHZVFCPrograma* programa = CQHZVFCPrograma::Atual();
    // Without immediate delivery the call ends at AposEntrega, and the thread is neither released
    // nor woken from here.
    if (programa && programa->GetUsuario()->m_entregaImediata) {
        AntesAcordar();
        m_thread->Libera(-1);
        m_thread->Acorda();
        AposAcordar();
    }
}

void CQHZVFCDocument::EnviaRegistro(CQHZVFCDados* dados) {
    if (!m_thread || !dados) return;
    // The worker gets its own copy: the holder stays the UI thread's.
    std::vector<std::unique_ptr<CQHZVFCDados>> copia;
    copia.push_back(dados->Duplica());
    // The base holder's Duplica returns null, so a record type that doesn't override it is not
    // sent.
    if (!copia.front()) return;
    Entrega(std::move(copia), m_modoLista);
}

void CQHZVFCDocument::EnviaRegistros() {
    if (!m_thread) return;
    std::vector<std::unique_ptr<CQHZVFCDados>> copia;
    // List mode with an empty list falls back to the current record, which then travels as a list
    // of one.
    if (m_modoLista && !m_lista.empty()) {
        for (auto& d : m_lista) copia.push_back(d->Duplica());
    } else if (m_dados) {
        copia.push_back(m_dados->Duplica());
    }
    if (copia.empty() || !copia.front()) return;
    Entrega(std::move(copia), m_modoLista);
}

void CQHZVFCDocument::TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) {
    // Declared outside the switch because aviso may point to it until Notifica has run at the end.
    std::unique_ptr<AvisoCopia> copia;
    switch (tipo) {
        case NOTIFICA_CARREGADOS:
            // The old list goes on every load, whatever the notice holds; a single record
            // therefore leaves the list empty.
            m_lista.clear();
            if (aviso && aviso->tipo == AVISO_REGISTRO && m_dados) {
                m_dados->SetDados(static_cast<AvisoRegistro*>(aviso)->registro);
            } else if (aviso && aviso->tipo == AVISO_REGISTROS && m_dados) {
                for (const void* registro : static_cast<AvisoRegistros*>(aviso)->registros) {
                    // The current holder serves as the mould for each list entry, so it ends up
                    // with the last record: loading A, B and C gives a list of three and C as the
                    // current one.
                    m_dados->SetDados(registro);
                    m_lista.push_back(m_dados->Duplica());
                }
            }
            break;
        case NOTIFICA_GRAVADO: {
            CQHZVFCMolduraBase* moldura = CQHZVFCMolduraBase::Principal();
            // Returns instead of breaking, so without an active view nothing is stored and the
            // views get no notice either.
            if (!moldura || !moldura->TemVisaoAtiva() || !aviso) return;
            if (aviso->tipo == AVISO_GRAVADO) {
                auto* gravado = static_cast<AvisoGravado*>(aviso);
                // A negative result stores nothing, yet the notice still goes on to the views.
                if (gravado->resultado == 0) GuardaRegistro(gravado->dados.get());
                else if (gravado->resultado > 0)
                    GuardaRegistroResultado(gravado->dados.get(), gravado->resultado);
            } else if (aviso->tipo == AVISO_GRAVADOS) {
                auto* gravados = static_cast<AvisoGravados*>(aviso);
                std::vector<CQHZVFCDados*> dados;
                for (auto& d : gravados->dados) dados.push_back(d.get());
                const int n = static_cast<int>(dados.size());
                if (gravados->resultado == 0) GuardaRegistros(n, dados.data());
                else if (gravados->resultado > 0)
                    GuardaRegistrosResultado(n, dados.data(), gravados->resultado);
            }
            break;
        }
        case NOTIFICA_COPIA:
            if (m_dados) {
                copia = std::make_unique<AvisoCopia>();
                copia->dados = m_dados->Duplica();
                m_dados->AposCopia();
                aviso = copia.get();
            }
            break;
        case NOTIFICA_INCLUSAO:
            if (m_modoLista) m_lista.clear();
            if (m_dados) m_dados->Limpar();
            break;
        case NOTIFICA_FECHA_EMPRESA:
            if (m_dados) m_dados->Limpar();
            break;
        default: break;
    }
    Notifica(visao, tipo, aviso);
}

void CQHZVFCDocument::GuardaRegistrosResultado(int quantidade, CQHZVFCDados* const* dados,
                                               int32_t resultado) {
    if (resultado < 0) return;
    m_lista.clear();
    // Duplicates are needed because the holders belong to the notice and are destroyed with it.
    for (int i = 0; i < quantidade; ++i) m_lista.push_back(dados[i]->Duplica());
}

void CQHZVFCDocument::LancaErroGravacao(int32_t tipo, int32_t resultado, uint32_t numero,
                                        const uint16_t* /*servidor*/) {
    CQHZVFCException erro;
    erro.resultado = resultado;
    erro.numero = static_cast<int32_t>(numero);
    erro.fonte = "QHZVFCDocument";
    // The reported line tells a single save (309) from a list save (334).
    erro.linha = tipo == AVISO_GRAVADO ? 309 : 334;
    erro.compilacao = kCompilacaoFramework;
    LancaErro(erro);
}

// Takes over the notice of a finished save. The views see it first, and a negative result becomes
// an error only afterwards.
void CQHZVFCDocument::FinalizaNotificacao(std::unique_ptr<AvisoFramework> aviso) {
    if (!aviso) return;
    TrataNotificacao(nullptr, NOTIFICA_GRAVADO, aviso.get());
    int32_t resultado = 0;
    uint32_t numero = 0;
    std::unique_ptr<uint16_t> servidor;
    if (aviso->tipo == AVISO_GRAVADO) {
        auto* gravado = static_cast<AvisoGravado*>(aviso.get());
        resultado = gravado->resultado;
        numero = gravado->numeroErro;
        servidor = std::move(gravado->codigoServidor);
    } else if (aviso->tipo == AVISO_GRAVADOS) {
        auto* gravados = static_cast<AvisoGravados*>(aviso.get());
        resultado = gravados->resultado;
        numero = gravados->numeroErro;
        servidor = std::move(gravados->codigoServidor);
    } else {
        return;
    }
    const int32_t tipo = aviso->tipo;
    // The notice and its records are released before the error is raised, which is why the kind,
    // result, number and server code were taken out of it above.
    aviso.reset();
    if (resultado < 0) LancaErroGravacao(tipo, resultado, numero, servidor.get());
}

void CQHZVFCDocument::Reinicializa(wxView* visao) {
    CursorEspera espera;
    // Comes before the notice, so that a thread the document uses is already running when the
    // views react.
    OnInicializa();
    TrataNotificacao(visao, NOTIFICA_INICIALIZA, nullptr);
}

void CQHZVFCDocument::OnInicializa() {
    // A running thread is kept, so a repeated Reinicializa only notifies the views again.
    if (m_thread) return;
    std::unique_ptr<CQHZVFCThread> thread = GetClasseThread();
    if (!thread) return;
    InicializaThread(*thread);
    thread->SetMoldura(CQHZVFCMolduraBase::Principal());
    thread->Inicia();
    // Stored only once started: if a step above throws, m_thread stays null and a later call can
    // try again.
    m_thread = std::move(thread);
}

void CQHZVFCDocument::StopThread() {
    if (!m_thread) return;
    m_thread->Para();
    m_thread.reset();
}

void CQHZVFCDocument::OnFinaliza() {
    // The worker is stopped before the views hear of the end. The destructor's later StopThread
    // then finds no thread and does nothing.
    StopThread();
    TrataNotificacao(nullptr, NOTIFICA_FINALIZA, nullptr);
}

bool CQHZVFCDocument::OnCloseDocument() {
    OnFinaliza();
    return wxDocument::OnCloseDocument();
}

void CQHZVFCDocument::OnChangedViewList() {
    // The wx version deletes a document whose last view has gone, so one without a template stays
    // alive for its owner to delete.
    if (GetDocumentTemplate()) wxDocument::OnChangedViewList();
}
