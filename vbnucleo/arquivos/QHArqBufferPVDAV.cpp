/*
 * Manages the nine files of a period as one group, plus a pending reservation file kept outside
 * the table. That file is opened on request by AbrePendenciaEstoque and flushed whenever the group
 * closes.
 */
#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"

#include <string>

#include "vbnucleo/arquivos/StatusArquivos.h"

CQHArqBufferPVDAV::~CQHArqBufferPVDAV() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 9> CQHArqBufferPVDAV::Grupo() {
    // The mask bits do not follow the row order: 0x8 comes before 0x4, and 0x20 before 0x10.
    // Callers must go by the bit, not the position.
    return {{
        {&ArqPVDAV, nullptr, &CQHArquivos::GetArqPVDAV, 272, 0x1},
        {&ArqPVDAVItem, nullptr, &CQHArquivos::GetArqPVDAVItem, 152, 0x2},
        {&ArqPVDAVLoteItem, nullptr, &CQHArquivos::GetArqPVDAVLoteItem, 40, 0x8},
        {&ArqPVDAVParcela, nullptr, &CQHArquivos::GetArqPVDAVParcela, 24, 0x4},
        {&ArqPVDAVRelacionamento, nullptr, &CQHArquivos::GetArqPVDAVRelacionamento, 16, 0x20},
        {nullptr, &ArqPVDAVTextos, &CQHArquivos::GetArqPVDAVTextos, 0, 0x10},
        {&ArqPVDAVComposicao, nullptr, &CQHArquivos::GetArqPVDAVComposicao, 120, 0x40},
        {&ArqPVDAVInfoOS, nullptr, &CQHArquivos::GetArqPVDAVInfoOS, 128, 0x80},
        {&ArqPVDAVLog, nullptr, &CQHArquivos::GetArqPVDAVLog, 96, 0x100},
    }};
}

long CQHArqBufferPVDAV::OnAbrir() { return AbreGrupo(Grupo(), false); }

long CQHArqBufferPVDAV::OnFechar() {
    const long grupo = FechaGrupo(Grupo(), &ArqPendenciaEstoque);
    // Flushed even when closing the group failed. The group's error wins: -2 and -3 give -2, while
    // 0 and -3 give -3.
    const long pendencia = StatusArquivo(ArqPendenciaEstoque.Flush());
    return grupo < 0 ? grupo : pendencia;
}

long CQHArqBufferPVDAV::AbrePendenciaEstoque() {
    // An open file counts as success, so repeated calls do no harm. Otherwise it is opened with
    // 'G', whatever Modo holds.
    if (ArqPendenciaEstoque.EstaAberto()) return 0;
    const std::string caminho = Arquivos.GetArqPVDAVPendenciaEstoque(Replicado, false);
    return StatusArquivo(
        ArqPendenciaEstoque.Abre(caminho, 'G', sizeof(REG_QH_PVDAV_PENDENCIA_ESTOQUE), true, true));
}

int CQHArqBufferPVDAV::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, false, true);
}
