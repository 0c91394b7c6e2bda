#pragma once
// Summary-map headers ("QHMRCAB" day files), version 1 to 2: same length, the
// day's COO range filled where version 1 left it empty, digest stamped again.

#include "vbnucleo/arquivos/QHConversaoBase.h"

class CQHConversaoMapaResumoV01pV02 : public CQHConversaoBase {
public:
    static constexpr uint32_t kTamanhoCabecalho = 272;

    ~CQHConversaoMapaResumoV01pV02() override;
    long Converte(const REG_QH_VERSAO& versao) override;
    uint16_t GetIndiceVersao() const override { return 5; }

    // The record converter, for tests of the rule.
    static long ConverteCabecalho(const uint8_t* antigo, uint8_t* novo);
};
