#pragma once
// Buffer of the equipment and its texts. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferEquipamento : public CQHArqBuffer {
public:
    CQHArqBufferEquipamento() = default;
    ~CQHArqBufferEquipamento() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqEquipamento;
    CQHArqDynEx ArqEquipamentoTextos;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 2> Grupo();
};
