/*
 * Manages one file of 32-byte records that belongs to a period, outside the reach of
 * Transferencia.
 */
#include "vbnucleo/arquivos/QHArqBufferIntegracao.h"

CQHArqBufferIntegracao::~CQHArqBufferIntegracao() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferIntegracao::Grupo() {
    return {{
        {&ArqIntegracao, nullptr, &CQHArquivos::GetArqIntegracao, 32, 0x1},
    }};
}

long CQHArqBufferIntegracao::OnAbrir() { return AbreGrupo(Grupo(), false); }

long CQHArqBufferIntegracao::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferIntegracao::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    // The false matches OnAbrir's folder choice; the true is what the buffers opened with
    // AbrirPeriodo pass.
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, false, true);
}
