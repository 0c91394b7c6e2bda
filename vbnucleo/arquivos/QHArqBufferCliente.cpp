/*
 * Binds a single file of 520-byte records to the base's group routines through one table.
 */
#include "vbnucleo/arquivos/QHArqBufferCliente.h"

CQHArqBufferCliente::~CQHArqBufferCliente() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferCliente::Grupo() {
    return {{
        {&ArqCliente, nullptr, &CQHArquivos::GetArqCliente, 520, 0x1},
    }};
}

long CQHArqBufferCliente::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferCliente::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferCliente::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    // Passes the same Transferencia as OnAbrir, so the test asks about the folder that opening
    // would use.
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
