#pragma once
// Buffer of a month's pre-sales, DAVs and service orders. Opened with AbrirPeriodo for a month
// (YYYYMM). Always the base's own folder: Transferencia is ignored.

#include <array>
#include <cstdint>

#include "vbnucleo/arquivos/QHArqBuffer.h"

// Record 1 of "QHPVPE.DAT" (base folder): a pre-sale store whose stock was
// or is being reserved and whose header may not be written yet; record 2
// holds the stamp (MD5Registro) of that header, records 3 on the movements.
// Stores run one at a time under the group's folder lock: one is enough.
#pragma pack(push, 1)
struct REG_QH_PVDAV_PENDENCIA_ESTOQUE {
    uint32_t Periodo;  // the month of the document's files
    uint32_t Posicao;  // where its header goes
    uint32_t PonteiroFilial;
    uint32_t QuantidadeMovimentos;
    uint32_t NumeroGravacao;  // marks the balances the store reserved on
    uint8_t Pendente;         // 1 until the header is written
    uint8_t Reservado[11];
};
#pragma pack(pop)
static_assert(sizeof(REG_QH_PVDAV_PENDENCIA_ESTOQUE) == 32);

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
    // Not a file of the month: the pending reservation above. Opened by
    // AbrePendenciaEstoque, written through to the disk with the month's files.
    CQHArqEx ArqPendenciaEstoque;
    long AbrePendenciaEstoque();

protected:
    long OnAbrir() override;
    long OnFechar() override;

private:
    std::array<ArquivoDoGrupo, 9> Grupo();
};
