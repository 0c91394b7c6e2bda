/*
 * Treats the price tables and their items as one group, opened in the row order of Grupo. Opening
 * and lookup both read Transferencia at call time, so changing it between them makes them look in
 * different folders.
 */
#include "vbnucleo/arquivos/QHArqBufferTabPreco.h"

CQHArqBufferTabPreco::~CQHArqBufferTabPreco() { Finaliza(); }

std::array<CQHArqBuffer::ArquivoDoGrupo, 2> CQHArqBufferTabPreco::Grupo() {
    return {{
        {&ArqTabelaPreco, nullptr, &CQHArquivos::GetArqTabelaPreco, 120, 0x1},
        {&ArqTabelaPrecoItem, nullptr, &CQHArquivos::GetArqTabelaPrecoItem, 32, 0x2},
    }};
}

long CQHArqBufferTabPreco::OnAbrir() { return AbreGrupo(Grupo(), Transferencia); }

long CQHArqBufferTabPreco::OnFechar() { return FechaGrupo(Grupo()); }

int CQHArqBufferTabPreco::ExisteArquivo(uint64_t mascara, int32_t periodo, bool dia) {
    return ExisteNoGrupo(Grupo(), mascara, periodo, dia, Transferencia, false);
}
