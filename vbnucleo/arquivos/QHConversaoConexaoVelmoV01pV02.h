#pragma once
// ERP-connection files, version 1 to 2: the brand/model records keep both
// their code and description in the text file.

#include "vbnucleo/arquivos/QHConversaoBase.h"

class CQHConversaoConexaoVelmoV01pV02 : public CQHConversaoBase {
public:
    static constexpr uint32_t kTamanhoMarcaModelo = 40;

    ~CQHConversaoConexaoVelmoV01pV02() override;
    long Converte(const REG_QH_VERSAO& versao) override;
    uint16_t GetIndiceVersao() const override { return 1; }

protected:
    long ConverteMarcaModelo();
};
