#pragma once
// Buffer of the configuration records of the ERP. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferConfiguracoes : public CQHArqBuffer {
public:
    CQHArqBufferConfiguracoes() = default;
    ~CQHArqBufferConfiguracoes() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqConfiguracoes;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 1> Grupo();
};
