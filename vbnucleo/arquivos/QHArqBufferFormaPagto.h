#pragma once
// Buffer of the payment forms. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferFormaPagto : public CQHArqBuffer {
public:
    CQHArqBufferFormaPagto() = default;
    ~CQHArqBufferFormaPagto() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqFormaPagto;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 1> Grupo();
};
