/*
 * Runs the shared group steps on one file of 192-byte records. Opening and lookup both pass false
 * where sibling buffers pass Transferencia, and must agree, or they would look in different
 * folders.
 */
#include "vbnucleo/arquivos/QHArqBufferSincronizacao.h"

CQHArqBufferSincronizacao::~CQHArqBufferSincronizacao() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferSincronizacao::Grupo() {
    return {{
        {&ArqSincronizacao, nullptr, &CQHArquivos::GetArqSincronizacao, 192, 0x1},
    }};
}

long CQHArqBufferSincronizacao::OnAbrir() { return AbreGrupo(Grupo(), false); }

long CQHArqBufferSincronizacao::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferSincronizacao::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, false, false);
}
