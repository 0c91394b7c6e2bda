#pragma once
// Password hashes of the local users. "QHUSUHSH.DAT", in the user group
// beside "QHUSUARI.DAT", holds one 64-byte record per user position (record n
// belongs to user n): a salt, the PBKDF2 iteration count and the
// PBKDF2-HMAC-SHA256 hash of the password as the user check compares it. The
// user file's own password field stays zero; no password is kept in any form
// that gives it back. The ERP update run makes the hashes; the user services
// check a typed password against them with ConfereSenha.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct REG_QH_USUARIO_HASH {
    uint8_t Salt[16];
    uint32_t Iteracoes;  // 0: no password stored, nobody logs in as this user
    uint8_t Reservado20[12];
    uint8_t Hash[32];
};
#pragma pack(pop)

VB_TAMANHO(REG_QH_USUARIO_HASH, 64);
VB_OFFSET(REG_QH_USUARIO_HASH, Iteracoes, 16);
VB_OFFSET(REG_QH_USUARIO_HASH, Hash, 32);

class CQHSenhaUsuario {
public:
    // Width of the user record's password field: 17 characters and a zero.
    static constexpr size_t kTamanhoCampo = 18;
    // Machine setting (product key) with the iteration count of new hashes.
    static constexpr const char* kChaveRegistro = "SOFTWARE\\ZV Revevuvo\\RE RUR";
    static constexpr const char* kNomeIteracoes = "IteracoesSenhaUsuario";
    static constexpr uint32_t kIteracoesPadrao = 100000;
    static constexpr uint32_t kIteracoesMinimas = 1000;

    // The field the check compares: the first 17 bytes of senha up to its
    // first zero, zero-filled to 18, letters folded to upper case in
    // Windows-1252 (so "ação" and "AÇÃO" are one password).
    static void NormalizaSenha(const char* senha, size_t tamanho, uint8_t campo[kTamanhoCampo]);

    // A fresh salt and the hash of the normalised password; the normalised
    // copy is wiped before returning. False (record zeroed) when OpenSSL fails.
    static bool GeraHash(const char* senha, size_t tamanho, REG_QH_USUARIO_HASH* registro);
    // True when the password gives the stored hash (compared in constant
    // time); false for a record without a password.
    static bool ConfereSenha(const char* senha, size_t tamanho,
                             const REG_QH_USUARIO_HASH& registro);

    // The setting, at least kIteracoesMinimas; kIteracoesPadrao when unset.
    static uint32_t GetIteracoes();

    // Zeroes bytes so that the compiler keeps the write.
    static void Apaga(void* bytes, size_t tamanho);
};
