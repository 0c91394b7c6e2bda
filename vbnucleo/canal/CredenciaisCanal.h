#pragma once
// ICredenciaisCanal: where the server keeps the till credentials. A password
// login at a till (its first start, every operator change) gets one bound to
// its company, printer serial and that user; at a restart the till exchanges
// it for a session of that user only, without a password. A till has one
// live credential: a new one replaces the earlier one, but another user's
// live credential only from that till (the request carries the till's kept
// credential) or by a supervisor. The server asks for one only for a serial
// of the company's own printer records, so the store holds at most a line
// per printer.
// The store keeps only a digest of each credential and compares in constant
// time; the server program provides it (none: the calls answer E_NOTIMPL).

#include <cstdint>
#include <string>

class ICredenciaisCanal {
public:
    enum class Emissao { Emitida, Recusada, Falha };

    virtual ~ICredenciaisCanal() = default;
    // A new credential (64 hexadecimal digits, into *credencial) for the till
    // of that company and printer serial and for usuario, replacing the
    // till's earlier one. When the till's live credential is another user's,
    // only when atual is that credential or supervisor is set; else Recusada.
    virtual Emissao Emite(const std::string& empresa, const std::string& numeroSerial,
                          uint32_t usuario, const std::string& atual, bool supervisor,
                          std::string* credencial) = 0;
    // Whether credencial is the live (issued, neither revoked nor replaced)
    // credential of that company, printer serial and user. When it is,
    // *vinculo receives what Viva needs later (no secret).
    virtual bool Confere(const std::string& credencial, const std::string& empresa,
                         const std::string& numeroSerial, uint32_t usuario,
                         std::string* vinculo) = 0;
    // Whether the credential Confere answered vinculo for is still live;
    // cheap enough for every call of its sessions.
    virtual bool Viva(const std::string& vinculo) = 0;
};
