#pragma once
// Buffer of the units of measure. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferUnidadeMedida : public CQHArqBuffer {
public:
    CQHArqBufferUnidadeMedida() = default;
    ~CQHArqBufferUnidadeMedida() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqUnidadeMedida;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 1> Grupo();
};
