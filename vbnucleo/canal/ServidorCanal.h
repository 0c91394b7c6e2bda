#pragma once
// CServidorCanal: the server end of the channel, on gRPC with TLS. A login
// checks company, nickname and password through a back end (the server
// objects decide) and opens a session: a random 256-bit token bound to the
// company, the user and a session number, with the session's own back end.
// Every other call names its session by the token in its metadata (only the
// company list and the version read go without one); the server takes
// company, user and session from it, checks the user's right for the
// operation, runs the operation on the session's back end and answers the
// back end's answer, error record and results. Calls on back ends run one at
// a time; a call that cannot start within the server's limit of a call (or
// its client's deadline) gives up, and one whose dates, keys or counts are
// out of their range (LimitesCanal.h) never starts; a call that runs on the
// back ends past its budget (PrazoTravaMs) or its client's deadline is ended
// with DEADLINE_EXCEEDED, and at a stop every call gives up. Logins and the user search's password
// check run on back ends of their own, beside the others, on threads of
// their own (CLinhasSenha), and count in the lock-out (CBloqueioLogin) by
// nickname and client address. A till
// credential (CredenciaisCanal.h), issued only for a printer of the
// company's records, opens a session like a login. The settings' limits on
// connections close a stalled handshake and, at a connection's age, a call
// whose request never arrives.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/canal/ConfiguracaoCanal.h"
#include "vbnucleo/canal/CredenciaisCanal.h"

class CServidorCanal {
public:
    // Makes an uninitialised back end: the server objects of one session.
    using FabricaBackEnd = std::function<std::unique_ptr<CQHAcessoBase>()>;

    CServidorCanal(const ConfiguracaoCanal& configuracao, std::string certificadoPem,
                   std::string chavePem, FabricaBackEnd fabrica);
    ~CServidorCanal();
    CServidorCanal(const CServidorCanal&) = delete;
    CServidorCanal& operator=(const CServidorCanal&) = delete;

    // Server objects not hosted yet: their initialisation and operations
    // answer E_NOTIMPL with their server code.
    void DefineAusentes(std::set<EServidorAcesso> ausentes);
    // The till credentials' store (before Inicia).
    void DefineCredenciais(std::shared_ptr<ICredenciaisCanal> credenciais);

    // Listens on the settings' address and port (0: a free one); false with
    // the reason when it cannot.
    bool Inicia(std::string* motivo);
    int Porta() const;
    // How long Encerra lets the running calls end before it cancels them.
    static constexpr uint32_t kPrazoEncerramentoMs = 2000;
    // Stops taking calls and waits for the running ones, cancelled past
    // kPrazoEncerramentoMs (a back end's long steps give up at a stop).
    void Encerra();
    // Blocks until Encerra.
    void Espera();

    int SessoesAbertas() const;
    // Calls waiting for the back ends right now.
    int ChamadasEmEspera() const;

    struct Implementacao;

private:
    std::unique_ptr<Implementacao> m_impl;
};
