/*
 * Ties one file of 96-byte records to the base's group routines; opening, closing and the
 * existence test all work from the same one-row table.
 */
#include "vbnucleo/arquivos/QHArqBufferCategoria.h"

// Finaliza is called here because the file member still exists and virtual calls still reach this
// class; in the base destructor neither would hold.
CQHArqBufferCategoria::~CQHArqBufferCategoria() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferCategoria::Grupo() {
    return {{
        {&ArqCategoria, nullptr, &CQHArquivos::GetArqCategoria, 96, 0x1},
    }};
}

long CQHArqBufferCategoria::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferCategoria::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferCategoria::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
