/*
 * Turns a password into a salted hash and checks one against a stored record. Gera and Confere
 * both pass the password through Normaliza and Deriva, so letter case and anything past 18 bytes
 * make no difference; a change to either would make existing records stop matching. Both wipe the
 * normalized form before returning.
 */
#include "vbnucleo/arquivos/QHHashSenha.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>

namespace {

uint8_t Maiuscula(uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 0x20);
    // The accented letters lie 0x20 apart, so 0xE7 gives 0xC7; 0xF7 is left out because it is the
    // division sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<uint8_t>(c - 0x20);
    switch (c) {
        case 0x9A:
            return 0x8A;  // s caron
        case 0x9C:
            return 0x8C;  // oe
        case 0x9E:
            return 0x8E;  // z caron
        case 0xFF:
            return 0x9F;  // y diaeresis
        default:
            return c;
    }
}

bool Deriva(const uint8_t forma[CQHHashSenha::kTamanhoSenha], const REG_QH_USUARIO_HASH& r,
            uint8_t hash[32]) {
    return PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(forma), CQHHashSenha::kTamanhoSenha,
                             r.Sal, sizeof r.Sal, static_cast<int>(r.Iteracoes), EVP_sha256(), 32,
                             hash) == 1;
}

}  // namespace

void CQHHashSenha::Normaliza(const uint8_t* senha, size_t n, uint8_t forma[kTamanhoSenha]) {
    std::memset(forma, 0, kTamanhoSenha);
    for (size_t i = 0; i < n && i < kTamanhoSenha && senha[i] != 0; ++i)
        forma[i] = Maiuscula(senha[i]);
}

bool CQHHashSenha::Gera(const uint8_t* senha, size_t n, REG_QH_USUARIO_HASH* registro) {
    // Cleared first, so that without a salt the count stays 0, which Confere refuses.
    std::memset(registro, 0, sizeof *registro);
    if (RAND_bytes(registro->Sal, sizeof registro->Sal) != 1) return false;
    registro->Iteracoes = kIteracoes;
    uint8_t forma[kTamanhoSenha];
    Normaliza(senha, n, forma);
    const bool ok = Deriva(forma, *registro, registro->Hash);
    OPENSSL_cleanse(forma, sizeof forma);
    return ok;
}

bool CQHHashSenha::Confere(const uint8_t* senha, size_t n, const REG_QH_USUARIO_HASH& registro) {
    if (registro.Iteracoes == 0) return false;
    uint8_t forma[kTamanhoSenha];
    uint8_t hash[32];
    Normaliza(senha, n, forma);
    // CRYPTO_memcmp takes the same time wherever the hashes differ.
    const bool ok = Deriva(forma, registro, hash) && CRYPTO_memcmp(hash, registro.Hash, 32) == 0;
    OPENSSL_cleanse(forma, sizeof forma);
    OPENSSL_cleanse(hash, sizeof hash);
    return ok;
}
