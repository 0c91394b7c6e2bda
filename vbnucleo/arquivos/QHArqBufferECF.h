#pragma once
// Buffer of the fiscal printers and their tax rates. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferECF : public CQHArqBuffer {
public:
    CQHArqBufferECF() = default;
    ~CQHArqBufferECF() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqEmissoraECF;
    CQHArqEx ArqEmissoraECFAliquota;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 2> Grupo();
};
