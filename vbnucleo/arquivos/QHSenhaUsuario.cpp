/*
 * Turns a typed password into a salted PBKDF2 hash record and checks a typed password against such
 * a record. Both directions pass through NormalizaSenha and Deriva, so a change to either one
 * makes the stored hashes stop matching. The iteration count comes from the machine setting when a
 * hash is made, but from the record when it is checked, so changing the setting leaves older
 * records usable.
 */
#include "vbnucleo/arquivos/QHSenhaUsuario.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>

#include "plataforma/Registro.h"

namespace {

// Windows-1252 upper case of one byte; other bytes are kept.
uint8_t Maiuscula(uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 0x20);
    // The accented letters lie 0x20 above their capitals, as 0xE7 (ç) does above 0xC7 (Ç); 0xF7 is
    // the division sign and has no capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<uint8_t>(c - 0x20);
    switch (c) {
        case 0x9A:
            return 0x8A;  // š
        case 0x9C:
            return 0x8C;  // œ
        case 0x9E:
            return 0x8E;  // ž
        case 0xFF:
            return 0x9F;  // ÿ
        default:
            return c;
    }
}

// Hashes the full 18 bytes, padding zeros included, so the length passed to PBKDF2 does not depend
// on the password.
bool Deriva(const uint8_t campo[CQHSenhaUsuario::kTamanhoCampo], const uint8_t salt[16],
            uint32_t iteracoes, uint8_t hash[32]) {
    return PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(campo),
                             static_cast<int>(CQHSenhaUsuario::kTamanhoCampo), salt, 16,
                             static_cast<int>(iteracoes), EVP_sha256(), 32, hash) == 1;
}

}  // namespace

void CQHSenhaUsuario::Apaga(void* bytes, size_t tamanho) { OPENSSL_cleanse(bytes, tamanho); }

void CQHSenhaUsuario::NormalizaSenha(const char* senha, size_t tamanho,
                                     uint8_t campo[kTamanhoCampo]) {
    std::memset(campo, 0, kTamanhoCampo);
    // Stops at 17 so that the last byte keeps the zero from the memset.
    const size_t limite = std::min(tamanho, kTamanhoCampo - 1);
    for (size_t i = 0; i < limite && senha[i] != '\0'; ++i) {
        campo[i] = Maiuscula(static_cast<uint8_t>(senha[i]));
    }
}

uint32_t CQHSenhaUsuario::GetIteracoes() {
    const uint32_t n = Registro::LeNumero(Colmeia::Maquina, kChaveRegistro, kNomeIteracoes)
                           .value_or(kIteracoesPadrao);
    // The floor also lifts a setting of 0, which would otherwise mark the record as having no
    // password.
    return std::max(n, kIteracoesMinimas);
}

bool CQHSenhaUsuario::GeraHash(const char* senha, size_t tamanho, REG_QH_USUARIO_HASH* registro) {
    std::memset(registro, 0, sizeof *registro);
    uint8_t campo[kTamanhoCampo];
    NormalizaSenha(senha, tamanho, campo);
    const uint32_t iteracoes = GetIteracoes();
    // The salt must be filled before Deriva reads it; when RAND_bytes fails, the derivation is
    // skipped.
    bool ok = RAND_bytes(registro->Salt, sizeof registro->Salt) == 1 &&
              Deriva(campo, registro->Salt, iteracoes, registro->Hash);
    Apaga(campo, sizeof campo);
    if (ok) {
        registro->Iteracoes = iteracoes;
    } else {
        std::memset(registro, 0, sizeof *registro);
    }
    return ok;
}

bool CQHSenhaUsuario::ConfereSenha(const char* senha, size_t tamanho,
                                   const REG_QH_USUARIO_HASH& registro) {
    if (registro.Iteracoes == 0) return false;
    uint8_t campo[kTamanhoCampo];
    NormalizaSenha(senha, tamanho, campo);
    uint8_t hash[32];
    const bool ok = Deriva(campo, registro.Salt, registro.Iteracoes, hash);
    Apaga(campo, sizeof campo);
    // Testing ok first keeps a hash that was not derived from being compared.
    const bool igual = ok && CRYPTO_memcmp(hash, registro.Hash, sizeof hash) == 0;
    Apaga(hash, sizeof hash);
    return igual;
}
