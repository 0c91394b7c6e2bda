#pragma once
// Buffer of the PV/DAV numbering control. Opened with Abrir.
// Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferPVDAVCtrl : public CQHArqBuffer {
public:
    CQHArqBufferPVDAVCtrl() = default;
    ~CQHArqBufferPVDAVCtrl() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqPVDAVCtrl;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 1> Grupo();
};
