#pragma once
// Coupon day files, version 2 to 3: the item records get the price table of
// their item, taken from their coupon.

#include "vbnucleo/arquivos/QHConversaoCupomFiscalV01pV02.h"

class CQHConversaoCupomFiscalV02pV03 : public CQHConversaoCupomFiscalV01pV02 {
public:
    ~CQHConversaoCupomFiscalV02pV03() override;
    long Converte(const REG_QH_VERSAO& versao) override;

    // Fills the price table of the converted items of the transfer folder.
    long AtualizaTabelaPrecoItens();
};
