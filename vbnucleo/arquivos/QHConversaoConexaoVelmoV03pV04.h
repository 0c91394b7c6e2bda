#pragma once
// ERP-connection files, version 3 to 4: the user records grow. The old
// scrambled passwords become salted hashes in "QHUSUHSH.DAT"; the new user
// records keep no password.

#include "vbnucleo/arquivos/QHConversaoConexaoVelmoV02pV03.h"

class CQHConversaoConexaoVelmoV03pV04 : public CQHConversaoConexaoVelmoV02pV03 {
public:
    static constexpr uint32_t kTamanhoUsuarioAntigo = 128;
    static constexpr uint32_t kTamanhoUsuario = 184;
    // Machine setting (product key) of the byte the old passwords were
    // combined with, and its default.
    static constexpr const char* kValorByteSenhaAntiga = "ByteSenhaAntiga";
    static constexpr uint8_t kByteSenhaAntigaPadrao = 0x5A;

    ~CQHConversaoConexaoVelmoV03pV04() override;
    long Converte(const REG_QH_VERSAO& versao) override;

    // The new user record; senha receives the unscrambled old password bytes.
    static long ConverteUsuario(const uint8_t* antigo, uint8_t* novo, uint8_t chave,
                                uint8_t senha[16]);
    static uint8_t GetByteSenhaAntiga();
};
