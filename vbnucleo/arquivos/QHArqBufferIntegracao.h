#pragma once
// Buffer of a month's integration records. Opened with AbrirPeriodo for a month (YYYYMM).
// Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferIntegracao : public CQHArqBuffer {
public:
    CQHArqBufferIntegracao() = default;
    ~CQHArqBufferIntegracao() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqIntegracao;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 1> Grupo();
};
