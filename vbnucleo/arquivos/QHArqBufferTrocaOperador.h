#pragma once
// Buffer of a day's operator changes. Opened with AbrirPeriodo for a day (YYYYMMDD).
// Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferTrocaOperador : public CQHArqBuffer {
public:
    CQHArqBufferTrocaOperador() = default;
    ~CQHArqBufferTrocaOperador() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqTrocaOperador;
    CQHArqEx ArqTrocaOperadorPagto;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 2> Grupo();
};
