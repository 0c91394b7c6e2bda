#pragma once
// Pre-sale and DAV files, version 1 to 2: six monthly families get longer
// records; the lot records take in what version 1 kept in the monthly
// "QHPF" files, which go once the new lot files stand in the data folder.

#include <memory>

#include "vbnucleo/arquivos/QHConversaoBase.h"
#include "vbnucleo/base/QHArqEx.h"

class CQHConversaoPVDAVV01pV02 : public CQHConversaoBase {
public:
    ~CQHConversaoPVDAVV01pV02() override;
    long Converte(const REG_QH_VERSAO& versao) override;
    uint16_t GetIndiceVersao() const override { return 6; }

protected:
    long OnFinaliza() override;

private:
    long ConverteLote(const uint8_t* antigo, uint8_t* novo, uint32_t periodo);
    void FechaQHPF();

    // The "QHPF" file of m_periodoQHPF, open for the lot records of its month.
    std::unique_ptr<CQHArqEx> m_qhpf;
    uint32_t m_periodoQHPF = 0;
    bool m_qhpfAusente = false;
};
