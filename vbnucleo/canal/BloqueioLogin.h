#pragma once
// CBloqueioLogin: the server's lock-out of password checks (logins and the
// user search's check). Failures count per nickname and client address: an
// address that guesses wrong is slowed, then locked out of that nickname for
// the cool-off, while the same nickname from another address goes on. A
// ceiling per nickname over all addresses, far above one address's, holds a
// guess spread over many addresses: past it, the nickname's checks from
// every address that has not logged in with it are slowed together, one
// per intervaloTetoMs for them all (answered "wait", never "locked"), so the
// guess gets at most an hour's worth of those per hour while the account's
// owner, at worst, waits; an address that logged in with the nickname keeps
// its own count. The slowing lapses only after a cool-off without failures,
// never by a success. The till's credential exchange checks no password and
// is not counted here.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "vbnucleo/canal/TentativasLogin.h"

class CBloqueioLogin {
public:
    struct Limites {
        uint32_t porOrigem = 5;      // failures of one address before its lock
        uint32_t porApelido = 100;   // failures from every address before the nickname's lock
        uint32_t esperaMs = 300000;  // the cool-off
        uint32_t atrasoMs = 1000;    // one address's slowing after its second failure
        // Past the ceiling, one check of the nickname this often from the
        // addresses that have not logged in with it: 60 an hour.
        uint32_t intervaloTetoMs = 60000;
    };

    explicit CBloqueioLogin(const Limites& limites,
                            std::size_t capacidade = CTentativasLogin::kCapacidadePadrao);
    CBloqueioLogin(const CBloqueioLogin&) = delete;
    CBloqueioLogin& operator=(const CBloqueioLogin&) = delete;

    // The client address of a gRPC peer ("ipv4:a.b.c.d:port",
    // "ipv6:[x:…]:port", brackets maybe percent-encoded): an IPv4 address
    // whole, an IPv6 one by its /64 prefix (what one host is given), a
    // mapped IPv4 one as IPv4; any other peer text whole, less its port.
    static std::string Origem(std::string_view peer);

    // One reserved check, counted in both tables: a failure unless Aceita
    // is called before it goes; a success resets the address's count.
    class CVez {
    public:
        CVez(CVez&& outra) noexcept;
        CVez& operator=(CVez&&) = delete;
        ~CVez();
        void Aceita();

    private:
        friend class CBloqueioLogin;
        CVez(CBloqueioLogin* dono, std::string daqui, CTentativasLogin::CVez origem,
             std::optional<CTentativasLogin::CVez> apelido, bool doTeto);
        CBloqueioLogin* m_dono;
        std::string m_daqui;  // nickname key and address
        CTentativasLogin::CVez m_origem;
        // Empty past the ceiling.
        std::optional<CTentativasLogin::CVez> m_apelido;
        // The one check past the ceiling that the nickname runs now.
        bool m_doTeto;
        bool m_aceita = false;
    };

    // Why a check was refused: the address is slowed (espera, in ms, still to
    // run: "wait"), or it is locked out.
    struct Recusa {
        uint32_t espera = 0;  // 0: locked
    };

    // A reserved check of a normalised nickname (CTentativasLogin::Normaliza)
    // from that address, or nothing (with *recusa set when given) while the
    // counts hold it back.
    std::optional<CVez> Inicia(const std::string& apelido, const std::string& origem,
                               Recusa* recusa = nullptr);

private:
    // A nickname past its ceiling: when its last failure was (the slowing
    // lapses a cool-off after it) and when its last check started.
    struct Teto {
        uint32_t ultimaFalha = 0;
        uint32_t ultimaVez = 0;
        bool usado = false;
        bool emCurso = false;
    };

    // Starts the slowing of a nickname that met its ceiling (kept when it
    // holds already); true while it holds.
    bool TetoAtivo(const std::string& chave, bool atingido, uint32_t agora);
    // Reserves the nickname's one check past the ceiling, or says how long
    // to wait for it.
    bool ReservaTeto(const std::string& chave, uint32_t agora, uint32_t* espera);
    void TerminaTeto(const std::string& daqui, bool aceita);
    bool Sucedeu(const std::string& daqui);
    void AnotaSucesso(const std::string& daqui);

    const Limites m_limites;
    const std::size_t m_capacidade;
    CTentativasLogin m_porOrigem;
    CTentativasLogin m_porApelido;
    std::mutex m_trava;
    std::map<std::string, Teto, std::less<>> m_tetos;
    // Nickname key and address of each login that succeeded, with its time.
    std::map<std::string, uint32_t, std::less<>> m_sucessos;
};
