#pragma once
// Master files, version 1 to 2: the shortcut file is built anew from the
// default shortcuts and the operation codes of the COO-log files are
// renumbered.

#include "vbnucleo/arquivos/QHConversaoBase.h"

class CQHConversaoMestreV01pV02 : public CQHConversaoBase {
public:
    static constexpr uint32_t kTamanhoAtalho = 24;
    static constexpr uint32_t kTamanhoLogCOO = 144;

    ~CQHConversaoMestreV01pV02() override;
    long Converte(const REG_QH_VERSAO& versao) override;
    uint16_t GetIndiceVersao() const override { return 0; }

    // The shortcut file of the transfer folder, from the default table.
    long CriaArquivoAtalhos();
    // Every COO-log file, with version 2 operation codes. 0x800407C8 for a
    // code without one (file, record and code told in the error text).
    long ConverteLogCOO();

    // The version 2 code of a version 1 operation; 0 when it has none.
    static uint16_t CodigoOperacaoV2(uint16_t codigoV1);
};
