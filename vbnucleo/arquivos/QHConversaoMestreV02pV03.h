#pragma once
// Master files, version 2 to 3: the branch settings record is rearranged and
// its PAF configuration set from the branch's state; on the replicated base
// the fiscal printer's identification in "VbPivo.ini" takes its current form.

#include "vbnucleo/arquivos/QHConversaoMestreV01pV02.h"

class CQHConversaoMestreV02pV03 : public CQHConversaoMestreV01pV02 {
public:
    static constexpr uint32_t kTamanhoMestreFilial = 256;
    static constexpr uint32_t kTamanhoControleECF = 72;
    // Machine setting (product key) of the byte that version 2 combined the
    // printer's serial number with, and its default.
    static constexpr const char* kValorByteSerieAntiga = "ByteSerieImpressoraAntiga";
    static constexpr uint8_t kByteSerieAntigaPadrao = 0xA5;

    ~CQHConversaoMestreV02pV03() override;
    long Converte(const REG_QH_VERSAO& versao) override;

    // The settings move; 0 when there is nothing to move. The four values go
    // in one whole-file rewrite: on failure the file is untouched and the
    // result is E_ACCESSDENIED.
    long ConverteConfiguracaoECF();

    static long ConverteMestreFilial(const uint8_t* antigo, uint8_t* novo);
    static uint8_t GetByteSerieAntiga();
};
