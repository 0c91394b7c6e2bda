/*
 * Manages one file of 24-byte records, described by a single table row that the base's group
 * routines work from.
 */
#include "vbnucleo/arquivos/QHArqBufferCtrlEstoque.h"

CQHArqBufferCtrlEstoque::~CQHArqBufferCtrlEstoque() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferCtrlEstoque::Grupo() {
    return {{
        {&ArqCtrlEstoque, nullptr, &CQHArquivos::GetArqCtrlEstoque, 24, 0x1},
    }};
}

// Transferencia is read at this moment, so it must be set before the buffer is opened.
long CQHArqBufferCtrlEstoque::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferCtrlEstoque::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferCtrlEstoque::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
