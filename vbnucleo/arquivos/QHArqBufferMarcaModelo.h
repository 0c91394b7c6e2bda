#pragma once
// Buffer of the brands and models and their texts. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferMarcaModelo : public CQHArqBuffer {
public:
    CQHArqBufferMarcaModelo() = default;
    ~CQHArqBufferMarcaModelo() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqMarcaModelo;
    CQHArqDynEx ArqMarcaModeloTextos;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 2> Grupo();
};
