#pragma once
// ERP-connection files, version 4 to 5: the product record takes its current
// layout and the product code texts grow to 18 characters.

#include "vbnucleo/arquivos/QHConversaoConexaoVelmoV03pV04.h"

class CQHConversaoConexaoVelmoV04pV05 : public CQHConversaoConexaoVelmoV03pV04 {
public:
    ~CQHConversaoConexaoVelmoV04pV05() override;
    long Converte(const REG_QH_VERSAO& versao) override;

    static long ConverteProduto(const uint8_t* antigo, uint8_t* novo);
    static long ConverteCodigo(const uint8_t* antigo, uint8_t* novo);
};
