/*
 * Forwards calls for one server object to the shared channel. Chama, Inicia and Login return what
 * the transport reports, leaving the server's own verdict in the answer for the caller to read.
 * Inicializa goes further and turns that verdict into a single status.
 */
#include "vbnucleo/remoto/InterfaceRemota.h"

#include <utility>

#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.pb.h"

CInterfaceRemota::CInterfaceRemota(std::shared_ptr<CCanalCliente> canal, EServidorAcesso servidor)
    : m_canal(std::move(canal)), m_servidor(servidor) {}

CInterfaceRemota::~CInterfaceRemota() = default;

long CInterfaceRemota::Chama(int32_t numero, const std::string& dados, vbcanal::Quadro* resposta) {
    return m_canal->Chama(numero, dados, resposta);
}

std::unique_ptr<CChamadaCanal> CInterfaceRemota::Inicia(int32_t numero, std::string dados,
                                                        vbcanal::Quadro* resposta) {
    // Chama is virtual, so a subclass built with a null channel answers here through its own
    // override, and *resposta is filled before Inicia returns.
    if (!m_canal) return std::make_unique<CChamadaCanal>(Chama(numero, dados, resposta));
    return m_canal->Inicia(numero, std::move(dados), resposta);
}

long CInterfaceRemota::Login(const std::string& dados, vbcanal::Quadro* resposta) {
    return m_canal->Login(dados, resposta);
}

long CInterfaceRemota::Inicializa() {
    CEscritorCanal w;
    w.Inteiro(static_cast<uint32_t>(m_servidor));
    vbcanal::Quadro resposta;
    const long status = Chama(canal::kInicializaServidor, w.Saida(), &resposta);
    if (status < 0) return status;
    // A transport status of 0 only means that an answer came; a nonzero numero is what says the
    // server accepted.
    if (resposta.numero() != 0) return 0;
    CQHDadosErro erro;
    if (!canal::DecodificaErro(resposta.erro(), erro)) return canal::kArgumentoInvalido;
    return erro.GetHr() < 0 ? erro.GetHr() : canal::kFalha;
}
