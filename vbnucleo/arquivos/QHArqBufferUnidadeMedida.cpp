/*
 * Runs the shared group steps on one file of 96-byte records. Transferencia is read at each
 * opening and lookup, so it must be set before the call it should affect.
 */
#include "vbnucleo/arquivos/QHArqBufferUnidadeMedida.h"

CQHArqBufferUnidadeMedida::~CQHArqBufferUnidadeMedida() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferUnidadeMedida::Grupo() {
    return {{
        {&ArqUnidadeMedida, nullptr, &CQHArquivos::GetArqUnidadeMedida, 96, 0x1},
    }};
}

long CQHArqBufferUnidadeMedida::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferUnidadeMedida::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferUnidadeMedida::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
