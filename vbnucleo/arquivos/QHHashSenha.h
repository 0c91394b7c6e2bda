#pragma once
// User passwords at rest: one fixed record per user position in
// "QHUSUHSH.DAT" (same group and folder as "QHUSUARI.DAT") holding a salt,
// the iteration count and the PBKDF2-HMAC-SHA256 hash of the password in the
// form the user check compares (18 bytes, zero padded, letters upper case in
// Windows-1252). The user file itself keeps no password.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct REG_QH_USUARIO_HASH {
    uint8_t Sal[16];
    uint32_t Iteracoes;  // 0: no password recorded
    uint8_t Hash[32];
    uint8_t Reservado52[12];
};
#pragma pack(pop)
static_assert(sizeof(REG_QH_USUARIO_HASH) == 64);

class CQHHashSenha {
public:
    static constexpr const char* kNomeArquivo = "QHUSUHSH.DAT";
    static constexpr uint32_t kTamanhoSenha = 18;
    static constexpr uint32_t kIteracoes = 100000;

    CQHHashSenha() = delete;

    // The compared form of a password of n bytes (ends at the first zero).
    static void Normaliza(const uint8_t* senha, size_t n, uint8_t forma[kTamanhoSenha]);
    // A new salt and the hash of the password; false when no random salt
    // could be had. The caller wipes senha.
    static bool Gera(const uint8_t* senha, size_t n, REG_QH_USUARIO_HASH* registro);
    static bool Confere(const uint8_t* senha, size_t n, const REG_QH_USUARIO_HASH& registro);
};
