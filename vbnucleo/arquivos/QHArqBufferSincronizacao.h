#pragma once
// Buffer of the synchronisation record. Opened with Abrir.
// Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferSincronizacao : public CQHArqBuffer {
public:
    CQHArqBufferSincronizacao() = default;
    ~CQHArqBufferSincronizacao() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqSincronizacao;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 1> Grupo();
};
