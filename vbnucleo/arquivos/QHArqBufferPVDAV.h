#pragma once
// Buffer of a month's pre-sales, DAVs and service orders. Opened with AbrirPeriodo for a month
// (YYYYMM). Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferPVDAV : public CQHArqBuffer {
public:
    CQHArqBufferPVDAV() = default;
    ~CQHArqBufferPVDAV() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqPVDAV;
    CQHArqEx ArqPVDAVItem;
    CQHArqEx ArqPVDAVLoteItem;
    CQHArqEx ArqPVDAVParcela;
    CQHArqEx ArqPVDAVRelacionamento;
    CQHArqEx ArqPVDAVComposicao;
    CQHArqDynEx ArqPVDAVTextos;
    CQHArqEx ArqPVDAVInfoOS;
    CQHArqEx ArqPVDAVLog;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 9> Grupo();
};
