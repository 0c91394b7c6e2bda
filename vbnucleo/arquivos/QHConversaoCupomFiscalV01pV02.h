#pragma once
// Coupon day files, version 1 to 2: coupons, items, item lots, card
// transactions and cheques get longer records; the lot records take in what
// version 1 kept in the "QHCXIF" day files, which go once the new lot files
// stand in the data folder.

#include <memory>

#include "vbnucleo/arquivos/QHConversaoBase.h"
#include "vbnucleo/base/QHArqEx.h"

class CQHConversaoCupomFiscalV01pV02 : public CQHConversaoBase {
public:
    ~CQHConversaoCupomFiscalV01pV02() override;
    long Converte(const REG_QH_VERSAO& versao) override;
    uint16_t GetIndiceVersao() const override { return 2; }

protected:
    long OnFinaliza() override;

private:
    long ConverteLote(const uint8_t* antigo, uint8_t* novo, uint32_t dia);
    void FechaAuxiliar();

    // The "QHCXIF" file of m_periodoAuxiliar (a day), open for its lots.
    std::unique_ptr<CQHArqEx> m_auxiliar;
    uint32_t m_periodoAuxiliar = 0;
};
