#pragma once
// Buffer of the ERP update control record. Opened with Abrir.
// Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferCtrlAtualizacao : public CQHArqBuffer {
public:
    CQHArqBufferCtrlAtualizacao() = default;
    ~CQHArqBufferCtrlAtualizacao() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqCtrlAtualizacao;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 1> Grupo();
};
