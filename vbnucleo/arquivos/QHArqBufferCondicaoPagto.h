#pragma once
// Buffer of the payment conditions and their instalments. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferCondicaoPagto : public CQHArqBuffer {
public:
    CQHArqBufferCondicaoPagto() = default;
    ~CQHArqBufferCondicaoPagto() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqCondicaoPagto;
    CQHArqEx ArqCondicaoParcelas;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 2> Grupo();
};
