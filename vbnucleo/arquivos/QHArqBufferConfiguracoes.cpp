/*
 * Manages one file of 4096-byte records through the base's group routines.
 */
#include "vbnucleo/arquivos/QHArqBufferConfiguracoes.h"

CQHArqBufferConfiguracoes::~CQHArqBufferConfiguracoes() { Finaliza(); }

// The table is built anew on each call and points into this object, so a copy of it must not
// outlive the buffer.
std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferConfiguracoes::Grupo() {
    return {{
        {&ArqConfiguracoes, nullptr, &CQHArquivos::GetArqConfiguracoes, 4096, 0x1},
    }};
}

long CQHArqBufferConfiguracoes::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferConfiguracoes::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferConfiguracoes::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
