#pragma once
// Buffer of the master group: master, version, branch settings, ECF control,
// shortcuts and discount limits. Opened with Abrir; always the base's own
// folder. The master and version files are never created here.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

class CQHArqBufferMestre : public CQHArqBuffer {
public:
    CQHArqBufferMestre() = default;
    ~CQHArqBufferMestre() override;

    int ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) override;

    CQHArqEx ArqMestre;
    CQHArqEx ArqMestreFilial;
    CQHArqEx ArqControleECF;
    CQHArqEx ArqVersao;
    CQHArqEx ArqAtalho;
    CQHArqEx ArqLimiteDesconto;

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    // Members in declaration order, which is also the closing order.
    std::array<ArquivoDoGrupo, 6> Grupo();
    // Opens a file that must already exist (the engine opens it again on
    // first use when it was set up before under the same path).
    long AbreExistente(CQHArqEx* arquivo, GetterCaminho caminho, uint32_t tamanhoRegistro);
};
