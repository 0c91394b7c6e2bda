#pragma once
// CCodigoServico: the launcher's service access code (switch -C), which
// opens the branch settings on their configuration page alone. Only a
// salted PBKDF2-HMAC-SHA256 hash of it is kept, in the machine setting
// "CodigoServico" of the product key, as "pbkdf2-sha256$<iterations>$<salt
// hex>$<hash hex>"; the code itself is in no source and no file. With no
// hash stored, service mode is off. The set-up stores one with
// `vbpivo --define-codigo-servico` (the code on standard input).

#include <cstdint>
#include <optional>
#include <string>

class CCodigoServico {
public:
    static constexpr const char* kChave = "SOFTWARE\\ZV Revevuvo\\RE RUR";
    static constexpr const char* kNome = "CodigoServico";
    static constexpr uint32_t kIteracoes = 200000;

    // The stored form of a code with a fresh salt; empty when OpenSSL fails.
    static std::string GeraHash(const std::string& codigo, uint32_t iteracoes = kIteracoes);
    // True only when codigo gives the stored hash exactly (case counts); the
    // hashes are compared in constant time. An empty code, an empty or
    // malformed stored form: false.
    static bool Confere(const std::string& codigo, const std::string& guardado);

    // The stored form of this machine; nothing when none.
    static std::optional<std::string> Guardado();
    static bool Grava(const std::string& codigo);
};
