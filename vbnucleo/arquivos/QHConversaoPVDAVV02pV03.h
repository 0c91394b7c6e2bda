#pragma once
// Pre-sale and DAV files, version 2 to 3: the item records get the price
// table of their item, taken from their PV/DAV.

#include "vbnucleo/arquivos/QHConversaoPVDAVV01pV02.h"

class CQHConversaoPVDAVV02pV03 : public CQHConversaoPVDAVV01pV02 {
public:
    ~CQHConversaoPVDAVV02pV03() override;
    long Converte(const REG_QH_VERSAO& versao) override;

    // Fills the price table of the converted items of the transfer folder.
    long AtualizaTabelaPrecoItens();
};
