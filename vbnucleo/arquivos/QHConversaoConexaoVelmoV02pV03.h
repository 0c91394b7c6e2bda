#pragma once
// ERP-connection files, version 2 to 3: products, printers, payment forms
// grow; permissions move; stock balances keep only their branch's records.

#include "vbnucleo/arquivos/QHConversaoConexaoVelmoV01pV02.h"

class CQHConversaoConexaoVelmoV02pV03 : public CQHConversaoConexaoVelmoV01pV02 {
public:
    ~CQHConversaoConexaoVelmoV02pV03() override;
    long Converte(const REG_QH_VERSAO& versao) override;

    static long ConverteProduto(const uint8_t* antigo, uint8_t* novo);
    static long ConverteECF(const uint8_t* antigo, uint8_t* novo);
    static long ConvertePermissao(const uint8_t* antigo, uint8_t* novo);
    static long ConverteFormaPagto(const uint8_t* antigo, uint8_t* novo);

protected:
    long SelecionaSaldosEstoque();
};
