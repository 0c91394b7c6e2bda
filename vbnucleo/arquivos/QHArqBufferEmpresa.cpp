/*
 * Manages one file of 512-byte records through the base's group routines.
 */
#include "vbnucleo/arquivos/QHArqBufferEmpresa.h"

CQHArqBufferEmpresa::~CQHArqBufferEmpresa() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferEmpresa::Grupo() {
    return {{
        {&ArqEmpresa, nullptr, &CQHArquivos::GetArqEmpresa, 512, 0x1},
    }};
}

long CQHArqBufferEmpresa::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

// Closing uses the table that opening used, so a row added to Grupo reaches both.
long CQHArqBufferEmpresa::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferEmpresa::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
