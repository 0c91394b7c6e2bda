#pragma once
// ICredenciaisCanal: where the server keeps the till credentials. A till that
// logged in with a password gets one for its company and printer; at a
// restart it exchanges it for a session of its operator without a password.
// The store keeps only a digest of each credential and compares in constant
// time; the server program provides it (none: both calls answer E_NOTIMPL).

#include <string>

class ICredenciaisCanal {
public:
    virtual ~ICredenciaisCanal() = default;
    // A new credential (64 hexadecimal digits) for the till of that company
    // and printer serial, replacing any earlier one; empty on failure.
    virtual std::string Emite(const std::string& empresa, const std::string& numeroSerial) = 0;
    // Whether credencial is the live (issued, not revoked) credential of that
    // company and printer serial.
    virtual bool Confere(const std::string& credencial, const std::string& empresa,
                         const std::string& numeroSerial) = 0;
};
