#pragma once
// Buffer of the export settings: headers, their field runs and their category
// runs. Opened with Abrir.
// Honours Transferencia: then the files of the base's transfer folder.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferExportacao : public CQHArqBuffer {
public:
    CQHArqBufferExportacao() = default;
    ~CQHArqBufferExportacao() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqExportacao;
    CQHArqEx ArqExportacaoCampo;
    CQHArqEx ArqExportacaoCategoria;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 3> Grupo();
};
