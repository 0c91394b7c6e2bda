#pragma once
// CBloqueioLogin: the server's lock-out of password checks (logins and the
// user search's check). Failures count per nickname and client address: an
// address that guesses wrong is slowed, then locked out of that nickname for
// the cool-off, while the same nickname from another address goes on. A
// ceiling per nickname over all addresses, far above one address's, locks
// the nickname against a guess spread over many addresses at every address
// that has failed it, never at one without a failure of that nickname (so
// a guess cannot lock the account's owner out); it lapses only after a
// cool-off without failures, never by a success. The till's credential
// exchange checks no password and is not counted here.

#include <cstddef>
#include <cstdint>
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
        void Aceita();

    private:
        friend class CBloqueioLogin;
        CVez(CTentativasLogin::CVez origem, std::optional<CTentativasLogin::CVez> apelido)
            : m_origem(std::move(origem)), m_apelido(std::move(apelido)) {}
        CTentativasLogin::CVez m_origem;
        // Empty past the ceiling, for an address without a failure.
        std::optional<CTentativasLogin::CVez> m_apelido;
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
    CTentativasLogin m_porOrigem;
    CTentativasLogin m_porApelido;
};
