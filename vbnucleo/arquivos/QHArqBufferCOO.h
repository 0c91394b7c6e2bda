#pragma once
// Buffer of a day's COO log. Opened with AbrirPeriodo for a day (YYYYMMDD).
// Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferCOO : public CQHArqBuffer {
public:
    CQHArqBufferCOO() = default;
    ~CQHArqBufferCOO() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqControleCOO;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 1> Grupo();
};
