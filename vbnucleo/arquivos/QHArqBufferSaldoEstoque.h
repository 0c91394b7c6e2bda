#pragma once
// Buffer of one numbered stock-balance file. Opened with AbrirSequencia, 4 digits.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferSaldoEstoque : public CQHArqBuffer {
public:
    CQHArqBufferSaldoEstoque() = default;
    ~CQHArqBufferSaldoEstoque() override;

    int ExisteArquivoSequencia(uint64_t mascara, int32_t sequencia, uint16_t tamanho) override;

    CQHArqEx ArqSaldoEstoque;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 1> Grupo();
};
