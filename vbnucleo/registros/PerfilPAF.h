#pragma once
// The PAF profile of a branch from its state code, compared exactly (case
// counts): the master server sets it on a new branch record and the version
// conversion of the branch settings applies the same rule.

#include <cstdint>
#include <string>

inline uint8_t PerfilPAFDaUF(const std::string& uf) {
    if (uf == "BA") return 4;
    if (uf == "MG") return 2;
    if (uf == "ES" || uf == "PB") return 3;
    for (const char* sigla : {"AM", "DF", "GO", "MA", "MS", "PE", "RJ", "RR", "SC", "TO"}) {
        if (uf == sigla) return 1;
    }
    return 0;
}
