/*
 * Binds the base's group protocol to one record file.
 */
#include "vbnucleo/arquivos/QHArqBufferCOO.h"

// Finalises here because the close reaches OnFechar, which the base's destructor could no longer
// dispatch to this class.
CQHArqBufferCOO::~CQHArqBufferCOO() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferCOO::Grupo() {
    return {{
        {&ArqControleCOO, nullptr, &CQHArquivos::GetArqControleCOO, 144, 0x1},
    }};
}

long CQHArqBufferCOO::OnAbrir() { return AbreGrupo(Grupo(), false); }

long CQHArqBufferCOO::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferCOO::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, false, true);
}
