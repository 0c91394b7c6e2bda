/*
 * Manages one file of 512-byte records that is opened and looked up without regard to
 * Transferencia.
 */
#include "vbnucleo/arquivos/QHArqBufferCtrlAtualizacao.h"

CQHArqBufferCtrlAtualizacao::~CQHArqBufferCtrlAtualizacao() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferCtrlAtualizacao::Grupo() {
    return {{
        {&ArqCtrlAtualizacao, nullptr, &CQHArquivos::GetArqCtrlAtualizacao, 512, 0x1},
    }};
}

// The fixed false must match the one in ExisteArquivo, or opening and testing could disagree on
// the folder.
long CQHArqBufferCtrlAtualizacao::OnAbrir() { return AbreGrupo(Grupo(), false); }

long CQHArqBufferCtrlAtualizacao::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferCtrlAtualizacao::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, false, false);
}
