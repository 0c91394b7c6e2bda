/*
 * Manages one file of 552-byte records through the base's group routines.
 */
#include "vbnucleo/arquivos/QHArqBufferMensagem.h"

// The file member is destroyed right after this body, so Finaliza has to run before that.
CQHArqBufferMensagem::~CQHArqBufferMensagem() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferMensagem::Grupo() {
    return {{
        {&ArqMensagem, nullptr, &CQHArquivos::GetArqMensagem, 552, 0x1},
    }};
}

long CQHArqBufferMensagem::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferMensagem::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferMensagem::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
