/*
 * Manages one file of 144-byte records through the base's group routines.
 */
#include "vbnucleo/arquivos/QHArqBufferFormaPagto.h"

CQHArqBufferFormaPagto::~CQHArqBufferFormaPagto() { Finaliza(); }

// Opening, closing and testing share this row, so a change to the record size or mask bit is made
// once.
std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferFormaPagto::Grupo() {
    return {{
        {&ArqFormaPagto, nullptr, &CQHArquivos::GetArqFormaPagto, 144, 0x1},
    }};
}

long CQHArqBufferFormaPagto::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferFormaPagto::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferFormaPagto::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
