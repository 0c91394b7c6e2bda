#pragma once
// ICredenciaisCanal: where the server keeps the till credentials. A till that
// logged in with a password gets one for its company, printer and that
// user; at a restart it exchanges it for a session of the same user without
// a password (an operator change's login issues a new one).
// The store keeps only a digest of each credential and compares in constant
// time; the server program provides it (none: both calls answer E_NOTIMPL).

#include <cstdint>
#include <string>

class ICredenciaisCanal {
public:
    virtual ~ICredenciaisCanal() = default;
    // A new credential (64 hexadecimal digits) for the till of that company
    // and printer serial and for that user, replacing the till's earlier
    // one; empty on failure.
    virtual std::string Emite(const std::string& empresa, const std::string& numeroSerial,
                              uint32_t usuario) = 0;
    // Whether credencial is the live (issued, not revoked) credential of that
    // company, printer serial and user.
    virtual bool Confere(const std::string& credencial, const std::string& empresa,
                         const std::string& numeroSerial, uint32_t usuario) = 0;
};
