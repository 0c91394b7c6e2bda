/*
 * Manages one file of 752-byte records, with the folder chosen by Transferencia.
 */
#include "vbnucleo/arquivos/QHArqBufferFilial.h"

CQHArqBufferFilial::~CQHArqBufferFilial() { Finaliza(); }

// The row holds a pointer to the path getter, not a path, so building the table works out no file
// name.
std::array<CQHArqBuffer::ArquivoDoGrupo, 1> CQHArqBufferFilial::Grupo() {
    return {{
        {&ArqFilial, nullptr, &CQHArquivos::GetArqFilial, 752, 0x1},
    }};
}

long CQHArqBufferFilial::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferFilial::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferFilial::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
