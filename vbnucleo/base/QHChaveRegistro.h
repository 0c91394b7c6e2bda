#pragma once
// One open key of the machine's settings store (the registry of this
// system), read-only. A machine name other than this machine's is not
// available here: opening gives ERROR_BAD_NETPATH.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CQHChaveRegistro {
public:
    static constexpr int32_t ERROR_SUCCESS = 0;
    static constexpr int32_t ERROR_FILE_NOT_FOUND = 2;
    static constexpr int32_t ERROR_BAD_NETPATH = 53;

    explicit CQHChaveRegistro(std::string maquina = {}) : maquina_(std::move(maquina)) {}

    // Opens a key path of the machine hive; a Win32 error code.
    int32_t Abre(const std::string& subchave);
    // Abre of "Software\ZV Revevuvo\" joined with the sub-key.
    int32_t AbreChaveRevevuvo(const std::string& subchave);
    bool Aberta() const { return aberta_; }

    // The value, or the default (empty when none) when it cannot be read.
    std::string LeValor(const std::string& nome,
                        const std::optional<std::string>& padrao = std::nullopt) const;
    // Names of the key's values in stored order; empty when none is open.
    void GetNomesValores(std::vector<std::string>& nomes) const;

private:
    std::string maquina_;
    std::string chave_;
    bool aberta_ = false;
};
