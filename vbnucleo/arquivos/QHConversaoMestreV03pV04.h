#pragma once
// Master files, version 3 to 4: the edit command of the DAV screens moves to
// F11 and four new default shortcuts are appended.

#include "vbnucleo/arquivos/QHConversaoMestreV02pV03.h"

class CQHConversaoMestreV03pV04 : public CQHConversaoMestreV02pV03 {
public:
    ~CQHConversaoMestreV03pV04() override;
    long Converte(const REG_QH_VERSAO& versao) override;

    // Appends the four new shortcuts to the transfer folder's shortcut file.
    long IncluiAtalhosPadrao();
    static long ConverteAtalho(const uint8_t* antigo, uint8_t* novo);
};
