#pragma once
// Buffer of a day's summary maps and their parts. Opened with AbrirPeriodo for a day (YYYYMMDD).
// Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferMapaResumo : public CQHArqBuffer {
public:
    CQHArqBufferMapaResumo() = default;
    ~CQHArqBufferMapaResumo() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqMapaResumo;
    CQHArqEx ArqMapaResumoTotalizador;
    CQHArqEx ArqMapaResumoContador;
    CQHArqEx ArqMapaResumoImpressao;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 4> Grupo();
};
