/*
 * Runs the shared group steps on one file of 112-byte records, which is also the size of a newly
 * created file, since it starts with one zeroed record.
 */
#include "vbnucleo/arquivos/QHArqBufferVendedor.h"

CQHArqBufferVendedor::~CQHArqBufferVendedor() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferVendedor::Grupo() {
    return {{
        {&ArqVendedor, nullptr, &CQHArquivos::GetArqVendedor, 112, 0x1},
    }};
}

long CQHArqBufferVendedor::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferVendedor::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferVendedor::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
