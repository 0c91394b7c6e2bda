#pragma once
// Buffer of the price tables and their items. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferTabPreco : public CQHArqBuffer {
public:
    CQHArqBufferTabPreco() = default;
    ~CQHArqBufferTabPreco() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqTabelaPreco;
    CQHArqEx ArqTabelaPrecoItem;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 2> Grupo();
};
